/*
 * Opens a document window on a new document: runs the opening's clear step, shows the window,
 * binds it and proposes a number with today's date. An error in the clear step is shown and the
 * opening goes on.
 */
#include "stock/documents/documentopening.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/documentwindow.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QDate>

#include <optional>

namespace velto::stock {

kit::DocumentWindow *zapocniDokument(const Opening &opening, const QVariant &situacija)
{
    kit::setStatusText(opening.statusText);
    std::optional<kit::BusyCursor> busy(std::in_place);
    try {
        db::Database db(state().PutanjaBaze);
        opening.clear(db);
    } catch (const Error &error) {
        // The busy cursor ends before the message waits for the user and is set again for the rest
        // of the opening.
        busy.reset();
        kit::showError(nullptr, error);
        busy.emplace();
    }

    kit::DocumentWindow *window = nullptr;
    try {
        window = qobject_cast<kit::DocumentWindow *>(showSingleChildWindow(opening.window, opening.make));
        Q_ASSERT(window);
        opening.bind(*window);
        window->proposeNew(
            opening.number(window->database()), QDate::currentDate(), kit::DocumentWindow::situacijaFrom(situacija));
    } catch (const Error &error) {
        busy.reset();
        // The window is still null here when showing it threw, and the caller then gets null back.
        kit::showError(window, error);
    }
    return window;
}

} // namespace velto::stock
