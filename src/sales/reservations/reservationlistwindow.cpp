/*
 * Lets the clerk find a posted reservation by number, see its header, open it for correction or
 * delete it. Warehouse, year and database path are read from the shared program state, and each
 * lookup or deletion opens its own connection. Both actions check that the reservation still
 * exists, since a number can be typed freely. Deleting leaves the list open and reloads it, while
 * opening closes it.
 */
#include "sales/reservations/reservationlistwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "sales/reservations/reservations.h"
#include "sales/reservations/reservationwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

ReservationListWindow::ReservationListWindow(QWidget *parent)
    : PostedNumberChooser(
        parent, "Form96", QStringLiteral("Izbor rezervacije"), QStringLiteral("Izaberite rezervaciju"))
    , dateLabel(kit::label(this, "Label3", ""))
    , customerLabel(kit::label(this, "Label4", ""))
    , conditionLabel(kit::label(this, "Label6", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane rezervacije"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane rezervacije"));
    // In a Qt dialog Enter can press an auto-default button; with this off, Enter does not start a
    // deletion.
    deleteButton->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Kupac :"), 0.55, 0.23, 0.4)
        .place(customerLabel, 0.55, 0.31, 0.4)
        .place(kit::label(this, "Label8", "Uvjet prodaje :"), 0.55, 0.41, 0.4)
        .place(conditionLabel, 0.55, 0.49, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &ReservationListWindow::deleteChoice);
    // A virtual call made while the base class is under construction would not reach this class's
    // overrides, so loading waits until here, when the labels exist too.
    loadNumbers();
}

void ReservationListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled rezervacija"));
    ReservationListWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> ReservationListWindow::pagedNumbers() const
{
    // The column name contains a space, so it carries its own SQL quotes.
    return numbersOfTheYear(QStringLiteral("REZERVACIJE"), QStringLiteral("\"BROJ REZERVACIJE\""));
}

void ReservationListWindow::showChosenNote()
{
    // A failed read is passed over silently and the labels keep their text.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (const std::optional<ZaglavljeRezervacije> shown
                = zaglavljeRezervacije(db, state().SifraSkladista, state().GodinaKnjizenja, *broj)) {
                dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
                customerLabel->setText(shown->kupac);
                conditionLabel->setText(shown->uvjetProdaje);
            }
        }
    } catch (const Error &) { }
}

void ReservationListWindow::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const std::optional<int> broj = chosenNumber();
    bool posted = false;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        // The test of broj comes first, so it is dereferenced only when it holds a number; posted
        // being true therefore also guarantees a value for the opening below. A failed read leaves
        // posted false and ends in the same message as a missing reservation.
        posted = broj && zaglavljeRezervacije(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &) { }
    if (!posted) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena rezervacija broj ") + numberEdit->text());
        return;
    }
    try {
        auto *window = new ReservationWindow;
        window->showPostedReservation(*broj, dateLabel->text(), customerLabel->text(), conditionLabel->text());
        showChildWindow(window);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    accept();
}

void ReservationListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati rezervaciju!"), QStringLiteral("Brisanje")))
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = chosenNumber();
    // Built once, because a text that is no number and a number with no reservation get the same
    // answer.
    const QString notPosted = QStringLiteral("Ne postoji proknjižena rezervacija broj ") + numberEdit->text();
    if (!broj) {
        kit::inform(this, notPosted);
        return;
    }
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        ObrisiRezervaciju(db, s.SifraSkladista, s.GodinaKnjizenja, *broj);
    } catch (const NepostojecaRezervacija &) {
        // This handler has to stand before the one for Error, its base class, which would
        // otherwise catch it and report a failed transaction.
        kit::inform(this, notPosted);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    loadNumbersWithNoChoice();
    // With no reservation chosen, showChosenNote leaves the labels alone, so the deleted one's
    // details are cleared here.
    dateLabel->clear();
    customerLabel->clear();
    conditionLabel->clear();
}

} // namespace velto::sales
