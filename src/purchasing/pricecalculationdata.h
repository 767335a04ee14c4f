#pragma once

#include "purchasing/pricecalculation.h"
#include "purchasing/receivingitems.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the price calculation of a receiving-note item reads from the
// company and gives back as a line of the note.
namespace velto::purchasing {

// What the receiving note's header gives a new calculation.
struct CalculationHeader
{
    double tecaj = 1;
    double rabatPosto = 0;
    double carinaPosto = 0;
    double spedicijaPosto = 0;
    double zavisniPosto = 0;
    bool carinaIzArtikala = false; // the customs percentage of each article
    std::optional<int> sifraDobavljaca = std::nullopt;
};

// The starting values of a new calculation of the article.
struct ArticleDefaults
{
    double porezPosto = 0;
    double marzaPosto = 0;
    double maloprodajnaMarza = 0;
    double carinaPosto = 0;
    double spedicijaPosto = 0;
    double ztrPosto = 0;
    double rabatPosto = 0;
    QString cijenaUValuti; // the article's own price in a currency, with its mark; empty for none
    // The article's line on the posted note of the highest number of the
    // warehouse and year, in that note's currency.
    struct Earlier
    {
        QString nettoUValuti; // the net invoice price with the currency's mark
        double fakturnaCijenaUValuti = 0;
        double rabatPosto = 0;
        double cijena = 0;
    };
    std::optional<Earlier> earlier;
};

// UcitajPodatkeArtikla: the tax rate of the article's tax group, both
// margins of its group, customs from the header (or from the article when
// the note takes it from the articles), forwarding and other costs from the
// header, the supplier's discount (the header's when the supplier gives
// none), and the two reference prices. Throws velto::Error when the
// article, its groups, the supplier or a currency or rate it needs is gone.
ArticleDefaults UcitajPodatkeArtikla(
    db::Database &db, int skladiste, int godina, int sifraArtikla, const CalculationHeader &header);

// Puts the defaults into a new calculation. With the earlier figures taken
// over (the company's "Prethodni podaci artikla u kalkulaciji"), the
// earlier invoice price in currency, discount and price without tax are
// taken and the calculation follows them.
void startCalculation(
    PriceCalculation &calc, const ArticleDefaults &defaults, bool takeEarlier, const CalculationContext &c);

// UcitajStavkuPrimke: the posted article line as it was calculated, the
// per-unit amounts from its stored totals over its stored quantity and the
// currency row at the rate of the note's currency on its rate date. Loads
// as far as it can: the fields before a failing one (no line, no rate, a
// rate or quantity of 0) stay, and the failure is thrown as velto::Error.
// The tax and the prices with tax follow the loaded price without tax.
void UcitajStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    PriceCalculation &calc, const CalculationContext &c);

// The prices typed in the item entry, carried into the calculation so that
// none is typed twice: the purchase price as the invoice price, then the
// selling price without tax, except where a posted item is changed, whose
// selling side stays as posted. A price of 0 was not typed.
void takeEnteredPrices(
    PriceCalculation &calc, double nabavnaCijena, double prodajnaCijena, const CalculationContext &c);

// IznosAmbalaze: the returnable packaging per unit of the article, the sum
// of each tied packaging's count times its price; 0 for none.
double IznosAmbalaze(db::Database &db, int sifraArtikla);

// The calculated item as a line of the note: the invoice side, the
// purchase and selling price and value, and the retail margin.
ReceivingLine calculatedLine(int sifraArtikla, const PriceCalculation &calc, const CalculationContext &c);

} // namespace velto::purchasing
