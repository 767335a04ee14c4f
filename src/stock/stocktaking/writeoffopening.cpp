/*
 * Each of the three entry points starts a new document through one template, which packs what
 * differs between the kinds into an Opening for zapocniDokument: the texts, and the callbacks that
 * create the window, clear old temporary lines, bind the window and give the next number. The
 * multiuser code, warehouse and year are read from state() when a callback runs, not when the
 * Opening is built.
 */
#include "stock/stocktaking/writeoffopening.h"

#include "db/transaction.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"
#include "stock/documents/stockdocumentwindow.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/writeoffwindow.h"

namespace velto::stock {

namespace {

// The lines of a write-off or stock removal hold their lots: thrown away,
// they give the goods back (a return's held nothing).
template <typename Window>
Opening lotRemovalOpening(const char *statusText, const RemovalKind &kind)
{
    // Two of the callbacks keep kind by reference, so it must outlive the Opening.
    return { QString::fromUtf8(statusText), QLatin1String(Window::kindTexts.objectName), [] { return new Window; },
        [&kind](db::Database &db) {
            // If the deletion throws, the commit is not reached.
            db::Transaction transaction(db);
            ObrisiPrivremeneOtpise(db, kind, state().MultiuserSifra);
            transaction.commit();
        },
        [](kit::DocumentWindow &w) {
            static_cast<StockDocumentWindow &>(w).bindNew(
                QLatin1String(Window::kindTexts.newQuery), state().MultiuserSifra);
        },
        [&kind](db::Database &db) { return NoviBrojOtpisa(db, kind, state().SifraSkladista, state().GodinaKnjizenja); } };
}

} // namespace

void ZapocniRashod(const QVariant &situacija)
{
    zapocniDokument(lotRemovalOpening<WriteOffWindow>(" Knjiženje rashoda", rashod()), situacija);
}

void ZapocniOdjavu()
{
    zapocniDokument(lotRemovalOpening<StockRemovalWindow>(" Knjiženje odjave", odjava()), {});
}

void ZapocniPovratnicuDobavljacu()
{
    zapocniDokument(
        lotRemovalOpening<SupplierReturnWindow>(" Knjiženje povratnice dobavljaču", povratnicaDobavljacu()), {});
}

} // namespace velto::stock
