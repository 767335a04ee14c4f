#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace velto::kit {

// Whether the event is the focus leaving a field because the user moved on
// (Tab, Enter, a click elsewhere, the program moving it): a combo's list or
// a message box taking the window's activation is no leaving.
bool isLeaving(const QEvent *event);

// Runs the action every time the field is left as above, whether or not
// its text changed (a changed text alone is what Qt's editingFinished
// reports). A hidden field (a closed window) no longer acts.
void whenLeft(QWidget *field, std::function<void()> action);

} // namespace velto::kit
