#pragma once

class QSqlQuery;
class QSqlQueryModel;

namespace velto::kit {

// Gives the model the rows of an executed, scrollable query (see
// db::Database::select) and reads them all, so that lists can find any
// row by its code. Throws db::DbError when the model refuses the query.
void showRows(QSqlQueryModel *model, QSqlQuery &&query);

} // namespace velto::kit
