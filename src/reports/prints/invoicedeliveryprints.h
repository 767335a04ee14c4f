#pragma once

// The prints of a posted invoice that go with its goods: the
// invoice-delivery note and the delivery note made from the invoice's own
// lines. Each prints (Odrediste 1) or previews (0) in a new window, tells
// the user of its own failure and returns normally.
namespace velto::reports {

// "rac_otpr.rpt", or "BezRabata_rac_otpr.rpt" when no line has a
// discount, with the invoice's lines in "racun_p.rpt".
void IspisRacunaOtpremnice(int skladiste, int ira, int godina, int broj, int odrediste);

// "otprem.rpt" with the invoice's lines and tax in "Racun_p.rpt".
void IspisOtpremnice(int skladiste, int ira, int godina, int broj, int odrediste);

} // namespace velto::reports
