#pragma once

// The message server through which another program (an appointment book)
// announces an invoice it hands over: a local server named
// "Velto-MessageServer". The import of the announced invoice comes with
// the till's receipt posting; until then announcements are accepted and
// closed without effect.
namespace velto::pos {

// Starts listening; a second program instance on the same computer finds
// the name taken and simply does without.
void PokreniPrijemPoruka();

// Stops listening; nothing is received after it.
void ZaustaviPrijemPoruka();

// Whether this instance is the one listening.
bool primaPoruke();

} // namespace velto::pos
