#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace velto::db {
class Database;
}
namespace velto::kit {
class DocumentWindow;
}

// The common way a new stock, production or specifikacija document is
// opened: its window is the one default instance of its kind, so opening
// the kind again reuses an open window, whose lines the clearing has
// already thrown away.
namespace velto::stock {

struct Opening
{
    QString statusText;
    QString window; // the object name of its one instance
    std::function<kit::DocumentWindow *()> make;
    // Throws away this instance's temporary lines of the kind, on a
    // connection of its own; a failure is shown and the opening goes on.
    std::function<void(db::Database &)> clear;
    // Binds the window's grids and lists and adjusts its grids.
    std::function<void(kit::DocumentWindow &)> bind;
    // The next number of the kind in the current warehouse and year.
    std::function<int(db::Database &)> number;
};

// The status text, the hourglass, the clearing, the window with its rows,
// the proposed number, today's date and the situation (0 unless the
// argument is a number). Any failure after the clearing is shown and ends
// the opening; what was done stays done. Returns the window, or null when
// it could not be made.
kit::DocumentWindow *zapocniDokument(const Opening &opening, const QVariant &situacija);

} // namespace velto::stock
