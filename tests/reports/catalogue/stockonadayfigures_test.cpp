// The stock of a warehouse on a day and its tax by rate, read from their
// layouts over a small company: a receipt, sales (one that took nothing
// off stock, one of an article that is gone), a return, a transfer out and
// a price change, cancellations before and after the day, an article sold
// out, and receipts of another warehouse and year. Whatever statement the
// layouts run, they must give what the card's movements give summed one by
// one up to the day.

#include "../layoutrows.h"

#include "db/croatian.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The stock on a day summed movement by movement, grouped by the
// article's names: the sums the layouts must keep.
const char *const movementByMovement
    = "SELECT COALESCE(GRUPE_A.NAZIV, '') AS GRUPA, ARTIKLI.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M,"
      " SUM(\"Query stanje skladišta na dan 1\".KOLICINA), SUM(\"Query stanje skladišta na dan "
      "1\".NABAVNA_VRIJEDNOST), SUM(\"Query stanje skladišta na dan 1\".VELEPRODAJNA_VRIJEDNOST)"
      " FROM \"Query stanje skladišta na dan 1\" INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = \"Query stanje skladišta na dan "
      "1\".ARTIKAL"
      " LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A WHERE {selection}"
      " GROUP BY GRUPE_A.NAZIV, ARTIKLI.SIFRA, ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M"
      " HAVING ROUND(CAST(SUM(\"Query stanje skladišta na dan 1\".KOLICINA) AS NUMERIC), 10) <> 0"
      " OR ROUND(CAST(SUM(\"Query stanje skladišta na dan 1\".VELEPRODAJNA_VRIJEDNOST) AS NUMERIC), 2) <> 0"
      " ORDER BY CROATIAN_KEY(COALESCE(GRUPE_A.NAZIV, '')), CROATIAN_KEY(ARTIKLI.NAZIV), ARTIKLI.SIFRA";
const char *const taxMovementByMovement
    = "SELECT COALESCE(GRUPE_POREZA.STOPA, 0), SUM(\"Query stanje skladišta na dan 1\".VELEPRODAJNA_VRIJEDNOST),"
      " SUM(\"Query stanje skladišta na dan 1\".VELEPRODAJNA_VRIJEDNOST) * COALESCE(GRUPE_POREZA.STOPA, 0) / 100"
      " FROM \"Query stanje skladišta na dan 1\" INNER JOIN ARTIKLI ON ARTIKLI.SIFRA = \"Query stanje skladišta na dan "
      "1\".ARTIKAL"
      " LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A"
      " LEFT JOIN GRUPE_POREZA ON GRUPE_POREZA.SIFRA = ARTIKLI.GRUPA_P WHERE {selection}"
      " GROUP BY GRUPE_POREZA.STOPA ORDER BY COALESCE(GRUPE_POREZA.STOPA, 0)";

// The tax groups of the template by their rate.
constexpr qint64 pdv25 = 880458552, pdv13 = 880458553, pdv0 = 880458555;

class StockOnADayFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        zeljezo = db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Željezo')"));
        const qint64 kemija = db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Kemija')"));
        const auto article = [&](const char *opis, const char *naziv, qint64 grupa, qint64 porez) {
            return db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, GRUPA_A, GRUPA_P) VALUES (?, ?, ?, ?)"),
                { QString::fromUtf8(opis), QString::fromUtf8(naziv), grupa, porez });
        };
        const qint64 vijak = article("V-1", "Vijak", zeljezo, pdv25);
        const qint64 cavao = article("Č-2", "Čavao", zeljezo, pdv13);
        const qint64 ljepilo = article("L-3", "Ljepilo", kemija, pdv25);
        const qint64 kist = article("K-4", "Kist", 0, pdv0);
        const qint64 prodano = article("P-5", "Prodano", kemija, pdv25);

        const struct
        {
            int skladiste, godina;
            QList<std::tuple<qint64, double, double, double>> lines; // article, quantity, purchase, selling price
        } receipts[] = {
            { 1, 2012,
                { { vijak, 10, 2, 3 }, { cavao, 5, 1, 2 }, { ljepilo, 4, 5, 8 }, { kist, 2, 4, 6 },
                    { prodano, 3, 1, 2 } } },
            { 2, 2012, { { vijak, 50, 2, 3 } } },
            { 1, 2011, { { vijak, 7, 2, 3 } } },
        };
        for (const auto &r : receipts) {
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM)"
                                   " VALUES (?, ?, 1, '2012-03-01')"),
                { r.skladiste, r.godina });
            for (const auto &[sifra, kolicina, nabavna, cijena] : r.lines)
                db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA,"
                                       " KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (?, ?, 1, 'ART', ?, ?, ?, ?)"),
                    { r.skladiste, r.godina, sifra, kolicina, nabavna, cijena });
        }
        // Invoice 1 is cancelled after the end of March, 2 within it; 3
        // took nothing off stock; 4 sells out an article; 5 comes after
        // March; 6 sold an article that is gone.
        const struct
        {
            int broj;
            const char *datum;
            int skida;
            const char *storno;
            qint64 sifra;
            double kolicina, nabavna, cijena;
        } invoices[] = {
            { 1, "2012-03-10", -1, "2012-04-02", vijak, 4, 2, 3 },
            { 2, "2012-03-12", -1, "2012-03-20", cavao, 1, 1, 2 },
            { 3, "2012-03-15", 0, nullptr, vijak, 100, 2, 3 },
            { 4, "2012-03-15", -1, nullptr, prodano, 3, 1, 2 },
            { 5, "2012-04-10", -1, nullptr, ljepilo, 1, 5, 8 },
            { 6, "2012-03-16", -1, nullptr, 998, 2, 1, 1 },
        };
        for (const auto &i : invoices) {
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, SKIDA, STORNO,"
                                   " DATUM_STORNA) VALUES (1, 1, 2012, ?, ?, ?, ?, ?)"),
                { i.broj, QString::fromLatin1(i.datum), i.skida, i.storno ? -1 : 0,
                    i.storno ? QVariant(QString::fromLatin1(i.storno)) : QVariant() });
            db.exec(
                QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                               " SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_)"
                               " VALUES (1, 1, 2012, ?, 1, 'ART', ?, 1, ?, ?, ?)"),
                { i.broj, i.sifra, i.kolicina, i.nabavna, i.cijena });
        }
        db.exec(QStringLiteral(
            "INSERT INTO POVRATNICE (SKLADISTE, GODINA, BROJ, DATUM) VALUES (1, 2012, 1, '2012-03-18')"));
        db.exec(QStringLiteral("INSERT INTO STAVKE_POVRATNICA (SKLADISTE, GODINA, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE,"
                               " KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (1, 2012, 1, ?, 1, 1, 4, 6)"),
            { kist });
        db.exec(
            QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, ODREDISNO_SKLADISTE,"
                           " DATUM) VALUES (1, 2012, 1, 2, '2012-03-25')"));
        db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE,"
                               " SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA)"
                               " VALUES (1, 2012, 1, ?, 1, 2, 5, 8)"),
            { ljepilo });
        // A re-pricing of the nails, cancelled after the end of March.
        db.exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM, STORNO,"
                               " DATUM_STORNA) VALUES (1, 2012, 1, '2012-03-05', -1, '2012-04-05')"));
        db.exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE,"
                               " ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) VALUES (1, 2012, 1, 1, ?, 5, 2, 2.5)"),
            { cavao });
    }

    static QString selection(int skladiste, const char *dan, qint64 grupa = 0)
    {
        QString text = QStringLiteral("{Query stanje skladišta na dan 1.SKLADISTE}=%1"
                                      " AND {Query stanje skladišta na dan 1.GODINA}=2012")
                           .arg(skladiste);
        if (grupa != 0)
            text += QStringLiteral(" AND {GRUPE_A.SIFRA}=%1").arg(grupa);
        return text + QStringLiteral(" AND {Query stanje skladišta na dan 1.DATUM}<=%1").arg(QLatin1String(dan));
    }

    static QStringList rowsOf(db::Database &db, const char *layout, const char *query, const QString &selection)
    {
        reports::ReportLayout read = test::systemLayout(layout);
        read.query = db::withCroatianKeys(QString::fromUtf8(query));
        return test::layoutRows(db, read, selection);
    }

    test::TempCompany company;
    qint64 zeljezo = 0; // the group of the screws and the nails
};

// At the end of March: the screws' sale is still out (its cancellation
// comes in April), the nails' is back, the nails carry their new price,
// the glue is short by its transfer, the brush has its return, the sold-out
// article and the one that is gone show nowhere.
TEST_F(StockOnADayFigures, EachArticleHoldsItsMovementsUpToTheDay)
{
    db::Database &db = company.db();
    const QString endOfMarch = selection(1, "DATE(2012,3,31)");
    EXPECT_EQ(test::layoutRows(db, "stanje_s_d.rpt", endOfMarch).join(u'\n').toStdString(),
        QStringList(
            { QStringLiteral("|4|K-4|Kist|kom|3|12|18"), QStringLiteral("Kemija|3|L-3|Ljepilo|kom|2|10|16"),
                QStringLiteral("Željezo|2|Č-2|Čavao|kom|5|5|12.5"), QStringLiteral("Željezo|1|V-1|Vijak|kom|6|12|18") })
            .join(u'\n')
            .toStdString());
    EXPECT_EQ(test::layoutRows(db, "stanje_s_d_porez.rpt", endOfMarch),
        QStringList({ QStringLiteral("0|18|0"), QStringLiteral("13|12.5|1.625"), QStringLiteral("25|34|8.5") }));
}

TEST_F(StockOnADayFigures, LayoutsGiveTheSumsOfTheMovementsOneByOne)
{
    db::Database &db = company.db();
    const struct
    {
        const char *what;
        QString selection;
    } cases[] = {
        { "before the first sale", selection(1, "DATE(2012,3,9)") },
        { "the end of March", selection(1, "DATE(2012,3,31)") },
        { "one group", selection(1, "DATE(2012,3,31)", zeljezo) },
        { "after every cancellation", selection(1, "DATE(2012,4,30)") },
        { "another warehouse", selection(2, "DATE(2012,4,30)") },
    };
    // Its first articles read ahead of the rest, the cut among them.
    reports::ReportLayout cutEarly = test::systemLayout("stanje_s_d.rpt");
    cutEarly.firstKeys.count = 2;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList stock = test::layoutRows(db, "stanje_s_d.rpt", c.selection);
        EXPECT_FALSE(stock.isEmpty());
        EXPECT_EQ(stock, rowsOf(db, "stanje_s_d.rpt", movementByMovement, c.selection));
        EXPECT_EQ(test::layoutRows(db, cutEarly, c.selection), stock);
        EXPECT_EQ(test::layoutRows(db, "stanje_s_d_porez.rpt", c.selection),
            rowsOf(db, "stanje_s_d_porez.rpt", taxMovementByMovement, c.selection));
    }
}

} // namespace
