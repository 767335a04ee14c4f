/*
 * Builds one small company with plain SQL, runs DopuniPorezneGrupeStavki over it once and reads
 * the lines back. The lines differ in type, warehouse and existing tax data, so a single call
 * shows both what is filled and what is left alone. The call gets only the database, so the rows
 * inserted beforehand alone decide the outcome.
 */
#include "stock/engine/linetaxgroups.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Article lines without a tax group get their article's group and rate;
// lines that have one, service lines and lines of unknown warehouses stay.
TEST(PorezneGrupeStavki, FillsMissingGroupsOfArticleLines)
{
    test::TempCompany company;
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Glavno')"));
    // The article refers to the group by the key this insert returns, while document lines store
    // the group's name and rate, hence "Snižena" and 13 in the expectations.
    const qint64 group = db.insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('Snižena', 13)"));
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) VALUES (10, 'Kruh', ?)"), {group});
    // Warehouse 7 gets a note but no row in SKLADISTA, so its line differs from the first one only
    // by the unknown warehouse.
    db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (1, 2026, 1), (7, 2026, 1)"));
    const QString line = QStringLiteral(
        "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, RBR_STAVKE, GRUPA_POREZA, "
        "\"POREZ_%\") VALUES (?, 2026, 1, ?, 10, ?, ?, ?)");
    db.exec(line, {1, QStringLiteral("ART"), 1, QVariant(), QVariant()});
    db.exec(line, {1, QStringLiteral("USL"), 2, QVariant(), QVariant()});
    db.exec(line, {1, QStringLiteral("AMB"), 3, QStringLiteral("Stara"), 5});
    db.exec(line, {7, QStringLiteral("ART"), 1, QVariant(), QVariant()});
    db.exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, GRUPA_POREZA) "
                           "VALUES (1, 2026, 1, 10, '')"));

    stock::DopuniPorezneGrupeStavki(db);

    // Gives "group/rate" of the first matching line, so the condition has to single out one line.
    // An unfilled line gives "/", while no match gives an empty string, so a lost line cannot pass
    // for an untouched one.
    auto groupOf = [&](const char *where) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT GRUPA_POREZA, \"POREZ_%\" FROM STAVKE_PRIMKI WHERE %1")
                                  .arg(QLatin1String(where)));
        // An empty rate is no number, whatever type the engine gives its null.
        return q.next() ? QStringLiteral("%1/%2").arg(q.value(0).toString(),
                                                      q.value(1).isNull() ? QString() : q.value(1).toString())
                        : QString();
    };
    // The warehouse is part of the condition because warehouse 7 has an ART line too.
    EXPECT_EQ(groupOf("SKLADISTE = 1 AND TIP_STAVKE = 'ART'"), QStringLiteral("Snižena/13"));
    EXPECT_EQ(groupOf("TIP_STAVKE = 'USL'"), QStringLiteral("/"));
    EXPECT_EQ(groupOf("TIP_STAVKE = 'AMB'"), QStringLiteral("Stara/5"));
    EXPECT_EQ(groupOf("SKLADISTE = 7"), QStringLiteral("/"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GRUPA_POREZA FROM STAVKE_RASHODA")).toString(), QStringLiteral("Snižena"));
}

} // namespace
