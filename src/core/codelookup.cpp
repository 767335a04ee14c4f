/*
 * Reads one code-list row as the code and name a combo shows; three thin wrappers pass their table
 * and their message to one shared query.
 */
#include "core/codelookup.h"

#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

ComboChoice rowOf(db::Database &db, const char *table, int sifra, const QString &missing)
{
    // A table name cannot be bound, so it is spliced in from the wrappers' literals; the code is
    // bound.
    QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(QLatin1String(table)), {sifra});
    if (!q.next())
        throw Error(missing.arg(sifra));
    return {sifra, q.value(0).toString()};
}

} // namespace

ComboChoice partnerRow(db::Database &db, int sifra)
{
    return rowOf(db, "PARTNERI", sifra, QStringLiteral("Ne postoji partner sa šifrom %1."));
}

ComboChoice salesConditionRow(db::Database &db, int sifra)
{
    return rowOf(db, "UVJETI_PRODAJE", sifra, QStringLiteral("Ne postoji uvjet prodaje sa šifrom %1."));
}

ComboChoice iraBookRow(db::Database &db, int sifra)
{
    return rowOf(db, "KNJIGE_IRA", sifra, QStringLiteral("Ne postoji knjiga IRA sa šifrom %1."));
}

} // namespace velto::core
