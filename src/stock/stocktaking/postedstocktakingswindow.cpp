/*
 * Lets the user pick a posted stock-taking by number, see its date, open it or delete it. The base
 * chooser supplies the number through chosenNumber(), and each action then asks the database again
 * under the current warehouse and year. Each action opens its own database connection for its
 * duration. Deleting hands the work to IzbrisiInventuru(), which calls back for a second question
 * when quantities would fall below zero.
 */
#include "stock/stocktaking/postedstocktakingswindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/programstate.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/stocktaking/stocktakingwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace velto::stock {

PostedStocktakingsWindow::PostedStocktakingsWindow(QWidget *parent)
    : PostedNumberChooser(parent, "Form52", QStringLiteral("Izbor inventure"), QStringLiteral("Izaberite inventuru"))
    , dateLabel(kit::label(this, "Label3", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane inventure"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane inventure"));
    // In a dialog, Enter can press an auto-default button; switching that off keeps a stray Enter
    // from starting a deletion.
    deleteButton->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &PostedStocktakingsWindow::deleteChoice);
    // Comes last, when dateLabel exists. The overrides of this class also take effect only once
    // its own constructor runs, so a base constructor could not reach pagedNumbers().
    loadNumbers();
}

void PostedStocktakingsWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled inventura"));
    PostedStocktakingsWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> PostedStocktakingsWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("INVENTURE"), QStringLiteral("BROJ_INVENTURE"));
}

// Existence is checked before the date is read. An unknown number or a database error leaves the
// label as it was, without a message while the user is still choosing.
void PostedStocktakingsWindow::showChosenNote()
{
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                         "AND BROJ_INVENTURE = ?"),
                      { state().SifraSkladista, state().GodinaKnjizenja, *broj })
                    .toInt()
                > 0)
                dateLabel->setText(core::formatDate(
                    DatumInventure(db, state().SifraSkladista, state().GodinaKnjizenja, *broj)));
        }
    } catch (const Error &) {
    }
}

void PostedStocktakingsWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Stays false when the query fails, so an error ends in the same message as a missing number.
    bool posted = false;
    try {
        db::Database db(state().PutanjaBaze);
        posted = db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND BROJ_INVENTURE = ?"),
                       { state().SifraSkladista, state().GodinaKnjizenja, *broj })
                     .toInt()
            > 0;
    } catch (const Error &) {
    }
    if (!posted) {
        kit::inform(this, QStringLiteral("Ne postoji proknjižena inventura broj %1").arg(*broj));
        return;
    }
    // The window is opened with the date text as the label shows it, copied before this dialog
    // closes.
    const QString datum = dateLabel->text();
    close();
    StocktakingWindow::openPosted(*broj, datum);
}

void PostedStocktakingsWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati inventuru!"), QStringLiteral("Brisanje inventure")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        IzbrisiInventuru(db, state().SifraSkladista, state().GodinaKnjizenja, *broj,
            [this] {
                // This question comes up in the middle of the deletion, with its transaction open
                // and the busy cursor on. The cursor is lifted for the question and put back
                // afterwards, so that the busy object still finds one to remove. Answering no
                // makes IzbrisiInventuru() throw, and its text is shown below.
                QGuiApplication::restoreOverrideCursor();
                const bool yes = kit::ask(this,
                    QStringLiteral("Količine nekih artikala će pasti ispod nule. Želite li svejedno izbrisati "
                                   "inventuru!"),
                    QStringLiteral("Brisanje inventure"));
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                return yes;
            },
            state().DebugMode);
    } catch (const db::DbError &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only after a successful deletion; the deleted stock-taking's date must not remain
    // beside the new list.
    loadNumbers();
    dateLabel->clear();
}

} // namespace velto::stock
