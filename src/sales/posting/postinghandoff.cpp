/*
 * Leads from the sales document window to the header dialog and closes the window once a new
 * document is posted. The window's values are read into a ProdajniDokument, the dialog is filled
 * from the stored header or from prepared defaults, and its result decides what happens to the
 * window. An Error on the way is shown and leaves the window open.
 */
#include "sales/posting/postinghandoff.h"

#include "db/error.h"
#include "kit/messages.h"
#include "kit/totallabels.h"
#include "sales/correction/headercorrection.h"
#include "sales/documentchoices.h"
#include "sales/posting/headerdefaults.h"
#include "sales/posting/salesheaderdialog.h"
#include "sales/salesdocumentwindow.h"
#include "sales/windowdocument.h"
#include "state/programstate.h"

#include <QLabel>

namespace velto::sales {

void predajZaglavlju(SalesDocumentWindow &window)
{
    const bool correction = window.isCorrection();
    if (!correction && !window.provjeriDokument())
        return;
    try {
        const ProdajniDokument d = dokumentProzora(window);
        db::Database &db = window.database();
        SalesHeaderDialog dialog(db, d, correction, kit::unroundedTotal(*window.totalLabel), &window);
        if (correction) {
            const std::optional<PoljaZaglavlja> stored = procitajZaglavlje(db, d);
            if (!stored) {
                kit::inform(&window, dokumentNijePronaden);
                return;
            }
            dialog.fill(procitajKupca(db, d.kupac), *stored);
        } else {
            const NovoZaglavlje defaults
                = pripremiZaglavlje(db, d, state().SifraSkladista, kit::unroundedTotal(*window.totalLabel));
            dialog.fill(defaults.kupac, defaults.polja);
        }
        dialog.exec();
        // The dialog marks itself posted for a new document but not for a correction, so a
        // correction and a cancel both leave the window open.
        if (!dialog.posted())
            return;
    } catch (const Error &error) {
        kit::showError(&window, error);
        return;
    }
    // Set before close(), which delivers the close event at once.
    window.Knjizenje = true;
    window.close();
}

} // namespace velto::sales
