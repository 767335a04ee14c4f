/*
 * Starts the stock documents: each public function describes its document as an Opening and hands
 * it to zapocniDokument. An Opening holds the texts and four callbacks, which create the window,
 * throw away the user's temporary lines, bind the window for a new document and ask for its
 * number. The callbacks read state() when they run, so warehouse, year and user are the ones
 * current at that moment.
 */
#include "stock/zapocni.h"

#include "app/state/programstate.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "kit/boundgrid.h"
#include "stock/documentopening.h"
#include "db/transaction.h"
#include "stock/lotremovals.h"
#include "stock/writeoffwindow.h"
#include "stock/issuenotewindow.h"
#include "stock/returnnotewindow.h"

namespace velto::stock {

namespace {

// 6000 twips.
constexpr int wideArticleColumn = 400;

// The bind callback keeps the query pointer itself and not a copy of the text, so it must point to
// something that outlives the Opening, such as a string literal.
template <typename Window>
Opening opening(
    const char *statusText, const char *window, core::PrivremeneStavke kind, const char *query, core::Dokument document)
{
    return { QString::fromUtf8(statusText), QLatin1String(window), [] { return new Window; },
        [kind](db::Database &db) { core::ObrisiPrivremene(db, kind, state().MultiuserSifra); },
        [query](kit::DocumentWindow &w) {
            // The cast is not checked at run time, so Window has to derive from
            // StockDocumentWindow.
            static_cast<StockDocumentWindow &>(w).bindNew(QLatin1String(query), state().MultiuserSifra);
        },
        [document](db::Database &db) {
            return core::NoviBroj(db, document, state().SifraSkladista, state().GodinaKnjizenja);
        } };
}

// The lines of a write-off or stock removal hold their lots: thrown away,
// they give the goods back.
template <typename Window>
Opening lotRemovalOpening(const char *statusText, const RemovalKind &kind)
{
    // Two of the callbacks hold kind by reference and read it when they run, so the object must
    // outlive the Opening.
    return { QString::fromUtf8(statusText), QLatin1String(Window::kindTexts.objectName), [] { return new Window; },
        [&kind](db::Database &db) {
            // Removing the lines and giving back their lots belong together; commit is reached
            // only when the removal has not thrown.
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

// Takes no situacija, unlike its neighbours, and passes an empty one on.
void ZapocniOdjavu()
{
    zapocniDokument(lotRemovalOpening<StockRemovalWindow>(" Knjiženje odjave", odjava()), {});
}

void ZapocniIzdatnicu(const QVariant &situacija)
{
    Opening o = opening<IssueNoteWindow>(" Knjiženje izdatnice", "Form190", core::PrivremeneStavke::Izdatnice,
        "STAVKE_IZDATNICE_PRIVREMENO", core::Dokument::Izdatnica);
    // The earlier callback is copied into the new one before the assignment replaces it. It runs
    // first, and the column is widened once the grid has been bound.
    o.bind = [bind = o.bind](kit::DocumentWindow &w) {
        bind(w);
        static_cast<StockDocumentWindow &>(w).grid()->setColumnWidth(0, wideArticleColumn);
    };
    zapocniDokument(o, situacija);
}

void ZapocniPovratnicu(const QVariant &situacija)
{
    zapocniDokument(opening<ReturnNoteWindow>(" Knjiženje povratnice", "Form192", core::PrivremeneStavke::Povratnice,
                        "STAVKE_POVRATNICE_PRIVREMENO", core::Dokument::Povratnica),
        situacija);
}

} // namespace velto::stock
