#include "sales/itemisations/itemisationwindow.h"

#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/totallabels.h"
#include "reports/prints/documentprints.h"
#include "sales/itemisations/itemisation.h"
#include "sales/itemisations/itemisationlinedialog.h"
#include "sales/itemisations/itemisationposting.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::sales {

namespace {

// A specifikacija takes goods off stock: it goes with an invoice of book 1.
constexpr int knjigaRacuna = 1;

} // namespace

ItemisationWindow::ItemisationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form85"), QStringLiteral("Specifikacija"), parent)
    , entryButton(kit::button(this, "Command2", "Upis", "Kliknite ovdje za upis stavki specifikacije"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje specifikacije"))
    , deleteLineButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za za brisanje stavke artikla"))
    , printButton(kit::button(this, "Command4", "Ispis", "Kliknite ovdje za ispis cijele specifikacije"))
    , printCheck(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"))
    , m_lines(dataModel(QStringLiteral("Data1")))
    , m_invoices(dataModel(QStringLiteral("Data2")))
    , m_books(dataModel(QStringLiteral("Data3")))
    , m_numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , m_dateEdit(kit::lineEdit(this, "Text1",
                               "Ovdje upišite datum specifikacije u formatu koji je određen u Control Panelu"))
    , m_bookCombo(kit::boundCombo(this, "DBCombo2", "Izaberite račun za vezu"))
    , m_invoiceCombo(kit::boundCombo(this, "DBCombo1", "Izaberite račun za vezu"))
    , m_lineGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , m_purchaseValueLabel(kit::amountLabel(this, "Label8"))
    , m_valueLabel(kit::amountLabel(this, "Label6"))
{
    m_lineGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lineGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lineGrid->setModel(m_lines);
    m_lineGrid->setColumns({ kit::nameColumn("artikal", "Naziv"), kit::textColumn("Šifra", "Šifra"),
        kit::wholeColumn("broj primke", "Primka"), kit::quantityColumn("količina", "Količina"),
        kit::textColumn("Jmj", "Jmj"), kit::amountColumn("NABAVNA_CIJENA", "Nab. cijena"),
        kit::amountColumn("NABAVNA_VRIJEDNOST", "Nab. vrijednost"), kit::amountColumn("CIJENA", "Cijena"),
        kit::amountColumn("VRIJEDNOST", "Vrijednost"), kit::amountColumn("POREZ_%", "PDV %") });
    setDocumentFields(m_numberEdit, m_dateEdit);
    postButton->setEnabled(false);
    printButton->hide();
    kit::setTabOrder({ m_dateEdit, entryButton, postButton, m_numberEdit, printButton, printCheck, m_lineGrid,
        deleteLineButton, m_invoiceCombo, m_bookCombo });
    kit::enterMovesTo(m_numberEdit, { m_dateEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_dateEdit, { m_invoiceCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(m_invoiceCombo, { entryButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(m_dateEdit);
    kit::whenLeft(m_numberEdit, [this] { leaveNumber(); });
    kit::whenLeft(m_dateEdit, [this] { leaveDate(); });
    connect(m_bookCombo, &QComboBox::activated, this, [this] {
        try {
            kit::BusyCursor busy;
            bindInvoices(state().SifraSkladista, m_bookCombo->boundValue().toInt(), state().GodinaKnjizenja);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
    connect(entryButton, &QPushButton::clicked, this, &ItemisationWindow::enterLine);
    connect(postButton, &QPushButton::clicked, this, &ItemisationWindow::post);
    connect(deleteLineButton, &QPushButton::clicked, this, &ItemisationWindow::deleteLine);
    // The Delete key deletes a line of a new specifikacija only: a posted
    // one's lines go through "Brisanje", which reverses their stock.
    kit::deleteKeyRuns(m_lineGrid, [this] {
        const int row = m_lineGrid->currentIndex().row();
        if (isCorrection() || row < 0 || !kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
            return;
        deleteOpenLine(m_lines->record(row));
    });
    connect(printButton, &QPushButton::clicked, this, &ItemisationWindow::print);

    (new kit::Proportions(this))
        ->place(named(new QLabel(QStringLiteral("Specifikacija br. :"), this), "Label1"), 0.05, 0.02, 0.18)
        .place(m_numberEdit, 0.25, 0.02, 0.14)
        .place(kit::label(this, "Label2", "Knjiga IRA :"), 0.42, 0.02, 0.18)
        .place(m_bookCombo, 0.62, 0.02, 0.30)
        .place(kit::label(this, "Label3", "Datum :"), 0.05, 0.08, 0.18)
        .place(m_dateEdit, 0.25, 0.08, 0.14)
        .place(named(new QLabel(QStringLiteral("Veza na račun :"), this), "Label4"), 0.42, 0.08, 0.18)
        .place(m_invoiceCombo, 0.62, 0.08, 0.30)
        .place(m_lineGrid, 0.05, 0.15, 0.90, 0.66)
        .place(kit::label(this, "Label9", "Nabavna vr.:"), 0.35, 0.82, 0.14)
        .place(m_purchaseValueLabel, 0.50, 0.82, 0.14)
        .place(kit::label(this, "Label7", "Prodajna vr.:"), 0.65, 0.82, 0.14)
        .place(m_valueLabel, 0.80, 0.82, 0.14)
        .place(printCheck, 0.05, 0.90, 0.30)
        .place(printButton, 0.36, 0.90, 0.14)
        .place(deleteLineButton, 0.51, 0.90, 0.14)
        .place(entryButton, 0.66, 0.90, 0.14)
        .place(postButton, 0.81, 0.90, 0.14);
}

void ItemisationWindow::bindNew(int multiuserSifra, int skladiste, int godina)
{
    bindOpenLines(multiuserSifra);
    bindBooks();
    m_bookCombo->setBoundValue(knjigaRacuna);
    bindInvoices(skladiste, knjigaRacuna, godina);
}

void ItemisationWindow::bindBooks()
{
    bind(m_books,
        QStringLiteral("SELECT * FROM KNJIGE_IRA WHERE SKIDA <> 0 ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV")));
    m_bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void ItemisationWindow::ispravak(const PostedItemisationHeader &h)
{
    setTag(QLatin1String(core::correctionTag));
    PrikaziStavkeSpecifikacije(h.skladiste, h.godina, h.broj);
    bindBooks();
    m_bookCombo->setBoundValue(h.ira);
    m_bookCombo->setEnabled(false);
    showPosted(h.broj, h.datum);
    // Its invoice alone, whatever became of it since.
    bind(m_invoices,
        QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                       "AND \"BROJ RACUNA\" = ?"),
        { h.skladiste, h.ira, h.godina, h.brojRacuna });
    m_invoiceCombo->bind(m_invoices, QStringLiteral("BROJ RACUNA"), QStringLiteral("BROJ RACUNA"));
    m_invoiceCombo->setBoundValue(h.brojRacuna);
    m_invoiceCombo->setEnabled(false);
    postButton->setEnabled(false);
    printButton->show();
    printCheck->hide();
    setWindowTitle(QStringLiteral("Specifikacija br.%1 - račun br. %2").arg(h.broj).arg(h.brojRacuna));
    ZbrojSpecifikacije(h.skladiste, h.godina, h.broj);
    // Also when the window closes while the date field has the focus.
    writeDateChanges([this, h](const QDate &datum) {
        database().exec(QStringLiteral("UPDATE SPECIFIKACIJE SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND BROJ_SPECIFIKACIJE = ?"),
            { db::isoDate(datum), h.skladiste, h.godina, h.broj });
    });
}

void ItemisationWindow::bindOpenLines(int multiuserSifra)
{
    bind(m_lines,
        core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE_PRIVREMENO"),
            { { QStringLiteral("MULTISIFRA"), multiuserSifra } }, {} },
        m_lineGrid);
}

void ItemisationWindow::bindInvoices(int skladiste, int ira, int godina)
{
    bind(m_invoices,
        QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND STORNO = 0 "
                       "AND GODINA = ? ORDER BY \"BROJ RACUNA\""),
        { skladiste, ira, godina });
    m_invoiceCombo->bind(m_invoices, QStringLiteral("BROJ RACUNA"), QStringLiteral("BROJ RACUNA"));
}

void ItemisationWindow::PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj)
{
    try {
        bind(m_lines,
            core::ItemBinding { QStringLiteral("STAVKE_SPECIFIKACIJE"),
                { { QStringLiteral("SIFRA_SKLADISTA"), skladiste }, { QStringLiteral("QGodina"), godina },
                    { QStringLiteral("BROJ_SPECIFIKACIJE"), broj } },
                {} },
            m_lineGrid);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ItemisationWindow::ZbrojSpecifikacije(int skladiste, int godina, int broj)
{
    kit::showTotals(*m_purchaseValueLabel, *m_valueLabel,
        [&] { return ZbrojProknjizeneSpecifikacije(database(), skladiste, godina, broj); });
}

int ItemisationWindow::broj() const
{
    return m_numberEdit->text().trimmed().toInt();
}

void ItemisationWindow::leaveNumber()
{
    if (isCorrection() || !m_numberEdit->isEnabled())
        return;
    const ProgramState &s = state();
    bool ok = false;
    const int typed = m_numberEdit->text().trimmed().toInt(&ok);
    try {
        QString refusal;
        if (!ok)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (postojiSpecifikacija(database(), s.SifraSkladista, s.GodinaKnjizenja, typed))
            refusal = QStringLiteral("Specifikacija pod ovim brojem je već napravljena !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        m_numberEdit->setText(QString::number(
            core::NoviBroj(database(), core::Dokument::Specifikacija, s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ItemisationWindow::leaveDate()
{
    // Under correction the kit writes the date the check leaves.
    kit::checkDocumentDate(this, m_dateEdit);
}

void ItemisationWindow::enterLine()
{
    // From the first line on the number stays.
    m_numberEdit->setEnabled(false);
    try {
        const bool found = database()
                               .select(QStringLiteral("SELECT 1 FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? "
                                                      "AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
                                   { state().SifraSkladista, m_bookCombo->boundValue().toInt(), state().GodinaKnjizenja,
                                       m_invoiceCombo->currentText().trimmed().toInt() })
                               .next();
        if (!found || m_invoiceCombo->currentText().trimmed().isEmpty()) {
            kit::inform(this, QStringLiteral("Nije izabran račun za vezu !"));
            m_invoiceCombo->setFocus();
            return;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    ItemisationLineDialog dialog(*this);
    dialog.exec();
}

void ItemisationWindow::addLine(const ItemisationLineEntry &line)
{
    ItemisationLineEntry entry = line;
    entry.broj = broj();
    if (isCorrection()) {
        UpisiStavkuProknjizeneSpecifikacije(database(), entry);
    } else {
        UpisiStavkuSpecifikacije(database(), entry);
        postButton->setEnabled(true);
    }
    refreshLines();
}

void ItemisationWindow::refreshLines()
{
    const ProgramState &s = state();
    if (isCorrection()) {
        PrikaziStavkeSpecifikacije(s.SifraSkladista, s.GodinaKnjizenja, broj());
        ZbrojSpecifikacije(s.SifraSkladista, s.GodinaKnjizenja, broj());
        return;
    }
    try {
        bindOpenLines(s.MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    kit::showTotals(*m_purchaseValueLabel, *m_valueLabel,
        [&] { return core::ZbrojPrivremeneSpecifikacije(database(), s.MultiuserSifra); });
}

void ItemisationWindow::post()
{
    const ProgramState &s = state();
    NewItemisation n;
    n.skladiste = s.SifraSkladista;
    n.godina = s.GodinaKnjizenja;
    n.broj = broj();
    n.datum = core::parseDate(m_dateEdit->text());
    n.ira = m_bookCombo->boundValue().toInt();
    n.brojRacuna = m_invoiceCombo->currentText().trimmed().toInt();
    n.situacija = Situacija();
    n.multiuser = s.MultiuserSifra;
    n.debugMode = s.DebugMode;
    PostedItemisation posted;
    try {
        kit::BusyCursor busy;
        posted = ProknjiziSpecifikaciju(database(), n);
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    if (printCheck->isChecked())
        reports::IspisSpecifikacije(s.SifraSkladista, posted.broj, 1);
    if (posted.broj != n.broj)
        kit::inform(this, QStringLiteral("Specifikacija je proknjižena pod brojem ") + QString::number(posted.broj));
    close();
}

void ItemisationWindow::deleteLine()
{
    const int row = m_lineGrid->currentIndex().row();
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    const QSqlRecord line = m_lines->record(row);
    if (!isCorrection()) {
        deleteOpenLine(line);
        return;
    }
    const int artikal = line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt();
    const int lot = line.value(QStringLiteral("broj primke")).toInt();
    const ProgramState &s = state();
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku artikla ?")))
        return;
    try {
        kit::BusyCursor busy;
        BrisiStavkuSpecifikacije(database(), { s.SifraSkladista, s.GodinaKnjizenja, broj(), artikal, lot, s.DebugMode });
    } catch (const Error &error) {
        kit::showError(this, error);
        if (!dynamic_cast<const RefusedItemisationChange *>(&error))
            kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
    refreshLines();
}

void ItemisationWindow::deleteOpenLine(const QSqlRecord &line)
{
    try {
        ObrisiStavkuPrivremeneSpecifikacije(database(), state().MultiuserSifra,
            line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(), line.value(QStringLiteral("broj primke")).toInt(),
            line.value(QStringLiteral("količina")).toDouble());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    refreshLines();
}

void ItemisationWindow::print()
{
    const ProgramState &s = state();
    try {
        QSqlQuery q = database().select(QStringLiteral("SELECT STORNO FROM SPECIFIKACIJE WHERE SKLADISTE = ? "
                                                       "AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?"),
            { s.SifraSkladista, s.GodinaKnjizenja, broj() });
        if (!q.next())
            return;
        if (db::isYes(q.value(0)))
            reports::IspisStornaSpecifikacije(s.SifraSkladista, broj(), 0);
        else
            reports::IspisSpecifikacije(s.SifraSkladista, broj(), 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::sales
