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

// Checks the name, then the print text (each 1 to 255 characters), and
// adds the book; returns its SIFRA. A refused field throws OdbijenaKnjiga
// and nothing is written.
int upisiKnjiguIra(db::Database &db, const QString &naziv, const QString &tekstIspis, bool skida);

} // namespace velto::sales
