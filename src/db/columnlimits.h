#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {

// What the design allows in a text column: SQLite keeps any length, so
// every writer asks here before it stores a typed text.
struct TextLimit
{
    int maxLength; // 0: any length
    bool required; // an empty text is refused
    const char *caption; // how messages name the field
};

// The rule of a text column of the company database; none for columns
// whose texts are free.
std::optional<TextLimit> textLimit(const QString &table, const QString &column);

// How messages name a column: the caption of its text rule or of the other
// fields the code lists show, else the caption document windows give a
// column of its name (KOLICINA is "Količina" in every table); the column
// itself where none gives one.
QString columnCaption(const QString &table, const QString &column);

// Whether the text holds only what every column keeps as it was typed: no
// NUL character (a server refuses it, a file keeps it as the engine
// pleases) and no half of a character (a lone UTF-16 surrogate, which
// either engine stores as another character).
bool storableText(const QString &text);
// The Croatian message of a text that is not storable, naming its field;
// the column may be unknown (empty).
QString characterRefusal(const QString &table, const QString &column);

// The largest number, either way, any column keeps: past every amount of a
// small firm and within what a double keeps to the cent, so that sums and
// roundings of the stored figures stay exact.
constexpr double maxStoredNumber = 1e13;

// Whether a bound value is kept as it is: a storable text, a finite number
// within maxStoredNumber; any other value passes.
bool storableValue(const QVariant &value);
// The Croatian message of a value that is not storable, naming its field;
// the column may be unknown (empty).
QString valueRefusal(const QVariant &value, const QString &table, const QString &column);

// Throws Error with valueRefusal's message, naming the field, when the
// number is no finite one within maxStoredNumber: for a routine that
// computes with a figure before it is stored.
void checkNumber(const QString &table, const QString &column, double value);

// The years a company's dates fall in: from before the first books in
// kuna (1994) a firm may still carry to as far ahead as anyone plans. A
// year past them (a year 1 or 9999 typed by a slip or brought in from an
// outside file) is never a business day, and is refused before it is
// stored or numbered in.
constexpr int firstCompanyYear = 1990;
constexpr int lastCompanyYear = 2100;
bool isCompanyYear(int year);
// Whether the date is a valid one of a company's years.
bool isCompanyDate(const QDate &date);

// Throws Error naming the field when the date is not a valid one of a
// company's years: a routine never stores an empty or malformed date as
// empty, nor a date of a year no company holds.
void checkDate(const QString &table, const QString &column, const QDate &date);
// The refusal of a date outside a company's years, the date named as
// given ("Datum storna").
QString outsideCompanyYears(const QString &date);

// Throws Error with a Croatian message when the text breaks its column's
// rule: a character no column keeps, longer than the column, or
// empty where the column requires a text.
void checkText(const QString &table, const QString &column, const QString &text);

} // namespace velto::db
