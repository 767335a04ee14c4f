#pragma once

#include <QString>

namespace velto::app {

// Starts a command line (the program and its arguments, split as a shell
// splits them: blanks separate, double quotes group) and returns when the
// started program has ended. With keepRunning the program's windows go on
// answering meanwhile and the call returns as soon as the started program
// ends; without it the wait blocks. Throws velto::Error: "Shell greška"
// when the program cannot be started, and a message naming the command
// when it crashed or ended with an exit code other than 0.
void ShellIPricekaj(const QString &commandLine, bool keepRunning = true);

} // namespace velto::app
