#pragma once

class QWidget;

namespace velto::kit {

// In the given window, Enter in an entry field (line edit, spin or date
// box, combo box) moves the focus to the next field, as Tab does, and the
// key itself goes no further. Fields added to the window later follow too.
void enterMovesFocus(QWidget *window);

// A field that acts on Enter itself (a barcode or search field) keeps the
// key.
void keepEnter(QWidget *field);

} // namespace velto::kit
