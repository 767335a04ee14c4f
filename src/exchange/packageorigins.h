#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The record of the notes brought in from packages, which keeps one note
// from being brought in twice.
namespace velto::exchange::packages {

// The kinds of note the record knows.
inline const QString vrstaPrimka = QStringLiteral("PRIMKA");
inline const QString vrstaOtpremnica = QStringLiteral("OTPREMNICA");

// Who sent a package: the sender's OIB as its eleven digits (an "HR"
// before them or blanks between them left out), which stays when the firm
// renames itself; "|" and the company name for a sender without one.
QString senderOf(db::Database &package);

// Where one note of a package came from.
struct Origin
{
    QString vrsta;
    QString posiljatelj;
    QString skladiste;
    int godina = 0;
    int broj = 0;
};

// A note brought in before whose posted note still stands is refused; the
// record of one deleted since gives way. A note is the sender's, by its
// OIB, whatever name the sender had when it came (records of before keep
// "OIB|name").
void refuseTwice(db::Database &company, const Origin &o);

// Records that the note of `o` came in as the note `broj` of `skladiste`.
void recordOrigin(db::Database &company, const Origin &o, int skladiste, int broj);

} // namespace velto::exchange::packages
