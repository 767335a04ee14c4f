/*
 * Reads and deletes one posted offer or pro-forma, found by warehouse, book, year and number. The
 * document kind picks the header and line tables, and both functions bind the key through
 * vrijednostiKljuca, whose order has to match the placeholders.
 */
#include "sales/offers/offerlists.h"

#include "db/database.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// Fits header tables only: the line tables spell the last column BROJ_RACUNA, so their delete
// below writes out its own condition.
const QString headerKey = QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?");

} // namespace

QVariantList vrijednostiKljuca(const core::SalesDocumentKey &k)
{
    return { k.skladiste, k.ira, k.godina, k.broj };
}

std::optional<PrikazDokumenta> prikazDokumenta(
    db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key)
{
    const QString table = core::headerTable(vrsta);
    // Only an offer is asked for STORNO; a pro-forma selects a constant 0 there, so the fourth
    // column exists for both kinds.
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT H.DATUM, P.NAZIV, U.NAZIV, %1 FROM %2 H "
                                 "LEFT JOIN PARTNERI P ON P.SIFRA = H.\"SIFRA PARTNERA\" "
                                 "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = H.\"UVJET PRODAJE\" "
                                 "WHERE H.SKLADISTE = ? AND H.IRA = ? AND H.GODINA = ? AND H.\"BROJ RACUNA\" = ?")
                      .arg(jePonuda(vrsta) ? QStringLiteral("H.STORNO") : QStringLiteral("0"), table),
            vrijednostiKljuca(key));
    if (!q.next())
        return std::nullopt;
    // Ten characters keep just the date: "2024-03-05T00:00:00" becomes "2024-03-05". A null date
    // gives an invalid QDate.
    return PrikazDokumenta { QDate::fromString(q.value(0).toString().left(10), Qt::ISODate), q.value(1).toString(),
        q.value(2).toString(), q.value(3).toInt() != 0 };
}

bool ObrisiDokument(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key)
{
    db::Transaction transaction(db);
    const QSqlQuery deleted = db.exec(
        QStringLiteral("DELETE FROM %1 WHERE ").arg(core::headerTable(vrsta)) + headerKey, vrijednostiKljuca(key));
    // Qt reports -1 when the count is unknown, which also ends here, before the commit.
    if (deleted.numRowsAffected() <= 0)
        return false;
    // The lines leave with their header, also where no reference ties them.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?")
                .arg(core::lineTable(vrsta)),
        vrijednostiKljuca(key));
    transaction.commit();
    return true;
}

} // namespace velto::sales
