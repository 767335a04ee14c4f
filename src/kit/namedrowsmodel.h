#pragma once

#include "db/tablemodel.h"

namespace velto::kit {

// A table's rows in the Croatian alphabetical order of one column (their
// name), as every list of the program sorts them.
class NamedRowsModel : public db::TableModel
{
public:
    NamedRowsModel(const QString &nameColumn, QObject *parent, const QSqlDatabase &db);

protected:
    QString orderByClause() const override;

private:
    const QString m_nameColumn;
};

} // namespace velto::kit
