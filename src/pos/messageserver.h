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

// Where the server listens, and so where the sender connects: the socket
// "Velto-MessageServer" in the folder velto-<user id> of the temporary
// folder (/tmp/velto-1000/Velto-MessageServer), which only this user may
// enter. Another name may be set (a test run takes a name of its own, so
// that it neither meets a running program nor another run); a name with a
// folder in it is taken as the socket's whole path. Takes effect at the
// next start.
QString imePosluziteljaPoruka();
void postaviImePosluziteljaPoruka(const QString &ime);

// Starts listening, in a folder made this user's alone (0700); a second
// program instance of the same user finds the name taken and simply does
// without. Throws Error, in Croatian, when the folder is not this user's
// (another user made it first, or it is a link) or the name cannot be
// taken: nothing is received then. A hand-over left waiting is posted at
// once when a company and warehouse are open.
void PokreniPrijemPoruka();

// Stops listening; nothing is received after it.
void ZaustaviPrijemPoruka();

// Whether this instance is the one listening.
bool primaPoruke();

// Posts the announced invoice (UveziRacunIzXml) into the open company,
// the current warehouse and year, by the logged-on user, from the
// hand-over file of the workstation's settings, after one that an
// interrupted import left.
// Without a file to post it does nothing; a failure is told, and nothing
// is posted. Announcements are taken one at a time: those that arrive
// while one waits or runs are dropped (one of them makes the server look
// for the next file after a successful import), and a connection that
// sends more than 1 KB is cut.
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
