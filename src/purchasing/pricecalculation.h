#pragma once

#include <QString>

#include <array>

// The price calculation of a receiving-note item as plain arithmetic: the
// rows from the supplier's invoice price (also in the note's currency)
// through the discount and the dependent costs to the purchase price, and on
// through the margin and the tax to the selling prices. A field that the
// user typed in is handed in, the other rows follow.
//
// Every value is kept to 15 significant digits; only the price without tax,
// the price with tax, the price with tax and packaging and the retail price
// are rounded, to the company's number format, and only by the forward
// recalculation.
//
// A step whose arithmetic overflows (0 ÷ 0 counts as an overflow) is
// skipped and the rule goes on; a number other than 0 divided by 0 ends the
// rule with velto::Error, keeping what the earlier steps stored.
namespace velto::purchasing {

enum class Polje {
    CijenaSAmbalazom, // invoice price in currency with the packaging
    VrijednostSAmbalazom, // invoice value in currency with the packaging
    CijenaUValuti, // invoice price in the note's currency
    VrijednostUValuti, // invoice value in the note's currency
    FakturnaCijena, // domestic invoice price
    FakturnaVrijednost, // domestic invoice value
    RabatPosto, // supplier's discount
    RabatCijena,
    RabatVrijednost,
    NettoFakturnaCijena, // after the discount
    NettoFakturnaVrijednost,
    CarinaPosto,
    CarinaCijena,
    CarinaVrijednost,
    SpedicijaPosto,
    SpedicijaCijena,
    SpedicijaVrijednost,
    ZtrPosto, // other dependent costs
    ZtrCijena,
    ZtrVrijednost,
    NabavnaCijena,
    NabavnaVrijednost,
    MarzaPosto, // wholesale margin
    MarzaIznos,
    CijenaBezPoreza,
    PorezPosto,
    PorezIznos,
    CijenaSPorezom,
    CijenaSPorezomIAmbalazom,
    MaloprodajnaMarza, // the article group's retail margin, never shown
    MaloprodajnaMarzaIznos, // the retail margin per unit, never shown
    MaloprodajnaCijena, // the retail price with tax, never shown
};
inline constexpr int brojPolja = int(Polje::MaloprodajnaCijena) + 1;

// What the calculation takes from outside its rows.
struct CalculationContext
{
    double kolicina = 0;
    double tecaj = 1; // domestic money per unit of the note's currency
    double iznosAmbalaze = 0; // packaging per unit of the article
    bool promjena = false; // a posted item changed: its price without tax stays
    QString formatBrojeva; // the company's number format that rounds the three prices
};

class PriceCalculation
{
public:
    double operator[](Polje p) const { return m_values[size_t(p)]; }

    // Sets a field as loading code does: kept to 15 significant digits;
    // setting the currency price or value brings the rows that follow them
    // as they change (the currency value, the row with packaging).
    void set(Polje p, double value, const CalculationContext &c);

    // The currency price or value while it is being typed, before its
    // field is left: the currency value and the row with packaging follow.
    void currencyPriceTyped(double price, const CalculationContext &c);
    void currencyValueTyped(double value, const CalculationContext &c);

    // The field was left holding the value: its row follows, then the
    // whole calculation (the forward recalculation, or for the prices
    // with tax the back-calculation).
    void left(Polje p, double value, const CalculationContext &c);

    // The forward recalculation from the currency row, the percentages,
    // the margin (or, when changing a posted item, the price without tax)
    // and the tax rate.
    void recalculate(const CalculationContext &c);

    // The price with tax held fixed and worked back: into the invoice
    // price while there is none (margin and tax rate fixed), otherwise
    // into the margin; then every row forwards again.
    void backFromPriceWithTax(const CalculationContext &c);

    // The tax and the prices with tax of the price without tax as it
    // stands, the rows that follow it in every recalculation.
    void taxRows(const CalculationContext &c);

private:
    // Stores the value kept to 15 significant digits; an overflow skips
    // the step, or ends the rule while m_overflowStops.
    void store(Polje p, double value);
    void leftRow(Polje p, const CalculationContext &c);
    // A discount or dependent-cost row: one of its three fields was left.
    void leftThreeWay(Polje p, Polje posto, Polje basePrice, Polje baseValue);
    void forward(const CalculationContext &c, bool roundPriceWithoutTax);

    bool m_overflowStops = false;

    std::array<double, brojPolja> m_values {};
};

} // namespace velto::purchasing
