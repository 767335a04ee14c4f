#pragma once

#include <QString>

class QLabel;

// The short status text of the main window (" Knjiženje računa"). It stays
// until the next one replaces it.
namespace velto::kit {

// The main window hands over the label that shows the text.
void setStatusLabel(QLabel *label);
void setStatusText(const QString &text);
QString statusText();

} // namespace velto::kit
