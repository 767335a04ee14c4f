/*
 * Lets the user pick a posted issue or return note by number and either open it for correction or
 * delete it. Both kinds run through the same code: m_kind selects tables and texts through
 * stockNoteKind, and warehouse and year come from the program state each time they are needed. The
 * base class asks for the numbers and for the date and description of a number through the two
 * protected overrides. Accepting hands the number to StockNoteWindow and closes the list, while
 * deleting works on a database connection of its own and keeps the list open.
 */
#include "stock/notes/stocknotelistwindow.h"

#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "state/programstate.h"
#include "stock/notes/stocknotedeletion.h"
#include "stock/notes/stocknotewindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

namespace {

// Runs the list as a modal dialog on the stack, so the call returns only when the list is closed
// and the list is destroyed with it.
void showList(StockNote kind, const char *status)
{
    kit::setStatusText(QString::fromUtf8(status));
    StockNoteListWindow list(kind, QApplication::activeWindow());
    list.exec();
}

} // namespace

StockNoteListWindow::StockNoteListWindow(StockNote kind, QWidget *parent)
    : DescribedNumberChooser(parent, kind == StockNote::Izdatnica ? "Form194" : "Form195",
        kind == StockNote::Izdatnica ? QStringLiteral("Izdatnice") : QStringLiteral("Povratnice"),
        QStringLiteral("Izaberite ") + stockNoteKind(kind).nazivAkuzativ)
    , m_kind(kind)
{
    const QString naziv = stockNoteKind(kind).dokumentGenitiv;
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane ") + naziv);
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabrane %1 (kao da nikad nije bila ni upisana)").arg(naziv));
    governBy(&ProgramState::DozvoljenoKnjizenje);
    // Comes last because pagedNumbers and described read m_kind, and a base constructor could not
    // yet reach the overrides of this class.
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

std::optional<kit::PagedList> StockNoteListWindow::pagedNumbers() const
{
    return numbersOfTheYear(stockNoteKind(m_kind).header, QStringLiteral("BROJ"));
}

// A number without a header gives nullopt, so a missing note is told apart from one whose
// description is empty.
auto StockNoteListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<NoteHeader> h = zaglavljeNote(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, broj);
    if (!h)
        return std::nullopt;
    return Described { h->datum, h->opis };
}

void StockNoteListWindow::acceptChoice()
{
    if (!changeAllowed())
        return;
    if (const std::optional<int> broj
        = chosenPosted(QStringLiteral("Ne postoji proknjižena %1 broj ").arg(stockNoteKind(m_kind).naziv))) {
        StockNoteWindow::otvoriZaIspravak(m_kind, *broj);
        accept();
    }
}

// An empty number field ends the call silently, before the permission is tested. The question is
// put before the database is touched.
void StockNoteListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty() || !changeAllowed())
        return;
    const StockNoteKind &k = stockNoteKind(m_kind);
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati %1!").arg(k.nazivAkuzativ), QStringLiteral("Storno")))
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        const std::optional<int> broj = chosenNumber();
        // A number that is not in the list is thrown as a refusal so that it takes the same way
        // out as the refusals of obrisiNotu: one plain message, without the text about the failed
        // transaction. The busy cursor is a local of the try block, so it is gone before either
        // handler shows its message.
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
    // Reached only when the deletion threw nothing, since both handlers return; the number must
    // stay in the list after a refusal.
    forgetDeleted();
}

} // namespace velto::stock
