#pragma once

#include "sales/itemisations/itemisationcancellation.h"
#include "stock/engine/salesline.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// Cancelling a posted invoice (storno) in one transaction: the invoice
// keeps its row and number and is marked cancelled with the date the user
// typed and the next cancellation ordinal; everything its posting did is
// reversed by counter-entries of that date. Its goods go back onto the
// lots its lines name, the price change posted with it gives the lots
// their old prices back, the trade book gets negating rows, every closing
// of a payment gets a counter-payment, the specifikacije tied to it are
// cancelled with it, the takings of the cancellation date are posted again
// and articles whose lot's purchase price moved since the sale are
// recosted.
namespace velto::sales {

// A cancellation the invoice's state forbids; nothing was changed.
// alreadyCancelled: the invoice was cancelled before, so the window's
// cancel and delete buttons are of no more use for it.
class RefusedInvoiceCancellation : public RefusedCancellation
{
public:
    explicit RefusedInvoiceCancellation(QString message, bool alreadyCancelled = false)
        : RefusedCancellation(std::move(message))
        , m_alreadyCancelled(alreadyCancelled)
    { }

    bool alreadyCancelled() const { return m_alreadyCancelled; }

private:
    bool m_alreadyCancelled;
};

// What the cancellation needs to know of the invoice before it begins:
// read by the window before it asks its questions, and again inside the
// transaction.
struct InvoiceToCancel
{
    bool postoji = false;
    QDate datum;
    bool storniran = false;
    int otpremnice = 0; // delivery notes invoiced by it
    bool vezaneSpecifikacije = false;
};

InvoiceToCancel racunZaStorno(db::Database &db, const stock::DocumentLines &racun);

// The refusals that need no look at the lines, in the order the user meets
// them: no such invoice, a date before the invoice's, cancelled already,
// delivery notes tied to it.
void odbijStornoRacuna(const InvoiceToCancel &racun, int brojRacuna, const QDate &datumStorna);

inline const QString tiedItemisationsQuestion
    = QStringLiteral("Na ovaj račun postoje vezane specifikacije i te će specifikacije također biti stornirane! "
                     "Želite li nastaviti?");

struct InvoiceCancellation
{
    stock::DocumentLines racun; // warehouse, book, year, number
    QDate datumStorna;
    // The user agreed that the tied specifikacije go with the invoice.
    bool sVezanimSpecifikacijama = false;
    QString formatBrojeva;
    bool debugMode = false;
};

// Refused as RefusedInvoiceCancellation (the refusals above; tied
// specifikacije the user was not asked about; an article's lot whose
// selling price is no longer the sale's, whose price change is gone, or
// which is gone while the line's goods would go back to it). A tied
// specifikacija's refusal and every other failure leave as velto::Error.
void StornirajRacun(db::Database &db, const InvoiceCancellation &c);

} // namespace velto::sales
