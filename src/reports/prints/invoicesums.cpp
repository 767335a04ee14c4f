/*
 * Reads what the prints of a posted invoice need with two queries under the same four-part key:
 * the header in RACUNI, then the sums of its lines in STAVKE_RACUNA. The selection text is built
 * from that key too, so a report and the amounts beside it cover the same lines.
 */
#include "reports/prints/invoicesums.h"

#include "db/database.h"
#include "db/error.h"
#include "reports/engine/selection.h"

namespace velto::reports {

QString invoiceLineSelection(int skladiste, int ira, int godina, int broj)
{
    return keySelection(QStringLiteral("STAVKE_RACUNA"),
                        {{"SKLADISTE", skladiste}, {"IRA", ira}, {"GODINA", godina}, {"BROJ_RACUNA", broj}});
}

InvoiceSums readInvoiceSums(db::Database &db, int skladiste, int ira, int godina, int broj)
{
    const QVariantList key{skladiste, ira, godina, broj};
    QSqlQuery header = db.exec(
        QStringLiteral("SELECT \"UVJET PRODAJE\", \"VEC PLACENO\" FROM RACUNI"
                       " WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        key);
    if (!header.next())
        throw Error(QStringLiteral("Nema računa broj %1 (knjiga IRA %2, godina %3).").arg(broj).arg(ira).arg(godina));
    QSqlQuery sums = db.exec(QStringLiteral("SELECT SUM(UKUPNO_), SUM(RABAT_IZNOS) FROM STAVKE_RACUNA"
                                            " WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?"),
                             key);
    sums.next();
    InvoiceSums result;
    result.uvjetProdaje = header.value(0).toInt();
    result.amountToPay = sums.value(0).toDouble() - header.value(1).toDouble();
    result.discount = !sums.value(1).isNull() && sums.value(1).toDouble() > 0;
    return result;
}

} // namespace velto::reports
