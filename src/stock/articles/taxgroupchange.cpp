/*
 * Moves all articles of one tax group to another and records the move per warehouse. The lots are
 * picked through the articles' current group, so the records have to be written before the
 * articles are updated. All writes share one transaction, committed at the very end.
 */
#include "stock/articles/taxgroupchange.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

struct Grupa
{
    QString naziv;
    double stopa = 0;
};

// Throws when the group does not exist. Both groups are read before the first write, so a wrong
// code changes nothing.
Grupa grupaPoreza(db::Database &db, int sifra)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV, STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { sifra });
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji grupa poreza šifre %1.").arg(sifra));
    return { q.value(0).toString(), q.value(1).toDouble() };
}

} // namespace

void ZapisnikPromjeneGrupePoreza(db::Database &db, int godina, const QDate &datum, int staraGrupa, int novaGrupa)
{
    if (staraGrupa == novaGrupa)
        throw Error(QStringLiteral("Nova grupa poreza mora biti različita od stare."));
    if (!datum.isValid() || datum.year() != godina)
        throw Error(QStringLiteral("Datum zapisnika mora biti u godini knjiženja %1.").arg(godina));
    db::Transaction transaction(db);
    const Grupa stara = grupaPoreza(db, staraGrupa);
    const Grupa nova = grupaPoreza(db, novaGrupa);

    // Has to run before the articles change group, since it fills in the group an article has at
    // that moment.
    DopuniPorezneGrupeStavki(db);

    QList<int> skladista;
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA FROM SKLADISTA ORDER BY SIFRA"));
    while (q.next())
        skladista << q.value(0).toInt();
    // %1 takes the quantity with its sign; the question marks take number, RBR, group name, rate,
    // warehouse, year and old group, in that order.
    const QString stavke = QStringLiteral(
        "INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA, CIJENA,"
        " GRUPA_POREZA, \"POREZ_%\") SELECT N.SKLADISTE, N.GODINA, ?, N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, ?, %1,"
        " N.\"VELEPRODAJNA CIJENA\", ?, ? FROM NABAVE N INNER JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA"
        " WHERE N.SKLADISTE = ? AND N.GODINA = ? AND A.GRUPA_P = ?");
    for (int skladiste : std::as_const(skladista)) {
        // Numbers run per warehouse and year: with no record yet the result is 1, after number 4
        // it is 5.
        const int broj = db.scalar(QStringLiteral("SELECT COALESCE(MAX(BROJ), 0) + 1 FROM ZAPISNIK_POREZ"
                                                  " WHERE SKLADISTE = ? AND GODINA = ?"),
                               { skladiste, godina })
                             .toInt();
        db.exec(QStringLiteral(
                    "INSERT INTO ZAPISNIK_POREZ (SKLADISTE, GODINA, BROJ, DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, db::isoDate(datum), NoviRbrKnjigeVeleprodaje(db, skladiste, godina) });
        // RBR 1 takes the lot out and RBR 2 brings it in: a lot of 10 gives -10 and then 10, so
        // the quantities cancel out. A warehouse without matching lots still gets its header row.
        db.exec(stavke.arg(QStringLiteral("-N.KOLICINA")),
            { broj, 1, stara.naziv, stara.stopa, skladiste, godina, staraGrupa });
        db.exec(stavke.arg(QStringLiteral("N.KOLICINA")),
            { broj, 2, nova.naziv, nova.stopa, skladiste, godina, staraGrupa });
    }
    // Both INSERTs above select by the old group, so with this update first they would find no
    // lots.
    db.exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ? WHERE GRUPA_P = ?"), { novaGrupa, staraGrupa });
    transaction.commit();
}

} // namespace velto::stock
