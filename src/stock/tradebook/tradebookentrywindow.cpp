/*
 * Lets the user type one row for a trade book and writes it through UpisiDirektnoUKnjigu. The
 * constructor builds the fields for the book given, with a purchase tax field only for retail, and
 * layOut and save both adapt to whether that field exists. Amounts are reformatted when a field is
 * left but read again from the text on saving, so save checks everything itself. The dialog closes
 * as accepted only after the write has succeeded.
 */
#include "stock/tradebook/tradebookentrywindow.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace velto::stock {

namespace {

// Whatever is not retail is treated as wholesale throughout this window.
bool isRetail(TrgovackaKnjiga knjiga)
{
    return knjiga == TrgovackaKnjiga::Maloprodaja;
}

} // namespace

// The retail book's extra field shifts the object names after it: the sales value is Text6 there
// and Text5 in the wholesale book.
TradeBookEntryWindow::TradeBookEntryWindow(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina,
    const QString &formatBrojeva, QWidget *parent)
    : QDialog(parent)
    , dateEdit(kit::lineEdit(this, "Text2", "Upišite datum"))
    , descriptionEdit(kit::lineEdit(this, "Text3",
          isRetail(knjiga) ? "Upišite opis za knjiženje u TK" : "Upišite opis knjiženja u TK"))
    , purchaseValueEdit(kit::numberEdit(this, "Text4", "Nabavna vrijednost"))
    , purchaseTaxEdit(isRetail(knjiga) ? kit::numberEdit(this, "Text5", "Nabava porez") : nullptr)
    , salesValueEdit(kit::numberEdit(this, isRetail(knjiga) ? "Text6" : "Text5", "Prodajna vrijednost"))
    , salesTaxEdit(kit::numberEdit(this, isRetail(knjiga) ? "Text7" : "Text6", "Prodaja porez"))
    , acceptButton(kit::button(this, "Command2", "Prihvati"))
    , m_db(db)
    , m_knjiga(knjiga)
    , m_skladiste(skladiste)
    , m_godina(godina)
    , m_formatBrojeva(formatBrojeva)
{
    setObjectName(isRetail(knjiga) ? QStringLiteral("Form55") : QStringLiteral("Form54"));
    setWindowTitle(isRetail(knjiga) ? QStringLiteral("Upis u TK maloprodaje") : QStringLiteral("Upis u TK veleprodaje"));
    setModal(true);
    // In a QDialog a push button is auto-default, so Enter in a field could press it; switching
    // that off leaves Enter to the navigation set up below.
    acceptButton->setAutoDefault(false);
    layOut();

    dateEdit->setText(core::formatDate(QDate::currentDate()));
    kit::selectAllOnFocus(dateEdit);
    kit::selectAllOnFocus(descriptionEdit);
    kit::keepDateOnLeaving(dateEdit);
    // Zero in the user's number format is both the starting text and the value handed to the entry
    // check.
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    for (QLineEdit *field : amountFields()) {
        field->setText(zero);
        kit::selectAllOnFocus(field);
        kit::checkNumberEntry(field, zero);
        // Text that does not read as a number is left as typed here, and save refuses it later.
        kit::whenLeft(field, [this, field] {
            if (const std::optional<double> value = core::readNumber(field->text()))
                field->setText(core::formatNumber(*value, m_formatBrojeva));
        });
    }
    kit::enterMovesFocus(this);
    // The sales tax is the last field for both books, so Enter leads from it to the accept button.
    kit::enterMovesTo(salesTaxEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &TradeBookEntryWindow::save);
}

QList<QLineEdit *> TradeBookEntryWindow::amountFields() const
{
    // This order is also the screen and tab order, and layOut pairs it with the captions by index,
    // so the two must change together.
    QList<QLineEdit *> fields { purchaseValueEdit };
    if (purchaseTaxEdit)
        fields << purchaseTaxEdit;
    return fields << salesValueEdit << salesTaxEdit;
}

void TradeBookEntryWindow::layOut()
{
    kit::placeOnScreen(this, 0.05, 0.3, 0.9, 0.4);
    QList<QWidget *> fields { dateEdit, descriptionEdit };
    for (QLineEdit *field : amountFields())
        fields << field;
    const char *captions[] = { "Datum", "Opis", "Nabava vr.", "Nab. por.", "Prodaja vr.", "Prod. por." };
    QList<const char *> shown(std::begin(captions), std::end(captions));
    // Index 3 is the purchase tax caption; without it five captions remain for the five wholesale
    // fields.
    if (!isRetail(m_knjiga))
        shown.removeAt(3);
    // There must be one left edge for each field. The five wholesale fields are spread in even
    // steps of 0.1875 of the width.
    const QList<double> lefts = isRetail(m_knjiga) ? QList<double> { 0.05, 0.2, 0.35, 0.5, 0.65, 0.8 }
                                                   : QList<double> { 0.05, 0.2375, 0.425, 0.6125, 0.8 };
    kit::Proportions &window = *new kit::Proportions(this);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Labels are numbered from 2 to match their fields: the date at index 0 gets Label2 beside
        // Text2.
        const QByteArray name = "Label" + QByteArray::number(i + 2);
        window.place(kit::label(this, name.constData(), shown[i]), lefts[i], 0.2, 0.15)
            .place(fields[i], lefts[i], 0.4, 0.15);
    }
    window.place(acceptButton, 0.8, 0.7, 0.15);
    kit::setTabOrder(fields << acceptButton);
}

void TradeBookEntryWindow::save()
{
    DirektanUpis upis;
    upis.datum = core::parseDate(dateEdit->text());
    upis.opis = descriptionEdit->text();
    const std::optional<double> nabava = core::readNumber(purchaseValueEdit->text());
    // The wholesale book has no such field, so it gets a present zero; an empty optional would
    // make the check below refuse every wholesale row.
    const std::optional<double> nabavaPorez
        = purchaseTaxEdit ? core::readNumber(purchaseTaxEdit->text()) : std::optional<double>(0);
    const std::optional<double> prodaja = core::readNumber(salesValueEdit->text());
    const std::optional<double> prodajaPorez = core::readNumber(salesTaxEdit->text());
    // Nothing is written of a row the book does not take; what was typed
    // stays to be put right.
    const auto refuse = [this] { kit::inform(this, QStringLiteral("Podaci nisu ispravno upisani.")); };
    // This must pass before the optionals are dereferenced. The description is not checked and may
    // be empty.
    if (!upis.datum.isValid() || !nabava || !nabavaPorez || !prodaja || !prodajaPorez) {
        refuse();
        return;
    }
    upis.nabavaVrijednost = *nabava;
    upis.nabavaPorez = *nabavaPorez;
    upis.prodajaVrijednost = *prodaja;
    upis.prodajaPorez = *prodajaPorez;
    try {
        kit::BusyCursor busy;
        // An Error thrown here gives the same message as unreadable input, and the busy cursor
        // object is destroyed before that message appears.
        UpisiDirektnoUKnjigu(m_db, m_knjiga, m_skladiste, m_godina, upis);
    } catch (const Error &) {
        refuse();
        return;
    }
    // Set only once the write has returned, so a dialog closed in another way reports nothing
    // saved.
    m_saved = true;
    accept();
}

} // namespace velto::stock
