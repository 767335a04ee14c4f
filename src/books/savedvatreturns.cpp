/*
 * Lists and deletes saved VAT returns directly in the forms' own tables, whose names from
 * tablicaObrasca go into the SQL as text because a table name cannot be bound, while year and
 * number are bound values.
 */
#include "books/savedvatreturns.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::books {

QList<SpremljeniObrazacPdv> SpremljeniObrasciPdv(db::Database &db, int godina)
{
    QList<SpremljeniObrazacPdv> obrasci;
    // Read once for the whole walk, so that a form's table is queried only after its name was
    // found.
    const QStringList tablice = db::tableNames(db);
    for (ObrazacPdv obrazac : obrasciPdv()) {
        // A company not opened for writing since a form came keeps the
        // returns of the forms before it.
        if (!tablice.contains(tablicaObrasca(obrazac), Qt::CaseInsensitive))
            continue;
        QSqlQuery q = db.exec(QStringLiteral("SELECT Rbr, DatumOd, DatumDo FROM %1 WHERE GODINA = ? ORDER BY Rbr")
                                  .arg(tablicaObrasca(obrazac)),
            { godina });
        while (q.next())
            obrasci.append({ obrazac, q.value(0).toInt(), db::dateFromIso(q.value(1)), db::dateFromIso(q.value(2)) });
    }
    return obrasci;
}

void ObrisiObrazacPdv(db::Database &db, ObrazacPdv obrazac, int godina, int rbr)
{
    db::Transaction transaction(db);
    const int obrisano
        = db.exec(QStringLiteral("DELETE FROM %1 WHERE GODINA = ? AND Rbr = ?").arg(tablicaObrasca(obrazac)),
                { godina, rbr })
              .numRowsAffected();
    // No row deleted means the number is gone, say 7 removed meanwhile from another station; the
    // throw then skips commit().
    if (obrisano == 0)
        throw Error(QStringLiteral("Ne postoji proknjiženi PDV obrazac broj ") + QString::number(rbr));
    transaction.commit();
}

} // namespace velto::books
