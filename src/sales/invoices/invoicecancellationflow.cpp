/*
 * Leads the user through cancelling the chosen invoice and reports the outcome to the window. It
 * collects confirmation and date, checks the invoice's state, asks about tied specifikacije, and
 * then hands over to StornirajRacun, which repeats the checks in its own transaction. Refusals and
 * errors end here as messages, so the caller gets a plain result.
 */
#include "sales/invoices/invoicecancellationflow.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "sales/invoices/invoicecancellation.h"
#include "state/programstate.h"

#include <QDate>

#include <optional>

namespace velto::sales {

namespace {

const QString caption = QStringLiteral("Storno");

} // namespace

CancellationOutcome cancelChosenInvoice(QWidget *window, const ChosenInvoice &invoice)
{
    // Without a number nothing is asked, and the dereference further down relies on this test.
    if (!invoice.broj || !kit::ask(window, QStringLiteral("Želite li stornirati račun!"), caption))
        return {};
    const std::optional<QDate> datum
        = kit::askCancellationDate(window, QStringLiteral("Upišite datum storniranja računa."));
    if (!datum)
        return {};
    const ProgramState &s = state();
    InvoiceCancellation c;
    c.racun = { s.SifraSkladista, invoice.ira, s.GodinaKnjizenja, *invoice.broj, 0 };
    c.datumStorna = *datum;
    c.formatBrojeva = s.FormatBrojeva;
    c.debugMode = s.DebugMode;
    try {
        db::Database db(s.PutanjaBaze);
        // Asked before the transaction, so that none waits on the user.
        const InvoiceToCancel found = racunZaStorno(db, c.racun);
        odbijStornoRacuna(found, *invoice.broj, c.datumStorna);
        if (found.vezaneSpecifikacije && !kit::ask(window, tiedItemisationsQuestion, caption))
            return {};
        // Records exactly what the user was asked about. If none were tied now but one is by the
        // time the transaction starts, the value is false and StornirajRacun refuses.
        c.sVezanimSpecifikacijama = found.vezaneSpecifikacije;
        // Set after the last question. It lives inside the try, so it is gone before a handler
        // shows its message.
        kit::BusyCursor busy;
        StornirajRacun(db, c);
    } catch (const RefusedInvoiceCancellation &refusal) {
        kit::inform(window, refusal.message());
        // Nothing was cancelled, but an invoice found already cancelled still switches the buttons
        // off.
        return { false, refusal.alreadyCancelled() };
    } catch (const core::PostingError &error) {
        kit::showPostingError(window, error);
        kit::inform(window, db::failedTransactionMessage, QMessageBox::Critical);
        return {};
    } catch (const Error &error) {
        kit::showError(window, error);
        kit::inform(window, db::failedTransactionMessage, QMessageBox::Critical);
        return {};
    }
    return { true, false };
}

} // namespace velto::sales
