/*
 * Puts the comparison with the read value inside the UPDATE itself, so no other write slips
 * between check and store; a second query only explains a miss.
 */
#include "db/rowwrite.h"

#include "db/database.h"
#include "db/values.h"

namespace velto::db {

ColumnWrite writeColumnIfUnchanged(Database &db, const QString &table, const QString &column, const QVariant &sifra,
    const QVariant &read, const QVariant &value)
{
    const QString name = sqlName(column);
    // IS compares Null with Null as equal, where = would not.
    const QSqlQuery written
        = db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE SIFRA = ? AND %2 IS ?").arg(sqlName(table), name),
            { value, sifra, read });
    if (written.numRowsAffected() > 0)
        return ColumnWrite::Stored;
    QSqlQuery now
        = db.exec(QStringLiteral("SELECT %2 IS ? FROM %1 WHERE SIFRA = ?").arg(sqlName(table), name), { value, sifra });
    if (!now.next())
        return ColumnWrite::RowGone;
    // With 5 read and 7 to write, a column now holding 7 is Stored, one holding 9
    // ChangedMeanwhile.
    return now.value(0).toInt() != 0 ? ColumnWrite::Stored : ColumnWrite::ChangedMeanwhile;
}

} // namespace velto::db
