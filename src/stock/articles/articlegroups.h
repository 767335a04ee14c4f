#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::stock {

// A new article group as typed in its entry dialog: the name exactly as
// typed, the two margins in percent as texts in the user's number format.
struct NovaGrupaArtikala
{
    QString naziv;
    QString veleprodajnaMarza;
    QString maloprodajnaMarza = QStringLiteral("0");
};

// Which field of a new group a check refused, and why.
struct OdbijenaGrupa
{
    enum class Polje { Naziv, VeleprodajnaMarza, MaloprodajnaMarza };
    Polje polje;
    QString poruka;
};

// Checks a new group in the fixed order name, wholesale margin, retail
// margin; the first failure, or none. Margins have no range: negative ones
// and ones above 100 pass.
std::optional<OdbijenaGrupa> provjeriGrupuArtikala(const NovaGrupaArtikala &grupa);

// Adds a checked group; returns its code. A name that another group has
// (in any letter case) is refused by the database.
int upisiGrupuArtikala(db::Database &db, const NovaGrupaArtikala &grupa);

// Deletes the group, unless articles or price-list discounts still name
// it: they would be left pointing at nothing. Throws velto::Error then.
void izbrisiGrupuArtikala(db::Database &db, int sifra);

// The margins in percent that an article's group proposes for it: the
// defaults of its price calculation.
struct MarzeGrupe
{
    double veleprodajna = 0;
    double maloprodajna = 0;
};

// The margins of the article's group; none when the article or its group
// is missing.
std::optional<MarzeGrupe> marzeArtikla(db::Database &db, int sifraArtikla);

} // namespace velto::stock
