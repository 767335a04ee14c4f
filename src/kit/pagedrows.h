#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <utility>

class QAbstractItemView;

namespace velto::db {
class Database;
}

namespace velto::kit {

// A list read a page at a time along an index: its columns, table, the
// condition of its rows (with ? values; empty for every row) and its order,
// key expressions written as the index names them and unique together (a
// name's Croatian key).
struct PagedList
{
    QString columns;
    QString table;
    QString condition;
    QVariantList values;
    QStringList order;
    // The rows are the distinct values of the order's one key, a whole
    // number (the receiving notes of a warehouse's lots), shown under the
    // name in columns: each page steps from value to value along the key's
    // index, never through the many rows of one value, and typed digits
    // seek the lowest number that begins with them.
    bool distinctNumbers = false;
};

// The rows of a paged list around those on screen: it reads the first page
// and fetches the next one as a view scrolls down, an earlier one as it
// scrolls up, each from the order's index with a limit; a seek reads the
// rows around a text's key instead. No statement reads or sorts the table.
class PagedRows : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int pageSize = 100;

    explicit PagedRows(QObject *parent = nullptr);

    // Shows the list's first page. Throws db::DbError.
    void read(db::Database &db, const PagedList &list);
    // Lets go of the rows and of the database they came from: an owner
    // whose connection goes before its children clears them first, since
    // a view may still fetch while it is taken down.
    void clear();
    const PagedList &list() const { return m_list; }

    // Shows a page of rows before and a page from the first row whose
    // leading key is the text's key or above; returns that row, -1 when
    // the text's key is above every row's. In a list of numbers, from the
    // lowest number that begins with the typed digits; -1 when none does.
    int seek(const QString &text);
    // Seeks the text and returns the first of the rows then read whose
    // column begins with it, in any letters; -1 when none does.
    int seekBeginning(const QString &text, int column);
    // The row whose column (as the statement names it) holds the value,
    // brought among the rows when it was not; -1 when the list has none.
    int locate(const QString &column, const QVariant &value);
    // Reads anew the row of these order keys when it is among the rows, as
    // the list holds it now; false when it is not.
    bool reread(const QVariantList &keys);
    // Reads anew the row whose column (as the statement names it) holds
    // the value and puts it where its keys now place it among the rows,
    // the others as they were read: a renamed row moves to its place at
    // once. A row placed beyond the rows read brings the rows around it
    // instead. Returns its row; -1, the row taken out, when the list no
    // longer holds it.
    int rereadRow(const QString &column, const QVariant &value);

    // A column by the name the statement gives it, in any letters (a
    // server gives small ones); -1 when there is none. A caption a view
    // sets over it leaves its name as it was.
    int columnOf(const QString &name) const;
    QString columnName(int column) const { return m_names.value(column); }
    // A row as the statement names its columns.
    QSqlRecord record(int row) const;

    bool canFetchEarlier() const { return m_db && !m_atStart; }
    // Puts the page before the first row above it; returns how many rows came.
    int fetchEarlier();

    // The statements of the list's pages with values of the right kind (a
    // row's keys as given, texts when none are): the first page, the next,
    // the one before, a row read anew, and a seek (both halves; in a list of
    // numbers, the look-up of the lowest number in a range).
    static QList<std::pair<QString, QVariantList>> pageStatements(const PagedList &list, QVariantList keys = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    enum class Bound { None, After, Before, AtOrAfter, At, FromText, UnderText };
    // How a key stands to the bound: " > ", " >= " and so on.
    static QString comparison(Bound bound);
    static QString pageSql(const PagedList &list, Bound bound);
    static QString distinctPageSql(const PagedList &list, Bound bound);
    static QString lowestInRangeSql(const PagedList &list);
    static QVariantList pageValues(const PagedList &list, const QVariantList &boundValues);
    // The lowest number of the list that begins with the digits.
    QVariant lowestBeginningWith(const QString &digits);
    QList<QVariantList> readPage(Bound bound, const QVariantList &boundValues);
    QVariantList keysOf(const QVariantList &row) const;
    // Rows before and from the bound, the row at the bound returned.
    int showAround(Bound before, Bound from, const QVariantList &boundValues);

    db::Database *m_db = nullptr;
    PagedList m_list;
    QStringList m_names;
    QHash<int, QVariant> m_captions;
    QList<QVariantList> m_rows; // the columns, then the order's keys
    bool m_atStart = true;
    bool m_atEnd = true;
};

// Keeps a view over paged rows fetching the earlier page when it is
// scrolled to its top, with the rows it showed kept in their place.
void fetchEarlierAtTop(QAbstractItemView *view);

} // namespace velto::kit
