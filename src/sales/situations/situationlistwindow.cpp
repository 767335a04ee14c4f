/*
 * Lets the user pick a situation of the working warehouse and year by number and then open it,
 * delete it or turn to a table of them. The base class handles the list and asks this class for
 * the numbers and for the description of one of them. The accept and delete handlers get the
 * chosen number back from it and pass it to the routines that work on SITUACIJE, and both need the
 * right to change.
 */
#include "sales/situations/situationlistwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/situations/situations.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace velto::sales {

SituationListWindow::SituationListWindow(QWidget *parent)
    : DescribedNumberChooser(
          parent, "Form189", QStringLiteral("Izbor situacije"), QStringLiteral("Izaberite situaciju"), "Partner :")
    , tableButton(kit::button(this, "Command3", "Tablično", "Kliknite ovdje za tablični prikaz situacija"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane situacije"));
    deleteButton->setToolTip(QStringLiteral("Kliknite ovdje za brisanje izabrane situacije"));
    tableButton->setAutoDefault(false);
    proportions()->place(tableButton, 0.77, 0.65, 0.18, 0.1);
    connect(tableButton, &QPushButton::clicked, this, &SituationListWindow::showTable);
    governBy(&ProgramState::DozvoljenoKnjizenje);
    // Loading starts here and not in the base constructor, where a virtual call would not yet
    // reach the overrides of this class.
    loadNumbers();
}

void SituationListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled situacija"));
    std::unique_ptr<SituationListWindow> list;
    {
        // Covers only the building of the list, which loads the numbers; it ends before the modal
        // loop starts.
        kit::BusyCursor busy;
        list = std::make_unique<SituationListWindow>(QApplication::activeWindow());
    }
    list->exec();
}

std::optional<kit::PagedList> SituationListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("SITUACIJE"), QStringLiteral("BROJ"));
}

auto SituationListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<SituationDetails> s
        = procitajSituaciju(db, state().SifraSkladista, state().GodinaKnjizenja, broj);
    if (!s)
        return std::nullopt;
    // Given by position: opis and partner are both strings, so a swapped order would still
    // compile.
    return Described { s->datum, s->opis, s->partner };
}

void SituationListWindow::acceptChoice()
{
    if (!changeAllowed())
        return;
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji situacija broj "))) {
        // Closed first, since a modal list would keep input from the window opened next.
        accept();
        OtvoriSituacijuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, *broj);
    }
}

void SituationListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    // Tested from left to right: the question comes up only when a number is chosen and the user
    // may change situations.
    if (!broj || !changeAllowed()
        || !kit::ask(this, QStringLiteral("Želite li izbrisati situaciju!"), QStringLiteral("Brisanje")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        ObrisiSituaciju(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only when the deletion went through; after an error the list stays as it was.
    forgetDeleted();
}

void SituationListWindow::showTable()
{
    // Without the right the browser only shows the situations.
    reports::BrowserActions actions;
    // The first number the browser passes is ignored, as a situation has no book. Warehouse and
    // year are read when a row is opened, not when the browser is.
    if (changeGiven())
        actions.open
            = [](int, int broj) { OtvoriSituacijuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, broj); };
    reports::showDocumentBrowser(this, QStringLiteral("Situacije"), actions);
}

} // namespace velto::sales
