#pragma once

#include <QSqlTableModel>
#include <QVariantList>

namespace velto::db {

// A table bound to a grid, whose rows are written as every statement of
// the program is: a text no column keeps as typed, or a number beyond
// every column's range, is refused naming its column (columnlimits.h), and on a server the values travel apart from the
// statement's text (boundstatement.h) instead of written into it, as Qt's
// driver would send them. Every table model of the program is one.
class TableModel : public QSqlTableModel
{
public:
    TableModel(QObject *parent, const QSqlDatabase &db);

protected:
    bool onServer() const;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // Whether every value to be written is one a column keeps; the refusal
    // becomes the model's last error.
    bool storable(const QSqlRecord &values);
    // Runs a server's statement with the values to write and then those of
    // the row's key, as Qt's own model binds them.
    bool write(const QString &sql, const QSqlRecord &values, const QSqlRecord &where);
};

// The rows of a table that a condition picks, its values bound to the
// statement (a table model's own filter could only splice them into its
// text), in the order given; the order may change and is kept when the
// rows are read again.
class SelectedTableRows : public TableModel
{
public:
    SelectedTableRows(QObject *parent, const QSqlDatabase &db, QString where, QVariantList values, QString orderBy);

    void setOrder(const QString &orderBy) { m_orderBy = orderBy; }
    bool select() override;

private:
    const QString m_where;
    const QVariantList m_values;
    QString m_orderBy;
};

} // namespace velto::db
