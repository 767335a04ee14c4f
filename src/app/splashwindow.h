#pragma once

#include "state/programfolder.h"

#include <QWidget>

class QLabel;

namespace velto::app {

// The splash window, the program's start window: the logo, the version
// line, the maker's name and the contact text, in the middle of the screen
// until the main window's load has read the settings. Made with new; it
// deletes itself when closed.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(const QString &folder = programFolder());

    // Shows the splash and lets it paint before the start-up goes on.
    void showAndPaint();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    QLabel *m_logo;
    QLabel *m_versionLabel; // the version line
    QLabel *m_makerLabel; // the maker's name
    QLabel *m_contactLabel; // the contact text
};

// Closes the splash when it is open: the main window's load, once the
// settings database is read.
void closeSplash();

} // namespace velto::app
