#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How amounts, quantities and dates are written for the user: Croatian
// separators (1.234,56) and dd.mm.yyyy dates.
namespace velto::core {

// Formats a number by a company number format such as "#,##0.00" (the
// company's FormatBrojeva): '0' is a digit always shown, '#' a digit shown
// when needed, ',' in the integer part asks for thousands grouping, '.'
// starts the decimals; characters outside the digit run are kept as they
// stand. An empty format shows the number as it is.
QString formatNumber(double value, const QString &format);

// The regional currency format of totals: two decimals, grouped.
QString formatCurrency(double value);

// A ratio as a percentage: the value times 100, two decimals, no grouping,
// a percent sign (0.2 gives "20,00%").
QString formatPercent(double value);

// Reads a number typed by the user: Croatian decimal comma, '.' taken as a
// decimal point when it is the only separator; grouping dots allowed.
// Returns false in *ok (when given) for text that is no number.
double parseNumber(const QString &text, bool *ok = nullptr);

// A number typed by the user, as parseNumber reads it; none for text that
// is no number or for an infinite or undefined one ("inf", "nan").
std::optional<double> readNumber(const QString &text);

QString formatDate(const QDate &date);
// Accepts d.m.yyyy and d.m.yy, with or without a closing dot.
QDate parseDate(const QString &text);

} // namespace velto::core
