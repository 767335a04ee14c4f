#pragma once

// The payment order of one payment of an incoming invoice, straight to
// the printer: there is no preview. It tells the user of its own failure
// and returns normally, so the payment its caller stored stays stored.
namespace velto::reports {

// Sifra: the key of the payment in PLACANJA.
void IspisVirmana(int sifra);

} // namespace velto::reports
