/*
 * Changes nothing but the date in the header row of one posted document, in a single UPDATE.
 * Delivery notes have their own statement because their key lacks the book and their number column
 * has another name.
 */
#include "sales/posting/posteddate.h"

#include "db/database.h"
#include "db/values.h"

#include <QDate>
#include <QString>

namespace velto::sales {

void PromijeniDatumDokumenta(
    db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key, const QDate &datum)
{
    const QString date = db::isoDate(datum);
    if (vrsta == core::SalesDocument::Otpremnica) {
        db.exec(QStringLiteral("UPDATE OTPREMNICE SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_OTPREMNICE = ?"),
            { date, key.skladiste, key.godina, key.broj });
        return;
    }
    // The kind decides the table through headerTable; a key that matches no row updates nothing
    // and raises no error.
    db.exec(QStringLiteral("UPDATE %1 SET DATUM = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                           "AND \"BROJ RACUNA\" = ?")
                .arg(core::headerTable(vrsta)),
        { date, key.skladiste, key.ira, key.godina, key.broj });
}

} // namespace velto::sales
