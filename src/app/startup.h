#pragma once

namespace velto::app {

class VeltoMain;

// The main window's load: everything between the splash and a main window
// ready for work, in its fixed order (message server, program-entry
// password, fonts, settings database, recent databases, reopening the last
// company). A wrong program-entry password ends the program.
void UcitajGlavniProzor(VeltoMain &window);

} // namespace velto::app
