#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <utility>

// What a report caller hands over in the form the reports were designed
// with: the selection formula ("{KONTAKTI.PARTNER}=17 AND
// {KONTAKTI.DATUM}>=DATE(2012,1,1)") and named formulas ("NASLOV= 'Ispis
// kontakata'"). The formula is read, never copied into SQL: its field
// names become SQL names and its values bound parameters, and any text
// outside that small grammar is refused.
namespace velto::reports {

// SQL conditions with ? in place of every value, and the values in order.
struct SqlCondition
{
    QString sql;
    QVariantList values;
};

// A selection formula: conditions "{TABLE.FIELD} op value" joined by AND
// and OR (AND binds closer) and grouped in parentheses, op one of = <> < <= > >=, value a number, a quoted text ('...' or "...",
// the quote doubled inside), DATE(year,month,day), or TRUE or FALSE as a
// yes/no column holds them; or "{TABLE.FIELD} like 'pattern'", * standing
// for any text and ? for one letter, the letters of either case. An empty formula
// gives an empty condition. Throws velto::Error for anything else, for
// parentheses nested deeper than maxSelectionDepth, more comparisons than
// maxSelectionTerms, a number no 64-bit integer or double holds, and a NUL
// anywhere. The prints join a handful of comparisons; a file's engine
// takes conditions joined by AND or OR only so many levels deep (1 000),
// each comparison one level.
inline constexpr int maxSelectionDepth = 16;
inline constexpr int maxSelectionTerms = 500;
SqlCondition parseSelection(const QString &formula);

// The selection of a document's rows by its key: "{TABLE.FIELD}=value"
// for each field in order, joined by AND.
QString keySelection(const QString &table, std::initializer_list<std::pair<const char *, int>> fields);

// Named formulas "NAME= 'text'" (or a bare value); their values by name.
// A value written as an expression of quoted texts (the quote doubled
// inside) and Chr(n) joined by "+" is worked out; any other quoted text
// runs from the first quote to the last, so quotes inside stay.
// Throws velto::Error for a formula without a name.
QHash<QString, QString> parseFormulas(const QStringList &formulas);

} // namespace velto::reports
