#include "stock/pricechanges/priceequalising.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

// The lots of the group that take a line: holding goods, the article held
// in the other warehouse too, and priced otherwise than its highest price
// there (compared as stored). Values in order: the other warehouse, the
// year, the warehouse, the year, the group's name.
const QString lotsToEqualise = QStringLiteral(
    " FROM NABAVE N JOIN (SELECT SIFRA_ARTIKLA, MAX(\"VELEPRODAJNA CIJENA\") AS NAJVECA FROM NABAVE "
    "WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0 GROUP BY SIFRA_ARTIKLA) M "
    "ON M.SIFRA_ARTIKLA = N.SIFRA_ARTIKLA JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
    "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.KOLICINA <> 0 AND N.\"VELEPRODAJNA CIJENA\" <> M.NAJVECA "
    "AND A.GRUPA_A IN (SELECT SIFRA FROM GRUPE_A WHERE NAZIV = ?)");

} // namespace

int IzjednaciCijeneSaSkladistem(
    db::Database &db, const PriceChangeDraft &izmjena, int izvorCijena, const QStringList &grupe)
{
    int written = 0;
    for (const QString &grupa : grupe) {
        const QVariantList lots { izvorCijena, izmjena.godina, izmjena.skladiste, izmjena.godina, grupa };
        db::Transaction transaction(db);
        // A lot the change already holds is told before the unique key
        // refuses it, so that a server's transaction stays usable.
        if (db.scalar(QStringLiteral("SELECT 1") + lotsToEqualise
                      + QStringLiteral(" AND EXISTS (SELECT 1 FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO P "
                                       "WHERE P.Multiuser_sifra = ? AND P.SKLADISTE = N.SKLADISTE "
                                       "AND P.GODINA = N.GODINA AND P.BROJ_IZMJENE_CIJENA = ? "
                                       "AND P.BROJ_PRIMKE = N.BROJ_PRIMKE AND P.ARTIKAL = N.SIFRA_ARTIKLA)"),
                  lots + QVariantList { izmjena.multiuser, izmjena.broj })
                .isValid())
            throw Error(QStringLiteral("Ova stavka je već upisana."));
        QSqlQuery inserted = db.exec(
            QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA_PRIVREMENO (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                           "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA, Multiuser_sifra) "
                           "SELECT DISTINCT N.SKLADISTE, N.GODINA, CAST(? AS INTEGER), N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, "
                           "N.KOLICINA, "
                           "N.\"VELEPRODAJNA CIJENA\", M.NAJVECA, CAST(? AS INTEGER)")
                + lotsToEqualise,
            QVariantList { izmjena.broj, izmjena.multiuser } + lots);
        written += inserted.numRowsAffected();
        transaction.commit();
    }
    return written;
}

} // namespace velto::stock
