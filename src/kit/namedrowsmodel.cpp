/*
 * Gives the base table model an ORDER BY clause that sorts by one column in Croatian order.
 */
#include "kit/namedrowsmodel.h"

#include "db/croatian.h"

namespace velto::kit {

NamedRowsModel::NamedRowsModel(const QString &nameColumn, QObject *parent, const QSqlDatabase &db)
    : db::TableModel(parent, db)
    , m_nameColumn(nameColumn)
{ }

QString NamedRowsModel::orderByClause() const
{
    return QStringLiteral("ORDER BY ") + db::croatianOrder(m_nameColumn);
}

} // namespace velto::kit
