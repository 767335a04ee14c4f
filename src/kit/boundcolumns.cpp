/*
 * Finds model columns by name and looks up rows by shown text or bound value for a list bound to a
 * model. Plain look-ups by text scan the rows, while look-ups by value use a hash that is built on
 * demand and dropped on the model's change signals. Paged rows are searched as far as they are
 * loaded and then asked to seek, so they are not read whole.
 */
#include "kit/boundcolumns.h"

#include "kit/pagedrows.h"

#include <QIdentityProxyModel>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::kit {

namespace {

// The model beneath proxies that keep its columns.
const QAbstractItemModel *columnSource(const QAbstractItemModel *model)
{
    // A proxy without a source ends the loop with null, which both callers check for.
    while (const auto *proxy = qobject_cast<const QIdentityProxyModel *>(model))
        model = proxy->sourceModel();
    return model;
}

} // namespace

int columnNamed(const QAbstractItemModel *model, const QString &name)
{
    model = columnSource(model);
    if (!model)
        return -1;
    // QSqlRecord compares field names without regard to case, as the header search below does.
    if (const auto *sql = qobject_cast<const QSqlQueryModel *>(model))
        return sql->record().indexOf(name);
    if (const auto *paged = qobject_cast<const PagedRows *>(model))
        return paged->columnOf(name);
    for (int c = 0; c < model->columnCount(); ++c) {
        // A server gives names in small letters.
        if (model->headerData(c, Qt::Horizontal).toString().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString columnName(const QAbstractItemModel *model, int column)
{
    model = columnSource(model);
    if (!model)
        return {};
    if (const auto *sql = qobject_cast<const QSqlQueryModel *>(model))
        return sql->record().fieldName(column);
    if (const auto *paged = qobject_cast<const PagedRows *>(model))
        return paged->columnName(column);
    return model->headerData(column, Qt::Horizontal).toString();
}

// The watches capture this and have no receiver object that would end them, so a model that
// outlives the list would call into a destroyed object if they were not cut here.
BoundColumns::~BoundColumns()
{
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        QObject::disconnect(watch);
}

void BoundColumns::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        QObject::disconnect(watch);
    m_watches.clear();
    // The old model's row numbers mean nothing in the new one.
    forgetValues();
    m_model = model;
    m_shown = shownColumn;
    m_bound = boundColumn;
    if (!model)
        return;
    const auto forget = [this] { forgetValues(); };
    // Fetching more rows fires rowsInserted too, so the hash is also dropped when a further
    // portion arrives.
    m_watches << QObject::connect(model, &QAbstractItemModel::modelReset, forget)
              << QObject::connect(model, &QAbstractItemModel::layoutChanged, forget)
              << QObject::connect(model, &QAbstractItemModel::rowsInserted, forget)
              << QObject::connect(model, &QAbstractItemModel::rowsRemoved, forget)
              << QObject::connect(model, &QAbstractItemModel::rowsMoved, forget)
              << QObject::connect(model, &QAbstractItemModel::dataChanged, forget);
}

void BoundColumns::forgetValues()
{
    m_rowOfValue.clear();
    m_valuesKnown = false;
}

// Needs a model; the callers check for one first.
void BoundColumns::fetchAll() const
{
    // A SQL model fetches in portions; a value may sit past the first one.
    // Paged rows are never read whole: they seek instead.
    if (qobject_cast<PagedRows *>(m_model.data()))
        return;
    while (m_model->canFetchMore({}))
        m_model->fetchMore({});
}

QVariant BoundColumns::boundValueAt(int row) const
{
    // Row -1, a list with nothing chosen, gives an invalid value.
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    return m_model->index(row, m_bound).data(Qt::EditRole);
}

int BoundColumns::rowWhere(int column, const QString &text) const
{
    if (!m_model)
        return -1;
    fetchAll();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, column).data(Qt::EditRole).toString() == text)
            return row;
    }
    return -1;
}

int BoundColumns::rowOfText(const QString &text) const
{
    const int row = rowWhere(m_shown, text);
    auto *paged = qobject_cast<PagedRows *>(m_model.data());
    if (row >= 0 || !paged || text.isEmpty())
        return row;
    // The text's row sits beside the rows of its leading key.
    paged->seek(text);
    // Seeking can change which rows are loaded, so the row is looked for again, and only an exact
    // match counts.
    return rowWhere(m_shown, text);
}

int BoundColumns::rowOfValue(const QVariant &value) const
{
    // A null value finds no row, even if some row holds a null.
    if (value.isNull() || !m_model)
        return -1;
    // Must come before the check of m_valuesKnown: rows fetched here clear the hash, which is then
    // rebuilt with them included.
    fetchAll();
    if (!m_valuesKnown) {
        // From the last row up, so that the first row of a value stays.
        for (int row = m_model->rowCount() - 1; row >= 0; --row)
            m_rowOfValue.insert(m_model->index(row, m_bound).data(Qt::EditRole).toString(), row);
        m_valuesKnown = true;
    }
    const int row = m_rowOfValue.value(value.toString(), -1);
    // A miss in paged rows only means the value is not among those loaded, so they are asked to
    // locate it by the bound column's field name.
    if (auto *paged = qobject_cast<PagedRows *>(m_model.data()); row < 0 && paged)
        return paged->locate(columnName(m_model, m_bound), value);
    return row;
}

} // namespace velto::kit
