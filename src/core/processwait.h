#pragma once

class QProcess;

namespace velto::core {

// Waits for a started program to end. With `keepRunning` the user
// interface keeps running meanwhile (its events are handled); when the
// event loop is being left while the program still runs, or without
// `keepRunning`, the program's work is let finish.
void waitForProgram(QProcess &process, bool keepRunning = true);

} // namespace velto::core
