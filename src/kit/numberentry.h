#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace velto::kit {

// Makes the field a number field: the keypad's decimal key types the
// decimal comma whatever the keyboard layout gives for it, as numbers are
// written 1.234,56. Making a field a number field twice does no harm.
void makeNumberField(QLineEdit *field);

// A new line edit, as kit::lineEdit makes it, that is a number field.
QLineEdit *numberEdit(QWidget *parent, const char *name, const char *tip = nullptr);

// The cells of this column of the grid are typed as numbers: their editors
// are number fields.
void numberColumn(QAbstractItemView *grid, int column);

// Asks for a number in a small modal dialog whose field is a number field:
// the text typed, none when the dialog is cancelled.
// The field starts with the proposed text; the dialog bears the title
// when one is given.
std::optional<QString> askNumber(
    QWidget *parent, const QString &prompt, const QString &proposed = {}, const QString &title = {});

// A number field of the entry dialogs whose text is checked at every
// change, typed or set by the program. A number in the regional format
// passes, and so does any text on its way to one (empty, "-", "1.2" before
// "1.250"), blanks aside; anything else is told "Nije ispravno upisan broj.
// Vrijednost će biti postavljena na nulu." and replaced by the zero text
// given, selected. Nothing is checked when the focus leaves the field.
void checkNumberEntry(QLineEdit *field, const QString &zero);

// A number field checked each time it is left: a text that is no number
// (an empty one or a sign alone among them) is told as checkNumberEntry
// tells it and replaced by the zero text, selected; a number runs `then`,
// and so does the zero put in its place when asked (a field whose frame's
// totals follow it).
enum class AfterZero { Stops, RunsOn };
void checkNumberWhenLeft(
    QLineEdit *field, const QString &zero, std::function<void()> then = {}, AfterZero afterZero = AfterZero::Stops);

} // namespace velto::kit
