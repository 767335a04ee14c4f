#pragma once

#include <initializer_list>

class QWidget;

namespace velto::masterdata {

// What becomes of the Enter key once it has moved the focus: dropped, or
// handed on to the field as well (its return signals then fire).
enum class EnterKey { Dropped, GoesOn };

// Enter in the field moves the focus to the first of the targets that can
// take it (a disabled field cannot).
void enterMovesTo(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key);

} // namespace velto::masterdata
