/*
 * Works on the temporary lines of a receipt, which are told apart by their multiuser code. One
 * statement gathers three kinds of lines for the grid, and its values must be supplied in step
 * with it. Deleting a single line is one transaction, whereas closing a till commits the release
 * of its lots first and then clears table after table. The rows of a code always go before the
 * code itself.
 */
#include "pos/tilllines.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "pos/lotholds.h"
#include "pos/tillstatements.h"
#include "sales/salesdocumentlines.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

// One part of the line list: the lines of some kinds, named from a table
// of their own. The part and the line number keep the rows in order on
// both engines.
QString linePart(int part, const QString &sifra, const QString &table, const QString &kinds)
{
    // The left join keeps a line on show even when its code is not in the table of names. CIJ is
    // the price with tax: 80 at 25 percent is 80 + 25 / 100 * 80 = 100, and a quantity of 3 then
    // gives an Ukupno of 300.
    return QStringLiteral("SELECT %1 AS DIO, S.RBR_STAVKE AS RBR, S.TIP_STAVKE AS TIP, S.SIFRA AS SIF, "
                          "S.BROJ_PRIMKE AS BP, %2 AS OZNAKA, N.NAZIV AS NAZ, S.KOLICINA AS KOL, N.JED_M AS JM, "
                          "S.CIJENA_ + S.\"POREZ_%\" / 100 * S.CIJENA_ AS CIJ "
                          "FROM STAVKE_RACUNA_PRIVREMENO S LEFT JOIN %3 N ON S.SIFRA = N.SIFRA "
                          "WHERE %4 AND S.Multiuser_sifra = ?")
        .arg(part)
        .arg(sifra, table, kinds);
}

} // namespace

QString lineListSql()
{
    // DIO and RBR serve only the final ORDER BY and are left out of the outer columns, so the grid
    // never receives them.
    return QStringLiteral("SELECT TIP AS Tip_stavke, SIF AS Sifra, BP AS Broj_primke, OZNAKA AS \"Šifra\", "
                          "NAZ AS \"Artikal/Usluga\", KOL AS Kol, JM AS Jmj, CIJ AS Cijena, CIJ * KOL AS Ukupno "
                          "FROM (")
        + linePart(1, QStringLiteral("N.OPIS"), QStringLiteral("ARTIKLI"), QStringLiteral("S.TIP_STAVKE = 'ART'"))
        + QStringLiteral(" UNION ALL ")
        + linePart(2, QStringLiteral("' '"), QStringLiteral("USLUGE"), QStringLiteral("S.TIP_STAVKE = 'USL'"))
        + QStringLiteral(" UNION ALL ")
        + linePart(3, QStringLiteral("'AMB'"), QStringLiteral("AMBALAZA"),
            QStringLiteral("(S.TIP_STAVKE = 'AMB' OR S.TIP_STAVKE = 'AMP')"))
        + QStringLiteral(") L ORDER BY DIO, RBR");
}

QVariantList lineListValues(int multiuser)
{
    // One value for each linePart in lineListSql, since each has its own question mark. A fourth
    // part would need a fourth value.
    return { multiuser, multiuser, multiuser };
}

double iznosRacuna(db::Database &db, int multiuser)
{
    // SUM over no rows is null in SQL; COALESCE turns that into 0.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(UKUPNO_), 0) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { multiuser })
        .toDouble();
}

void ObrisiStavku(db::Database &db, const TillReceipt &receipt, const QString &tipStavke, int sifra, int brojPrimke)
{
    db::Transaction transaction(db);
    // The line is looked up first because the deletion needs the first column of this row as well
    // as the identifying values. If there is no such line, the throw leaves before the commit.
    QSqlQuery line = db.exec(upitStavkeRacuna(), { receipt.multiuser, receipt.skladiste, receipt.godina, tipStavke, sifra, brojPrimke });
    if (!line.next())
        throw Error(QStringLiteral("Stavka nije pronađena."));
    sales::ObrisiPrivremenuStavku(
        db, { receipt.multiuser, tipStavke, sifra, brojPrimke, line.value(0).toInt() }, receipt.skladisteZaliha);
    transaction.commit();
}

void zatvoriBlagajnu(db::Database &db, const TillCodes &codes, const TillReceipt &receipt, int programMultiuser)
{
    {
        // The lines give back what they hold together with going, or not at all.
        db::Transaction release(db);
        releaseHolds(db, codes.racun);
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { codes.racun });
        // Committed apart from the deletions below, so a later failure does not undo the release.
        release.commit();
    }
    // Order matters: within each code the Multiuser row comes last, so a failure midway cannot
    // leave rows under a code that is already gone. STAVKE_PRIMKE_PRIVREMENO appears twice because
    // two of the codes own rows in it.
    const struct
    {
        const char *table;
        const char *column;
        int code;
    } deletions[] = {
        { "STAVKE_RACUNA_DJELATNICI_PRIVREMENO", "Multiuser_sifra", codes.racun },
        { "Multiuser", "SIFRA", codes.racun },
        { "STAVKE_MEDUSKLADISNICA_PRIVREMENO", "Multiuser_sifra", codes.meduskladisnica },
        { "STAVKE_PRIMKE_PRIVREMENO", "Multiuser_sifra", codes.meduskladisnica },
        { "Multiuser", "SIFRA", codes.meduskladisnica },
        { "STAVKE_RADNIH_NALOGA_PRIVREMENO", "Multiuser_sifra", codes.radniNalog },
        { "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO", "Multiuser_sifra", codes.radniNalog },
        { "STAVKE_PRIMKE_PRIVREMENO", "Multiuser_sifra", codes.radniNalog },
        { "Multiuser", "SIFRA", codes.radniNalog },
    };
    // Table and column names cannot be bound as values, so they are put into the text from the
    // constants above; the code itself is bound.
    for (const auto &d : deletions)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(d.table), QLatin1String(d.column)),
            { d.code });
    ObrisiPrivremeneRacune(db, programMultiuser);
}

void ObrisiPrivremeneRacune(db::Database &db, int programMultiuser)
{
    // Also run after each posted receipt, by pripremiSljedeciRacun.
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { programMultiuser });
}

} // namespace velto::pos
