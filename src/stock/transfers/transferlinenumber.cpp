/*
 * Gives one transfer line a new ordinal number in a transaction of its own; a multiuser code in
 * the key selects the table of new transfers, its absence that of posted ones.
 */
#include "stock/transfers/transferlinenumber.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::stock {

void PromijeniRedniBrojStavkeMeduskladisnice(db::Database &db, const TransferLineKey &line, int rbrStavke)
{
    QString sql = line.multiuser ? QStringLiteral("UPDATE STAVKE_MEDUSKLADISNICA_PRIVREMENO SET RBR_STAVKE = ? "
                                                  "WHERE Multiuser_sifra = ? AND ")
                                 : QStringLiteral("UPDATE STAVKE_MEDUSKLADISNICA SET RBR_STAVKE = ? WHERE ");
    sql += QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ? AND SIFRA_ARTIKLA = ? "
                          "AND BROJ_PRIMKE = ?");
    // Values follow the placeholders: number, multiuser code if any, then the five key columns, so
    // six or seven in all.
    QVariantList values { rbrStavke };
    if (line.multiuser)
        values << *line.multiuser;
    values << line.skladiste << line.godina << line.brojMeduskladisnice << line.artikal << line.brojPrimke;
    db::Transaction transaction(db);
    if (db.exec(sql, values).numRowsAffected() < 1)
        throw Error(QStringLiteral("Stavka nije pronađena."));
    transaction.commit();
}

} // namespace velto::stock
