#pragma once

#include <QString>

#include <array>
#include <optional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// A tax treatment of a sales condition: the code copied onto every line of
// its documents, the label its button shows and the button's name.
struct TipOporezivanja
{
    int sifra;
    const char *naziv;
    const char *gumb;
};

// The seven treatments in the order their buttons stand, top to bottom.
extern const std::array<TipOporezivanja, 7> tipoviOporezivanja;

// "oslobođeno poreza - tuzemstvo": only the code list offers it.
constexpr int OslobodenoTuzemstvo = 14;
// The treatment of a new condition.
constexpr int OporezivoPorezniObveznici = 10;

// The retail condition "Maloprodaja": its receipts always count on their own.
constexpr int UvjetMaloprodaja = 1;

// Conditions 1 to 7 come with the company: their name and treatment stay.
bool ugradeniUvjet(int sifra);

// Why a condition may not be deleted, by its name as shown and its code
// (none when no row is chosen); none when it may.
std::optional<QString> zabranaBrisanjaUvjeta(std::optional<int> sifra, const QString &naziv);

// The starting number of a new condition from its field; a text that is no
// number cannot be stored and is refused with an error.
qint64 pocetniBrojRacuna(const QString &tekst);

// Adds a sales condition (the name as typed); returns its code.
int upisiUvjetProdaje(
    db::Database &db, const QString &naziv, int tipOporezivanja, qint64 pocetniBroj, bool samostalnaNumeracija);

} // namespace velto::masterdata
