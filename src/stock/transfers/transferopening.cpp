/*
 * Clears the lines this program instance left in an unfinished new transfer, commits that, and
 * then shows the transfer window ready for a new one. A failed clearing is reported but does not
 * keep the window from opening.
 */
#include "stock/transfers/transferopening.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferwindow.h"

#include <optional>

namespace velto::stock {

void ZapocniMeduskladisnicu()
{
    kit::setStatusText(QStringLiteral(" Knjiženje međuskladišnice"));
    // Held in an optional so that the busy cursor can be taken away while an error message waits
    // for the user, and set again afterwards.
    std::optional<kit::BusyCursor> busy(std::in_place);
    try {
        db::Database db(state().PutanjaBaze);
        db::Transaction transaction(db);
        ObrisiPrivremeneMeduskladisnice(db, state().MultiuserSifra);
        transaction.commit();
    } catch (const Error &error) {
        busy.reset();
        kit::showError(nullptr, error);
        busy.emplace();
    }
    TransferWindow *window = nullptr;
    try {
        window = qobject_cast<TransferWindow *>(
            showSingleChildWindow(QStringLiteral("Form13"), [] { return new TransferWindow; }));
        Q_ASSERT(window);
        window->novaMeduskladisnica();
    } catch (const Error &error) {
        busy.reset();
        kit::showError(window, error);
    }
}

} // namespace velto::stock
