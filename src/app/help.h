#pragma once

#include <QString>

class QWidget;

// The program's help: HTML pages in the folder "help" beside the program,
// opened in the desktop's browser at their index page.
namespace velto::app {

QString mapaPomoci();

// Opens the help of the folder; when its index page is missing, or the
// browser cannot be started, says so.
void OtvoriPomoc(QWidget *parent, const QString &folder = mapaPomoci());

} // namespace velto::app
