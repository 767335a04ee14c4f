/*
 * Fills a temporary company with articles and lots, reads the stock layout for one warehouse and
 * year, and checks name, quantity and price against a written-out list. That first reading then
 * becomes the reference for repeated readings of the same layout with other read-ahead counts.
 */
#include "db/database.h"
#include "reports/engine/layout.h"
#include "reports/layoutrows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// "Stanje na skladištu - samo prodajne cijene": each article in the
// Croatian order of its name at each selling price and margin its lots
// hold, whatever number of its first articles is read ahead of the rest.
TEST(StockAtSellingPrices, EachArticleAtEachPriceInNameOrderHoweverManyAreReadAhead)
{
    test::TempCompany company;
    db::Database &db = company.db();
    const auto article = [&](const char *naziv) {
        return db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, GRUPA_P) VALUES (?, ?, 880458552)"),
                         {QString::fromUtf8(naziv).left(3), QString::fromUtf8(naziv)});
    };
    const auto lot = [&](int skladiste, int primka, qint64 sifra, double kolicina, double cijena) {
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                               " \"VELEPRODAJNA CIJENA\") VALUES (?, 2012, ?, ?, ?, ?)"),
                {skladiste, primka, sifra, kolicina, cijena});
    };
    const qint64 dzep = article("Džep"), cep = article("Čep"), dom = article("Dom"), cup = article("Ćup"),
                 cvijet = article("Cvijet"), dak = article("Đak"), prazno = article("Bačva");
    // The first and third lots share price 10, so they must merge into one row of 2 + 1 = 3, while
    // the lot at 12 keeps its own.
    lot(1, 1, dzep, 2, 10);
    lot(1, 2, dzep, 3, 12);
    lot(1, 3, dzep, 1, 10);
    lot(1, 1, cep, 4, 5);
    lot(1, 1, dom, 1, 7);
    lot(1, 1, cup, 2, 3);
    lot(1, 2, cup, 2, 4);
    lot(1, 1, cvijet, 5, 2);
    lot(1, 1, dak, 1, 9);
    // A lot of zero quantity must give no row.
    lot(1, 1, prazno, 0, 1);
    // Lies outside the selection; if it leaked in, Dom would show 9@7 instead of 1@7.
    lot(2, 1, dom, 8, 7);

    const QString selection = QStringLiteral("{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012");
    reports::ReportLayout layout = test::systemLayout("stanje_s_pc.rpt");
    const QStringList stock = test::layoutRows(db, layout, selection);
    QStringList names;
    for (const QString &row : stock)
        names << row.section(u'|', 2, 2) + u' ' + row.section(u'|', 4, 4) + u'@' + row.section(u'|', 5, 5);
    // Plain code point order would fail here, putting Čep and Ćup after Džep.
    EXPECT_EQ(names, QStringList({"Cvijet 5@2", "Čep 4@5", "Ćup 2@3", "Ćup 2@4", "Dom 1@7", "Džep 3@10",
                                  "Džep 3@12", "Đak 1@9"}));
    for (const int ahead : {1, 2, 3, 4, 7, 100}) {
        SCOPED_TRACE(ahead);
        // Overwrites the layout's own count, so the reference rows have to be read before this
        // loop.
        layout.firstKeys.count = ahead;
        EXPECT_EQ(test::layoutRows(db, layout, selection), stock);
    }
}

} // namespace
