#pragma once

#include <QString>

class QWidget;

namespace velto::kit {

// While the mouse is over the control the main window's status text names
// its action; nothing restores the text before.
void statusOnHover(QWidget *control, const QString &text);

} // namespace velto::kit
