#pragma once

#include <QString>

#include <optional>

namespace velto {
struct ProgramState;
}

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

// Name, address and phone must each be given and at most 25 characters,
// checked in this order; blanks count as text.
std::optional<SkladisteGreska> provjeriNovoSkladiste(const NovoSkladiste &s);

// Adds the warehouse; it sells its own stock and makes no automatic work
// orders until the user chooses otherwise. Returns its code.
int upisiSkladiste(db::Database &db, const NovoSkladiste &s);

// Of the flags edited in the warehouses window only these two reach the
// running program at once, and only when the edited warehouse is the
// current one: the stored value is copied into the state.
void preuzmiDozvoljeneSveRacune(db::Database &db, int sifra, ProgramState &s);
void preuzmiCijeneIzArtikala(db::Database &db, int sifra, ProgramState &s);

// The two warehouses the current warehouse draws on are read only when a
// warehouse is chosen: when the stored one of the current warehouse differs
// from the running one, the message that asks for a restart.
enum class AutomatskoSkladiste { Meduskladisnice, RadniNalozi };
std::optional<QString> porukaOPonovnomPokretanju(db::Database &db, int sifra, AutomatskoSkladiste koje,
                                                 const ProgramState &s);

// The warehouse the program works in cannot be deleted: the caption, the
// toolbar and every document being entered name it. The message that
// refuses it, or nothing for any other warehouse.
std::optional<QString> zabranaBrisanjaSkladista(int sifra, const ProgramState &s);

} // namespace velto::masterdata
