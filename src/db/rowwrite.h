#pragma once

#include <QString>
#include <QVariant>

namespace velto::db {

class Database;

// What became of a column written over the value read before.
enum class ColumnWrite {
    Stored, // the column now holds the value
    ChangedMeanwhile, // another connection changed it since it was read: not written
    RowGone, // the row is no longer there
};

// Writes the value into one column of the row whose SIFRA is given, but
// only while the column still holds what was read: an edit never
// overwrites what another user stored since. A column another user
// already set to the same value counts as stored.
ColumnWrite writeColumnIfUnchanged(Database &db, const QString &table, const QString &column, const QVariant &sifra,
    const QVariant &read, const QVariant &value);

} // namespace velto::db
