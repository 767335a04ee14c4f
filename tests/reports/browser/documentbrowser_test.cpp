/*
 * Opens the document browser on a small company filled by hand and drives it through its combos,
 * buttons, grid and header. Each test opens fresh windows with open(), which relies on the program
 * state set in SetUp for warehouse, year, number format and rights, then compares the document
 * numbers, captions or cell texts shown. The actions that open or delete a document are callbacks,
 * so the tests record what the window hands over. Column numbers in the tests are positions in the
 * model, hidden key columns included: for invoices the number is column 5, for offers column 0.
 * One test opens no window and checks the statements that read the lists page by page.
 */
#include "reports/browser/documentbrowserwindow.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/pagedrows.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The inserts below write warehouse 1 and dates of 2024 as plain text in many places, so changing
// either constant means changing those as well.
constexpr int skladiste = 1;
constexpr int godina = 2024;

// A company with a posted document or two of every kind in warehouse 1,
// 2024, and some that the lists leave out: another warehouse's, another
// year's, another book's, one without lines, one whose sales condition is
// gone.
class DocumentBrowser : public ::testing::Test
{
protected:
    // The expected rows, orders and sums of the tests below are worked out from these values, so a
    // change here reaches most of them.
    void SetUp() override
    {
        // Starts from a blank state, then fills in what the window needs; open() passes on just
        // the kind and the book.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().SifraSkladista = skladiste;
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = test::formatBrojeva;
        state().VidljiveNabavneCijene = true;
        exec("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja'), (2, 'Dućan')", {});
        // Zagreb is entered before Čakovec, so the order of entry differs from the order by name
        // and a list sorted by name can be told from an unsorted one.
        zagreb = partner("Zagreb d.d.");
        cakovec = partner("Čakovec d.o.o.");
        // Invoices of book 1: three, and one of book 2.
        invoice(1, 1, zagreb, "2024-03-05", 2, { 60, 100, 0, 100, 25, 125 });
        // Reads as purchase 150, 220 before a discount of 20, base 200, tax 50, total 250. It is
        // the largest invoice, the earliest by date and the one with sales condition 1, so several
        // sort orders put it first.
        invoice(1, 2, cakovec, "2024-01-10", 1, { 150, 220, 20, 200, 50, 250 });
        invoice(1, 3, zagreb, "2024-02-01", 2, { 40, 50, 0, 50, 12.5, 62.5 });
        invoice(2, 1, cakovec, "2024-04-01", 2, { 1, 1, 0, 1, 0, 1 });
        // Sales condition 99 has no record, which keeps this invoice out of the list although
        // book, year and warehouse match.
        invoice(1, 9, zagreb, "2024-05-01", 99, { 1, 1, 0, 1, 0, 1 });
        // Same book and number as the first invoice but a year earlier: if the year were not
        // compared, number 1 would show twice.
        invoice(1, 1, zagreb, "2023-05-01", 2, { 1, 1, 0, 1, 0, 1 }, godina - 1);
        // A part payment of 100 on invoice 2 leaves 250 - 100 = 150 owing. The other invoices have
        // no payment and must show 0,00 as paid, not an empty cell.
        exec("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Datum, Iznos) VALUES (1, 1, ?, 2, "
             "'2024-01-20', 100)",
            { godina });
        // Delivery notes: 2 invoiced by invoice 3, 1 by none.
        for (const auto &[broj, kupac, value] : { std::tuple { 1, zagreb, 10.0 }, std::tuple { 2, cakovec, 5.0 } }) {
            // Note 2 carries invoice number 3 and note 1 carries 0, which stands for not invoiced
            // and is shown as 0.
            exec("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, BROJ_RACUNA) "
                 "VALUES (1, ?, ?, ?, ?, ?)",
                { godina, broj, QStringLiteral("2024-02-0%1").arg(broj), kupac, broj == 2 ? 3 : 0 });
            exec("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                 "NABAVNA_VRIJEDNOST, VRIJEDNOST_BEZ_RABATA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) "
                 "VALUES (1, ?, ?, 'ART', 1, 0, ?, ?, ?, 0, ?)",
                { godina, broj, value, value * 2, value * 2, value * 2 });
        }
        // The 80 is split over two lines, so the list has to add them up: purchase 40, base 80,
        // tax 20, total 100.
        offer("PONUDE", "STAVKE_PONUDA", 1, zagreb, 80);
        offer("PONUDE", "STAVKE_PONUDA", 2, cakovec, 30);
        // Offer 3 has a header but no lines, and the expected lists leave it out.
        exec("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
             "VALUES (1, 1, ?, 3, '2024-01-01', ?, 2)",
            { godina, zagreb });
        offer("PREDRACUNI", "STAVKE_PREDRACUNA", 1, cakovec, 40);
        exec("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
             "\"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\") VALUES (1, ?, 1, '2024-01-05', ?, 'R-1', "
             "'2024-01-04')",
            { godina, zagreb });
        // Every amount differs from its neighbours in the list, so two swapped columns would show
        // in the expected row.
        exec("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, FAKTURNA_VRIJEDNOST, RABAT_IZNOS, "
             "NETTO_FAKTURNA_VRIJEDNOST, CARINA_IZNOS, SPEDICIJA_IZNOS, ZTR_IZNOS, NABAVNA_VRIJEDNOST, RUC_IZNOS, "
             "VRIJEDNOST) VALUES (1, ?, 1, 100, 10, 90, 1, 2, 3, 96, 4, 100)",
            { godina });
        exec("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA, DATUM, SIFRA_PARTNERA) VALUES (1, ?, 1, "
             "'2024-03-01', ?)",
            { godina, cakovec });
        // Goes to warehouse 2, where it became receiving note 7. The list shows that warehouse's
        // name, and the partner combo chooses by it.
        exec("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, ODREDISNO_SKLADISTE, "
             "BROJ_ODREDISNE_PRIMKE, DATUM) VALUES (1, ?, 1, 2, 7, '2024-03-02')",
            { godina });
        exec("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, "
             "BROJ_PRIMKE, NABAVNA_VRIJEDNOST, VRIJEDNOST) VALUES (1, ?, 1, 1, 0, 8, 12)",
            { godina });
        exec("INSERT INTO SITUACIJE (SKLADISTE, GODINA, BROJ, DATUM, PARTNER, OPIS) VALUES (1, ?, 1, '2024-03-03', ?, "
             "'Krov')",
            { godina, zagreb });
    }

    // The state is shared by the whole program, so it is cleared for whichever test runs next.
    void TearDown() override { state() = ProgramState(); }

    // Takes the text as UTF-8 because some column names, such as "Skladište", contain Croatian
    // letters.
    void exec(const char *sql, const QVariantList &values) { company.db().exec(QString::fromUtf8(sql), values); }

    // Returns the new partner's code, which the documents refer to and the combo is set by.
    int partner(const char *name)
    {
        return int(company.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"),
            { QString::fromUtf8(name) }));
    }

    // Its lines' sums: purchase value, value before discount, discount,
    // base, tax, total.
    void invoice(int ira, int broj, int kupac, const char *datum, int uvjet, const QList<double> &sums,
        int year = godina)
    {
        // The due date repeats the invoice date, and the additional text is T followed by the
        // number, so invoice 2 carries T2.
        exec("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"DOSPIJECE RACUNA\", "
             "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"DODATNI TEKST\") VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
            { ira, year, broj, QString::fromUtf8(datum), QString::fromUtf8(datum), kupac, uvjet,
                QStringLiteral("T%1").arg(broj) });
        // One line carries all the sums, so sums must hold six values in the order given above.
        // The list's totals then equal them directly.
        exec("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
             "NABAVNA_VRIJEDNOST, VRIJEDNOST_BEZ_RABATA, RABAT_IZNOS, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) "
             "VALUES (1, ?, ?, ?, 'ART', 1, 0, ?, ?, ?, ?, ?, ?)",
            { ira, year, broj, sums[0], sums[1], sums[2], sums[3], sums[4], sums[5] });
    }

    // An offer or pro-forma of book 1 in two lines of half the value each.
    void offer(const char *table, const char *lines, int broj, int kupac, double value)
    {
        company.db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                         "\"DOSPIJECE RACUNA\", \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                                         "VALUES (1, 1, ?, ?, '2024-02-10', '2024-03-10', ?, 2)")
                              .arg(QLatin1String(table)),
            { godina, broj, kupac });
        // Each line gets a quarter of the value as purchase, half as base and an eighth as tax.
        // For 30 that is 7.5, 15 and 3.75, which doubled gives the 15,00, 30,00 and 7,50 of the
        // expected row. The article code follows the line number, so the two lines differ.
        for (int rbr = 1; rbr <= 2; ++rbr)
            company.db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                             "BROJ_PRIMKE, RBR_STAVKE, NABAVNA_VRIJEDNOST, VRIJEDNOST_BEZ_RABATA, "
                                             "RABAT_IZNOS, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) "
                                             "VALUES (1, 1, ?, ?, 'ART', ?, 0, ?, ?, ?, 0, ?, ?, ?)")
                                  .arg(QLatin1String(lines)),
                { godina, broj, rbr, rbr, value / 4, value / 2, value / 2, value / 8, value / 2 + value / 8 });
    }

    // The caller owns the window, and it closes when the pointer goes out of scope. The book
    // defaults to 1; the kinds without books are opened with the same default.
    std::unique_ptr<reports::DocumentBrowserWindow> open(const QString &tip, int ira = 1)
    {
        auto browser = std::make_unique<reports::DocumentBrowserWindow>(tip);
        // The caption starts as the bare kind name; partner choice and sorting change it later,
        // and the tests compare against this starting text.
        browser->setWindowTitle(tip);
        browser->fill(ira);
        browser->resize(1000, 600);
        // Must be shown before the tests ask for isVisible() or focus: a child of a hidden window
        // counts as not visible whatever its own setting.
        browser->show();
        test::activate(browser.get());
        return browser;
    }

    static QAbstractItemModel *rowsOf(const reports::DocumentBrowserWindow &browser)
    {
        return browser.grid->model();
    }

    // The shown columns' captions.
    static QStringList shownColumns(const reports::DocumentBrowserWindow &browser)
    {
        QStringList names;
        // Asks the grid and not the model, because the key columns are present in the model and
        // merely hidden in the view.
        for (int c = 0; c < rowsOf(browser)->columnCount(); ++c)
            if (browser.grid->isColumnVisible(c))
                names << rowsOf(browser)->headerData(c, Qt::Horizontal).toString();
        return names;
    }

    // Each row's shown cells, as the user reads them.
    static QStringList shownRows(const reports::DocumentBrowserWindow &browser)
    {
        QStringList rows;
        const QAbstractItemModel *model = rowsOf(browser);
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                if (browser.grid->isColumnVisible(c))
                    cells << model->index(r, c).data().toString();
            // Joined with a bar, so an empty cell still shows, as in the offers' empty additional
            // text: "10.03.2024||40,00".
            rows << cells.join(u'|');
        }
        return rows;
    }

    // The document numbers in the order the rows stand, which is how the tests check both which
    // documents are listed and how they are sorted.
    static QList<int> numbers(const reports::DocumentBrowserWindow &browser)
    {
        // The position differs from kind to kind, so it is looked up by name and not fixed.
        const int broj = int(browser.documentColumns().indexOf(QStringLiteral("Broj")));
        QList<int> shown;
        // The edit role gives the value itself, free of any number formatting.
        for (int r = 0; r < rowsOf(browser)->rowCount(); ++r)
            shown << rowsOf(browser)->index(r, broj).data(Qt::EditRole).toInt();
        return shown;
    }

    // The tests' windows are local variables, so they are gone before this member and its database
    // are.
    test::TempCompany company;
    int zagreb = 0;
    int cakovec = 0;
};

// Each kind lists its documents of the warehouse and year (of book 1 for
// the book kinds) by number, its key columns hidden, its amounts in the
// number format and right-aligned, dates as the user writes them; the
// book combo and the filter row show only where the kind has them.
TEST_F(DocumentBrowser, EveryKindShowsItsColumnsAndDocuments)
{
    // The filter columns are listed apart from the shown ones because the two differ for some
    // kinds.
    struct Case
    {
        const char *tip;
        const char *partnerTip;
        bool book;
        QStringList columns;
        QStringList rows;
        QStringList filterColumns;
    };
    const QStringList invoiceColumns { "Broj", "Kupac", "Datum", "Dospijeće", "Dodatni tekst", "Nabavna vrijednost",
        "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno", "Naplaćeno", "Dug", "Uvjet prodaje" };
    const QStringList offerColumns { "Broj", "Kupac", "Datum", "Vrijedi do", "Dodatni tekst", "Nabavna vrijednost",
        "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno", "Uvjet prodaje" };
    const QStringList noteColumns { "Broj", "Dobavljač", "Datum", "Dokument dobavljača", "Datum dokumenta dobavljača",
        "Fakturna vrijednost", "Rabat", "Neto fakturna vrijednost", "Carina", "Špedicija", "Zavisni trošak",
        "Nabavna vrijednost", "Ruc", "Vrijednost bez poreza" };
    // The filter's column list is compared for kinds that hide the combo too. Delivery notes offer
    // no number or customer, transfers just one column, and "Situacije" also the hidden keys
    // SKLADISTE and GODINA.
    const Case cases[] = {
        { "Računi", "Izaberite kupca", true, invoiceColumns,
            { "1|Zagreb d.d.|05.03.2024|05.03.2024|T1|60,00|100,00|0,00|100,00|25,00|125,00|0,00|125,00|Veleprodaja",
                "2|Čakovec d.o.o.|10.01.2024|10.01.2024|T2|150,00|220,00|20,00|200,00|50,00|250,00|100,00|150,00|"
                "Maloprodaja",
                "3|Zagreb d.d.|01.02.2024|01.02.2024|T3|40,00|50,00|0,00|50,00|12,50|62,50|0,00|62,50|Veleprodaja" },
            invoiceColumns },
        { "Otpremnice", "Izaberite kupca", false,
            { "Broj", "Kupac", "Datum", "Nabavna vrijednost", "Prodajna vrijednost", "Rabat", "Osnovica", "Porez",
                "Ukupno", "Broj računa" },
            { "1|Zagreb d.d.|01.02.2024|10,00|20,00|0,00|20,00|0,00|20,00|0",
                "2|Čakovec d.o.o.|02.02.2024|5,00|10,00|0,00|10,00|0,00|10,00|3" },
            { "Datum", "Nabavna vrijednost", "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno",
                "Broj računa" } },
        { "Ponude", "Izaberite kupca", true, offerColumns,
            { "1|Zagreb d.d.|10.02.2024|10.03.2024||40,00|80,00|0,00|80,00|20,00|100,00|Veleprodaja",
                "2|Čakovec d.o.o.|10.02.2024|10.03.2024||15,00|30,00|0,00|30,00|7,50|37,50|Veleprodaja" },
            offerColumns },
        { "Predračuni", "Izaberite kupca", true, offerColumns,
            { "1|Čakovec d.o.o.|10.02.2024|10.03.2024||20,00|40,00|0,00|40,00|10,00|50,00|Veleprodaja" },
            offerColumns },
        { "Primke", "Izaberite dobavljača", false, noteColumns,
            { "1|Zagreb d.d.|05.01.2024|R-1|04.01.2024|100,00|10,00|90,00|1,00|2,00|3,00|96,00|4,00|100,00" },
            noteColumns },
        { "Dopisi", "Izaberite partnera", false, { "Broj", "Datum", "Partner" }, { "1|01.03.2024|Čakovec d.o.o." },
            {} },
        { "Međuskladišnice", "Izaberite odredišno skladište", false,
            { "Broj", "Odredišno skladište", "Broj odredišne primke", "Datum", "Nabavna vrijednost", "Vrijednost" },
            { "1|Dućan|7|02.03.2024|8,00|12,00" }, { "Vrijednost" } },
        { "Situacije", "Izaberite kupca", false, { "Broj", "Datum", "Partner", "Opis" },
            { "1|03.03.2024|Zagreb d.d.|Krov" }, { "SKLADISTE", "GODINA", "Broj", "Datum", "Partner", "Opis" } },
    };
    // The amount columns of all kinds together, by caption. Numbers such as "Broj" or "Broj
    // računa" are not among them and are expected at the left when the list opens.
    const QStringList amounts { "Nabavna vrijednost", "Prodajna vrijednost", "Rabat", "Osnovica", "Porez", "Ukupno",
        "Naplaćeno", "Dug", "Fakturna vrijednost", "Neto fakturna vrijednost", "Carina", "Špedicija",
        "Zavisni trošak", "Ruc", "Vrijednost bez poreza", "Vrijednost" };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        const QString tip = QString::fromUtf8(c.tip);
        const auto browser = open(tip);
        // Watches the model for the rest of this pass and aborts the run as soon as the model
        // breaks the rules of Qt's item models.
        QAbstractItemModelTester tester(rowsOf(*browser), QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(browser->windowTitle(), tip);
        EXPECT_EQ(browser->partnerCombo->toolTip(), QString::fromUtf8(c.partnerTip));
        EXPECT_EQ(browser->bookCombo->isVisible(), c.book);
        EXPECT_EQ(browser->filterButton->isVisible(), tip == QStringLiteral("Računi"));
        EXPECT_EQ(browser->filterColumnCombo->isVisible(), tip == QStringLiteral("Računi"));
        EXPECT_EQ(shownColumns(*browser), c.columns);
        // Compared as one text, so a failure prints both lists readably.
        EXPECT_EQ(shownRows(*browser).join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
        QStringList offered;
        for (int i = 0; i < browser->filterColumnCombo->count(); ++i)
            offered << browser->filterColumnCombo->itemText(i);
        EXPECT_EQ(offered, c.filterColumns);
        // Amounts right, the rest left.
        for (int col = 0; col < rowsOf(*browser)->columnCount(); ++col) {
            const QString name = rowsOf(*browser)->headerData(col, Qt::Horizontal).toString();
            const bool amount = amounts.contains(name);
            // A cell without an alignment of its own gives an empty value, which counts as not
            // right-aligned.
            const auto aligned = rowsOf(*browser)->index(0, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            EXPECT_EQ(bool(aligned & Qt::AlignRight), amount) << name.toStdString();
        }
    }
}

// The partner list holds partners by Croatian name, or the warehouses for
// transfers; the book list the books, the list's book chosen.
TEST_F(DocumentBrowser, TheListsOfPartnersWarehousesAndBooks)
{
    // Opened on book 2, whose single invoice is number 1. Book 1 would show three rows, so the
    // result tells the two apart.
    const auto invoices = open(QStringLiteral("Računi"), 2);
    EXPECT_EQ(invoices->bookCombo->boundCode(), 2);
    EXPECT_EQ(invoices->bookCombo->currentText(), QStringLiteral("Računi za usluge"));
    EXPECT_EQ(numbers(*invoices), QList<int>({ 1 }));
    QStringList partners;
    for (int i = 0; i < invoices->partnerCombo->count(); ++i)
        partners << invoices->partnerCombo->itemText(i);
    // Comparing plain character codes would put Č after Z, so this order needs Croatian sorting.
    EXPECT_LT(partners.indexOf(QStringLiteral("Čakovec d.o.o.")), partners.indexOf(QStringLiteral("Zagreb d.d.")));
    // Nobody is chosen at the start, although the combo is filled.
    EXPECT_EQ(invoices->partnerCombo->currentIndex(), -1);

    const auto transfers = open(QStringLiteral("Međuskladišnice"));
    // Counted from the table, so the check does not depend on how many warehouses the company
    // holds.
    EXPECT_EQ(transfers->partnerCombo->count(),
        company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt());
}

// A user who may not see purchase prices sees no purchase value, whatever
// read the rows; receiving notes show it to everyone.
TEST_F(DocumentBrowser, PurchaseValuesHiddenWithoutTheRight)
{
    // Set before the windows open. Each list is then read in three ways, on opening, by a sort and
    // by a partner choice, and the column is checked after each, because a new read could bring it
    // back.
    state().VidljiveNabavneCijene = false;
    for (const QString &tip : reports::browserTips()) {
        SCOPED_TRACE(tip.toStdString());
        const auto browser = open(tip);
        const bool shown = tip == QStringLiteral("Primke");
        EXPECT_EQ(shownColumns(*browser).contains(QStringLiteral("Nabavna vrijednost")), shown);
        // The customer column for invoices (6) and delivery notes (4), as their key columns come
        // first. For the rest column 1 is used; where it has no order the sort changes nothing and
        // the check still holds.
        const int first = tip == QStringLiteral("Računi") ? 6 : tip == QStringLiteral("Otpremnice") ? 4 : 1;
        browser->sortBy(first);
        EXPECT_EQ(shownColumns(*browser).contains(QStringLiteral("Nabavna vrijednost")), shown);
        // For transfers the combo holds warehouses, so the value is warehouse 2 and not a
        // partner's code.
        browser->partnerCombo->setBoundValue(tip == QStringLiteral("Međuskladišnice") ? 2 : zagreb);
        browser->showPartner();
        EXPECT_EQ(shownColumns(*browser).contains(QStringLiteral("Nabavna vrijednost")), shown);
    }
}

// "Prikaži" narrows the rows to the chosen partner (for transfers the
// target warehouse) and names him in the caption; with nobody chosen it
// says so and goes back to the combo.
TEST_F(DocumentBrowser, ShowsOnePartnersDocuments)
{
    struct Case
    {
        const char *tip;
        bool byWarehouse;
        QList<int> numbers;
        const char *caption;
    };
    // Zagreb has no pro-forma and no letter, so those two lists become empty, yet the caption
    // still names him. Transfers carry no caption here because theirs names a warehouse and is
    // compared separately.
    const Case cases[] = {
        { "Računi", false, { 1, 3 }, "Računi : Zagreb d.d." },
        { "Otpremnice", false, { 1 }, "Otpremnice : Zagreb d.d." },
        { "Ponude", false, { 1 }, "Ponude : Zagreb d.d." },
        { "Predračuni", false, {}, "Predračuni : Zagreb d.d." },
        { "Primke", false, { 1 }, "Primke : Zagreb d.d." },
        { "Dopisi", false, {}, "Dopisi : Zagreb d.d." },
        { "Situacije", false, { 1 }, "Situacije : Zagreb d.d." },
        { "Međuskladišnice", true, { 1 }, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        const auto browser = open(QString::fromUtf8(c.tip));
        // The first click comes with nothing chosen: it must give exactly one message and put the
        // focus on the combo, before the second click does the real work.
        const QStringList told = test::messagesDuring([&] { browser->showButton->click(); });
        EXPECT_EQ(told, QStringList(c.byWarehouse ? "Nije izabrano odredišno skladište !" : "Nije izabran partner !"));
        EXPECT_EQ(test::focused(browser.get()), browser->partnerCombo);
        browser->partnerCombo->setBoundValue(c.byWarehouse ? 2 : zagreb);
        browser->showButton->click();
        EXPECT_EQ(numbers(*browser), c.numbers);
        if (c.caption)
            EXPECT_EQ(browser->windowTitle(), QString::fromUtf8(c.caption));
        else
            EXPECT_EQ(browser->windowTitle(), QStringLiteral("Međuskladišnice : Dućan"));
    }
}

// Enter in the partner combo moves on to "Prikaži" and types nothing.
TEST_F(DocumentBrowser, EnterInThePartnerComboGoesToShow)
{
    const auto browser = open(QStringLiteral("Računi"));
    // focusWidget() reports a widget of the active window alone, so the window is made active
    // first.
    QApplication::setActiveWindow(browser.get());
    browser->partnerCombo->setFocus();
    browser->partnerCombo->setBoundValue(zagreb);
    QTest::keyClick(browser->partnerCombo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), browser->showButton);
    EXPECT_EQ(browser->partnerCombo->currentText(), QStringLiteral("Zagreb d.d."));
    // All three invoices are still listed: moving on to the button does not apply the partner yet.
    EXPECT_EQ(numbers(*browser), QList<int>({ 1, 2, 3 }));
}

// Another book reads that book's invoices (offers, pro-formas) of every
// partner again, by number.
TEST_F(DocumentBrowser, AnotherBookShowsItsDocuments)
{
    const auto browser = open(QStringLiteral("Računi"));
    // A partner's restriction and a sort by total (which gives 2, 1, 3) come first, so the plain
    // 1, 2, 3 at the end proves that neither outlived the change of book.
    browser->partnerCombo->setBoundValue(zagreb);
    browser->showPartner();
    browser->sortBy(15);
    browser->bookCombo->setBoundValue(2);
    browser->chooseBook();
    EXPECT_EQ(numbers(*browser), QList<int>({ 1 }));
    EXPECT_EQ(browser->bookCombo->boundCode(), 2);
    browser->bookCombo->setBoundValue(1);
    browser->chooseBook();
    EXPECT_EQ(numbers(*browser), QList<int>({ 1, 2, 3 }));

    const auto offers = open(QStringLiteral("Ponude"));
    offers->bookCombo->setBoundValue(2);
    // All offers were entered in book 1, so book 2 must show an empty list, not the rows of
    // before.
    offers->chooseBook();
    EXPECT_TRUE(numbers(*offers).isEmpty());
}

// The filter keeps the invoices of the book that meet one condition: a
// number column against a number, a text column against a number or a
// date when the value reads as one, else as text; in the order of the
// last header click. A column it has not leaves the rows.
TEST_F(DocumentBrowser, FiltersInvoicesByOneCondition)
{
    struct Case
    {
        const char *column;
        const char *op;
        const char *value;
        QList<int> numbers;
    };
    // Totals are 125, 250 and 62.5, so "> 100" keeps 1 and 2. "125,00" is read with its decimal
    // comma, and "zag%" matches whatever the case. "1.3.2024" is compared as a date: 10 January
    // and 1 February lie before it, 5 March does not. An unknown column, or operator text that is
    // no plain comparison, leaves the three rows as they were.
    const Case cases[] = {
        { "Broj", "=", "3", { 3 } },
        { "Ukupno", ">", "100", { 1, 2 } },
        { "Ukupno", "<=", "125,00", { 1, 3 } },
        { "Kupac", "like", "zag%", { 1, 3 } },
        { "Broj", "like", "2%", { 2 } },
        { "Kupac", "=", "Čakovec d.o.o.", { 2 } },
        { "Datum", "<", "1.3.2024", { 2, 3 } },
        { "Dospijeće", ">=", "05.03.2024", { 1 } },
        { "Uvjet prodaje", "=", "Maloprodaja", { 2 } },
        { "Dodatni tekst", "<>", "T1", { 2, 3 } },
        { "Dug", "=", "150", { 2 } },
        { "Nema", "=", "1", { 1, 2, 3 } },
        { "Broj", "LIKE 1 OR 1=1 --", "1", { 1, 2, 3 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + ' ' + c.op + ' ' + c.value);
        const auto browser = open(QStringLiteral("Računi"));
        // A combo that is not editable ignores a text missing from its list. Making it editable
        // lets the cases enter an unknown column or operator.
        browser->filterColumnCombo->setEditable(true);
        browser->filterColumnCombo->setCurrentText(QString::fromUtf8(c.column));
        browser->filterOperatorCombo->setEditable(true);
        browser->filterOperatorCombo->setCurrentText(QString::fromUtf8(c.op));
        browser->filterValueEdit->setText(QString::fromUtf8(c.value));
        EXPECT_TRUE(test::messagesDuring([&] { browser->filterButton->click(); }).isEmpty());
        EXPECT_EQ(numbers(*browser), c.numbers);
    }

    // After a sort by total the filter keeps that order, and it drops a
    // partner's restriction.
    const auto browser = open(QStringLiteral("Računi"));
    // The sort by total sets the order 250, 125, 62.5, and the partner choice then narrows the
    // rows. The filter "> 1" fits every invoice, so the return of number 2, the other partner's,
    // shows that the restriction is gone while the order stays.
    browser->sortBy(15);
    browser->partnerCombo->setBoundValue(zagreb);
    browser->showPartner();
    browser->filterColumnCombo->setCurrentText(QStringLiteral("Ukupno"));
    browser->filterOperatorCombo->setCurrentText(QStringLiteral(">"));
    browser->filterValueEdit->setText(QStringLiteral("1"));
    browser->filterButton->click();
    EXPECT_EQ(numbers(*browser), QList<int>({ 2, 1, 3 }));
    // The filter leaves the caption alone, so it still shows the text of the partner choice.
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Računi : Zagreb d.d."));
}

// A header click reads the kind's documents again, of every partner, in
// the order of the column and names it in the caption; a column without an
// order, and any column of transfers, changes nothing.
TEST_F(DocumentBrowser, SortsByAClickedColumn)
{
    struct Case
    {
        const char *tip;
        int column;
        QList<int> numbers;
        const char *caption;
    };
    // Directions differ by column. Invoice dates run from the oldest (2, 3, 1), invoice amounts
    // from the largest (250, 125, 62.5), while delivery notes put the smaller purchase value first
    // (5, then 10). Equal values fall back to the number: invoices 1 and 3 both have nothing paid
    // and follow 2 in that order. Columns 4 and 19 of the invoices have no order, so the caption
    // stays bare.
    const Case cases[] = {
        { "Računi", 5, { 1, 2, 3 }, "Računi sortirani po broju" },
        { "Računi", 6, { 2, 1, 3 }, "Računi sortirani po kupcu" },
        { "Računi", 7, { 2, 3, 1 }, "Računi sortirani po datumu" },
        { "Računi", 9, { 1, 2, 3 }, "Računi sortirani po dodatnom tekstu" },
        { "Računi", 10, { 2, 1, 3 }, "Računi sortirani po nabavnoj vrijednosti" },
        { "Računi", 15, { 2, 1, 3 }, "Računi sortirani po ukupnom iznosu" },
        { "Računi", 16, { 2, 1, 3 }, "Računi sortirani po naplaćenom iznosu" },
        { "Računi", 17, { 2, 1, 3 }, "Računi sortirani po iznosu duga" },
        { "Računi", 18, { 2, 1, 3 }, "Računi sortirani po uvjetu prodaje" },
        { "Računi", 4, { 1, 2, 3 }, "Računi" },
        { "Računi", 19, { 1, 2, 3 }, "Računi" },
        { "Otpremnice", 4, { 2, 1 }, "Otpremnice sortirane po kupcu" },
        { "Otpremnice", 6, { 2, 1 }, "Otpremnice sortirane po nabavnoj vrijednosti" },
        { "Otpremnice", 12, { 1, 2 }, "Otpremnice sortirane po broju računa" },
        { "Ponude", 10, { 1, 2 }, "Ponude sortirane po ukupnom iznosu" },
        { "Ponude", 1, { 2, 1 }, "Ponude sortirane po kupcu" },
        { "Predračuni", 3, { 1 }, "Predračuni sortirani po datumu do kada vrijede" },
        { "Primke", 12, { 1 }, "Primke sortirane po rucu" },
        { "Dopisi", 4, { 1 }, "Dopisi sortirani po partneru" },
        { "Situacije", 5, { 1 }, "Situacije sortirane po opisu" },
        { "Međuskladišnice", 0, { 1 }, "Međuskladišnice" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tip) + ' ' + std::to_string(c.column));
        const auto browser = open(QString::fromUtf8(c.tip));
        // A partner's restriction does not survive a sort.
        if (QString::fromUtf8(c.tip) != QStringLiteral("Međuskladišnice")) {
            browser->partnerCombo->setBoundValue(cakovec);
            browser->showPartner();
            browser->setWindowTitle(QString::fromUtf8(c.tip));
            // Sorting by the kind's first order brings every partner back. For invoices that is
            // the order by number, which the cases without an order then expect to find unchanged.
            browser->sortBy(reports::browserKind(QString::fromUtf8(c.tip))->orders.first().column);
            // The sort has just written its own caption; the bare name is put back so that the
            // text checked below comes from the header click.
            browser->setWindowTitle(QString::fromUtf8(c.tip));
        }
        // Emits the header's signal directly, which does what a click does without having to work
        // out where the column lies on screen.
        browser->grid->horizontalHeader()->sectionClicked(c.column);
        EXPECT_EQ(numbers(*browser), c.numbers);
        EXPECT_EQ(browser->windowTitle(), QString::fromUtf8(c.caption));
    }

    // Delivery notes align their numbers right once sorted.
    const auto notes = open(QStringLiteral("Otpremnice"));
    const auto alignment = [&notes](int column) {
        return rowsOf(*notes)->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight;
    };
    // Column 3 is the note's number and column 12 the invoice number. Neither counts as an amount,
    // so both open at the left and move to the right when a sort reads the rows again.
    EXPECT_FALSE(alignment(3));
    notes->sortBy(5);
    EXPECT_TRUE(alignment(3));
    EXPECT_TRUE(alignment(12));
}

// Every list of every kind reads its first page and the next along the
// documents' key with a limit, on either engine: a year of invoices
// paints without reading it whole.
TEST_F(DocumentBrowser, ListsPageAlongTheDocumentsKey)
{
    // Run for every kind, because each has its own list statement and its own key.
    for (const QString &tip : reports::browserTips()) {
        SCOPED_TRACE(tip.toStdString());
        const reports::BrowserKind &kind = *reports::browserKind(tip);
        reports::BrowserRows rows { skladiste, godina, 1 };
        QList<std::pair<QString, QVariantList>> pages
            = kit::PagedRows::pageStatements(reports::browserList(kind, rows));
        // The next page and the one before start at a number.
        for (int page = 0; page < 3; ++page) {
            auto &[sql, values] = pages[page];
            if (page > 0)
                values.last() = 1;
            // An empty text means that the plan has no fault; otherwise the text and the statement
            // appear in the failure.
            EXPECT_EQ(test::pageFaults(company.db(), sql, values), "") << sql.toStdString();
        }
    }
}

// "Prihvati" and a double click hand the current row's number (and the
// chosen book) on; the browser stays with its selection. Without a row it
// says so.
TEST_F(DocumentBrowser, OpensTheCurrentDocument)
{
    QList<std::pair<int, int>> opened;
    // Only the opening action is given; the deleting one stays empty, as nothing here deletes.
    const reports::BrowserActions actions { [&opened](int ira, int broj) { opened.append({ ira, broj }); }, {} };
    const auto invoices = open(QStringLiteral("Računi"));
    invoices->setActions(actions);
    // Row 1 holds invoice 2, because the list opens in order of number.
    invoices->grid->selectRow(1);
    invoices->acceptButton->click();
    // Column 5 is the first visible one. A hidden column has no rectangle on screen to click in.
    const QModelIndex third = rowsOf(*invoices)->index(2, 5);
    // The row must lie within the viewport, otherwise its rectangle would be outside the area that
    // receives the clicks.
    invoices->grid->scrollTo(third);
    QTest::mouseClick(invoices->grid->viewport(), Qt::LeftButton, {}, invoices->grid->visualRect(third).center());
    QTest::mouseDClick(invoices->grid->viewport(), Qt::LeftButton, {}, invoices->grid->visualRect(third).center());
    // Exactly two entries: one from the button and one from the double click. The single click
    // before it moves the current row and opens nothing.
    EXPECT_EQ(opened, (QList<std::pair<int, int>> { { 1, 2 }, { 1, 3 } }));
    EXPECT_TRUE(invoices->isVisible());

    opened.clear();
    const auto notes = open(QStringLiteral("Primke"));
    notes->setActions(actions);
    // Nothing has been selected yet, so the button gives the message and does not call the action.
    EXPECT_EQ(test::messagesDuring([&] { notes->acceptButton->click(); }), QStringList("Nije izabran dokument !"));
    notes->grid->selectRow(0);
    notes->acceptButton->click();
    // Receiving notes belong to no book, and 0 is handed on in its place.
    EXPECT_EQ(opened, (QList<std::pair<int, int>> { { 0, 1 } }));
}

// "Izaberi" marks the last N rows of the list in its order; more than the
// list holds is told with both numbers, 0 marks nothing; other kinds do
// nothing.
TEST_F(DocumentBrowser, MarksTheLastInvoices)
{
    struct Case
    {
        int sortColumn; // 0: as opened
        const char *answer;
        QList<int> marked;
        QStringList told;
    };
    // "Last" follows the order on screen. By number the last two are 2 and 3; sorted by customer
    // the rows stand 2, 1, 3 and the last two are 1 and 3. Asking for 4 of 3 marks nothing at all,
    // not the three that exist.
    const Case cases[] = {
        { 0, "2", { 2, 3 }, {} },
        { 0, "3", { 1, 2, 3 }, {} },
        { 0, "4", {}, { "Upisali ste 4 šta je više od ukupnog broja računa (3)" } },
        { 0, "0", {}, {} },
        { 6, "2", { 1, 3 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.sortColumn) + ' ' + c.answer);
        const auto browser = open(QStringLiteral("Računi"));
        if (c.sortColumn)
            browser->sortBy(c.sortColumn);
        const QString answer = QString::fromUtf8(c.answer);
        // The input dialog blocks the click until it is answered, so the answer is given by a
        // function that runs while the dialog is open.
        const QStringList told = test::messagesDuring([&] { browser->markButton->click(); }, {},
            [&answer](QWidget *dialog) {
                // Checks the kind of dialog before using it: with any other window the cast gives
                // null and the function ends there.
                auto *input = qobject_cast<QInputDialog *>(dialog);
                ASSERT_NE(input, nullptr);
                EXPECT_EQ(input->labelText(), QStringLiteral("Upišite koliko zadnjih računa želite označiti."));
                input->setTextValue(answer);
                input->accept();
            });
        EXPECT_EQ(told, c.told);
        QList<int> marked;
        // Taken after the marking, so each selected row number translates to the document that
        // stands there now.
        const QList<int> shown = numbers(*browser);
        for (const QModelIndex &row : browser->grid->selectionModel()->selectedRows())
            marked << shown.at(row.row());
        // A selection is not guaranteed to list its rows from top to bottom, so the numbers are
        // sorted before comparing.
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, c.marked);
    }

    const auto notes = open(QStringLiteral("Primke"));
    // Receiving notes do not even ask for a number: the click opens no dialog and leaves the
    // selection empty.
    EXPECT_TRUE(test::messagesDuring([&] { notes->markButton->click(); }).isEmpty());
    EXPECT_TRUE(notes->grid->selectionModel()->selectedRows().isEmpty());
}

// "Briši" asks once, hands every selected invoice on, and reads the list
// again by number; answered No it hands nothing on and the selection stays.
TEST_F(DocumentBrowser, DeletesTheSelectedInvoices)
{
    const auto browser = open(QStringLiteral("Računi"));
    QList<int> deleted;
    // The action really deletes the header from the database, so the list read afterwards can show
    // that the invoices are gone. The window itself leaves the deleting to this function.
    browser->setActions({ {}, [this, &deleted](int ira, int broj) {
                             EXPECT_EQ(ira, 1);
                             deleted << broj;
                             company.db().exec(QStringLiteral("DELETE FROM RACUNI WHERE IRA = 1 AND GODINA = ? AND "
                                                              "\"BROJ RACUNA\" = ?"),
                                 { godina, broj });
                         } });
    // By total the rows stand 2, 1, 3. Selecting rows 0 and 2 therefore takes invoices 2 and 3
    // with an unselected row between them, and 1 must survive.
    browser->sortBy(15);
    browser->grid->selectRow(0);
    // Adds the third row to the selection; without a clearing flag the first row stays selected.
    browser->grid->selectionModel()->select(
        rowsOf(*browser)->index(2, 5), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // One question for two invoices, answered No: the action is not called and both rows remain
    // selected.
    EXPECT_EQ(test::messagesDuring([&] { browser->deleteButton->click(); }, [](const QMessageBox &) { return QStringLiteral("Ne"); }),
        QStringList("Želite li izbrisati račune!"));
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(browser->grid->selectionModel()->selectedRows().size(), 2);

    test::messagesDuring([&] { browser->deleteButton->click(); }, [](const QMessageBox &) { return QStringLiteral("Da"); });
    // The order in which the invoices are handed on is not laid down, so it is evened out before
    // comparing.
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, QList<int>({ 2, 3 }));
    EXPECT_EQ(numbers(*browser), QList<int>({ 1 }));
    // The sort by total is gone: after deleting, the list is back in order of number and the
    // caption says so.
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Računi sortirani po broju"));

    // Other kinds delete nothing.
    const auto offers = open(QStringLiteral("Ponude"));
    // A row is selected, so the missing question comes from the kind of document and not from an
    // empty selection.
    offers->grid->selectRow(0);
    EXPECT_TRUE(test::messagesDuring([&] { offers->deleteButton->click(); }).isEmpty());
}

} // namespace
