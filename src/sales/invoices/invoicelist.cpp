/*
 * Reads what the list of posted invoices shows, for one warehouse, book and year. The number list
 * is only described here as a table, filter and order; the chosen invoice and the user's right are
 * queried at once on the caller's connection.
 */
#include "sales/invoices/invoicelist.h"

#include "db/database.h"
#include "db/values.h"
#include "state/userrights.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::sales {

kit::PagedList popisRacuna(core::SalesDocument racun, int skladiste, int ira, int godina)
{
    const QString broj = QStringLiteral("\"BROJ RACUNA\"");
    return { broj, core::headerTable(racun), QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ?"),
        { skladiste, ira, godina }, { broj } };
}

std::optional<PrikazRacuna> prikazRacuna(db::Database &db, core::SalesDocument racun, const core::SalesDocumentKey &key)
{
    // Left joins keep an invoice whose partner or sales condition is gone: its row still comes
    // back, with that name read from NULL as an empty string.
    QSqlQuery q = db.exec(QStringLiteral("SELECT R.DATUM, P.NAZIV, U.NAZIV, R.STORNO, R.SUMARNI FROM %1 R "
                                         "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                         "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = R.\"UVJET PRODAJE\" "
                                         "WHERE R.SKLADISTE = ? AND R.IRA = ? AND R.GODINA = ? "
                                         "AND R.\"BROJ RACUNA\" = ?")
                              .arg(core::headerTable(racun)),
        { key.skladiste, key.ira, key.godina, key.broj });
    if (!q.next())
        return std::nullopt;
    return PrikazRacuna { db::dateFromIso(q.value(0)), q.value(1).toString(), q.value(2).toString(),
        db::isYes(q.value(3)), db::isYes(q.value(4)) };
}

bool pravoBrisanjaRacuna(db::Database &db, const QString &korisnik)
{
    // A missing row throws instead of counting as no right, so the caller can tell an unknown user
    // from one who merely may not delete.
    const std::optional<QSqlRecord> red = redKorisnika(db, korisnik);
    if (!red)
        throw NepoznatiKorisnik(QStringLiteral("Korisnik %1 nije upisan u listu korisnika.").arg(korisnik));
    return imaPravo(*red, QStringLiteral("Brisanje racuna"));
}

} // namespace velto::sales
