#pragma once

#include <QString>

class QSqlQuery;
class QSqlQueryModel;

namespace velto::kit {

// Gives the model the rows of an executed, scrollable query (see
// db::Database::select) and reads them all, so that lists can find any
// row by its code. Throws db::DbError when the model refuses the query.
// The columns' captions are the names as the statement writes them (a
// server gives them in small letters): pass the statement as written when
// it names a column in quotes, as the query's own text may no longer.
void showRows(QSqlQueryModel *model, QSqlQuery &&query, const QString &writtenSql = {});

} // namespace velto::kit
