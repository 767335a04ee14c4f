#pragma once

#include <QList>

#include <functional>
#include <initializer_list>

class QDialog;
class QWidget;

namespace velto::kit {

// The keys every window shares, set once at start-up (enterMovesFocus
// sets them too):
// - every dialog opens with the focus on the field it chose, or else on
//   the first field of its tab order (the first of setTabOrder's list, or
//   the first in Qt's focus chain);
// - Enter on a focused button presses it, in every window, as Space does;
// - Esc in a dialog presses its "Odustani" (a dialog without one rejects,
//   also when its field would keep the key, as a search box does);
// - Esc in a child window of the main window that no field of it took
//   closes it as its close button does (closeOnEscape);
// - Ctrl+F4 closes the active child window of the main window's area as
//   its close button does, so the window asks first what it asks there;
// - keys typed while a dialog opens (a fast typist's, a scanner's) that
//   still arrive at the window beneath it go on to the field the dialog
//   opened on, as if typed there; a message box takes none of them;
// - what waits in the window system's queue as a modal dialog is shown
//   (typed while it was being made) is taken in before the window beneath
//   is blocked: its keys go on to the dialog's field as above, its clicks
//   and shortcuts do nothing there.
// - every menu, as it opens, gives each item without a letter one of its
//   own (giveAccessKeys);
// - the file dialogs are the program's own, which take the keys typed
//   ahead as above, not the desktop's.
// A cell being edited in a grid keeps its Enter and Esc.
void installSharedKeys();

// In the given window, Enter in an entry field (line edit, spin or date
// box, combo box) or on a check box or option moves the focus to the next
// field, as Tab does, and the key itself goes no further. Fields added to
// the window later follow too.
void enterMovesFocus(QWidget *window);

// The focus on the first field of the window's tab order (the first of
// setTabOrder's list, or the first in Qt's focus chain), as a dialog opens
// when it chose none: a child window of the main window opens so too.
void focusFirstField(QWidget *window);

// Esc in the dialog runs the action rather than pressing its "Odustani".
void onEscape(QDialog *dialog, std::function<void()> action);

// Esc in the window, shown on its own where the main window's area of
// child windows is missing, closes it as its close button does, as it
// closes every child window of the area; a field that takes Esc itself (a
// cell being edited, an open list) keeps it.
void closeOnEscape(QWidget *window);

// The control the window's tab order begins with (setTabOrder's first).
void setFirstInTabOrder(QWidget *control);

// The control (the "..." that adds a row to a field's list) comes in the
// tab order right after its field, also in every order setTabOrder sets
// afterwards: one Tab from the field reaches it. Enter walking the fields
// passes it by.
void tabAfter(QWidget *field, QWidget *control);

// Puts every control tied by tabAfter to a field of the order, or itself
// in it, back right after its field.
void keepTabTies(const QList<QWidget *> &order);

// A field that acts on Enter itself (a barcode or search field) keeps the
// key.
void keepEnter(QWidget *field);

// What becomes of the Enter key once it has moved the focus: dropped, or
// handed on to the field as well (its return signals then fire).
enum class EnterKey { Dropped, GoesOn };

// Enter in the field moves the focus to the first of the targets that can
// take it (a disabled field cannot).
void enterMovesTo(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key);

} // namespace velto::kit
