#pragma once

#include <QString>

class QWidget;

namespace velto::kit {

// Whether the desktop has a program that opens files of this one's kind.
// On a free desktop the desktop itself does not tell: the file's type and
// the types it derives from are sought in the entries of the installed
// programs and in the associations of the desktop's lists, as the desktop's
// opener seeks them. Elsewhere the system's own opener tells, so the answer
// is yes.
bool desktopHasProgramFor(const QString &path);

// Opens the file in the desktop's program for its kind; the window waits
// for none of it. When no program opens files of that kind the user is told
// so, in Croatian, and nothing is started: returns false.
bool openInDesktopProgram(QWidget *parent, const QString &path);

} // namespace velto::kit
