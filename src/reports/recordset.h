#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace velto::reports {

// Rows read from the database and kept apart from it: what they hold stays
// as it was read, whatever is stored later. Dates are QDate values.
struct Recordset
{
    QStringList columns;
    QList<QVariantList> rows;
};

} // namespace velto::reports
