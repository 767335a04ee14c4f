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
// stand. An empty format shows the plain number: up to 15 significant
// digits, no grouping, never an exponent (1250,5).
QString formatNumber(double value, const QString &format = QString());

// A number as formatNumber writes it, beside the figure it shows: the
// value rounded to the format's decimals as roundTo rounds it, or the value
// itself for a format that shows every digit. A long report's cells and the
// totals that add what they show come from one look at the value's digits.
struct ShownNumber
{
    QString text;
    double shown = 0;
};
ShownNumber formatShownNumber(double value, const QString &format);

// A number as the format shows it, read back: what is stored where the
// shown figure is kept (the book of receipts and expenditures).
double asFormatted(double value, const QString &format);

// The decimals a format rounds a number to ("#,##0.00" gives 2); none for
// a format without digits or an empty one, which shows every digit.
std::optional<int> shownDecimals(const QString &format);

// The regional currency format of totals: two decimals, grouped. Amounts,
// prices and percentages in the item grids and lists read so too.
QString formatCurrency(double value);
QString currencyFormat();

// Quantities in the item grids and lists: grouped, with two decimals as
// the amounts beside them, and a third where a weighed or measured unit
// has it (3,00 kom, 1,25 kg, 0,125 l).
QString quantityFormat();

// A ratio as a percentage: the value times 100, two decimals, no grouping,
// a percent sign (0.2 gives "20,00%").
QString formatPercent(double value);

// Reads a number typed by the user in the Croatian format (1.234,56): the
// comma is the decimal sign, dots group the whole part in threes, a leading
// sign and blanks around the number are allowed ("-0,5", ",5", "1250,50",
// "1.000.000"). Anything else gives none rather than a guess: an empty text,
// dots that cannot group thousands ("12.5", "1.25.000", "1.2345"), blanks
// inside, exponents, "inf" and "nan", and a number beyond maxTypedNumber
// either way (two barcodes scanned into a quantity). "-0" reads as 0.
std::optional<double> readNumber(const QString &text);

// The largest quantity, price, amount or percentage a user types: what the
// hand-over of an invoice takes as a price, far below what the columns and
// the rounding of amounts keep to the cent.
constexpr double maxTypedNumber = 1e9;

// The number of a text as readNumber reads it, when it is a whole number
// that an int holds; none for any other text ("2,5", "1.000.000.000.000").
std::optional<int> readWholeNumber(const QString &text);

// A number of the typed shape, of any size, rounded to the nearest whole
// number (a half to the even one, 2,5 to 2 and 3,5 to 4); none for any
// other text and for a number an int does not hold.
std::optional<int> readRoundedNumber(const QString &text);

// Whether the text is a number readNumber refuses only for its size.
bool isNumberBeyondRange(const QString &text);

// readNumber's value; for a refused text throws velto::Error with the
// message that tells the user why (its range, for one beyond it).
double requireNumber(const QString &text);

// The routines' own check of a figure they were handed: one no user can
// type (not finite, or beyond maxTypedNumber either way) throws
// velto::Error naming the field, before anything is worked out of it.
void checkTypedNumber(double value, const QString &field);

// Whether typing can still make the text a number: a number itself, or the
// start of one ("", "-", ",", "1.2" on its way to "1.250"). A number
// beyond maxTypedNumber is still being typed: refused whole when it is
// read, two codes scanned into a quantity are not cut into a quantity.
bool isNumberBeingTyped(const QString &text);

QString formatDate(const QDate &date);
// Accepts d.m.yyyy and d.m.yy, with or without a closing dot; a date of a
// year no company holds (db::isCompanyYear) is no date, so that every date
// field refuses it as it refuses any other slip.
QDate parseDate(const QString &text);

} // namespace velto::core
