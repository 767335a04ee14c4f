#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The customer display beside the till: two lines of 20 characters.
namespace velto::pos {

inline constexpr int displayWidth = 20;

// What the display is sent: the bytes 0 and 12 (clear), then each line cut
// to 20 characters, its letters converted for the code page (the POS Code
// Page setting), padded with blanks to 20 and written in Windows-1250.
QByteArray displayBytes(const QString &line1, const QString &line2, int codePage);

// Shows the two lines when a customer display is in use
// (state().CustomerDisplay), on the serial port the device settings name.
// A failure goes no further: the first is shown to the cashier in a box,
// the ones after it in the status line until the display is reached again.
void IspisNaDisplejKupca(QWidget *parent, const QString &line1, const QString &line2);

} // namespace velto::pos
