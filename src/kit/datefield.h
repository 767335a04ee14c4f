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

// A document header's date field as it is left: a date written again in
// the short form, a Sunday told over `window`, any other text told and
// replaced by today. Returns the date the field then holds.
QDate checkDocumentDate(QWidget *window, QLineEdit *field);

} // namespace velto::kit
