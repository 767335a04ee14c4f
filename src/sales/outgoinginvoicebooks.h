#pragma once

#include "db/error.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The books of outgoing invoices (KNJIGE_IRA): every sales document
// belongs to one, numbers run per book, and the book decides whether its
// invoices take the goods off stock.
namespace velto::sales {

// The field of a new book that a check refused.
enum class PoljeKnjige { Naziv, TekstIspis };

class OdbijenaKnjiga : public Error
{
public:
    OdbijenaKnjiga(PoljeKnjige polje, const QString &poruka)
        : Error(poruka)
        , m_polje(polje)
    { }
    PoljeKnjige polje() const { return m_polje; }

private:
    PoljeKnjige m_polje;
};

// Books 1 to 3 come with the company (book 1 takes the till's receipts).
bool ugradenaKnjiga(int sifra);

// Why the book may not be deleted; none when it may.
std::optional<QString> zabranaBrisanjaKnjige(int sifra);

// Why the book may not now change whether its invoices take goods off
// stock; none when it may. While its till receipts wait for the deferred
// deduction or the summing, their goods are held on the lot the setting
// chose when they were posted (their own warehouse's, where the goods came
// over, or else the stock warehouse's), and their day's end takes them
// from there: changed in between, the holds and the deduction would miss.
std::optional<QString> zabranaPromjeneSkidanja(db::Database &db, int sifra);

// Checks the name, then the print text (each 1 to 255 characters), and
// adds the book; returns its SIFRA. A refused field throws OdbijenaKnjiga
// and nothing is written.
int upisiKnjiguIra(db::Database &db, const QString &naziv, const QString &tekstIspis, bool skida);

} // namespace velto::sales
