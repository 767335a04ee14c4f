#pragma once

// The taxation types of sales conditions (UVJETI_PRODAJE.TIP_OPOREZIVANJA):
// 7 "ne podliježe oporezivanju", 8 "oslobođeno poreza - izvoz", 9
// "oslobođeno poreza - ostalo", 10 "oporezivo - porezni obveznici", 12
// "oporezivo - krajnja potrošnja", 13 "nulta stopa", 14 "oslobođeno poreza -
// tuzemstvo".
namespace velto::stock {

// Types 7, 8, 9, 13 and 14 tax nothing: a line under them carries the rate
// 0 whatever its tax group. Any other type keeps the group's rate.
bool taxesNothing(int tipOporezivanja);

} // namespace velto::stock
