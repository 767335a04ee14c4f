/*
 * Keeps the contents of the price lists: article prices, group discounts, copies of whole lists,
 * and the queries that show them. The two saving functions look for the row under its pair of
 * codes and then update or insert it, within one transaction. The conversions between prices with
 * and without tax take the rate from the article's tax group and leave the arithmetic to core.
 * Both query texts expect the code of the list as their single parameter.
 */
#include "masterdata/partnerpricelists.h"

#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::masterdata {

namespace {

// The rate of the article's tax group, none when either is gone.
std::optional<double> stopaPoreza(db::Database &db, int artikal)
{
    // The inner join gives no row when the article or its group is missing, which becomes the
    // empty result. A NULL rate is read as 0 and counts as a rate.
    QSqlQuery q = db.exec(QStringLiteral("SELECT G.STOPA FROM ARTIKLI A JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                         "WHERE A.SIFRA = ?"),
        { artikal });
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

} // namespace

void SpremiCijenuCjenika(db::Database &db, int cjenik, int artikal, double cijena, int valuta)
{
    // The look-up decides between update and insert, so both belong to one transaction; otherwise
    // a row could appear or vanish between them. An exception leaves the function before commit().
    db::Transaction transaction(db);
    const QVariantList key { cjenik, artikal };
    // The value 1 says only that the row exists; an invalid result means there is none.
    if (db.scalar(
              QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"), key)
            .isValid())
        db.exec(QStringLiteral("UPDATE CJENICI_STAVKE_CIJENA SET CIJENA = ?, VALUTA = ? "
                               "WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"),
            { cijena, valuta, cjenik, artikal });
    else
        db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                               "VALUES (?, ?, ?, ?)"),
            { cjenik, artikal, cijena, valuta });
    transaction.commit();
}

void SpremiRabatCjenika(db::Database &db, int cjenik, int grupa, double rabat, bool cijeneIzArtikala)
{
    db::Transaction transaction(db);
    // The flag is stored as 1 or 0, and rabatiCjenikaSql() reads it back as "DA" or "NE".
    const int flag = cijeneIzArtikala ? 1 : 0;
    if (db.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? "
                                 "AND SIFRA_GRUPE_ARTIKALA = ?"),
              { cjenik, grupa })
            .isValid())
        db.exec(QStringLiteral("UPDATE CJENICI_STAVKE_RABATA SET RABAT = ?, CijenaValuta = ? "
                               "WHERE SIFRA_CJENIKA = ? AND SIFRA_GRUPE_ARTIKALA = ?"),
            { rabat, flag, cjenik, grupa });
    else
        db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                               "CijenaValuta) VALUES (?, ?, ?, ?)"),
            { cjenik, grupa, rabat, flag });
    transaction.commit();
}

void ObrisiCijenuCjenika(db::Database &db, int cjenik, int artikal)
{
    // A pair of codes without a row deletes nothing.
    db.exec(QStringLiteral("DELETE FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"),
        { cjenik, artikal });
}

void ObrisiRabatCjenika(db::Database &db, int cjenik, int grupa)
{
    db.exec(QStringLiteral("DELETE FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? AND SIFRA_GRUPE_ARTIKALA = ?"),
        { cjenik, grupa });
}

int KopirajCjenik(db::Database &db, int cjenik, const QString &naziv)
{
    if (naziv.isEmpty())
        throw Error(QStringLiteral("Naziv cjenika nije ispravno upisan. Pokušajte ponovno."));
    db::Transaction transaction(db);
    // The list itself goes in first, because the copied rows need its code.
    const int novi = int(db.insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES (?)"), { naziv }));
    // The new code is a constant in the select list, and the cast gives that parameter its type.
    // Copying list 3 into list 9 turns the row (3, 12, 80, 1) into (9, 12, 80, 1). A source
    // without rows leaves the new list empty, and its code is still returned.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                           "SELECT CAST(? AS INTEGER), SIFRA_ARTIKLA, CIJENA, VALUTA FROM CJENICI_STAVKE_CIJENA WHERE "
                           "SIFRA_CJENIKA = ?"),
        { novi, cjenik });
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                           "CijenaValuta) SELECT CAST(? AS INTEGER), SIFRA_GRUPE_ARTIKALA, RABAT, CijenaValuta "
                           "FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ?"),
        { novi, cjenik });
    transaction.commit();
    return novi;
}

std::optional<double> cijenaSPorezom(db::Database &db, int artikal, double cijenaBezPoreza)
{
    const std::optional<double> stopa = stopaPoreza(db, artikal);
    if (!stopa)
        return std::nullopt;
    // The prefix is needed: it picks the calculation in core, which has the same name as this
    // function.
    return core::cijenaSPorezom(cijenaBezPoreza, *stopa);
}

std::optional<double> cijenaBezPoreza(db::Database &db, int artikal, double cijenaSPorezom)
{
    const std::optional<double> stopa = stopaPoreza(db, artikal);
    if (!stopa)
        return std::nullopt;
    return core::cijenaBezPoreza(cijenaSPorezom, *stopa);
}

QString cijeneCjenikaSql()
{
    // The price with tax is worked out when the query runs, so a changed rate shows at once: 80 at
    // a rate of 25 gives 80 * 1.25 = 100. The article's code is the last column.
    return QStringLiteral("SELECT A.NAZIV AS \"Artikal\", A.OPIS AS \"Šifra\", C.CIJENA AS \"Cijena bez poreza\", "
                          "C.CIJENA * (1 + G.STOPA / 100) AS \"Cijena s porezom\", V.NAZIV AS \"Valuta\", "
                          "C.SIFRA_ARTIKLA FROM CJENICI_STAVKE_CIJENA C "
                          "JOIN ARTIKLI A ON A.SIFRA = C.SIFRA_ARTIKLA JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                          "JOIN VALUTE V ON V.SIFRA = C.VALUTA WHERE C.SIFRA_CJENIKA = ? ORDER BY ")
        + db::croatianOrder(QStringLiteral("A.NAZIV"));
}

QString rabatiCjenikaSql()
{
    // Here the group's code is the first column. A NULL flag is not "<> 0" and falls to "NE".
    return QStringLiteral("SELECT G.SIFRA AS \"SifraGrupe\", G.NAZIV AS \"Grupa artikala\", R.RABAT AS \"Rabat\", "
                          "CASE WHEN R.CijenaValuta <> 0 THEN 'DA' ELSE 'NE' END AS \"Cijene iz artikala\" "
                          "FROM CJENICI_STAVKE_RABATA R JOIN GRUPE_A G ON G.SIFRA = R.SIFRA_GRUPE_ARTIKALA "
                          "WHERE R.SIFRA_CJENIKA = ? ORDER BY ")
        + db::croatianOrder(QStringLiteral("G.NAZIV"));
}

} // namespace velto::masterdata
