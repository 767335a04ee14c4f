/*
 * Writes a grid's changed rows and reads the rows a condition picks. On a file the three row hooks
 * hand over to Qt's table model; on PostgreSQL they emit the before-signals themselves, let the
 * driver word the statement with placeholders and pass it to write(), which binds the values.
 * Inserts and updates first go through storable(). SelectedTableRows replaces select() with a
 * bound statement of its own and inherits the writing.
 */
#include "db/tablemodel.h"

#include "db/columnlimits.h"
#include "db/boundstatement.h"
#include "db/serverdialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::db {

TableModel::TableModel(QObject *parent, const QSqlDatabase &db)
    : QSqlTableModel(parent, db)
{
}

bool TableModel::onServer() const
{
    return database().driver() && database().driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

bool TableModel::storable(const QSqlRecord &values)
{
    for (int i = 0; i < values.count(); ++i) {
        // A field not marked generated is left out of the statement, so its value is not judged.
        if (values.isGenerated(i) && !storableValue(values.value(i))) {
            setLastError(QSqlError({}, valueRefusal(values.value(i), tableName(), values.fieldName(i)),
                                   QSqlError::StatementError));
            return false;
        }
    }
    return true;
}

bool TableModel::insertRowIntoTable(const QSqlRecord &values)
{
    if (!storable(values))
        return false;
    if (!onServer())
        return QSqlTableModel::insertRowIntoTable(values);
    // A slot may change the record through the signal, so a copy is sent and the statement is made
    // from it afterwards.
    QSqlRecord record = values;
    Q_EMIT beforeInsert(record);
    return write(database().driver()->sqlStatement(QSqlDriver::InsertStatement, tableName(), record, true), record,
                 {});
}

bool TableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    if (!storable(values))
        return false;
    if (!onServer())
        return QSqlTableModel::updateRowInTable(row, values);
    QSqlRecord record = values;
    Q_EMIT beforeUpdate(row, record);
    // The key holds the values as last read, so a row whose key column was itself edited is still
    // found.
    const QSqlRecord key = primaryValues(row);
    const QString set = database().driver()->sqlStatement(QSqlDriver::UpdateStatement, tableName(), record, true);
    const QString where = database().driver()->sqlStatement(QSqlDriver::WhereStatement, tableName(), key, true);
    // An empty text makes write() report a failure; an UPDATE without its WHERE would change every
    // row.
    if (set.isEmpty() || where.isEmpty() || row < 0 || row >= rowCount())
        return write({}, record, key);
    return write(set + u' ' + where, record, key);
}

bool TableModel::deleteRowFromTable(int row)
{
    if (!onServer())
        return QSqlTableModel::deleteRowFromTable(row);
    Q_EMIT beforeDelete(row);
    const QSqlRecord key = primaryValues(row);
    const QString remove = database().driver()->sqlStatement(QSqlDriver::DeleteStatement, tableName(), {}, true);
    const QString where = database().driver()->sqlStatement(QSqlDriver::WhereStatement, tableName(), key, true);
    if (remove.isEmpty() || where.isEmpty())
        return write({}, {}, key);
    return write(remove + u' ' + where, {}, key);
}

bool TableModel::write(const QString &sql, const QSqlRecord &values, const QSqlRecord &where)
{
    if (sql.isEmpty()) {
        setLastError(QSqlError(QStringLiteral("No Fields to update"), {}, QSqlError::StatementError));
        return false;
    }
    QSqlQuery query = boundStatement(database());
    bool written = query.prepare(sql);
    if (written) {
        // Values go in the order of the placeholders: for SET a = ?, b = ? WHERE id = ? first a
        // and b, then id. A field the driver leaves out must be skipped here too, or the later
        // values would land one place off.
        for (int i = 0; i < values.count(); ++i)
            if (values.isGenerated(i))
                query.addBindValue(values.value(i));
        // A key that is null is matched by IS NULL, without a value.
        for (int i = 0; i < where.count(); ++i)
            if (where.isGenerated(i) && !where.isNull(i))
                query.addBindValue(where.value(i));
        written = query.exec();
    }
    if (!written)
        setLastError(query.lastError());
    return written;
}

SelectedTableRows::SelectedTableRows(
    QObject *parent, const QSqlDatabase &db, QString where, QVariantList values, QString orderBy)
    : TableModel(parent, db)
    , m_where(std::move(where))
    , m_values(std::move(values))
    , m_orderBy(std::move(orderBy))
{
}

// The table must be set before the first call, as its name is taken from the model. When the
// statement fails the model is left without rows, setTable() having cleared it.
bool SelectedTableRows::select()
{
    // Reading again forgets every row held in the model, written or not
    // (a deleted one too), as the table model's own select does; setting
    // the table again is the one way to clear what it holds.
    const EditStrategy strategy = editStrategy();
    setTable(tableName());
    setEditStrategy(strategy);
    QSqlQuery query = boundStatement(database());
    // The condition and order are the program's own SQL, written as every
    // statement is.
    const QString chosen = QStringLiteral(" WHERE ") + m_where + QStringLiteral(" ORDER BY ") + m_orderBy;
    if (!query.prepare(selectStatement() + (onServer() ? toServerSql(chosen) : chosen))) {
        setLastError(query.lastError());
        return false;
    }
    for (const QVariant &value : m_values)
        query.addBindValue(value);
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    QSqlQueryModel::setQuery(std::move(query));
    // setQuery() returns nothing, so its failure shows only in lastError().
    return !lastError().isValid();
}

} // namespace velto::db
