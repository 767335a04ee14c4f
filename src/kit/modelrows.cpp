#include "kit/modelrows.h"

#include "db/error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::kit {

void showRows(QSqlQueryModel *model, QSqlQuery &&query)
{
    model->setQuery(std::move(query));
    if (model->lastError().isValid())
        throw db::DbError(QStringLiteral("Podaci se ne mogu pročitati."), model->lastError().text());
    while (model->canFetchMore())
        model->fetchMore();
}

} // namespace velto::kit
