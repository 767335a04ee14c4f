#pragma once

#include "db/error.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The message server through which another program (an appointment book)
// announces an invoice it hands over: a local server named
// "Velto-MessageServer". The sender writes the hand-over file, connects and
// sends the announcement; the server then posts the file's invoice into
// the company and warehouse that are open at that moment.
namespace velto::pos {

// The announcement the sender writes once connected.
inline const QByteArray porukaRacuna = QByteArrayLiteral("ZEP_RONDAVA_TO_VELTO");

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

// Posts the announced invoice (UveziRacunIzXml) into the open company,
// the current warehouse and year, by the logged-on user, from the
// hand-over file of the workstation's settings; the customer's code is left in
// NoviPartnerSifra. A failure is told, and nothing is posted.
void UveziNajavljeniRacun();

// How a failed import is told: by default its message and then the
// message of the rolled-back transaction, each in a message box. An empty
// function brings the message boxes back.
using PrikazGreskeUvoza = std::function<void(const Error &error)>;
void postaviPrikazGreskeUvoza(PrikazGreskeUvoza prikaz);

// What follows each invoice imported, with its number, in place of its
// print on the POS printer with the cash drawer opened; an empty function
// brings the print back.
using NakonUvoza = std::function<void(int brojRacuna)>;
void postaviNakonUvoza(NakonUvoza nakon);

} // namespace velto::pos
