/*
 * Opens the tabular browser of a book's invoices and gives it two actions, opening an invoice for
 * correction and deleting one. Both actions work on the warehouse and year found in the program
 * state when they run, not when the browser was opened. The deletion action is set in either case;
 * the user's right decides whether deletion is shown.
 */
#include "sales/invoices/invoicebrowser.h"

#include "core/salesdocument.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/messages.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/correction/documentcorrection.h"
#include "sales/invoices/invoicedeletion.h"
#include "state/programstate.h"

namespace velto::sales {

namespace {

// One chosen invoice deleted; a refusal or failure is told over the
// browser, and the next one is deleted all the same.
void obrisiIzabraniRacun(QWidget *browser, int ira, int broj)
{
    const ProgramState &s = state();
    InvoiceDeletion deletion;
    deletion.racun = { s.SifraSkladista, ira, s.GodinaKnjizenja, broj, s.MultiuserSifra };
    // The deletion may have to ask about linked delivery notes; the question appears over the
    // browser.
    deletion.ask = [browser](const QString &question) { return kit::ask(browser, question); };
    deletion.formatBrojeva = s.FormatBrojeva;
    deletion.debugMode = s.DebugMode;
    try {
        // Opened inside the try, so a failure to open the database is reported like a failed
        // deletion.
        db::Database db(s.PutanjaBaze);
        ObrisiProknjizeniRacun(db, deletion);
    } catch (const RefusedInvoiceDeletion &refusal) {
        // A refusal is told by itself; other errors are followed by the message about the failed
        // transaction.
        kit::showError(browser, refusal);
    } catch (const Error &error) {
        kit::showError(browser, error);
        kit::inform(browser, db::failedTransactionMessage, QMessageBox::Critical);
    }
}

} // namespace

void prikaziRacuneTablicno(QWidget *list, int ira, bool brisanjeRacuna)
{
    reports::DocumentBrowserWindow *browser = reports::showDocumentBrowser(list, QStringLiteral("Računi"), {}, ira);
    if (!browser)
        return;
    browser->setActions({ [](int book, int broj) {
                             const ProgramState &s = state();
                             OtvoriRacunZaIspravak(s.SifraSkladista, book, s.GodinaKnjizenja, broj, core::SalesDocument::Racun);
                         },
        [browser](int book, int broj) { obrisiIzabraniRacun(browser, book, broj); } });
    browser->setInvoiceDeletionShown(brisanjeRacuna);
}

} // namespace velto::sales
