/*
 * Describes how a new issue or return note is opened and hands that description to
 * zapocniDokument, which does the opening. The description is a set of callbacks: create the
 * window, clear the temporary lines, bind the grid and fetch the next number. They read the
 * program state when they run, not when they are built.
 */
#include "stock/notes/stocknoteopening.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"
#include "stock/documents/stockdocumentwindow.h"
#include "stock/notes/issuenotewindow.h"
#include "stock/notes/returnnotewindow.h"

namespace velto::stock {

namespace {

// 6000 twips.
constexpr int wideArticleColumn = 400;

// The braces fill Opening by position, so their order must follow its fields. The lambda keeps the
// bare query pointer, and QLatin1String does not copy its text either; callers must pass string
// literals or other text that outlives the Opening.
template <typename Window>
Opening opening(
    const char *statusText, const char *window, core::PrivremeneStavke kind, const char *query, core::Dokument document)
{
    return { QString::fromUtf8(statusText), QLatin1String(window), [] { return new Window; },
        [kind](db::Database &db) { core::ObrisiPrivremene(db, kind, state().MultiuserSifra); },
        [query](kit::DocumentWindow &w) {
            static_cast<StockDocumentWindow &>(w).bindNew(QLatin1String(query), state().MultiuserSifra);
        },
        [document](db::Database &db) {
            return core::NoviBroj(db, document, state().SifraSkladista, state().GodinaKnjizenja);
        } };
}

} // namespace

void ZapocniIzdatnicu(const QVariant &situacija)
{
    Opening o = opening<IssueNoteWindow>(" Knjiženje izdatnice", "Form190", core::PrivremeneStavke::Izdatnice,
        "STAVKE_IZDATNICE_PRIVREMENO", core::Dokument::Izdatnica);
    // The init capture copies the earlier callback before o.bind is overwritten, so the new one
    // calls the old one and not itself. The width is 400 pixels because a pixel at 96 dpi is 15
    // twips: 6000 / 15 = 400.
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
