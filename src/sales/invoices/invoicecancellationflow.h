#pragma once

#include "sales/invoices/choseninvoice.h"

class QWidget;

namespace velto::sales {

struct CancellationOutcome
{
    bool cancelled = false;
    // The invoice proved cancelled already: the window's "Storno" and
    // "Izbriši" are of no more use for it.
    bool disableButtons = false;
};

// "Storno" of the invoice list: the confirmation, the cancellation date
// (today's offered), the refusals and the tied specifikacije question,
// all answered before the transaction begins, then the cancellation.
// Every refusal and failure is shown over the window.
CancellationOutcome cancelChosenInvoice(QWidget *window, const ChosenInvoice &invoice);

} // namespace velto::sales
