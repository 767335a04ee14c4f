#pragma once

namespace velto::app {

// What every window of the program shares, set once at start-up: Qt's
// own texts in Croatian, dialogs opening on their first field, and the
// program's icon, which the main window and its child windows show instead
// of Qt's.
void prepareApplication();

} // namespace velto::app
