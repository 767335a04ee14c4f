#include "core/postingerror.h"
#include "db/values.h"
#include "sales/invoices/laterlevelling.h"
#include "stock/engine/tradebook.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int skladiste = 1;
constexpr int godina = 2024;
const QDate datum(2024, 3, 5);

// Invoices posted before their lines were levelled: lot 4 of article 7 at
// 10.00, a book holding 100.00 of goods.
class LaterLevelling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        exec("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (20, 'Kupac d.o.o.')");
        for (int artikal : {7, 8})
            exec("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (?, ?)", {artikal, QStringLiteral("Artikal %1").arg(artikal)});
        lot(4, 7, 10.00);
        lot(5, 8, 2.00);
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = 4;
        row.datum = datum;
        row.opis = QStringLiteral("PRIMKA 4");
        row.nabavaVrijednost = 100;
        stock::appendWholesaleRow(company.db(), row);
    }

    void exec(const char *sql, const QVariantList &values = {}) { company.db().exec(QString::fromUtf8(sql), values); }
    void lot(int broj, int artikal, double cijena)
    {
        exec("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, \"VELEPRODAJNA CIJENA\") "
             "VALUES (?, ?, ?, ?, 10, ?)",
            {skladiste, godina, broj, artikal, cijena});
    }
    void invoice(int broj, int partner, int year = godina, int ira = 1)
    {
        exec("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\") "
             "VALUES (?, ?, ?, ?, ?, ?)",
            {skladiste, ira, year, broj, db::isoDate(datum), partner});
    }
    void line(int broj, const char *tip, int sifra, int lot, double kolicina, double cijena, int rbr, int year = godina,
        int ira = 1)
    {
        exec("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
             "KOLICINA, CIJENA_, RBR_STAVKE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {skladiste, ira, year, broj, QString::fromLatin1(tip), sifra, lot, kolicina, cijena, rbr});
    }
    QVariant scalar(const char *sql, const QVariantList &values = {})
    {
        return company.db().scalar(QString::fromUtf8(sql), values);
    }
    int count(const char *table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)).toUtf8(), {}).toInt(); }
    double lastStock()
    {
        return scalar("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                      "ORDER BY RBR DESC LIMIT 1",
            {skladiste, godina})
            .toDouble();
    }

    test::TempCompany company;
};

TEST_F(LaterLevelling, ThreeAt1250OverALotAt1000AddsSevenFiftyOnceAndNotAgain)
{
    invoice(3, 20);
    line(3, "ART", 7, 4, 3, 12.50, 1);
    line(3, "USL", 1, 0, 1, 99, 2); // a service never counts

    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    const int broj = levelled[0].brojIzmjene;
    EXPECT_EQ(levelled[0].brojRacuna, 3);

    QSqlQuery lines = company.db().exec(
        QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
        {skladiste, godina, broj});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toInt(), 4);
    EXPECT_EQ(lines.value(1).toInt(), 7);
    EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), 3);
    EXPECT_DOUBLE_EQ(lines.value(3).toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(lines.value(4).toDouble(), 12.50);
    EXPECT_FALSE(lines.next());

    QSqlQuery book = company.db().exec(
        QStringLiteral("SELECT T.NABAVA_VRIJEDNOST, T.STANJE_ROBE, T.OPIS, T.RBR, I.RBR_TK, I.BROJ_RACUNA, T.DATUM "
                       "FROM TRGOVACKA_KNJIGA_VELEPRODAJE T JOIN IZMJENE_CIJENA I ON I.SKLADISTE = T.SKLADISTE "
                       "AND I.GODINA = T.GODINA AND I.BROJ_IZMJENE_CIJENA = T.BROJ_DOKUMENTA "
                       "WHERE T.TIP_DOKUMENTA = 'IZMJENA CIJENA' AND T.BROJ_DOKUMENTA = ?"),
        {broj});
    ASSERT_TRUE(book.next());
    EXPECT_DOUBLE_EQ(book.value(0).toDouble(), 7.50);
    EXPECT_DOUBLE_EQ(book.value(1).toDouble(), 107.50);
    EXPECT_EQ(book.value(2).toString(), QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1 Kupac d.o.o.").arg(broj));
    EXPECT_EQ(book.value(3).toInt(), book.value(4).toInt());
    EXPECT_EQ(book.value(5).toInt(), 3);
    EXPECT_EQ(db::dateFromIso(book.value(6)), datum);
    // The lot keeps its price; nothing is left behind under the walk's code.
    EXPECT_DOUBLE_EQ(scalar("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE BROJ_PRIMKE = 4").toDouble(), 10.00);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);

    // A second run finds the invoice levelled and writes nothing.
    const int bookRows = count("TRGOVACKA_KNJIGA_VELEPRODAJE");
    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).isEmpty());
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), bookRows);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 1);
    EXPECT_DOUBLE_EQ(lastStock(), 107.50);
}

// Invoices are numbered per book: invoice 3 of book 2 is levelled after
// invoice 3 of book 1, on a later walk too, and each only once.
TEST_F(LaterLevelling, TheSameNumberInAnotherBookIsLevelledOnItsOwn)
{
    invoice(3, 20);
    line(3, "ART", 7, 4, 3, 12.50, 1);
    ASSERT_EQ(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).size(), 1);

    invoice(3, 20, godina, 2);
    line(3, "ART", 8, 5, 2, 4.00, 1, godina, 2);
    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    EXPECT_EQ(levelled[0].ira, 2);
    EXPECT_DOUBLE_EQ(lastStock(), 111.50);
    EXPECT_EQ(scalar("SELECT IZMJENA_CIJENA FROM RACUNI WHERE IRA = 2").toInt(), levelled[0].brojIzmjene);

    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).isEmpty());
    EXPECT_EQ(count("IZMJENE_CIJENA"), 2);
    EXPECT_DOUBLE_EQ(lastStock(), 111.50);
}

// A price change the posting made names its invoice in the header, and so
// does one the walk made; one deleted since leaves the invoice to level.
TEST_F(LaterLevelling, AnInvoiceIsLevelledWhenItsHeaderNamesItsChange)
{
    invoice(4, 20);
    line(4, "ART", 7, 4, 3, 12.50, 1);
    exec("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_RACUNA) VALUES (?, ?, 1, 4)",
        {skladiste, godina});
    exec("UPDATE RACUNI SET IZMJENA_CIJENA = 1 WHERE \"BROJ RACUNA\" = 4");
    invoice(5, 20);
    line(5, "ART", 7, 4, 2, 12.50, 1);
    exec("UPDATE RACUNI SET IZMJENA_CIJENA = 9 WHERE \"BROJ RACUNA\" = 5"); // a change that is gone

    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    EXPECT_EQ(levelled[0].brojRacuna, 5);
    EXPECT_DOUBLE_EQ(lastStock(), 105.00);
}

TEST_F(LaterLevelling, WhatCountsAsADifference)
{
    const struct
    {
        const char *why;
        QList<std::tuple<const char *, int, int, double, double>> lines; // kind, article, lot, quantity, price
        double change; // 0: nothing written
    } cases[] = {
        {"above and below net in one row", {{"ART", 7, 4, 3, 12.50}, {"ART", 8, 5, 2, 1.50}}, 7.50 - 1.00},
        {"below lowers the stock", {{"ART", 8, 5, 4, 1.75}}, -1.00},
        {"a difference past 10 decimals is none", {{"ART", 7, 4, 3, 10.00 + 1e-12}}, 0},
        {"packaging and a lot that is gone never count", {{"AMB", 7, 4, 3, 12.50}, {"ART", 7, 9, 3, 12.50}}, 0},
    };
    int broj = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        invoice(++broj, 20);
        int rbr = 0;
        for (const auto &[tip, artikal, lot, kolicina, cijena] : c.lines)
            line(broj, tip, artikal, lot, kolicina, cijena, ++rbr);
        const int changes = count("IZMJENE_CIJENA");
        const double before = lastStock();
        const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
        EXPECT_EQ(levelled.size(), c.change != 0 ? 1 : 0);
        EXPECT_EQ(count("IZMJENE_CIJENA"), changes + levelled.size());
        EXPECT_NEAR(lastStock(), before + c.change, 1e-9);
    }
}

TEST_F(LaterLevelling, OnlyTheYearGivenAndInvoicesWithAPartner)
{
    invoice(1, 99); // its partner is gone
    line(1, "ART", 7, 4, 3, 12.50, 1);
    invoice(2, 20, godina - 1); // another year's invoice keeps its own book
    line(2, "ART", 7, 4, 3, 12.50, 1, godina - 1);
    QList<int> bezPartnera;
    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina,
        [&](int, int broj) { bezPartnera << broj; })
                    .isEmpty());
    EXPECT_EQ(bezPartnera, QList<int>{1});
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
}

// A step that fails leaves its invoice whole: nothing of it stays, the
// invoices before it stay levelled.
TEST_F(LaterLevelling, AFailingInvoiceLeavesNothingHalfWritten)
{
    invoice(1, 20);
    line(1, "ART", 7, 4, 3, 12.50, 1);
    invoice(2, 20);
    line(2, "ART", 8, 5, 2, 3.00, 1);
    const test::RefusedWrites refused(company.db(), QStringLiteral("INSERT"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
        QStringLiteral("NEW.NABAVA_VRIJEDNOST < 5"), QStringLiteral("zaključano"));
    try {
        sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
        ADD_FAILURE() << "the walk went on";
    } catch (const core::PostingError &error) {
        EXPECT_EQ(error.step(), QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"));
        EXPECT_TRUE(error.message().contains(QStringLiteral("zaključano"))) << error.what();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IZMJENE_CIJENA WHERE BROJ_RACUNA = 1").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IZMJENE_CIJENA WHERE BROJ_RACUNA = 2").toInt(), 0);
    EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 1);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);
    EXPECT_DOUBLE_EQ(lastStock(), 107.50);
}

} // namespace
