#pragma once

#include <QDate>

class QLineEdit;
class QWidget;

namespace velto::kit {

// A date field as it is left: a date is written again in the short form
// (any time part dropped); any other text is told with "Nije ispravno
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

} // namespace velto::kit
