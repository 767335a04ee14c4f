/*
 * Fills a dialog with the transfer numbers of the working warehouse and year and acts on the
 * chosen one. Each action first asks chosenNumber() and does nothing without a choice, then takes
 * warehouse and year from the program state. Opening hands the number to the correction window,
 * while cancelling runs the reversal in a transaction owned here and reads the list again.
 */
#include "stock/transfers/transferlist.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/browser/documentbrowserwindow.h"
#include "state/programstate.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferheaders.h"
#include "stock/transfers/transferreversal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace velto::stock {

TransferListWindow::TransferListWindow(QWidget *parent)
    : PostedNumberChooser(
          parent, "Form30", QStringLiteral("Izbor međuskladišnice"), QStringLiteral("Izaberite međuskladišnicu"))
    , dateLabel(kit::label(this, "Label3", ""))
    , targetLabel(kit::label(this, "Label4", ""))
    , deleteButton(kit::button(this, "Command2", "Izbriši", "Kliknite ovdje za brisanje izabrane međuskladišnice"))
    , tableButton(kit::button(this, "Command4", "Tablično", "Kliknite ovdje za tablični prikaz međuskladišnica"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabrane međuskladišnice"));
    // In a Qt dialog an auto-default button can be pressed by Enter, so both are taken out of that
    // role and Enter cannot start a cancellation.
    for (QPushButton *b : { deleteButton, tableButton })
        b->setAutoDefault(false);
    proportions()
        ->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(kit::label(this, "Label2", "Odredišno skladište :"), 0.55, 0.23, 0.4)
        .place(targetLabel, 0.55, 0.31, 0.4)
        .place(tableButton, 0.77, 0.65, 0.18, 0.1)
        .place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, &TransferListWindow::izbrisi);
    connect(tableButton, &QPushButton::clicked, this, &TransferListWindow::tablicno);
    // The numbers come from pagedNumbers(), an override that C++ reaches only once the base class
    // is constructed, so the load belongs in this constructor.
    loadNumbers();
    numberEdit->setFocus();
}

void TransferListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled međuskladišnica"));
    TransferListWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> TransferListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("MEDUSKLADISNICE"), QStringLiteral("BROJ_MEDUSKLADISNICE"));
}

void TransferListWindow::showChosenNote()
{
    // Clearing comes first, so no choice, a missing header or a failed read cannot leave the
    // previous transfer's data beside the new number.
    dateLabel->clear();
    targetLabel->clear();
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    try {
        db::Database db(state().PutanjaBaze);
        if (const auto shown = zaglavljeMeduskladisnice(db, state().SifraSkladista, state().GodinaKnjizenja, *broj)) {
            dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
            targetLabel->setText(shown->odrediste);
        }
    } catch (const Error &) {
        // The labels stay empty.
    }
}

void TransferListWindow::acceptChoice()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    close();
    OtvoriMeduskladisnicuZaIspravak(state().SifraSkladista, state().GodinaKnjizenja, *broj);
}

void TransferListWindow::izbrisi()
{
    const std::optional<int> broj = chosenNumber();
    if (!broj)
        return;
    const QString caption = QStringLiteral("Storno");
    if (!kit::ask(this, QStringLiteral("Želite li stornirati međuskladišnicu!"), caption))
        return;
    const ProgramState &s = state();
    const PostedTransferKey key { s.SifraSkladista, s.GodinaKnjizenja, *broj };
    try {
        db::Database db(s.PutanjaBaze);
        // The extra question appears only for a transfer that exists without its receiving note.
        // If the transfer itself is gone, no question is asked and the reversal throws its own
        // error.
        if (JeKnjizenaMeduskladisnica(db, key) && !PostojiOdredisnaPrimka(db, key)
            && !kit::ask(this,
                QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom međuskladišnice!"),
                caption))
            return;
        // The busy cursor starts after both questions. On an error it and the uncommitted
        // transaction leave scope before the catch block shows its messages.
        kit::BusyCursor busy;
        db::Transaction transaction(db);
        StornirajMeduskladisnicu(db, key, s.DebugMode);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    loadNumbers();
    numberEdit->clear();
    numberEdit->setFocus();
}

void TransferListWindow::tablicno()
{
    // The callback captures nothing, neither this window nor the state, and reads warehouse and
    // year at the moment a row is opened.
    reports::showDocumentBrowser(this, QStringLiteral("Međuskladišnice"),
        { [](int, int broj) {
             const ProgramState &s = state();
             OtvoriMeduskladisnicuZaIspravak(s.SifraSkladista, s.GodinaKnjizenja, broj);
         },
            {} });
}

} // namespace velto::stock
