/*
 * Changes the date of one posted document with a single UPDATE, choosing the table from the
 * Croatian name of its kind.
 */
#include "sales/posteddate.h"

#include "db/database.h"
#include "db/values.h"

#include <QDate>
#include <QString>

namespace velto::sales {

void PromijeniDatumDokumenta(db::Database &db, const QString &tipDokumenta, bool detaljniRacun,
    const core::SalesDocumentKey &key, const QDate &datum)
{
    const QString date = db::isoDate(datum);
    // Handled apart because delivery notes have no IRA column in their key and name their number
    // differently; key.ira is ignored.
    if (tipDokumenta == u"Otpremnica") {
        db.exec(QStringLiteral("UPDATE OTPREMNICE SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_OTPREMNICE = ?"),
            { date, key.skladiste, key.godina, key.broj });
        return;
    }
    QString table;
    // The detailed flag matters for invoices only. SQL cannot bind a table name, so one of these
    // four fixed names is inserted as text.
    if (tipDokumenta == u"Račun")
        table = detaljniRacun ? QStringLiteral("RACUNI_DETALJNO") : QStringLiteral("RACUNI");
    else if (tipDokumenta == u"Ponuda")
        table = QStringLiteral("PONUDE");
    else if (tipDokumenta == u"Predračun")
        table = QStringLiteral("PREDRACUNI");
    else
        return;
    db.exec(QStringLiteral("UPDATE %1 SET DATUM = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                           "AND \"BROJ RACUNA\" = ?")
                .arg(table),
        { date, key.skladiste, key.ira, key.godina, key.broj });
}

} // namespace velto::sales
