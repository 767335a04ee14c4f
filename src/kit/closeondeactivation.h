#pragma once

class QWidget;

namespace velto::kit {

// Modal pickers and lists of posted documents close themselves whenever
// another window of the program takes the activation; their own message
// boxes and questions keep them open.
void closeWhenAnotherWindowActivates(QWidget *window);

} // namespace velto::kit
