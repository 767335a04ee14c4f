#pragma once

class QString;
class QWidget;

namespace velto::kit {

// A control (a grid) framed under its caption, the frame to be placed as
// one.
QWidget *captioned(QWidget *parent, const QString &caption, QWidget *content);

} // namespace velto::kit
