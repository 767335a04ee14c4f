/*
 * Shows the header of the receiving note whose number is chosen, beside the list of numbers. The
 * constructor places four pairs of caption and value, then loads the numbers; after that
 * showChosenNote rewrites the four values from the database. Warehouse and year come from the
 * program state at each look-up, not from the time the window was made.
 */
#include "stock/documents/receivingnotechooser.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/documents/postednotes.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace velto::stock {

namespace {

QLabel *chooserLabel(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

ReceivingNoteChooser::ReceivingNoteChooser(
    QWidget *parent, const char *objectName, const std::array<double, 8> &labelTops)
    : PostedNumberChooser(parent, objectName, QStringLiteral("Izbor primke"), QStringLiteral("Izaberite primku"))
    , dateLabel(chooserLabel(this, "Label3"))
    , supplierLabel(chooserLabel(this, "Label4"))
    , documentLabel(chooserLabel(this, "Label6"))
    , documentDateLabel(chooserLabel(this, "Label5"))
{
    // The order must follow labelTops: even places are captions and odd ones their values, so
    // labelTops[4] places "Dok.dob. :" and labelTops[5] its value. The numbers in the object names
    // do not follow this order.
    QLabel *const column[] = {
        chooserLabel(this, "Label1", QStringLiteral("Datum :")),
        dateLabel,
        chooserLabel(this, "Label2", QStringLiteral("Dobavljač :")),
        supplierLabel,
        chooserLabel(this, "Label8", QStringLiteral("Dok.dob. :")),
        documentLabel,
        chooserLabel(this, "Label7", QStringLiteral("Datum dok.dob. :")),
        documentDateLabel,
    };
    for (std::size_t i = 0; i < labelTops.size(); ++i)
        proportions()->place(column[i], 0.55, labelTops[i], 0.4);
    // Virtual calls made during construction reach the overrides of this class, not those of a
    // class derived from it.
    loadNumbers();
}

std::optional<kit::PagedList> ReceivingNoteChooser::pagedNumbers() const
{
    // Every posted note, storno notes and every type included.
    return numbersOfTheYear(QStringLiteral("PRIMKE"), QStringLiteral("\"BROJ PRIMKE\""));
}

void ReceivingNoteChooser::showChosenNote()
{
    // Stays empty when no number is typed, when no note has it and when the look-up fails.
    std::optional<ZaglavljePrimke> header;
    // The labels follow each typed digit; a failing look-up only leaves
    // them empty.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            header = ZaglavljeProknjizenePrimke(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
        }
    } catch (const Error &) { }
    // An empty header still overwrites the labels. If 12 exists and 123 does not, typing the 3
    // clears the data of note 12.
    const ZaglavljePrimke shown = header.value_or(ZaglavljePrimke());
    dateLabel->setText(shown.datum);
    supplierLabel->setText(shown.dobavljac);
    documentLabel->setText(shown.dokumentDobavljaca);
    documentDateLabel->setText(shown.datumDokumentaDobavljaca);
}

} // namespace velto::stock
