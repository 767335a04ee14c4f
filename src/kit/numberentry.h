#pragma once

#include <QString>

class QLineEdit;

namespace velto::kit {

// A number entry field of the entry dialogs: its text is checked at every
// change, typed or set by the program. A number in the regional format
// passes, and so do an empty text and a lone "-" (blanks aside), so that a
// number can be typed; anything else is told "Nije ispravno upisan broj.
// Vrijednost će biti postavljena na nulu." and replaced by the zero text
// given, selected. Nothing is checked when the focus leaves the field.
void checkNumberEntry(QLineEdit *field, const QString &zero);

} // namespace velto::kit
