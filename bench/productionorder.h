#pragma once

// What the benchmarks of the work and the rework order share: the order in
// the making on the large company (warehouse 1 of 2026, its products
// received into the shop), and the raw statements that post and reverse
// one: the order's and its products' note's trade-book rows, each part off
// its lot and back, the order's rows deleted.

#include "company.h"
#include "measure.h"
#include "productsnoteremoval.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "production/workorders.h"

#include <QDate>
#include <QString>

#include <initializer_list>

namespace velto::bench {

// The order of the kind (`order` as its kind starts it) on 10 March, under
// codes of its own.
inline production::NewWorkOrder orderInTheMaking(db::Database &db, production::NewWorkOrder order, const QString &opis)
{
    order.skladiste = 1;
    order.nazivSkladista = QStringLiteral("Glavno skladište");
    order.godina = 2026;
    order.odrediste = Size::shop;
    order.datum = QDate(2026, 3, 10);
    order.opis = opis;
    order.multiuser = core::NovaMultiuserSifra(db);
    order.multiuserProizvodnje = core::NovaMultiuserSifra(db);
    order.skladisnaMetoda = QStringLiteral("FIFO");
    return order;
}

inline const QString rawLotKey
    = QStringLiteral(" WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?");

// The posting's first rows: the order's number checked free in `headers`,
// the last trade-book rows of both warehouses read, the order's row of the
// kind `tip` (its value off warehouse 1), the products' note of type 3 and
// its row in warehouse 2.
inline void rawOrderBookRows(Raw &raw, const char *headers, const char *tip, int vrijednost, const QString &broj,
    const QString &rbr, const QString &note, const QString &noteRbr)
{
    raw.run(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_RADNOG_NALOGA = ?")
                .arg(QLatin1String(headers)),
        { broj });
    for (const char *warehouse : { "1", "2" })
        raw.run(QStringLiteral("SELECT RBR, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND "
                               "GODINA = 2026 ORDER BY RBR DESC LIMIT 1"),
            { QLatin1String(warehouse) });
    raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) VALUES (1, 2026, ?, "
                           "'%1', ?, '2026-03-10', 'RADNI NALOG', -%2, -%2)")
                .arg(QLatin1String(tip))
                .arg(vrijednost),
        { rbr, broj });
    raw.run(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK, SkladisnaMetoda, "
                           "VALUTA, TIP_PRIMKE) VALUES (2, 2026, ?, '2026-03-10', ?, 'FIFO', 1, 3)"),
        { note, noteRbr });
    raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) VALUES (2, 2026, ?, 'PRIMKA', "
                           "?, '2026-03-10', 'PRIMKA-RAD.NALOG', %1, %1)")
                .arg(vrijednost),
        { rbr, note });
}

// The order's header in `headers`, naming its row and products' note.
inline void rawOrderHeader(Raw &raw, const char *headers, const QString &broj, const QString &rbr, const QString &note)
{
    raw.run(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, DATUM, RBR_TK, "
                           "ODREDISNO_SKLADISTE, BROJ_PRIMKE) VALUES (1, 2026, ?, '2026-03-10', ?, 2, ?)")
                .arg(QLatin1String(headers)),
        { broj, rbr, note });
}

// A unit of the article off its lot, the lot read first.
inline void rawTakeOffLot(Raw &raw, const QString &lot, const QString &artikal)
{
    raw.run(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE") + rawLotKey, { lot, artikal });
    raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 1, KOLICINA_PRIVREMENO = "
                           "KOLICINA_PRIVREMENO - 1")
            + rawLotKey,
        { lot, artikal });
}

// The reversal's start: the order's header read, its products' note
// deleted, its consumed lines in `lines` read.
inline void rawOpenReversal(Raw &raw, const char *headers, const char *lines, const QString &broj, const QString &note)
{
    raw.run(QStringLiteral("BEGIN IMMEDIATE"));
    raw.run(QStringLiteral("SELECT ODREDISNO_SKLADISTE, BROJ_PRIMKE, RBR_TK FROM %1 WHERE SKLADISTE = 1 AND "
                           "GODINA = 2026 AND BROJ_RADNOG_NALOGA = ?")
                .arg(QLatin1String(headers)),
        { broj });
    rawDeleteProductsNote(raw, note);
    raw.run(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, PRODAJNA_CIJENA FROM "
                           "%1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_RADNOG_NALOGA = ?")
                .arg(QLatin1String(lines)),
        { broj });
}

// A unit of the article given back to its lot, the lot and its prices read
// first.
inline void rawGiveBackToLot(Raw &raw, const QString &lot, const QString &artikal)
{
    raw.run(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" "
                           "FROM NABAVE")
            + rawLotKey,
        { lot, artikal });
    raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, KOLICINA_PRIVREMENO = "
                           "KOLICINA_PRIVREMENO + 1")
            + rawLotKey,
        { lot, artikal });
}

// The reversal's end: the order's trade-book row of the kind `tip` and its
// rows in `tables` (lines, costs, header) deleted.
inline void rawDeleteOrder(Raw &raw, const char *tip, std::initializer_list<const char *> tables, const QString &broj)
{
    raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND TIP_DOKUMENTA = "
                           "'%1' AND GODINA = 2026 AND BROJ_DOKUMENTA = ?")
                .arg(QLatin1String(tip)),
        { broj });
    for (const char *table : tables)
        raw.run(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_RADNOG_NALOGA = ?")
                    .arg(QLatin1String(table)),
            { broj });
    raw.run(QStringLiteral("COMMIT"));
}

} // namespace velto::bench
