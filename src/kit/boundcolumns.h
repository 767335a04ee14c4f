#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace velto::kit {

// The column of a model whose header (for SQL models and paged rows, the
// field name, in any letters) is the given name; -1 when there is none. A proxy that keeps
// its source's columns is looked through.
int columnNamed(const QAbstractItemModel *model, const QString &name);

// The name of a model's column as columnNamed finds it: for SQL models and
// paged rows the field name, whatever caption the column is shown under.
QString columnName(const QAbstractItemModel *model, int column);

// A list bound to a model: one column is shown, another holds the value the
// list stands for (a code behind a name). Shared by the bound combo and
// the bound list.
class BoundColumns
{
public:
    BoundColumns() = default;
    ~BoundColumns();
    BoundColumns(const BoundColumns &) = delete;
    BoundColumns &operator=(const BoundColumns &) = delete;

    void bind(QAbstractItemModel *model, int shownColumn, int boundColumn);

    QAbstractItemModel *model() const { return m_model; }
    int shownColumn() const { return m_shown; }
    int boundColumn() const { return m_bound; }

    QVariant boundValueAt(int row) const;
    // The first row showing exactly this text, or holding this value; -1.
    int rowOfText(const QString &text) const;
    int rowOfValue(const QVariant &value) const;

private:
    void fetchAll() const;
    int rowWhere(int column, const QString &text) const;
    void forgetValues();

    QPointer<QAbstractItemModel> m_model;
    int m_shown = 0;
    int m_bound = 0;
    // The first row of each bound value, made at the first look-up and let
    // go whenever the model changes: a scanned code is found among a
    // hundred thousand rows at once, not by reading them all again.
    mutable QHash<QString, int> m_rowOfValue;
    mutable bool m_valuesKnown = false;
    QList<QMetaObject::Connection> m_watches;
};

} // namespace velto::kit
