#include "ledgers/ownconsumptionpayments.h"

#include "books/incominginvoices.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::ledgers {

double placenoZaVlastituPotrosnju(db::Database &db, int redniBroj)
{
    return db.scalar(QStringLiteral("SELECT SUM(Iznos) FROM PLACANJA_VP WHERE \"Redni broj knjige UFA VP\" = ?"),
                 { redniBroj })
        .toDouble();
}

int UpisiPlacanjeZaVlastituPotrosnju(db::Database &db, const PlacanjeUlaznogRacuna &p)
{
    provjeriPlacanje(p.tip, p.iznos);
    db::checkDate(QStringLiteral("PLACANJA_VP"), QStringLiteral("Datum"), p.datum);
    db::checkText(QStringLiteral("PLACANJA_VP"), QStringLiteral("Opis dokumenta"), p.dokument);
    db::checkText(QStringLiteral("PLACANJA_VP"), QStringLiteral("Svrha doznake"), p.svrhaDoznake);
    db::Transaction transaction(db);
    QSqlQuery racun = db.exec(
        QStringLiteral("SELECT Iznos, URA, GODINA, \"Redni broj knjige UFA\" FROM ULAZNI_RACUNI_VP WHERE Rbr = ?"),
        { p.redniBroj });
    if (!racun.next())
        throw Error(QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(p.redniBroj));
    // An entry of the book of own consumption counts what the supplier's
    // payments paid of it too, so that the two roads never pay it twice.
    const double placeno = racun.value(1).isNull()
        ? placenoZaVlastituPotrosnju(db, p.redniBroj)
        : books::placenoPoUlaznomRacunu(db, racun.value(1).toInt(), racun.value(2).toInt(), racun.value(3).toInt());
    provjeriPreplatu(racun.value(0).toDouble(), placeno, p.iznos);
    const qint64 sifra = db.insert(QStringLiteral("INSERT INTO PLACANJA_VP (\"Redni broj knjige UFA VP\", Tip, Datum, "
                                                  "\"Opis dokumenta\", Iznos, \"Svrha doznake\") VALUES (?, ?, ?, ?, ?, ?)"),
        { p.redniBroj, p.tip, db::isoDate(p.datum), p.dokument, p.iznos, p.svrhaDoznake });
    transaction.commit();
    return static_cast<int>(sifra);
}

void ObrisiPlacanjeZaVlastituPotrosnju(db::Database &db, int sifra)
{
    db.exec(QStringLiteral("DELETE FROM PLACANJA_VP WHERE Sifra = ?"), { sifra });
}

} // namespace velto::ledgers
