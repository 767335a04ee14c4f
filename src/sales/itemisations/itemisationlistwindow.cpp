/*
 * Lets the user pick a posted specifikacija by number and sends the choice on to be opened,
 * cancelled or deleted. The base chooser gets the table and column to list, and showChosenNote
 * looks the chosen number up and fills the date and invoice labels. The date label is working
 * state too: cancelChoice reads it back to learn whether the number names a specifikacija and how
 * early it may be cancelled. Cancelling and deleting both run through change, which opens a
 * connection for the work, tells a refusal or failure, and after success reads the numbers again
 * and empties the labels.
 */
#include "sales/itemisations/itemisationlistwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "sales/itemisations/itemisation.h"
#include "sales/itemisations/itemisationcancellation.h"
#include "sales/itemisations/itemisationdeletion.h"
#include "sales/itemisations/itemisationposting.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace velto::sales {

namespace {

QString noSuchItemisation(const QString &typed)
{
    return QStringLiteral("Ne postoji proknjižena specifikacija broj ") + typed;
}

} // namespace

ItemisationListWindow::ItemisationListWindow(QWidget *parent)
    : reports::PostedNumberChooser(
        parent, "Form87", QStringLiteral("Izbor specifikacije"), QStringLiteral("Izaberite specifikaciju"))
    , dateLabel(kit::label(this, "Label3", ""))
    , invoiceLabel(kit::label(this, "Label4", ""))
    , cancelButton(kit::button(this, "Command2", "Storno", "Kliknite ovdje za storniranje iyabrane specifikacije"))
    , deleteButton(kit::button(this, "Command3", "Izbriši",
          "Kliknite ovdje za brisanje izabrane specifikacije (kao da nikad nije bila ni upisana)"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane specifikacije"));
    // Without this, Enter in the dialog could press "Storno" or "Izbriši", since Qt makes push
    // buttons in a dialog auto-default.
    for (QPushButton *b : { cancelButton, deleteButton })
        b->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Veza na račun :"), 0.55, 0.23, 0.4)
        .place(invoiceLabel, 0.55, 0.31, 0.4)
        .place(deleteButton, 0.55, 0.65, 0.18, 0.1)
        .place(cancelButton, 0.55, 0.8, 0.18, 0.1);
    connect(cancelButton, &QPushButton::clicked, this, &ItemisationListWindow::cancelChoice);
    connect(deleteButton, &QPushButton::clicked, this, &ItemisationListWindow::deleteChoice);
    // Last, when the labels and buttons that showChosenNote writes to exist and are placed.
    loadNumbers();
}

void ItemisationListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled specifikacija"));
    std::unique_ptr<ItemisationListWindow> list;
    {
        // The inner block ends the busy cursor once the numbers are loaded; exec below blocks
        // until the dialog closes and must not run under it.
        kit::BusyCursor busy;
        list = std::make_unique<ItemisationListWindow>(QApplication::activeWindow());
    }
    list->exec();
}

std::optional<kit::PagedList> ItemisationListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("SPECIFIKACIJE"), QStringLiteral("BROJ_SPECIFIKACIJE"));
}

void ItemisationListWindow::showChosenNote()
{
    // A number that names none shows nothing; a failure is not told.
    dateLabel->clear();
    invoiceLabel->clear();
    try {
        const std::optional<int> broj = chosenNumber();
        if (!broj)
            return;
        db::Database db(state().PutanjaBaze);
        const std::optional<PostedItemisationHeader> h
            = proknjizenaSpecifikacija(db, state().SifraSkladista, state().GodinaKnjizenja, *broj);
        if (!h)
            return;
        // The invoice is shown together with a valid date or not at all; cancelChoice takes an
        // empty date label as "no such specifikacija".
        if (h->datum.isValid()) {
            dateLabel->setText(core::formatDate(h->datum));
            invoiceLabel->setText(QString::number(h->brojRacuna));
        }
        // Its goods went back once.
        cancelButton->setEnabled(!h->storno);
        deleteButton->setEnabled(!h->storno);
    } catch (const Error &) { }
}

void ItemisationListWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // The list closes when the opening reports success; otherwise it stays for another choice.
    if (OtvoriSpecifikacijuZaIspravak(this, state().SifraSkladista, state().GodinaKnjizenja, *broj))
        close();
}

void ItemisationListWindow::cancelChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj || !kit::ask(this, QStringLiteral("Želite li stornirati specifikaciju!"), QStringLiteral("Storno")))
        return;
    const std::optional<QDate> datum
        = kit::askCancellationDate(this, QStringLiteral("Upišite datum storniranja specifikacije."));
    // No date given ends the cancellation without a message, as a "no" to the question does.
    if (!datum)
        return;
    // The date shown tells that the number is a specifikacija.
    const QDate datumSpecifikacije = core::parseDate(dateLabel->text());
    if (!datumSpecifikacije.isValid()) {
        kit::inform(this, noSuchItemisation(numberEdit->text()));
        return;
    }
    // The same day is allowed: for a specifikacija of the 10th, the 10th passes and the 9th is
    // refused.
    if (datumSpecifikacije > *datum) {
        kit::inform(this, QStringLiteral("Datum storna nesmije biti prije datuma specifikacije. Pokušajte ponovo."));
        return;
    }
    change([&](db::Database &db) {
        StornirajSpecifikaciju(
            db, { state().SifraSkladista, state().GodinaKnjizenja, *broj, *datum, state().DebugMode });
    });
}

void ItemisationListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj
        || !kit::ask(
            this, QStringLiteral("Želite li izbrisati specifikaciju!"), QStringLiteral("Brisanje specifikacije")))
        return;
    change([&](db::Database &db) {
        ObrisiSpecifikaciju(db, { state().SifraSkladista, state().GodinaKnjizenja, *broj, state().DebugMode });
    });
}

void ItemisationListWindow::change(const std::function<void(db::Database &)> &work)
{
    // The connection and the busy cursor live inside the try block, so both are gone before a
    // handler shows its message. Either handler returns early, which leaves the list, the number
    // and the labels as they were.
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        work(db);
    } catch (const RefusedItemisationChange &refusal) {
        kit::inform(this, refusal.message());
        return;
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    // Kept before loadNumbers, which may put another number in the field.
    const QString typed = numberEdit->text();
    loadNumbers();
    // Putting the number back must not count as typing: the blocked signals keep the field's
    // listeners from reacting to it, and the labels stay empty until the user chooses again.
    const QSignalBlocker quiet(numberEdit);
    numberEdit->setText(typed);
    dateLabel->clear();
    invoiceLabel->clear();
}

} // namespace velto::sales
