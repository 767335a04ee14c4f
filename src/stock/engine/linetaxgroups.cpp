/*
 * Writes the tax group's name and rate onto article lines that have none, by one UPDATE per line
 * table, built from a constant list of tables. One route fills a single named table inside the
 * caller's transaction; the other runs the whole list, and a last statement for incoming invoices,
 * in a transaction of its own.
 */
#include "stock/engine/linetaxgroups.h"

#include "db/database.h"
#include "db/transaction.h"

#include <QString>

namespace velto::stock {

namespace {

struct LineTable
{
    const char *table;
    const char *articleColumn;
    bool hasLineKind; // lines of services and packaging have no article
};

constexpr LineTable lineTables[] = {
    {"STAVKE_PRIMKI", "SIFRA", true},
    {"STAVKE_IZMJENA_CIJENA", "ARTIKAL", false},
    {"STAVKE_MEDUSKLADISNICA", "SIFRA_ARTIKLA", false},
    {"STAVKE_POVRATNICA_DOBAVLJACIMA", "SIFRA_ARTIKLA", false},
    {"STAVKE_OTPREMNICA", "SIFRA", true},
    {"STAVKE_SPECIFIKACIJA", "SIFRA_ARTIKLA", false},
    {"STAVKE_RADNIH_NALOGA", "SIFRA_ARTIKLA", false},
    {"STAVKE_RADNIH_NALOGA_DORADA", "SIFRA_ARTIKLA", false},
    {"STAVKE_INVENTURA", "SIFRA_ARTIKLA", false},
    {"STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "SIFRA_ARTIKLA", false},
    {"STAVKE_RASHODA", "SIFRA_ARTIKLA", false},
    {"STAVKE_ODJAVA", "SIFRA_ARTIKLA", false},
    {"STAVKE_IZDATNICA", "SIFRA_ARTIKLA", false},
    {"STAVKE_POVRATNICA", "SIFRA_ARTIKLA", false},
};

QString lineTableFill(const LineTable &t)
{
    // The article's group, found through the line's article code. The
    // condition on the group comes first and word for word as the index of
    // lines without one says it, so that only those lines are visited.
    const QString group = QStringLiteral("(SELECT g.%3 FROM ARTIKLI a JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P "
                                         "WHERE a.SIFRA = %1.%2)")
                              .arg(QLatin1String(t.table), QLatin1String(t.articleColumn));
    // The percent sign in "POREZ_%" is no place marker, as no digit follows it. The final IS NOT
    // NULL leaves a line alone when its article is unknown or has no group, where the UPDATE would
    // otherwise write NULL.
    QString sql = QStringLiteral("UPDATE %1 SET GRUPA_POREZA = %2, \"POREZ_%\" = %3 "
                                 "WHERE (GRUPA_POREZA IS NULL OR GRUPA_POREZA = '') "
                                 "AND SKLADISTE IN (SELECT SIFRA FROM SKLADISTA) AND %4 IS NOT NULL")
                      .arg(QLatin1String(t.table), group.arg(QStringLiteral("NAZIV")),
                          group.arg(QStringLiteral("STOPA")), group.arg(QStringLiteral("NAZIV")));
    if (t.hasLineKind)
        sql += QStringLiteral(" AND TIP_STAVKE = 'ART'");
    return sql;
}

} // namespace

QStringList upitiDopunePoreznihGrupa()
{
    QStringList upiti;
    for (const LineTable &t : lineTables)
        upiti << lineTableFill(t);
    // Osnovica25 alone decides: a row with NULL there gets all four columns set to 0, a row with a
    // value keeps all four.
    upiti << QStringLiteral("UPDATE KNJIGE_ULAZNIH_RACUNA SET Osnovica25 = 0, PretporezUkupno25 = 0, "
                            "PretporezOdbiti25 = 0, PretporezNeOdbiti25 = 0 WHERE Osnovica25 IS NULL");
    return upiti;
}

// The name is matched against the list and the SQL is built from the list's entry. An unknown name
// fails the assertion, or does nothing in a build without assertions.
void DopuniPorezneGrupe(db::Database &db, const QString &tablica)
{
    for (const LineTable &t : lineTables) {
        if (tablica == QLatin1String(t.table)) {
            db.exec(lineTableFill(t));
            return;
        }
    }
    Q_ASSERT_X(false, "DopuniPorezneGrupe", "a table of lines without tax groups");
}

void DopuniPorezneGrupeStavki(db::Database &db)
{
    db::Transaction tx(db);
    for (const QString &sql : upitiDopunePoreznihGrupa())
        db.exec(sql);
    tx.commit();
}

} // namespace velto::stock
