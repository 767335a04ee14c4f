#pragma once

#include "kit/pagedrows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The eight kinds of posted documents the document browser lists: the
// statement of each kind's rows, its grid's columns and the orders a click
// on a column header gives. Plain SQL, no widgets.
namespace velto::reports {

// How a column of the browser's rows is kept: the key columns the grid
// hides, whole numbers, texts, dates (ISO text) and amounts, which are
// right-aligned.
enum class BrowserValue { Key, Whole, Text, Date, Amount };

struct BrowserColumn
{
    QString name; // as the grid captions it and the filter lists it
    BrowserValue value;
    QString sql; // its expression in the kind's statement
};

// A header click's order: the column it was clicked on, the order's keys
// over the rows' columns (unique together) and the caption it gives.
struct BrowserOrder
{
    int column;
    QStringList keys;
    QString caption;
};

struct BrowserKind
{
    QString tip;
    bool book = false; // in a book of outgoing invoices, chosen in the book combo
    bool warehouses = false; // the partner combo lists target warehouses
    QString partnerTip;
    QList<BrowserColumn> columns;
    int purchaseColumn = -1; // hidden from a user who may not see purchase prices
    int filterFrom = 0; // the first column the filter's list offers
    QString from;
    QString conditions; // with ? for the warehouse, the year and the book, in that order
    QString partnerCondition; // with ? for the chosen partner's (or warehouse's) code
    QList<BrowserOrder> orders;
};

// The kind of that Tip, none for a text that names none.
const BrowserKind *browserKind(const QString &tip);
QStringList browserTips();

// The order of the list as its opener gives it: by number.
QStringList byNumber();
// The header click's order of the column, none when the kind sorts not by it.
const BrowserOrder *orderOf(const BrowserKind &kind, int column);

// Which documents a list holds and in what order: the warehouse, year and
// (for the book kinds) book, one partner or none, one more condition over
// the rows' columns with its values, and the order's keys.
struct BrowserRows
{
    int skladiste = 0;
    int godina = 0;
    int ira = 0;
    std::optional<int> partner{};
    QString condition{};
    QVariantList values{};
    QStringList order = byNumber();
};

// The list of the kind's rows, read a page at a time.
kit::PagedList browserList(const BrowserKind &kind, const BrowserRows &rows);

// The filter's condition on a column of invoices: the column and the typed
// value compared by the operator ("<", ">", "<=", ">=", "<>", "=", "like"):
// a number column with the value as a number; any other column as numbers
// when the value reads as one, as dates when it reads as one, else as text.
// None for an operator outside those seven or a column the kind has not.
std::optional<std::pair<QString, QVariant>> filterCondition(
    const BrowserKind &kind, const QString &column, const QString &op, const QString &value);

} // namespace velto::reports
