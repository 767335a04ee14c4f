#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace velto::kit {

// The column of a model whose header (for SQL models, the field name) is
// the given name; -1 when there is none.
int columnNamed(const QAbstractItemModel *model, const QString &name);

// A list bound to a model: one column is shown, another holds the value the
// list stands for (a code behind a name). Shared by the bound combo and
// the bound list.
class BoundColumns
{
public:
    void bind(QAbstractItemModel *model, int shownColumn, int boundColumn);

    QAbstractItemModel *model() const { return m_model; }
    int shownColumn() const { return m_shown; }
    int boundColumn() const { return m_bound; }

    QVariant boundValueAt(int row) const;
    // The first row showing exactly this text, or holding this value; -1.
    int rowOfText(const QString &text) const;
    int rowOfValue(const QVariant &value) const;

private:
    int rowWhere(int column, const QString &text) const;

    QPointer<QAbstractItemModel> m_model;
    int m_shown = 0;
    int m_bound = 0;
};

} // namespace velto::kit
