#pragma once

#include <optional>

namespace velto::db {
class Database;
}

// The price a customer is shown and charged. The till multiplies a line's
// quantity by it, and shelf labels, declarations and price lists print it,
// all from these routines, so that a label never says other than the till.
namespace velto::core {

// The retail terms of sale, the till's: a lot sold under them carries its
// retail margin.
inline constexpr int maloprodajniUvjetProdaje = 1;

// The selling price without tax of a lot: its wholesale price, raised by
// its retail margin in percent when it is sold at retail.
double prodajnaCijenaLota(double veleprodajnaCijena, double maloprodajnaMarza, bool maloprodaja);

// The same read from the lot (warehouse, year, receiving note, article):
// none when there is no such lot. Throws db::DbError.
std::optional<double> CijenaLota(db::Database &db, int skladiste, int godina, int lot, int artikal, bool maloprodaja);

// The unit price with tax of a price without tax at the tax rate in
// percent, in cents: what is shown, and what a quantity is multiplied by.
double cijenaZaNaplatu(double cijena, double stopa);

// The price without tax that a line keeps for that charged price: with its
// tax it gives the charged price again.
double cijenaBezPorezaZaNaplatu(double cijena, double stopa);

// A till line's value after its discount. The discount takes the line's
// value down, and the line is charged its total with tax in whole cents,
// rounded once for the whole line, never per unit (4 at 1,95 less 10 %
// is 7,02, not 4 at 1,76). The discount's amount and percent are what the
// values before and after it differ by, so they always agree; a line
// without a discount keeps the value its price and quantity make, and a
// line without a value keeps the percent it was given.
struct RabatStavke
{
    double vrijednost = 0; // after the discount, without tax
    double rabatIznos = 0;
    double rabatPosto = 0;
};
RabatStavke rabatStavkeZaNaplatu(double vrijednostBezRabata, double rabatIznos, double rabatPosto, double stopa);

// The retail price with tax of a lot of this wholesale price and retail
// margin at the rate: what the till charges a retail customer for it.
double MaloprodajnaCijena(double veleprodajnaCijena, double maloprodajnaMarza, double stopa);

// The retail price with tax before its rounding to cents, and back: the
// wholesale price that with the margin and the tax gives this retail price,
// unrounded.
double maloprodajnaCijenaNezaokruzena(double veleprodajnaCijena, double maloprodajnaMarza, double stopa);
double veleprodajnaCijenaZaMaloprodajnu(double maloprodajnaCijena, double maloprodajnaMarza, double stopa);

// The price without tax whose price with tax is in whole cents, the one
// the till charges: a lot kept at it is sold at its own price and levels
// nothing. A price already so (to 10 decimals) comes back as it is.
double cijenaUCentimaSPorezom(double cijena, double stopa);

// The rate in percent of the article's tax group; 0 without one. Throws
// db::DbError.
double stopaPorezaArtikla(db::Database &db, int artikal);

// The wholesale price the article's lot in the warehouse takes for this
// price and retail margin. In a retail warehouse a lot without a retail
// margin is sold at the till at its own price, so it keeps its price with
// tax in whole cents (above); a lot with one is levelled by its margin at
// every retail sale anyway, and a wholesale warehouse's invoices show the
// price as typed: both keep it as given. Throws db::DbError.
double cijenaZaLot(db::Database &db, int skladiste, int artikal, double veleprodajnaCijena, double maloprodajnaMarza);

// Whether the warehouse is a retail one, as cijenaZaLot asks it; and the
// same price for a posting that asked it once for all its lines.
bool maloprodajnoSkladiste(db::Database &db, int skladiste);
double cijenaZaLot(db::Database &db, bool maloprodaja, int artikal, double veleprodajnaCijena, double maloprodajnaMarza);

// The retail price with tax of the article's lot (warehouse, year,
// receiving note) at the rate of the article's tax group; none when there
// is no such lot. Throws db::DbError.
std::optional<double> MaloprodajnaCijenaLota(db::Database &db, int skladiste, int godina, int lot, int artikal);

} // namespace velto::core
