#pragma once

namespace velto::reports {

struct InvoiceBookLimits;

// The payment order of one payment of an incoming invoice, straight to
// the printer: there is no preview. It tells the user of its own failure
// and returns normally, so the payment its caller stored stays stored.
// Sifra: the key of the payment in PLACANJA.
void IspisVirmana(int sifra);

// The same for a payment of an invoice for own consumption, by its key in
// PLACANJA_VP.
void IspisVirmanaZaVlastituPotrosnju(int sifra);

// "Ispis virmana za ulazne račune": in a new preview, the payment orders
// of the payments of the limits' book whose entry numbers and payment
// dates lie within the limits, one order to each payment. A failure is
// told as the other prints tell it.
void IspisVirmanaOdDo(const InvoiceBookLimits &limits);

} // namespace velto::reports
