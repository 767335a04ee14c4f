#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// Runs a dialog that may add one row to a table whose SIFRA the database
// numbers (AutoNumber), and gives the added row's code, so that the opener
// can choose it; an invalid value when the dialog added none.
QVariant dodaniRed(db::Database &db, const QString &table, const std::function<void()> &dialog);

} // namespace velto::masterdata
