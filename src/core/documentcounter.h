#pragma once

#include "core/numbering.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace velto::db {
class Database;
}

// Where each kind of document keeps its number, and the lowest or highest
// number of a kind: the ground of the next numbers and of the number
// ranges that report dialogs offer.
namespace velto::core {

struct Counter
{
    const char *table;
    const char *column; // quoted where the name has a blank
};

Counter counterOf(Dokument document);

enum class Extreme { Lowest, Highest };

// The lowest or highest number of the rows that `where` selects; a null
// QVariant when there is none. Table and column names come from code only.
QVariant extremeNumberWhere(db::Database &db, Extreme extreme, const Counter &counter, const QString &where,
                            const QVariantList &values);

// The same over the warehouse and year, narrowed by a further filter
// (" AND ...") with its values.
QVariant extremeNumber(db::Database &db, Extreme extreme, const Counter &counter, int skladiste, int godina,
                       const QString &filter = {}, const QVariantList &filterValues = {});

// The numbers of a kind of document counted per warehouse and year alone,
// ascending: what the lists of posted documents offer.
QList<int> brojeviDokumenata(db::Database &db, Dokument document, int skladiste, int godina);

// The columns of a table's key before its number, with their values: the
// rows whose numbers collide.
using NumberKey = QList<std::pair<const char *, QVariant>>;

// The first number from `from` on that no row under `key` holds: `from`
// itself when free, else the number after the run of taken numbers that
// begins at it. One statement, walking the key's index from `from` on.
int firstFreeNumber(db::Database &db, const Counter &counter, const NumberKey &key, int from);

// That statement and its values, in the order they are bound.
struct FreeNumberQuery
{
    QString sql;
    QVariantList values;
};
FreeNumberQuery firstFreeNumberQuery(const Counter &counter, const NumberKey &key, int from);

} // namespace velto::core
