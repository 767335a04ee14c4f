#pragma once

#include "app/state/programfolder.h"

#include <QWidget>

class QLabel;

namespace velto::app {

// The splash window, the program's start window: the logo, the version
// line, the maker's name and the contact text, in the middle of the screen
// until the main window's load has read the settings. Made with new; it
// deletes itself when closed.
class Form98 : public QWidget
{
    Q_OBJECT
public:
    explicit Form98(const QString &folder = programFolder());

    // Shows the splash and lets it paint before the start-up goes on.
    void prikazi();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    QLabel *Picture1;
    QLabel *Label1; // the version line
    QLabel *Label2; // the maker's name
    QLabel *Label3; // the contact text
};

// Closes the splash when it is open: the main window's load, once the
// settings database is read.
void zatvoriForm98();

} // namespace velto::app
