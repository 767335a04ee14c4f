/*
 * Keeps the payments of own consumption invoices in PLACANJA_VP. stanjeRacuna is the step they
 * share: it reads an invoice's total and what is paid of it, from which the debt is proposed and
 * against which a new payment is checked. A write checks the payment's own fields first, then
 * reads that state and inserts the row inside one transaction.
 */
#include "ledgers/ownconsumptionpayments.h"

#include "books/incominginvoices.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

#include <optional>

namespace velto::ledgers {

double placenoZaVlastituPotrosnju(db::Database &db, int redniBroj)
{
    return db.scalar(QStringLiteral("SELECT SUM(Iznos) FROM PLACANJA_VP WHERE \"Redni broj knjige UFA VP\" = ?"),
                 { redniBroj })
        .toDouble();
}

namespace {

// The invoice's total and what is paid of it; none when it is not there.
struct StanjeRacuna
{
    double ukupno = 0;
    double placeno = 0;
};

std::optional<StanjeRacuna> stanjeRacuna(db::Database &db, int redniBroj)
{
    // URA decides the road: when it is NULL, only PLACANJA_VP is summed.
    QSqlQuery racun = db.exec(
        QStringLiteral("SELECT Iznos, URA, GODINA, \"Redni broj knjige UFA\" FROM ULAZNI_RACUNI_VP WHERE Rbr = ?"),
        { redniBroj });
    if (!racun.next())
        return std::nullopt;
    // An entry of the book of own consumption counts what the supplier's
    // payments paid of it too, so that the two roads never pay it twice.
    const double placeno = racun.value(1).isNull()
        ? placenoZaVlastituPotrosnju(db, redniBroj)
        : books::placenoPoUlaznomRacunu(db, racun.value(1).toInt(), racun.value(2).toInt(), racun.value(3).toInt());
    return StanjeRacuna { racun.value(0).toDouble(), placeno };
}

} // namespace

double dugZaVlastituPotrosnju(db::Database &db, int redniBroj)
{
    const std::optional<StanjeRacuna> stanje = stanjeRacuna(db, redniBroj);
    // An invoice not found owes 0 here without an error; only the write refuses it.
    return stanje ? otvorenoRacuna(stanje->ukupno, stanje->placeno) : 0;
}

int UpisiPlacanjeZaVlastituPotrosnju(db::Database &db, const PlacanjeUlaznogRacuna &p)
{
    provjeriPlacanje(p.tip, p.iznos);
    db::checkDate(QStringLiteral("PLACANJA_VP"), QStringLiteral("Datum"), p.datum);
    db::checkText(QStringLiteral("PLACANJA_VP"), QStringLiteral("Opis dokumenta"), p.dokument);
    db::checkText(QStringLiteral("PLACANJA_VP"), QStringLiteral("Svrha doznake"), p.svrhaDoznake);
    db::Transaction transaction(db);
    // Read again inside the transaction, since other payments may have been written after the
    // dialog proposed its amount.
    const std::optional<StanjeRacuna> stanje = stanjeRacuna(db, p.redniBroj);
    if (!stanje)
        throw Error(QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(p.redniBroj));
    // With a total of 100 and 60 paid, a payment of 50 would pass the total and is refused before
    // the insert.
    provjeriPreplatu(stanje->ukupno, stanje->placeno, p.iznos);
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
