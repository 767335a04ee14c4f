#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace velto::kit {

// A date field as it is left: a date is written again in the short form
// (any time part dropped); any other text, a date of a year no company
// holds among them (core::parseDate), is told with "Nije ispravno
// upisan datum. Biti će postavljen današnji datum." and replaced by today.
// Returns whether the field held a date.
bool keepDate(QLineEdit *field);

// Runs keepDate every time the field is left.
void keepDateOnLeaving(QLineEdit *field);

// The two date fields of a report's period, opening on the year's default
// period (1 January up to today, or to 31 December of another year than
// the current one): each selects its text on focus and keeps a date as it
// is left.
void periodFields(QLineEdit *fromEdit, QLineEdit *toEdit, int godina);

// A document header's date field as it is left: a date written again in
// the short form, a Sunday told over `window`, any other text told and
// replaced by today. Returns the date the field then holds.
QDate checkDocumentDate(QWidget *window, QLineEdit *field);

// The date a cancellation is made on, asked in an input box over `window`
// under the program's title with today's date offered. A text that is no
// date, and the box left by "Odustani", are told ("Datum storna nije
// ispravno upisan. Pokušajte ponovo.") and give none.
std::optional<QDate> askCancellationDate(QWidget *window, const QString &prompt);

// A date asked in an input box over `window` with the title and prompt and
// today's date offered; a text that is no date, and the box left by
// "Odustani", are told with `refusal` and give none.
std::optional<QDate> askDate(QWidget *window, const QString &title, const QString &prompt, const QString &refusal);

} // namespace velto::kit
