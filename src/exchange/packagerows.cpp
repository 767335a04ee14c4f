/*
 * Reads rows into hashes keyed by column name in capitals, and appends rows from a list of columns
 * and a matching list of values. Both go through the caller's database; insertRow quotes its
 * column names with sqlColumn where needed.
 */
#include "exchange/packagerows.h"

#include "db/database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::exchange::packages {

QString sqlColumn(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : QLatin1Char('"') + name + QLatin1Char('"');
}

QList<Row> readRows(db::Database &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = db.exec(sql, values);
    QList<Row> rows;
    while (q.next()) {
        const QSqlRecord r = q.record();
        Row row;
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toUpper(), r.value(i));
        rows << row;
    }
    return rows;
}

double number(const Row &r, const char *column)
{
    // A column the row lacks, a NULL and a text that is no number read as 0 alike.
    return r.value(QString::fromLatin1(column)).toDouble();
}

qint64 insertRow(db::Database &db, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList names;
    for (const QString &c : columns)
        names << sqlColumn(c);
    // One mark per column, so three columns give "?, ?, ?"; the values must come in the order of
    // the columns.
    const QString marks = QStringList(QList<QString>(columns.size(), QStringLiteral("?"))).join(QStringLiteral(", "));
    return db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks),
                     values);
}

} // namespace velto::exchange::packages
