/*
 * Two ways into the receiving-note window: one readies the single reused window for a new note,
 * the other builds a separate window around a posted note. Both turn a velto::Error into a message
 * instead of passing it on. A new note depends on its order: old temporary items go first, then
 * the number and dates are set, then the costs dialog runs, and the grids are bound last because
 * the article query takes the rate that dialog may change.
 */
#include "purchasing/receivingnoteopening.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/receivingnotewindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <memory>
#include <optional>

namespace velto::purchasing {

ReceivingNoteWindow *ZapocniPrimku()
{
    kit::setStatusText(QStringLiteral(" Knjiženje primke"));
    // Held in an optional so that the cursor can be given back before the dialog or an error
    // message waits for the user.
    std::optional<kit::BusyCursor> busy(std::in_place);
    ReceivingNoteWindow *window = nullptr;
    try {
        {
            db::Database db(state().PutanjaBaze);
            core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, state().MultiuserSifra);
        }
        window = qobject_cast<ReceivingNoteWindow *>(
            showSingleChildWindow(QStringLiteral("Form17"), [] { return new ReceivingNoteWindow; }));
        Q_ASSERT(window);
        window->startNewNote(
            core::NoviBrojPrimke(window->database(), state().SifraSkladista, state().GodinaKnjizenja, 1));
        busy.reset();
        {
            HeaderCostsDialog costs(*window);
            costs.exec();
        }
        window->bindNewNote();
        window->dateEdit->setFocus();
    } catch (const Error &error) {
        busy.reset();
        kit::showError(window, error);
    }
    // A failure after the window was found or made still returns it, so a non-null result does not
    // prove that the note is ready.
    return window;
}

ReceivingNoteWindow *OtvoriPrimkuZaIspravak(int skladiste, int godina, int brojPrimke)
{
    std::unique_ptr<ReceivingNoteWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<ReceivingNoteWindow>();
        window->ispravak(core::loadReceivingNoteForCorrection(window->database(), skladiste, godina, brojPrimke,
                                                             state().SkladisnaMetoda),
                         skladiste, godina);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    // Ownership is given up only after loading succeeded; until then an exception deletes the
    // window without its ever being shown.
    ReceivingNoteWindow *shown = window.release();
    showChildWindow(shown);
    return shown;
}

} // namespace velto::purchasing
