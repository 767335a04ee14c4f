/*
 * Reads the posted lines or totals again from the database and puts them into the window, taking
 * the document's key from the window's own fields each time. The grid routines differ only in the
 * document kind and line group they pass to prikaziStavke, which shows a failure to the user. The
 * totals routines instead hand kit::showSalesTotals a function that does the reading.
 */
#include "sales/correction/postedlinesrefresh.h"

#include "core/documenttotals.h"
#include "core/itemgridbinding.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "kit/totallabels.h"
#include "sales/correction/salescorrection.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::sales {

namespace {

// The posted document the window shows; a delivery note has no book.
core::SalesDocumentKey keyOf(const SalesDocumentWindow &window, core::SalesDocument document)
{
    // The book list is not even read for a delivery note, so an empty or unusable choice there
    // cannot stop its refresh. For the other kinds both the book and the number must convert.
    const int ira = document == core::SalesDocument::Otpremnica ? 0 : core::wholeNumber(window.bookCombo->boundText());
    return { window.SkladisteRacuna, ira, window.Godina, core::wholeNumber(window.numberEdit->text()) };
}

void prikaziStavke(SalesDocumentWindow &window, core::SalesDocument document, core::SalesLines lines)
{
    try {
        // The arguments are evaluated before bindLines is entered, so a bad key or a failed read
        // throws while the grid is still untouched.
        window.bindLines(lines, core::postedSalesLines(document, lines, keyOf(window, document), priceRights()));
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

} // namespace

void PrikaziStavkeOtpremniceArtikli(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Otpremnica, core::SalesLines::Artikli);
}

void PrikaziStavkeOtpremniceUsluge(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Otpremnica, core::SalesLines::Usluge);
}

void PrikaziStavkeOtpremniceAmbalaza(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Otpremnica, core::SalesLines::Ambalaza);
}

void PrikaziStavkePonudeArtikli(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Ponuda, core::SalesLines::Artikli);
}

void PrikaziStavkePonudeUsluge(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Ponuda, core::SalesLines::Usluge);
}

void PrikaziStavkePonudeAmbalaza(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Ponuda, core::SalesLines::Ambalaza);
}

void PrikaziStavkePredracunaArtikli(SalesDocumentWindow &window)
{
    prikaziStavke(window, core::SalesDocument::Predracun, core::SalesLines::Artikli);
}

// The key is built inside the passed function, so a number that does not convert fails within
// showSalesTotals, where the sum is handled, and not in this routine.
void ZbrojOtpremnice(SalesDocumentWindow &window)
{
    kit::showSalesTotals(
        window.totalLabels(),
        [&window] {
            // The key's ira is 0 here and is left out of the call.
            const core::SalesDocumentKey k = keyOf(window, core::SalesDocument::Otpremnica);
            return core::ZbrojOtpremnice(window.database(), k.skladiste, k.godina, k.broj);
        },
        state().DozvoljenaPromjenaCijene);
}

void ZbrojPonude(SalesDocumentWindow &window)
{
    kit::showSalesTotals(
        window.totalLabels(),
        [&window] {
            // Unlike the delivery note, the offer's sum needs the book, passed between the
            // warehouse and the year.
            const core::SalesDocumentKey k = keyOf(window, core::SalesDocument::Ponuda);
            return core::ZbrojPonude(window.database(), k.skladiste, k.ira, k.godina, k.broj);
        },
        state().DozvoljenaPromjenaCijene);
}

void ZbrojPredracuna(SalesDocumentWindow &window)
{
    kit::showSalesTotals(
        window.totalLabels(),
        [&window] {
            const core::SalesDocumentKey k = keyOf(window, core::SalesDocument::Predracun);
            return core::ZbrojPredracuna(window.database(), k.skladiste, k.ira, k.godina, k.broj);
        },
        state().DozvoljenaPromjenaCijene);
}

} // namespace velto::sales
