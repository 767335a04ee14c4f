/*
 * Checks the price list print from the choice of layout and record selection down to the figures
 * on the page. SetUp fills lots, groups and a discounted customer, and print() passes a choice of
 * group, customer and stock box to IspisCjenika with the till's prices for today. The plain lots
 * list is read from previews(), while the customer's list and the currency list are read from a
 * ReportViewerWindow found by viewer(). The CijeneIzArtikala flag in the shared state switches to
 * the currency layouts, so a test sets it before printing.
 */
#include "pos/shelfprice.h"
#include "reports/prints/pricelistprint.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Lots of warehouse 1 in 2012 in two groups, taxed 25 %; a customer with
// a discount of 10 % and a quote in his name.
class PriceListPrint : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().NazivSkladista = QStringLiteral("Trgovina Ilica");
        odjeca = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Odjeća')")));
        knjige = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Knjige')")));
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552, GRUPA_A = ? WHERE SIFRA = ?"), {odjeca, jakna});
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552, GRUPA_A = ? WHERE SIFRA = ?"), {knjige, knjiga});
        // The prices mark the lots so that the tests can tell them apart in the text: 100 and 20
        // are in stock, 104 is the jacket's empty lot, 999 lies in warehouse 2 and 777 belongs to
        // 2011.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                 " \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, 3, ?, 5, 100), (1, 2012, 4, ?, 0, 104),"
                                 " (1, 2012, 3, ?, 2, 20), (2, 2012, 3, ?, 9, 999), (1, 2011, 3, ?, 9, 777)"),
                  {jakna, jakna, knjiga, knjiga, knjiga});
        // The apostrophe in the name would end a quoted literal, so any step that puts the name
        // into SQL or a formula has to handle it. The discount of 10 is used in the customer's
        // price list test.
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, RABAT, Kupac) VALUES (?, 10, 1)"),
                                {QStringLiteral("Kupac O'Brien")}));
    }

    // The price list as the price list window prints it, at the till's
    // prices of today.
    static void print(const reports::CjenikIzbor &izbor)
    {
        // The flag is read at the moment of the call. The function is static, so a lambda without
        // a capture can call it too.
        reports::IspisCjenika(izbor, pos::naplataUMaloprodaji(QDate::currentDate(), state().CijeneIzArtikala));
    }

    QString pdf(const reports::Report &report)
    {
        return test::pdfText(report, folder.filePath(QStringLiteral("cjenik.pdf")));
    }

    static reports::ReportViewerWindow *viewer()
    {
        // Stays null when no such window is visible, which the callers assert before using it. If
        // several are visible, the last one in Qt's list wins.
        reports::ReportViewerWindow *found = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<reports::ReportViewerWindow *>(widget); window && window->isVisible())
                found = window;
        return found;
    }

    void TearDown() override
    {
        // Viewer windows are top-level widgets that no test owns, so they are gathered here by
        // type, hidden ones included. deleteLater leaves the deletion to the event loop, and the
        // list being walked is a copy.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportViewerWindow *>(widget))
                widget->deleteLater();
        SalesPrintFixture::TearDown();
    }

    // Keys of the rows inserted in SetUp; they stay 0 until it has run.
    int odjeca = 0;
    int knjige = 0;
    int kupac = 0;
};

TEST(PriceListChoice, LayoutAndSelectionFollowTheChoice)
{
    using reports::CjenikIzbor;
    // Each choice lists group, customer and stock box in that order. A customer or the article
    // price flag moves the selection from the NABAVE fields to CjenikPartner_ttx, where the year
    // is no longer part of it. With the flag on, warehouse and stock box drop out as well, so a
    // customer without a group leaves an empty selection.
    const struct
    {
        CjenikIzbor izbor;
        bool cijeneIzArtikala;
        QString layout;
        QString selection;
    } cases[] = {
        {{std::nullopt, std::nullopt, false}, false, QStringLiteral("cjenik_a.rpt"),
         QStringLiteral("{NABAVE.GODINA}=2012 AND {NABAVE.SKLADISTE} = 1")},
        {{std::nullopt, std::nullopt, true}, false, QStringLiteral("cjenik_a.rpt"),
         QStringLiteral("{NABAVE.GODINA}=2012 AND {NABAVE.KOLICINA}>0 AND {NABAVE.SKLADISTE} = 1")},
        {{5, std::nullopt, false}, false, QStringLiteral("cjenik_a.rpt"),
         QStringLiteral("{NABAVE.GODINA}=2012 AND {NABAVE.SKLADISTE} = 1 AND {ARTIKLI.GRUPA_A} = 5")},
        {{5, 8, true}, false, QStringLiteral("cjenik_a_partner.rpt"),
         QStringLiteral("{CjenikPartner_ttx.SKLADISTE}=1 AND {CjenikPartner_ttx.KOLICINA}>0"
                        " AND {CjenikPartner_ttx.SIFRA_GRUPE_A} = 5")},
        {{std::nullopt, 8, false}, false, QStringLiteral("cjenik_a_partner.rpt"),
         QStringLiteral("{CjenikPartner_ttx.SKLADISTE}=1")},
        {{5, std::nullopt, true}, true, QStringLiteral("cjenik_a_valute.rpt"),
         QStringLiteral("{CjenikPartner_ttx.SIFRA_GRUPE_A} = 5")},
        {{std::nullopt, 8, true}, true, QStringLiteral("cjenik_a_partner_valute.rpt"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection.toStdString());
        // The layout depends on just two things, whether there is a customer and whether the flag
        // is set, which gives four files. Group and stock box act through the selection alone.
        EXPECT_EQ(reports::cjenikLayout(c.izbor.kupac.has_value(), c.cijeneIzArtikala), c.layout);
        EXPECT_EQ(reports::cjenikSelection(c.izbor, c.cijeneIzArtikala, 2012, 1), c.selection);
    }
}

TEST_F(PriceListPrint, TheLotsPriceListShowsTheLotsInStockOfTheWarehouseWithTax)
{
    // The stock box is on, which is what keeps the jacket's 104 lot out of this list.
    print({std::nullopt, std::nullopt, true});
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Izvještaj : Cjenik artikala"));
    const QString text = pdf(previews().first()->report());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // The columns run quantity, price, tax rate and price with tax: 100 plus 25 % is 125.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("J-01"), QStringLiteral("Jakna zimska"), QStringLiteral("5,00"),
                                    QStringLiteral("100,00"), QStringLiteral("25,00"), QStringLiteral("125,00")}))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("K-02"), QStringLiteral("Knjiga o vrtu"), QStringLiteral("20,00"),
                                    QStringLiteral("25,00")}))
        << text.toStdString();
    // The empty lot, the other warehouse and the other year stay out.
    for (const QString &absent : {QStringLiteral("104,00"), QStringLiteral("999,00"), QStringLiteral("777,00")})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Odjeća")));
}

// The till charges the retail customer his price list's own price where it
// has one for the article: so does the lots' price list, on every lot.
TEST_F(PriceListPrint, TheLotsPriceListChargesTheRetailCustomersListPrice)
{
    // The list holds a price for the book and none for the jacket, so one print shows both the
    // list price and the fallback to the lot's price.
    const int cjenik = int(db().insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Maloprodaja')")));
    db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA)"
                             " VALUES (?, ?, 30, 1)"),
              {cjenik, knjiga});
    // The retail customer is found by name and is not inserted here, so the row must already exist
    // from the base setup. Without a match the update changes nothing and the list price would not
    // be used.
    db().exec(QStringLiteral("UPDATE PARTNERI SET Cjenik = ? WHERE NAZIV = 'Kupac u maloprodaji'"), {cjenik});
    // The list price is in currency 1, and the till's prices are taken for today, so the rate has
    // to carry today's date.
    db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
              {QDate::currentDate().toString(Qt::ISODate)});
    print({std::nullopt, std::nullopt, true});
    ASSERT_EQ(previews().size(), 1);
    const QString text = pdf(previews().first()->report());
    // The lot's own 20 stays in its column, while the price with tax comes from the list: 30 plus
    // 25 % is 37.50.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("K-02"), QStringLiteral("20,00"), QStringLiteral("25,00"),
                                    QStringLiteral("37,50")}))
        << text.toStdString();
    // The jacket has no list price and keeps its lot's: 100 plus 25 % is 125.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("J-01"), QStringLiteral("100,00"), QStringLiteral("25,00"),
                                    QStringLiteral("125,00")}))
        << text.toStdString();
}

TEST_F(PriceListPrint, ACustomersPriceListGivesHisDiscountAndNameWhole)
{
    print({odjeca, kupac, false});
    reports::ReportViewerWindow *window = viewer();
    ASSERT_TRUE(window);
    // The apostrophe inside the quoted name must come through unchanged, here in the title and
    // below in the report's heading.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ispis cjenika za 'Kupac O'Brien'"));
    const QString text = pdf(window->CRViewer1->report());
    EXPECT_TRUE(text.contains(QStringLiteral("CJENIK ARTIKALA ZA Kupac O'Brien"))) << text.toStdString();
    // Both lots of the group, the empty one too with the box off: 100 less 10 % with 25 % tax.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Jakna zimska"), QStringLiteral("100,00"), QStringLiteral("10,00"),
                                    QStringLiteral("90,00"), QStringLiteral("25,00"), QStringLiteral("112,50")}))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("104,00")));
    // The book belongs to the other group, so its absence shows that the group filter also works
    // on a customer's list.
    EXPECT_FALSE(text.contains(QStringLiteral("Knjiga o vrtu")));
}

// Without a customer each article of the warehouse's lots is listed once at
// what the till charges: the jacket's own 10 at 7,5, the book's lot price
// (it has no price of its own), the cap, out of stock, at its latest lot's.
TEST_F(PriceListPrint, ACurrencyPriceListNamesTheWarehouseAndGivesTheTillsPrices)
{
    // Must be set before print(), which reads it to get the till's prices and so to reach the
    // currency layout.
    state().CijeneIzArtikala = true;
    state().NazivSkladista = QStringLiteral("Skladište D'Ivo");
    const int kapa = article(QStringLiteral("KP-3"), QStringLiteral("Kapa"));
    // The same GRUPA_P as the other two articles, so the cap is taxed at the same 25 %.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552 WHERE SIFRA = ?"), {kapa});
    // Both lots are empty and the higher receipt number is the later one, so the price taken must
    // be 12 and not 8.
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                             " \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, 3, ?, 0, 8), (1, 2012, 5, ?, 0, 12)"),
              {kapa, kapa});
    db().exec(QStringLiteral("UPDATE ARTIKLI SET VALUTA = 2, CIJENA_U_VALUTI = 10 WHERE SIFRA = ?"), {jakna});
    // Currency 2 turns the jacket's 10 into 75. Currency 1 needs a row too, even at a rate of 1,
    // as the last part of the test shows by deleting it.
    for (const auto &[valuta, tecaj] : {std::pair{1, 1.0}, std::pair{2, 7.5}})
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, ?, ?)"),
                  {valuta, QDate::currentDate().toString(Qt::ISODate), tecaj});
    // The stock box is on, yet the cap without stock is still expected: in this mode the box does
    // not filter.
    print({std::nullopt, std::nullopt, true});
    reports::ReportViewerWindow *window = viewer();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ispis cjenika"));
    const QString text = pdf(window->CRViewer1->report());
    for (const QString &expected : {QStringLiteral("CJENIK ARTIKALA"), QStringLiteral("Skladište D'Ivo")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The columns are code, price, discount, price less discount, tax rate and price with tax.
    // Without a customer the discount is 0, so the jacket goes from 75 to 93.75 and the cap from
    // 12 to 15.
    const QList<QStringList> rows{
        {QStringLiteral("J-01"), QStringLiteral("75,00"), QStringLiteral("0,00"), QStringLiteral("75,00"),
         QStringLiteral("25,00"), QStringLiteral("93,75")},
        {QStringLiteral("K-02"), QStringLiteral("20,00"), QStringLiteral("0,00"), QStringLiteral("20,00"),
         QStringLiteral("25,00"), QStringLiteral("25,00")},
        {QStringLiteral("KP-3"), QStringLiteral("12,00"), QStringLiteral("0,00"), QStringLiteral("12,00"),
         QStringLiteral("25,00"), QStringLiteral("15,00")}};
    for (const QStringList &row : rows)
        EXPECT_TRUE(test::hasRow(text, row)) << row.join(u' ').toStdString() << "\n" << text.toStdString();
    // The other warehouse, the other year and the cap's earlier lot stay out.
    for (const QString &absent : {QStringLiteral("999,00"), QStringLiteral("777,00"), QStringLiteral("10,00")})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    // This only schedules the deletion. If TearDown still finds the window, a second deleteLater
    // has no further effect.
    window->deleteLater();

    // Without today's rate of the home currency the till prices none of
    // them, and the price list says so.
    db().exec(QStringLiteral("DELETE FROM VALUTE_TECAJ WHERE SIFRA = 1"));
    // The messages are collected while the print runs and joined, so the check holds whichever of
    // them names the missing rate.
    const QStringList messages = test::messagesDuring([] { print({std::nullopt, std::nullopt, true}); });
    EXPECT_TRUE(messages.join(u'\n').contains(QStringLiteral("Nije upisan tečaj"))) << messages.join(u'\n').toStdString();
}

} // namespace
