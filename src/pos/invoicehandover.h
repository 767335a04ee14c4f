#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The invoice an appointment book hands over in a file: posted as a paid
// retail invoice of book 1, services only.
namespace velto::pos {

// Where the invoice is posted and from which file: the current warehouse,
// the year being posted and the user who is logged on.
struct UvozRacuna
{
    int skladiste = 0;
    int godina = 0;
    QString korisnik;
    QString datoteka;
};

// What the import posted: the invoice's number and its customer's code.
struct UvezeniRacun
{
    int broj = 0;
    int kupac = 0;
};

// The rows of a code list (PARTNERI, USLUGE, TIPOVI_KARTICA) whose name
// is the bound one, letter case not counting, by code: `columns` of them.
QString upitPoNazivu(const char *table, const char *columns = "SIFRA");

inline const QString uvozRacunaStep = QStringLiteral("Greška kod uvoza računa iz XML datoteke");

// Whether a hand-over waits to be posted: the sender's file, or one that
// an import killed before its commit had taken (velto_racun.xml.knjizi
// beside it). What an import killed after its commit left is removed here:
// the taken file and the note velto_racun.xml.knjizeno, which names the
// invoice (lines: the company's location, the warehouse, the year, the
// number, DATUM_I_VRIJEME_KNJIZENJA) and is written just before the
// commit. Throws Error when the note's company cannot be opened.
bool cekaPredaniRacun(db::Database &db, const QString &datoteka);

// Whether a hand-over file lies there to be looked at: the sender's, or
// one an import took; no database is asked.
bool imaPredanogRacuna(const QString &datoteka);

// Posts the waiting hand-over (a file left taken goes before the sender's
// next one) in a transaction of its own: the customer found by name or
// added, each service found by name or added and given the price handed
// over (less the "PDV" rate), the header in RACUNI (also while retail
// receipts are summed: the invoice is printed from there), one line per
// service (a service performed again adds to its line), the card type
// added when missing, the payment in UPLATE and NAPLATA. The file is
// taken from its place before the posting and removed once the invoice is
// committed. Throws core::PostingError (step uvozRacunaStep) with nothing
// kept and the file back where it was (or, when the sender has written
// the next one meanwhile, still taken and waiting).
UvezeniRacun UveziRacunIzXml(db::Database &db, const UvozRacuna &uvoz);

} // namespace velto::pos
