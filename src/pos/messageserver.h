#pragma once

#include <QString>

// The message server through which another program (an appointment book)
// announces an invoice it hands over: a local server named
// "Velto-MessageServer". The import of the announced invoice comes with
// the till's receipt posting; until then announcements are accepted and
// closed without effect.
namespace velto::pos {

// The name the server listens under; "Velto-MessageServer" unless set
// otherwise (a test run takes a name of its own, so that it neither meets
// a running program nor another run). Takes effect at the next start.
QString imePosluziteljaPoruka();
void postaviImePosluziteljaPoruka(const QString &ime);

// Starts listening; a second program instance on the same computer finds
// the name taken and simply does without.
void PokreniPrijemPoruka();

// Stops listening; nothing is received after it.
void ZaustaviPrijemPoruka();

// Whether this instance is the one listening.
bool primaPoruke();

} // namespace velto::pos
