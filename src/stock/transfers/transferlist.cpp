#include "stock/transfers/transferlist.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/documentbrowserwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferheaders.h"
#include "stock/transfers/transferreversal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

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
    loadNumbers();
    numberEdit->setFocus();
}

void TransferListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled međuskladišnica"));
    TransferListWindow list(QApplication::activeWindow());
    list.exec();
}

QList<int> TransferListWindow::numbers(db::Database &db)
{
    return brojeviMeduskladisnica(db, state().SifraSkladista, state().GodinaKnjizenja);
}

void TransferListWindow::showChosenNote()
{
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
        if (JeKnjizenaMeduskladisnica(db, key) && !PostojiOdredisnaPrimka(db, key)
            && !kit::ask(this,
                QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom međuskladišnice!"),
                caption))
            return;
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
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        auto browser = std::make_unique<reports::DocumentBrowserWindow>(QStringLiteral("Međuskladišnice"));
        browser->setWindowTitle(QStringLiteral("Međuskladišnice"));
        browser->setPartnerRows(
            QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
        browser->setDocumentRows(meduskladisniceTablicnoSql(), { s.SifraSkladista, s.GodinaKnjizenja });
        const QStringList columns = browser->documentColumns();
        browser->filterColumnCombo->addItems(columns.mid(meduskladisniceTablicnoPrviIznos + 1));
        for (qsizetype c = meduskladisniceTablicnoPrviIznos; c < columns.size(); ++c)
            browser->setColumnAlignment(int(c), Qt::AlignRight);
        if (!s.VidljiveNabavneCijene)
            browser->grid->hideColumn(meduskladisniceTablicnoPrviIznos);
        close();
        showChildWindow(browser.release());
    } catch (const Error &error) {
        // The list stays open.
        kit::showError(this, error);
    }
}

QString meduskladisniceTablicnoSql()
{
    return QStringLiteral(
        "SELECT M.BROJ_MEDUSKLADISNICE AS \"Broj\", S.NAZIV AS \"Odredišno skladište\", "
        "M.BROJ_ODREDISNE_PRIMKE AS \"Broj odredišne primke\", M.DATUM AS \"Datum\", "
        "SUM(L.NABAVNA_VRIJEDNOST) AS \"Nabavna vrijednost\", SUM(L.VRIJEDNOST) AS \"Vrijednost\" "
        "FROM MEDUSKLADISNICE M INNER JOIN STAVKE_MEDUSKLADISNICA L ON M.SKLADISTE = L.SKLADISTE "
        "AND M.GODINA = L.GODINA AND M.BROJ_MEDUSKLADISNICE = L.BROJ_MEDUSKLADISNICE "
        "INNER JOIN SKLADISTA S ON M.ODREDISNO_SKLADISTE = S.SIFRA "
        "WHERE M.SKLADISTE = ? AND M.GODINA = ? "
        "GROUP BY M.BROJ_MEDUSKLADISNICE, S.NAZIV, M.BROJ_ODREDISNE_PRIMKE, M.DATUM ORDER BY M.BROJ_MEDUSKLADISNICE");
}

} // namespace velto::stock
