/*
 * Lists the posted issue or return notes and opens or deletes the chosen one. One class serves
 * both kinds: m_kind is fixed at construction and goes into each database call, and it also
 * selects the window's wording. The base chooser holds the number field and the list, and gets the
 * numbers through numbers(). Each operation opens its own database connection for the warehouse
 * and year in the program state.
 */
#include "stock/stocknotelistwindow.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/stocknotedeletion.h"
#include "stock/stocknotewindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace velto::stock {

namespace {

// The window lives on the stack and exec() returns only when it closes, so the call blocks until
// the user is done.
void showList(StockNote kind, const char *status)
{
    kit::setStatusText(QString::fromUtf8(status));
    StockNoteListWindow list(kind, QApplication::activeWindow());
    list.exec();
}

} // namespace

// The form name and caption depend on the kind and are needed by the base constructor, so they are
// worked out from the parameter; m_kind does not exist yet at that point.
StockNoteListWindow::StockNoteListWindow(StockNote kind, QWidget *parent)
    : PostedNumberChooser(parent, kind == StockNote::Izdatnica ? "Form194" : "Form195",
        kind == StockNote::Izdatnica ? QStringLiteral("Izdatnice") : QStringLiteral("Povratnice"),
        QStringLiteral("Izaberite ") + stockNoteKind(kind).nazivAkuzativ)
    , dateLabel(kit::label(this, "Label3", ""))
    , descriptionLabel(kit::label(this, "Label4", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši"))
    , m_kind(kind)
{
    const QString naziv = stockNoteKind(kind).dokumentGenitiv;
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane ") + naziv);
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabrane %1 (kao da nikad nije bila ni upisana)").arg(naziv));
    deleteButton->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Opis :"), 0.55, 0.23, 0.4)
        .place(descriptionLabel, 0.55, 0.31, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &StockNoteListWindow::deleteChoice);
    // Called here and not left to the base constructor, because a virtual call from there would
    // not reach this class's numbers(), and m_kind has to be set first.
    loadNumbers();
}

void StockNoteListWindow::showIssueNotes()
{
    showList(StockNote::Izdatnica, " Pregled izdatnica");
}

void StockNoteListWindow::showReturnNotes()
{
    showList(StockNote::Povratnica, " Pregled povratnica");
}

QList<int> StockNoteListWindow::numbers(db::Database &db)
{
    return brojeviNota(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja);
}

void StockNoteListWindow::showChosenNote()
{
    // A number that names no note leaves the labels as they were.
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (const std::optional<NoteHeader> h
                = zaglavljeNote(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, *broj)) {
                // A header without a valid date clears both labels, so the description never
                // stands without its date.
                dateLabel->setText(h->datum.isValid() ? core::formatDate(h->datum) : QString());
                descriptionLabel->setText(h->datum.isValid() ? h->opis : QString());
            }
        }
    } catch (const Error &) { }
}

// An empty field is ignored silently. Otherwise the number is checked against the posted notes
// first, and the list closes only after the note has been opened for correction; an unknown number
// leaves the list open for another try.
void StockNoteListWindow::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const std::optional<int> broj = chosenNumber();
    bool posted = false;
    try {
        db::Database db(state().PutanjaBaze);
        // The number is tested first, so it is dereferenced only when there is one.
        posted = broj && postojiNota(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &) { }
    if (!posted) {
        kit::inform(this,
            QStringLiteral("Ne postoji proknjižena %1 broj ").arg(stockNoteKind(m_kind).naziv) + numberEdit->text());
        return;
    }
    // Reaching this point means posted is true, which in turn needs a number, so the dereference
    // holds.
    StockNoteWindow::otvoriZaIspravak(m_kind, *broj);
    accept();
}

// Deletion asks first, then deletes, and touches the list and labels only after success. After a
// refusal or an error the window keeps the typed number and the labels.
void StockNoteListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const StockNoteKind &k = stockNoteKind(m_kind);
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati %1!").arg(k.nazivAkuzativ), QStringLiteral("Storno")))
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        const std::optional<int> broj = chosenNumber();
        // A missing number is thrown as a refusal so that it is reported by the same handler as
        // the refusals raised by the deletion itself.
        if (!broj)
            throw RefusedNoteDeletion(
                {}, QStringLiteral("Ne postoji proknjižena %1 broj ").arg(k.naziv) + numberEdit->text());
        db::Database db(s.PutanjaBaze);
        obrisiNotu(db, m_kind, s.SifraSkladista, s.GodinaKnjizenja, *broj, s.DebugMode);
    } catch (const RefusedNoteDeletion &refusal) {
        kit::inform(this, refusal.message());
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    loadNumbers();
    // With its signals blocked, clearing the field starts no look-up. The labels are emptied by
    // hand, since showChosenNote() leaves them alone when there is no number.
    const QSignalBlocker quiet(numberEdit);
    numberEdit->clear();
    dateLabel->clear();
    descriptionLabel->clear();
}

} // namespace velto::stock
