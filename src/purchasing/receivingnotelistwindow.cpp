/*
 * Shows the posted receiving notes for choosing one and carries out the commands on it: open for
 * correction, post again in minus, delete, or show the notes as a table. The first three start
 * from chosenNumber() and end quietly when nothing is chosen. Storno and deletion put their
 * questions first, then open a database and a transaction of their own around the engine call, and
 * commit only when it returns. Warehouse, year and database path come from the program state when
 * a command runs.
 */
#include "purchasing/receivingnotelistwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnoteopening.h"
#include "reports/browser/documentbrowserwindow.h"
#include "state/programstate.h"
#include "stock/documents/postednotes.h"
#include "stock/engine/stocklots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>


namespace velto::purchasing {

ReceivingNoteListWindow::ReceivingNoteListWindow(QWidget *parent)
    : stock::ReceivingNoteChooser(parent, "Form23", { 0.05, 0.12, 0.2, 0.27, 0.35, 0.42, 0.5, 0.57 })
    , stornoButton(new QPushButton(QStringLiteral("Storno"), this))
    , deleteButton(new QPushButton(QStringLiteral("Izbriši"), this))
    , tableButton(new QPushButton(QStringLiteral("Tablično"), this))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane primke"));
    stornoButton->setObjectName(QStringLiteral("Command4"));
    stornoButton->setToolTip(QStringLiteral("Kliknite ovdje za storno primke (knjiženje iste primke u minus)"));
    // Qt makes a push button in a dialog auto-default unless told otherwise, so Enter could press
    // it; this one posts to the books and needs a deliberate click.
    stornoButton->setAutoDefault(false);
    deleteButton->setObjectName(QStringLiteral("Command2"));
    deleteButton->setToolTip(QStringLiteral("Kliknite ovdje za brisanje primke (kao da nije nikad ni upisana)"));
    deleteButton->setAutoDefault(false);
    tableButton->setObjectName(QStringLiteral("Command3"));
    tableButton->setToolTip(QStringLiteral("Kliknite ovdje za tablični prikaz primki"));
    tableButton->setAutoDefault(false);
    proportions()
        ->place(deleteButton, 0.55, 0.65, 0.18, 0.1)
        .place(tableButton, 0.77, 0.65, 0.18, 0.1)
        .place(stornoButton, 0.55, 0.8, 0.18, 0.1);

    connect(stornoButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::cancelChoice);
    connect(deleteButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::deleteChoice);
    connect(tableButton, &QPushButton::clicked, this, &ReceivingNoteListWindow::showTable);
}

void ReceivingNoteListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled primki"));
    // A stack object is enough here, because exec() returns only after the window has closed.
    ReceivingNoteListWindow list(QApplication::activeWindow());
    list.exec();
}

void ReceivingNoteListWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    // Both values are taken before close(), so the note is opened under the warehouse and year in
    // force when it was chosen. The list is modal and therefore closes before the other window
    // opens.
    const int skladiste = state().SifraSkladista;
    const int godina = state().GodinaKnjizenja;
    close();
    OtvoriPrimkuZaIspravak(skladiste, godina, *broj);
}

void ReceivingNoteListWindow::cancelChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    const QString caption = QStringLiteral("Storno primke");
    if (!kit::ask(this, QStringLiteral("Želite li stornirati primku!"), caption))
        return;
    // The second question is put only under "Zadnja cijena"; under another method the && stops
    // early and zadrziCijene is false. Answering no to it does not call the storno off, it only
    // passes false on.
    const ProgramState &s = state();
    // Asked before the posting begins, so that no transaction waits on the
    // user.
    const bool zadrziCijene = s.SkladisnaMetoda == stock::metodaZadnjaCijena
        && kit::ask(this, QStringLiteral("Želite li zadržati trenutne prodajne cijene!"), caption);
    int storno = 0;
    try {
        // Destroyed in reverse order on an exception: transaction, database, then cursor. All
        // three are gone before a handler below shows its message.
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        storno = StornirajPrimku(
            db, s.SifraSkladista, s.GodinaKnjizenja, *broj, s.SkladisnaMetoda, zadrziCijene, s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    kit::inform(this, QStringLiteral("Storno primke je proknjižen pod brojem %1").arg(storno));
}

void ReceivingNoteListWindow::deleteChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati primku!"), QStringLiteral("Brisanje primke")))
        return;
    const ProgramState &s = state();
    // Handlers are tried from the top, so the one for a refusal has to stay ahead of the general
    // one, or a refusal would also bring the failed-transaction message.
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        ObrisiPrimku(db, s.SifraSkladista, s.GodinaKnjizenja, *broj, s.DebugMode);
        transaction.commit();
    } catch (const RefusedDeletion &refusal) {
        // Its reason is all the user needs: nothing had been changed.
        kit::showError(this, refusal);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // The deleted number leaves the list; nothing is chosen any more.
    loadNumbersWithNoChoice();
    showChosenNote();
}

void ReceivingNoteListWindow::showTable()
{
    // The callback captures nothing, so it does not depend on this window still existing when a
    // note is opened from the browser. The first argument it gets is not used.
    reports::showDocumentBrowser(this, QStringLiteral("Primke"),
        { [](int, int broj) {
             const ProgramState &s = state();
             OtvoriPrimkuZaIspravak(s.SifraSkladista, s.GodinaKnjizenja, broj);
         },
            {} });
}

} // namespace velto::purchasing
