// The stock of a warehouse on a day and the recapitulation of the articles
// sold on invoices, as their menu items print them over the stock dialog.

#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "reports/catalogue/printproducers.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"
#include "reports/prints/stockstatedialog.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using Mode = reports::StockStateDialog::Mode;

namespace {

// Warehouse 1 in 2012: jackets (clothing, 25 %) in on 1 March, 3 of them
// sold on 15 March; books (13 %) in on 1 April; another warehouse's and
// another year's jackets.
class StockStatePrint : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        odjeca = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Odjeća')")));
        knjige = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), {QStringLiteral("Knjige O'Reilly")}));
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552, GRUPA_A = ? WHERE SIFRA = ?"), {odjeca, jakna});
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458553, GRUPA_A = ? WHERE SIFRA = ?"), {knjige, knjiga});
        receipt(1, 2012, 1, "2012-03-01", jakna, 10, 50, 100);
        receipt(1, 2012, 2, "2012-04-01", knjiga, 5, 10, 20);
        receipt(2, 2012, 1, "2012-03-01", jakna, 99, 50, 100);
        receipt(1, 2011, 1, "2011-03-01", jakna, 88, 50, 100);
        header(1, 7, "2012-03-15", -1);
        invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 7, 1, jakna, 3, 100, 0, 25);
        db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = 50"));
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportViewerWindow *>(widget))
                widget->deleteLater();
        SalesPrintFixture::TearDown();
    }

    void receipt(int skladiste, int godina, int broj, const char *datum, int sifra, double kolicina, double nabavna,
                 double cijena)
    {
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) VALUES (?, ?, ?, ?)"),
                  {skladiste, godina, broj, QString::fromLatin1(datum)});
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA,"
                                 " NABAVNA_CIJENA, CIJENA) VALUES (?, ?, ?, 'ART', ?, ?, ?, ?)"),
                  {skladiste, godina, broj, sifra, kolicina, nabavna, cijena});
    }

    void header(int ira, int broj, const char *datum, int skida, const char *storno = nullptr)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\","
                                 " SKIDA, STORNO, DATUM_STORNA) VALUES (1, ?, 2012, ?, ?, 0, ?, ?, ?)"),
                  {ira, broj, QString::fromLatin1(datum), skida, storno ? -1 : 0,
                   storno ? QVariant(QString::fromLatin1(storno)) : QVariant()});
    }

    // Opens the dialog in its mode as its menu item does, lets `fill` type
    // into it and accepts.
    static void accept(Mode mode, const std::function<void(reports::StockStateDialog &)> &fill)
    {
        test::whenModalShown([fill](QWidget *shown) {
            auto *dialog = static_cast<reports::StockStateDialog *>(shown);
            fill(*dialog);
            QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
        });
        reports::registerPrintProducers();
        reports::runCatalogueRow(mode == Mode::Stanje
                                     ? *reports::menuReport(QStringLiteral("Stanje1"), 2)
                                     : *reports::menuReport(QStringLiteral("Rekapitulacija_artikala_po_racunima")));
    }

    static void chooseGroup(reports::StockStateDialog &dialog, const QString &naziv)
    {
        dialog.groupCombo->setCurrentIndex(dialog.groupCombo->findText(naziv));
    }

    // The recapitulation's rows as its catalogue row reads them for
    // warehouse 1 and 2012 over the numbers, the period and the group.
    reports::ReportData recapitulation(int od, int doBroja, const QString &datumOd, const QString &datumDo,
                                       const std::optional<reports::ArticleGroup> &grupa)
    {
        const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("Rekapitulacija_artikala_po_racunima"));
        reports::LimitValues limits;
        limits.setNumber(QStringLiteral("skladiste"), 1);
        limits.setNumber(QStringLiteral("godina"), 2012);
        limits.setNumber(QStringLiteral("broj_od"), od);
        limits.setNumber(QStringLiteral("broj_do"), doBroja);
        limits.setPeriod({datumOd, datumDo, core::parseDate(datumOd), core::parseDate(datumDo)});
        if (grupa)
            limits.set(QStringLiteral("grupa"), grupa->naziv, grupa->sifra);
        return reports::readReportData(db(), reports::readLayout(reports::reportFile(row.layout)),
                                       reports::parseSelection(reports::prepareRun(row, limits).selection));
    }

    QString pdf(const reports::Report &report)
    {
        return test::pdfText(report, folder.filePath(QStringLiteral("stanje.pdf")));
    }

    static reports::ReportViewerWindow *viewer()
    {
        reports::ReportViewerWindow *found = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<reports::ReportViewerWindow *>(widget); window && window->isVisible())
                found = window;
        return found;
    }

    int odjeca = 0;
    int knjige = 0;
};

// The stock on a day sums the movements of the warehouse and year up to
// that day, for every group or one; the title names the day and the group.
TEST_F(StockStatePrint, TheStockOnADayHoldsTheMovementsUpToTheDay)
{
    accept(Mode::Stanje, [](reports::StockStateDialog &dialog) { dialog.lastDateEdit->setText(QStringLiteral("20.03.2012")); });
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Stanje na skladištu na dan : 20.03.2012"));
    QString text = pdf(previews().first()->report());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Stanje na skladištu na dan : 20.03.2012"))) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Odjeća"), QStringLiteral("J-01"), QStringLiteral("Jakna zimska"),
                                    QStringLiteral("7,00"), QStringLiteral("350,00"), QStringLiteral("700,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("700,00"), QStringLiteral("175,00")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Knjiga o vrtu"))) << text.toStdString();
    closePreviews();

    accept(Mode::Stanje, [](reports::StockStateDialog &dialog) {
        dialog.lastDateEdit->setText(QStringLiteral("01.04.2012"));
        chooseGroup(dialog, QStringLiteral("Knjige O'Reilly"));
    });
    ASSERT_EQ(previews().size(), 1);
    const QString naslov = QStringLiteral("Stanje na skladištu za grupu artikla Knjige O'Reilly na dan : 01.04.2012");
    EXPECT_EQ(previews().first()->windowTitle(), naslov);
    text = pdf(previews().first()->report());
    EXPECT_TRUE(text.simplified().contains(naslov)) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("K-02"), QStringLiteral("Knjiga o vrtu"), QStringLiteral("5,00"),
                                    QStringLiteral("50,00"), QStringLiteral("100,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("13,00"), QStringLiteral("100,00"), QStringLiteral("13,00")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jakna"))) << text.toStdString();
}

// The recapitulation counts the article lines of the invoices of the
// period and the number range of every book, less those cancelled in the
// period; services count nothing.
TEST_F(StockStatePrint, TheRecapitulationCountsCancellationsInTheirOwnPeriod)
{
    header(1, 1, "2012-03-10", -1, "2012-04-05");
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 1, 1, jakna, 2, 100, 0, 25);
    header(1, 2, "2012-03-20", -1, "2012-03-25");
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 2, 1, knjiga, 1, 50, 0, 13);
    header(2, 3, "2012-03-15", 0);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 2, 3, 1, jakna, 1, 100, 0, 25);
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                             " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, RBR_STAVKE)"
                             " VALUES (1, 2, 2012, 3, 'USL', ?, 0, 4, 400, 100, 500, 2)"),
              {jakna});
    const struct
    {
        const char *what;
        int od, doBroja;
        const char *datumOd, *datumDo;
        std::optional<int> grupa;
        QStringList rows; // code: quantity, base, tax, total
    } cases[] = {
        {"March", 1, 3, "01.03.2012", "31.03.2012", std::nullopt,
         {QStringLiteral("J-01: 3 300 75 375"), QStringLiteral("K-02: 0 0 0 0")}},
        {"April: the March invoice cancelled", 1, 9, "01.04.2012", "30.04.2012", std::nullopt,
         {QStringLiteral("J-01: -2 -200 -50 -250")}},
        {"the whole year", 1, 9, "01.01.2012", "31.12.2012", std::nullopt,
         {QStringLiteral("J-01: 4 400 100 500"), QStringLiteral("K-02: 0 0 0 0")}},
        {"numbers 2 to 3", 2, 3, "01.03.2012", "31.03.2012", std::nullopt,
         {QStringLiteral("J-01: 1 100 25 125"), QStringLiteral("K-02: 0 0 0 0")}},
        {"a range backwards", 3, 1, "01.01.2012", "31.12.2012", std::nullopt, {}},
        {"books alone", 1, 9, "01.03.2012", "31.03.2012", 1, {QStringLiteral("K-02: 0 0 0 0")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<reports::ArticleGroup> grupa
            = c.grupa ? std::optional(reports::ArticleGroup{knjige, QStringLiteral("Knjige")}) : std::nullopt;
        const reports::ReportData set
            = recapitulation(c.od, c.doBroja, QString::fromLatin1(c.datumOd), QString::fromLatin1(c.datumDo), grupa);
        QStringList rows;
        for (const QVariantList &row : set.rows)
            rows << QStringLiteral("%1: %2 %3 %4 %5")
                        .arg(row[1].toString())
                        .arg(row[3].toDouble())
                        .arg(row[4].toDouble())
                        .arg(row[5].toDouble())
                        .arg(row[6].toDouble());
        rows.sort();
        EXPECT_EQ(rows.join(u'|').toStdString(), c.rows.join(u'|').toStdString());
    }

    // Printed from the dialog for one group over the preset numbers (1 to
    // 7 of book 1), the viewer's title names the group.
    accept(Mode::Rekapitulacija, [](reports::StockStateDialog &dialog) {
        dialog.firstDateEdit->setText(QStringLiteral("01.03.2012"));
        dialog.lastDateEdit->setText(QStringLiteral("31.03.2012"));
        chooseGroup(dialog, QStringLiteral("Odjeća"));
    });
    ASSERT_EQ(previews().size(), 1);
    const QString naslov = QStringLiteral("Rekapitulacija artikala po računima za grupu artikala Odjeća od 01.03.2012 do 31.03.2012");
    EXPECT_EQ(previews().first()->windowTitle(), naslov);
    const QString text = pdf(previews().first()->report());
    EXPECT_TRUE(text.simplified().contains(naslov)) << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("J-01"), QStringLiteral("Jakna zimska"), QStringLiteral("6,00"),
                                    QStringLiteral("600,00"), QStringLiteral("150,00"), QStringLiteral("750,00")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Knjiga o vrtu"))) << text.toStdString();
}

// Keyed by codes: an article without a group row and the lines of two
// articles that are gone still count, unnamed, each article its own row;
// choosing a group takes its articles by its code.
TEST_F(StockStatePrint, TheRecapitulationKeepsEveryLineUnderItsOwnArticle)
{
    const int bez = article(QStringLiteral("B-1"), QStringLiteral("Bez grupe"));
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = 0 WHERE SIFRA = ?"), {bez});
    header(1, 8, "2012-03-16", -1);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 8, 1, bez, 1, 40, 0, 0);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 8, 2, 998, 2, 10, 0, 0);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 8, 3, 999, 1, 10, 0, 0);
    const QString odjecaNaziv = QStringLiteral("Odjeća");
    const struct
    {
        const char *what;
        std::optional<reports::ArticleGroup> grupa;
        QStringList rows; // group|code|name: quantity, base, tax, total
    } cases[] = {
        {"every group",
         std::nullopt,
         {QStringLiteral("||: 1 10 0 10"), QStringLiteral("||: 2 20 0 20"), QStringLiteral("|B-1|Bez grupe: 1 40 0 40"),
          odjecaNaziv + QStringLiteral("|J-01|Jakna zimska: 3 300 75 375")}},
        {"clothing",
         reports::ArticleGroup{odjeca, odjecaNaziv},
         {odjecaNaziv + QStringLiteral("|J-01|Jakna zimska: 3 300 75 375")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const reports::ReportData set
            = recapitulation(1, 9, QStringLiteral("01.03.2012"), QStringLiteral("31.03.2012"), c.grupa);
        EXPECT_EQ(set.fields.join(u',').toLower().toStdString(),
                  "grupaartikla,sifraartikla,nazivartikla,kolicina1,osnovica1,porez1,ukupno1,sifra");
        QStringList rows;
        for (const QVariantList &row : set.rows)
            rows << QStringLiteral("%1|%2|%3: %4 %5 %6 %7")
                        .arg(row[0].toString(), row[1].toString(), row[2].toString())
                        .arg(row[3].toDouble())
                        .arg(row[4].toDouble())
                        .arg(row[5].toDouble())
                        .arg(row[6].toDouble());
        rows.sort();
        QStringList expected = c.rows;
        expected.sort();
        EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
}

// The goods sent away by transfers in a period, by group and article, keyed
// by codes: an article without a group or a tax group, and the lines of
// two articles that are gone, each its own row, still count (unnamed,
// without tax). The transfer's date decides; other warehouses and years
// stay out. Printed from the period dialog, the
// viewer's title carries the dates.
TEST_F(StockStatePrint, TheRemovalByTransfersKeepsEveryLineUnderItsOwnArticle)
{
    const int bez = int(db().insert(
        QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_A, GRUPA_P) VALUES ('B-1', 'Bez grupe', 'kom', 0, 0)")));
    const int nestali = 999;
    const int drugiNestali = 998;
    const auto transfer = [&](int skladiste, int godina, int broj, const char *datum,
                              std::initializer_list<std::pair<int, double>> lines) {
        db().exec(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, DATUM)"
                                 " VALUES (?, ?, ?, ?)"),
                  {skladiste, godina, broj, QString::fromLatin1(datum)});
        for (const auto &[sifra, kolicina] : lines)
            db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE,"
                                     " SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                      {skladiste, godina, broj, sifra, kolicina, kolicina * 100});
    };
    transfer(1, 2012, 1, "2012-03-01", {{jakna, 2}, {bez, 1}, {nestali, 1}});
    transfer(1, 2012, 2, "2012-03-31", {{jakna, 1}, {drugiNestali, 4}});
    transfer(1, 2012, 3, "2012-04-01", {{jakna, 5}});
    transfer(2, 2012, 1, "2012-03-10", {{jakna, 9}});
    transfer(1, 2011, 1, "2012-03-10", {{jakna, 8}});
    const QString naziv = QStringLiteral("Odjeća");

    const struct
    {
        const char *what;
        const char *od, *doDana;
        QStringList rows; // group|code|name: quantity, base, tax, total
    } cases[] = {
        {"March",
         "2012-03-01",
         "2012-03-31",
         {QStringLiteral("||: 1 100 0 100"), QStringLiteral("|B-1|Bez grupe: 1 100 0 100"),
          naziv + QStringLiteral("|J-01|Jakna zimska: 3 300 75 375"), QStringLiteral("||: 4 400 0 400")}},
        {"April", "2012-04-01", "2012-04-30", {naziv + QStringLiteral("|J-01|Jakna zimska: 5 500 125 625")}},
        {"a period without transfers", "2012-05-01", "2012-05-31", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const reports::Recordset set = reports::odjavaArtikalaPoMeduskladisnicama(
            db(), 1, 2012, QDate::fromString(QLatin1String(c.od), Qt::ISODate),
            QDate::fromString(QLatin1String(c.doDana), Qt::ISODate));
        EXPECT_EQ(set.columns.join(u',').toLower().toStdString(),
                  "grupaartikla,sifraartikla,nazivartikla,kolicina1,osnovica1,porez1,ukupno1");
        QStringList rows;
        for (const QVariantList &row : set.rows)
            rows << QStringLiteral("%1|%2|%3: %4 %5 %6 %7")
                        .arg(row[0].toString(), row[1].toString(), row[2].toString())
                        .arg(row[3].toDouble())
                        .arg(row[4].toDouble())
                        .arg(row[5].toDouble())
                        .arg(row[6].toDouble());
        rows.sort();
        QStringList expected = c.rows;
        expected.sort();
        EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }

    test::whenModalShown([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("1.3.2012"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("31.3.2012"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    reports::registerPrintProducers();
    reports::runCatalogueRow(*reports::menuReport(QStringLiteral("Odjava_artikala_po_meduskladisnicama")));
    reports::ReportViewerWindow *window = viewer();
    ASSERT_TRUE(window);
    const QString naslov = QStringLiteral("Odjava artikala po međuskladišnicama od 1.3.2012 do 31.3.2012");
    EXPECT_EQ(window->windowTitle(), naslov);
    const QString text = pdf(window->CRViewer1->report());
    EXPECT_TRUE(text.simplified().contains(naslov)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bez grupe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sveukupno"))) << text.toStdString();
}

} // namespace
