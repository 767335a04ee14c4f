/*
 * Builds one dialog for two reports and turns its fields into a StockStateChoice. The mode decides
 * which fields are shown and checked, while all of them are created in either case. The static ask
 * runs the whole sequence: construct, preset the period, preset the invoice numbers for the
 * recapitulation, show modally, and collect the result. An empty result means either a cancel or a
 * failed read of the numbers, which the user has then already been told of.
 */
#include "reports/prints/stockstatedialog.h"

#include "core/firstlastnumbers.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace velto::reports {

StockStateDialog::StockStateDialog(Mode mode, NewGroup newGroup, QWidget *parent)
    : LimitDialog("Form172", "Određivanje ograničenja izvještaja", MinusOnes::Accepted, parent)
    , groupCombo(kit::editableBoundCombo(this, "DBCombo1",
                                         "Izaberite grupu artikala ili ostavite prazno za sve grupe artikala"))
    , newGroupButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis nove grupe artikala"))
    , firstNumberEdit(numberField("Text3", "Upišite redni broj od kojega želite izvještaj"))
    , lastNumberEdit(numberField("Text4", "Upišite redni broj do kojega želite izvještaj"))
    , firstDateEdit(dateField("Text1", "Upišite datum od kojega želite izvještaj"))
    , lastDateEdit(dateField("Text2", "Upišite datum do kojega želite izvještaj"))
    , m_newGroup(std::move(newGroup))
    , m_groups(new QStandardItemModel(0, 2, this))
{
    groupCombo->bind(m_groups, 0, 1);
    loadGroups();

    QLabel *numbersLabel = kit::label(this, "Label2", "Rbr");
    QLabel *datesLabel = kit::label(this, "Label1", "Datumi");
    // In this mode the number fields are passed as null and so take no part in the check. The
    // first date is hidden but still checked, so it needs an acceptable text that the user cannot
    // see or correct; ask() supplies it through presetPeriod.
    if (mode == Mode::Stanje) {
        // The day alone; the first date is only checked.
        checkFields(nullptr, nullptr, firstDateEdit, lastDateEdit);
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it from labels and line edits.
        for (QWidget *hidden : {static_cast<QWidget *>(numbersLabel), static_cast<QWidget *>(datesLabel),
                                static_cast<QWidget *>(firstNumberEdit), static_cast<QWidget *>(lastNumberEdit),
                                static_cast<QWidget *>(firstDateEdit)})
            hidden->hide();
    } else {
        checkFields(firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit);
    }

    // Positions and widths are fractions, not pixels. The group list starts at 0.05 and is 0.83
    // wide, so it ends at 0.88, just where the "..." button begins; that button ends at 0.95, in
    // line with the right-hand fields below.
    kit::placeOnArea(this, clientArea(), 0.2, 0.25, 0.6, 0.5);
    (new kit::Proportions(this))
        ->place(groupCombo, 0.05, 0.1, 0.83)
        .place(newGroupButton, 0.88, 0.1, 0.07)
        .place(firstNumberEdit, 0.05, 0.3, 0.35)
        .place(numbersLabel, 0.4, 0.3, 0.2)
        .place(lastNumberEdit, 0.6, 0.3, 0.35)
        .place(firstDateEdit, 0.05, 0.5, 0.35)
        .place(datesLabel, 0.4, 0.5, 0.2)
        .place(lastDateEdit, 0.6, 0.5, 0.35)
        .place(cancelButton, 0.4, 0.7, 0.25)
        .place(acceptButton, 0.7, 0.7, 0.25);
    kit::setTabOrder({groupCombo, firstNumberEdit, lastNumberEdit, firstDateEdit, lastDateEdit, acceptButton,
                      cancelButton, newGroupButton});

    connect(newGroupButton, &QPushButton::clicked, this, [this] {
        // An empty std::function would throw when called, so a dialog built without the callback
        // only reloads its list.
        if (m_newGroup)
            m_newGroup(this);
        loadGroups();
    });
}

void StockStateDialog::loadGroups()
{
    loadCodeList(m_groups, "GRUPE_A");
    // Leaves no group selected, which stands for all groups. As this also runs after "...", a
    // group chosen earlier has to be chosen again.
    groupCombo->setCurrentIndex(-1);
}

std::optional<ArticleGroup> StockStateDialog::chosenGroup() const
{
    // The bound code decides, not the text: without a code the result is empty, and the text only
    // supplies the name.
    const std::optional<int> sifra = groupCombo->boundCode();
    if (!sifra)
        return std::nullopt;
    return ArticleGroup{*sifra, groupCombo->currentText()};
}

std::optional<StockStateChoice> StockStateDialog::ask(Mode mode, const NewGroup &newGroup, QWidget *parent)
{
    StockStateDialog dialog(mode, newGroup, parent);
    presetPeriod(dialog.firstDateEdit, dialog.lastDateEdit);
    if (mode == Mode::Rekapitulacija) {
        try {
            const ProgramState &s = state();
            // The connection ends with the try block, before the dialog is shown, so it is not
            // held while the user types.
            db::Database db(s.PutanjaBaze);
            constexpr int knjiga = 1;
            dialog.firstNumberEdit->setText(
                QString::number(core::PrviBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, knjiga)));
            dialog.lastNumberEdit->setText(
                QString::number(core::ZadnjiBrojRacuna(db, s.SifraSkladista, s.GodinaKnjizenja, knjiga)));
        } catch (const Error &error) {
            // The dialog has not been shown yet, so the message goes over the parent, and the
            // caller sees the same empty result as after a cancel.
            kit::showError(parent, error);
            return std::nullopt;
        }
    }
    dialog.exec();
    const std::optional<Limits> accepted = dialog.accepted();
    if (!accepted)
        return std::nullopt;
    // The inner braces fill ArticleRecapLimits by position: two numbers, two date texts, two
    // dates. Swapping two members of the same type there would still compile and exchange the
    // limits.
    return StockStateChoice{dialog.chosenGroup(),
                            {accepted->brojOd, accepted->brojDo, accepted->datumOdTekst, accepted->datumDoTekst,
                             accepted->datumOd, accepted->datumDo}};
}

} // namespace velto::reports
