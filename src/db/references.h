#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {

class Database;

// One column that names a row of a code list by its SIFRA. Most of these
// columns may hold 0 for "none" (the design's Jet heritage), so the database
// cannot refuse every deletion itself; the deletion routines ask this list.
struct Reference
{
    const char *codeList; // the named table, keyed by SIFRA
    const char *table; // the table that names it, as written in SQL
    const char *column; // as written in SQL
    const char *usedBy; // who still uses the row, plural: "artikli"
    // Further condition on the naming row, a fixed SQL text (no values):
    // sales lines name articles and services in one column.
    const char *condition = nullptr;
};

// Every column of the company design that names a code-list row. A table
// that names its own rows (warehouses drawing on another's stock) counts
// only the other rows.
const QList<Reference> &references();

// Who still uses the row (the first reference that finds one), or nothing.
std::optional<QString> usedBy(Database &db, const QString &codeList, const QVariant &sifra);

// The message that refuses deleting a row still used, naming its users.
QString refusedDeletionMessage(const QString &usedBy);

// Throws the refusal when another table still names the row.
void refuseDeletionOfUsed(Database &db, const QString &codeList, const QVariant &sifra);

// Deletes one row of a code list unless another table still names it.
void deleteUnused(Database &db, const QString &codeList, const QVariant &sifra);

} // namespace velto::db
