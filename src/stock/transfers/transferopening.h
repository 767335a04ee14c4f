#pragma once

// "Knjiženje → Međuskladišnica": a new transfer in the one transfer window.
// The instance's lines of an earlier new transfer go, giving back what
// they held; the window proposes the next number and today's date.
namespace velto::stock {

void ZapocniMeduskladisnicu();

} // namespace velto::stock
