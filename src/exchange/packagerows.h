#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velto::db {
class Database;
}

// Rows read and written by column name, as a transfer package and the
// company it comes from or goes to hold them.
namespace velto::exchange::packages {

// A column name as a statement takes it: quoted when it holds a blank or a
// sign.
QString sqlColumn(const QString &name);

// The values of one row read, by column name in capitals.
using Row = QHash<QString, QVariant>;

QList<Row> readRows(db::Database &db, const QString &sql, const QVariantList &values = {});

// A row's number by its column's name.
double number(const Row &r, const char *column);

// Appends a row with the columns given; returns the new row's id.
qint64 insertRow(db::Database &db, const QString &table, const QStringList &columns, const QVariantList &values);

} // namespace velto::exchange::packages
