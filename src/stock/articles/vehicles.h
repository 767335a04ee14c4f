#pragma once

#include <QString>

#include <array>
#include <optional>

namespace velto::db {
class Database;
}

// The vehicle data of an article: an article is a vehicle exactly while
// ARTIKLI_VOZILA holds a row of its SIFRA.
namespace velto::stock {

// The data columns of ARTIKLI_VOZILA in the table's order, as the vehicle
// dialog shows them.
inline constexpr std::array<const char *, 14> stupciVozila {
    "VRSTA_VOZILA",
    "MODEL",
    "VERZIJA",
    "BROJ_SASIJE",
    "BOJA",
    "TEZINA_PRAZNOG_VOZILA",
    "OPREMA",
    "GODINA_PROIZVODNJE",
    "KAROSERIJA_BROJ_VRATA",
    "MJESTA_ZA_SJEDENJE",
    "ZAPREMINA_MOTORA",
    "SNAGA_MOTORA",
    "NOSIVOST",
    "ORDER",
};

// The values of one vehicle row in the order of stupciVozila; an empty
// text stands for no value.
using PodaciVozila = std::array<QString, stupciVozila.size()>;

bool jeVozilo(db::Database &db, int sifraArtikla);

// Ticked: adds the article's vehicle row with SIFRA alone, unless it has
// one already. Unticked: deletes the row with all its data.
void oznaciVozilo(db::Database &db, int sifraArtikla, bool vozilo);

// The article's vehicle row; none when the article is not a vehicle.
std::optional<PodaciVozila> podaciVozila(db::Database &db, int sifraArtikla);

// Writes every value into the article's vehicle row, an empty text as no
// value. Throws velto::Error when the row is gone (another user unticked
// the article meanwhile): nothing is written then.
void upisiPodatkeVozila(db::Database &db, int sifraArtikla, const PodaciVozila &podaci);

} // namespace velto::stock
