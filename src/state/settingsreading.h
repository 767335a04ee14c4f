#pragma once

class QWidget;

namespace velto::db {
class Database;
}

namespace velto {

// The company's settings read into the program state on a window's behalf:
// the reader's repairs and its error are told there, and the menu items
// the settings decide are shown or hidden.
void primijeniPostavkeTvrtke(QWidget *parent, db::Database &db);

// Both settings readings again, the workstation's and (with a company open)
// the company's, so that values changed in the configuration take effect
// at once. Each tells its own error and the other still runs.
void ponovoUcitajPostavke(QWidget *parent);

} // namespace velto
