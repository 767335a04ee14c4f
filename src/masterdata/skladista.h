#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

struct NovoSkladiste
{
    QString naziv;
    QString adresa;
    QString telefon;
    bool maloprodaja = false;
    bool dozvoljeniSviRacuni = false;
    bool komisijsko = false;
    bool cijeneIzArtikala = false;
};

// Which field of a new warehouse is refused, with the message that says why.
struct SkladisteGreska
{
    int field; // 0 name, 1 address, 2 phone
    QString message;
};

// Name, address and phone must each be given and at most 25 characters.
std::optional<SkladisteGreska> provjeriNovoSkladiste(const NovoSkladiste &s);

// Adds the warehouse; it draws its automatic transfers from itself until
// the user chooses another stock warehouse. Returns its code.
int upisiSkladiste(db::Database &db, const NovoSkladiste &s);

} // namespace velto::masterdata
