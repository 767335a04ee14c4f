/*
 * Keeps the linked prices, percentages and values of one item in step when a field changes. left()
 * stores the value, lets leftRow() turn it into the rows the forward rule starts from, then
 * recalculates from the currency price through invoice price, discount, costs and margin to the
 * prices with tax. A price with tax is first worked backwards by backFromPriceWithTax(). The steps
 * share m_values and read what earlier ones stored, so their order matters. m_overflowStops
 * decides whether a result that is not finite throws or leaves the old value standing.
 */
#include "purchasing/pricecalculation.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/error.h"

#include <cmath>

namespace velto::purchasing {

namespace {

using P = Polje;

// A number as a field keeps it: 15 significant digits.
double fullValue(double value)
{
    // Drops the noise of binary arithmetic: 0.1 + 0.2 comes out as 0.3.
    return QString::number(value, 'g', 15).toDouble();
}

// The three prices are kept as the company's number format writes them.
double rounded(double value, const QString &format)
{
    // Rounds by writing the number and reading it back, so the result is exactly what the user
    // sees. Text that cannot be read back leaves the value unrounded.
    const std::optional<double> read = core::readNumber(core::formatNumber(value, format));
    return read ? fullValue(*read) : fullValue(value);
}

// 0 ÷ 0 is no number, which the step that stores it skips as an overflow;
// any other number divided by 0 ends the rule.
double quotient(double a, double b)
{
    if (b == 0 && a != 0)
        throw Error(QStringLiteral("Dijeljenje s nulom nije moguće."));
    return a / b;
}

// Sets a flag for the time of one rule.
class FlagScope
{
public:
    // Restores the earlier value rather than a fixed one, so scopes can nest, and does so when a
    // rule throws as well. The flag must outlive the scope.
    FlagScope(bool &flag, bool value)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = value;
    }
    ~FlagScope() { m_flag = m_before; }

private:
    bool &m_flag;
    bool m_before;
};

// The rows of the supplier's invoice whose leaving lets no overflow pass.
bool overflowStops(Polje p)
{
    return p == P::CijenaSAmbalazom || p == P::CijenaUValuti || p == P::FakturnaCijena;
}

} // namespace

void PriceCalculation::store(Polje p, double value)
{
    // Catches infinity and NaN alike. When skipped, the row keeps its previous value and later
    // steps go on with that.
    if (!std::isfinite(value)) {
        if (m_overflowStops)
            throw Error(QStringLiteral("Rezultat je izvan opsega brojeva."));
        return;
    }
    m_values[size_t(p)] = fullValue(value);
}

void PriceCalculation::set(Polje p, double value, const CalculationContext &c)
{
    // The follow-up rules get the row as stored, not the argument: cut to 15 digits, or the
    // previous value if the store was skipped.
    store(p, value);
    if (p == P::CijenaUValuti)
        currencyPriceTyped((*this)[p], c);
    else if (p == P::VrijednostUValuti)
        currencyValueTyped((*this)[p], c);
}

void PriceCalculation::currencyPriceTyped(double price, const CalculationContext &c)
{
    // The rows that follow a typed text fail as its field does.
    const FlagScope stops(m_overflowStops, true);
    set(P::VrijednostUValuti, price * c.kolicina, c);
    store(P::CijenaSAmbalazom, price + c.iznosAmbalaze);
    store(P::VrijednostSAmbalazom, (*this)[P::VrijednostUValuti] + c.kolicina * c.iznosAmbalaze);
}

void PriceCalculation::currencyValueTyped(double value, const CalculationContext &c)
{
    const FlagScope stops(m_overflowStops, true);
    store(P::VrijednostSAmbalazom, value + c.kolicina * c.iznosAmbalaze);
}

void PriceCalculation::left(Polje p, double value, const CalculationContext &c)
{
    {
        // Covers only the field's own rule. The block ends before the recalculation, which must
        // run with its own setting of the flag.
        const FlagScope stops(m_overflowStops, overflowStops(p));
        set(p, value, c);
        leftRow(p, c);
    }
    if (p == P::CijenaSPorezom || p == P::CijenaSPorezomIAmbalazom)
        backFromPriceWithTax(c);
    else
        recalculate(c);
}

void PriceCalculation::leftRow(Polje p, const CalculationContext &c)
{
    const PriceCalculation &v = *this;
    const double q = c.kolicina;
    const double a = c.iznosAmbalaze;
    // Each case must end with the currency price and value right where the invoice price depends
    // on them, since forward() derives the invoice rows from those two. Fields without a case,
    // such as the tax percentage, only feed the recalculation.
    switch (p) {
    case P::CijenaSAmbalazom:
        store(P::VrijednostSAmbalazom, v[p] * q);
        set(P::CijenaUValuti, v[p] - a, c);
        set(P::VrijednostUValuti, v[P::VrijednostSAmbalazom] - q * a, c);
        break;
    case P::VrijednostSAmbalazom:
        store(P::CijenaSAmbalazom, quotient(v[p], q));
        set(P::CijenaUValuti, v[P::CijenaSAmbalazom] - a, c);
        set(P::VrijednostUValuti, v[P::VrijednostSAmbalazom] - q * a, c);
        break;
    case P::CijenaUValuti:
        set(P::VrijednostUValuti, v[p] * q, c);
        break;
    case P::VrijednostUValuti:
        set(P::CijenaUValuti, quotient(v[p], q), c);
        break;
    case P::FakturnaCijena:
        store(P::FakturnaVrijednost, v[p] * q);
        set(P::CijenaUValuti, quotient(v[p], c.tecaj), c);
        set(P::VrijednostUValuti, quotient(v[P::FakturnaVrijednost], c.tecaj), c);
        break;
    case P::FakturnaVrijednost:
        // The order of the two currency rows matters: setting the price also rewrites the value as
        // price times quantity. For 100 over a quantity of 3 at rate 1 that gives
        // 99.9999999999999, and setting the value last puts 100 back.
        store(P::FakturnaCijena, quotient(v[p], q));
        set(P::CijenaUValuti, quotient(v[P::FakturnaCijena], c.tecaj), c);
        set(P::VrijednostUValuti, quotient(v[p], c.tecaj), c);
        break;
    case P::RabatPosto:
    case P::RabatCijena:
    case P::RabatVrijednost:
        leftThreeWay(p, P::RabatPosto, P::FakturnaCijena, P::FakturnaVrijednost);
        break;
    case P::CarinaPosto:
    case P::CarinaCijena:
    case P::CarinaVrijednost:
        leftThreeWay(p, P::CarinaPosto, P::NettoFakturnaCijena, P::NettoFakturnaVrijednost);
        break;
    case P::SpedicijaPosto:
    case P::SpedicijaCijena:
    case P::SpedicijaVrijednost:
        leftThreeWay(p, P::SpedicijaPosto, P::NettoFakturnaCijena, P::NettoFakturnaVrijednost);
        break;
    case P::ZtrPosto:
    case P::ZtrCijena:
    case P::ZtrVrijednost:
        leftThreeWay(p, P::ZtrPosto, P::NettoFakturnaCijena, P::NettoFakturnaVrijednost);
        break;
    case P::MarzaPosto:
        store(P::MarzaIznos, v[P::NabavnaCijena] * (v[p] / 100));
        break;
    case P::MarzaIznos:
        store(P::MarzaPosto, quotient(v[p], v[P::NabavnaCijena]) * 100);
        break;
    case P::CijenaBezPoreza:
        // With a purchase price of 80, a typed 100 gives a margin of 25 % and 20. Without an
        // invoice price, 100 at a margin of 25 % gives an invoice price of 80.
        if (v[P::FakturnaCijena] != 0) {
            // The margin gives way to the typed price.
            store(P::MarzaPosto, quotient((v[p] - v[P::NabavnaCijena]) * 100, v[P::NabavnaCijena]));
            store(P::MarzaIznos, v[P::NabavnaCijena] * (v[P::MarzaPosto] / 100));
        } else {
            // No invoice price yet: it is found from the price and the margin.
            store(P::FakturnaCijena, quotient(v[p], v[P::MarzaPosto] / 100 + 1));
            store(P::FakturnaVrijednost, q * v[P::FakturnaCijena]);
            set(P::CijenaUValuti, quotient(v[P::FakturnaCijena], c.tecaj), c);
            set(P::VrijednostUValuti, quotient(v[P::FakturnaVrijednost], c.tecaj), c);
        }
        break;
    case P::CijenaSPorezomIAmbalazom:
        // Only the packaging is taken off here; left() then works backwards from the price with
        // tax.
        store(P::CijenaSPorezom, v[p] - a);
        break;
    default:
        break;
    }
}

void PriceCalculation::leftThreeWay(Polje p, Polje posto, Polje basePrice, Polje baseValue)
{
    const PriceCalculation &v = *this;
    // Relies on the order in Polje: the percentage, then its price, then its value, with nothing
    // between them.
    const Polje cijena = Polje(int(posto) + 1);
    const Polje vrijednost = Polje(int(posto) + 2);
    if (p == posto) {
        store(cijena, v[basePrice] * (v[posto] / 100));
        store(vrijednost, v[baseValue] * (v[posto] / 100));
    } else if (p == cijena) {
        // With a base price of 50 and a base value of 500, a typed 5 gives 10 % and a value of 50.
        // Typing 0 over a base of 0 keeps the old percentage, and any other amount over 0 throws.
        store(posto, quotient(v[cijena], v[basePrice]) * 100);
        store(vrijednost, v[baseValue] * (v[posto] / 100));
    } else {
        store(posto, quotient(v[vrijednost], v[baseValue]) * 100);
        store(cijena, v[basePrice] * (v[posto] / 100));
    }
}

void PriceCalculation::recalculate(const CalculationContext &c)
{
    forward(c, true);
}

void PriceCalculation::forward(const CalculationContext &c, bool roundPriceWithoutTax)
{
    // An overflow skips its row here even if the field being left would have stopped on it. A
    // number divided by 0 still throws, from quotient().
    const FlagScope skips(m_overflowStops, false);
    const PriceCalculation &v = *this;
    const double q = c.kolicina;
    store(P::FakturnaCijena, v[P::CijenaUValuti] * c.tecaj);
    store(P::FakturnaVrijednost, v[P::VrijednostUValuti] * c.tecaj);
    store(P::RabatCijena, v[P::FakturnaCijena] * (v[P::RabatPosto] / 100));
    store(P::RabatVrijednost, v[P::FakturnaVrijednost] * (v[P::RabatPosto] / 100));
    store(P::NettoFakturnaCijena, v[P::FakturnaCijena] - v[P::RabatCijena]);
    store(P::NettoFakturnaVrijednost, q * v[P::NettoFakturnaCijena]);
    // The three costs are all taken from the net invoice price, not from one another, so their
    // order has no effect.
    for (const Polje posto : { P::CarinaPosto, P::SpedicijaPosto, P::ZtrPosto }) {
        store(Polje(int(posto) + 1), v[P::NettoFakturnaCijena] * (v[posto] / 100));
        store(Polje(int(posto) + 2), v[P::NettoFakturnaVrijednost] * (v[posto] / 100));
    }
    store(
        P::NabavnaCijena, ((v[P::NettoFakturnaCijena] + v[P::CarinaCijena]) + v[P::SpedicijaCijena]) + v[P::ZtrCijena]);
    store(P::NabavnaVrijednost, q * v[P::NabavnaCijena]);
    if (c.promjena) {
        // The posted price stays; a price over no purchase price ends the
        // rule before the selling rows change.
        store(P::MarzaPosto, quotient((v[P::CijenaBezPoreza] - v[P::NabavnaCijena]) * 100, v[P::NabavnaCijena]));
    } else {
        store(P::MarzaIznos, v[P::NabavnaCijena] * (v[P::MarzaPosto] / 100));
        const double cijena = v[P::NabavnaCijena] + v[P::MarzaIznos];
        // Rounded when the margin leads; the way back from a price with tax asks for the unrounded
        // price.
        store(P::CijenaBezPoreza, roundPriceWithoutTax ? rounded(cijena, c.formatBrojeva) : cijena);
    }
    taxRows(c);
    store(P::MaloprodajnaMarzaIznos, v[P::CijenaBezPoreza] * v[P::MaloprodajnaMarza] / 100);
    const double maloprodajnaBezPoreza = v[P::CijenaBezPoreza] + v[P::MaloprodajnaMarzaIznos];
    store(P::MaloprodajnaCijena,
        rounded(core::cijenaSPorezom(maloprodajnaBezPoreza, v[P::PorezPosto]), c.formatBrojeva));
    // The margin agrees with the price without tax as it was rounded.
    store(P::MarzaPosto, quotient((v[P::CijenaBezPoreza] - v[P::NabavnaCijena]) * 100, v[P::NabavnaCijena]));
    store(P::MarzaIznos, v[P::NabavnaCijena] * (v[P::MarzaPosto] / 100));
}

void PriceCalculation::taxRows(const CalculationContext &c)
{
    const FlagScope skips(m_overflowStops, false);
    const PriceCalculation &v = *this;
    store(P::PorezIznos, v[P::CijenaBezPoreza] * v[P::PorezPosto] / 100);
    store(P::CijenaSPorezom, rounded(v[P::CijenaBezPoreza] + v[P::PorezIznos], c.formatBrojeva));
    // Packaging is added to the price already rounded, after tax, so it bears none: 100 at 25 %
    // gives 125, and 125.5 with packaging of 0.5.
    store(P::CijenaSPorezomIAmbalazom, rounded(v[P::CijenaSPorezom] + c.iznosAmbalaze, c.formatBrojeva));
}

void PriceCalculation::backFromPriceWithTax(const CalculationContext &c)
{
    {
        const FlagScope skips(m_overflowStops, false);
        const PriceCalculation &v = *this;
        const double price = v[P::CijenaSPorezom];
        const double t = v[P::PorezPosto];
        // Without an invoice price the margin is kept and the invoice price is found: 125 at 25 %
        // tax and 25 % margin gives 80. The currency rows must follow, or forward() would compute
        // the invoice price as 0 again.
        if (v[P::FakturnaCijena] == 0) {
            store(P::FakturnaCijena, quotient(quotient(price, 1 + t / 100), 1 + v[P::MarzaPosto] / 100));
            store(P::FakturnaVrijednost, v[P::FakturnaCijena] * c.kolicina);
            set(P::CijenaUValuti, quotient(v[P::FakturnaCijena], c.tecaj), c);
            set(P::VrijednostUValuti, quotient(v[P::FakturnaVrijednost], c.tecaj), c);
        } else {
            // Here the purchase price is kept and the margin gives way: 125 at 25 % tax splits
            // into 25 and 100, and over a purchase price of 80 leaves 20, or 25 %.
            store(P::PorezIznos, price - quotient(price, 1 + t / 100));
            store(P::CijenaBezPoreza, price - v[P::PorezIznos]);
            store(P::MarzaIznos, v[P::CijenaBezPoreza] - v[P::NabavnaCijena]);
            store(P::MarzaPosto, quotient(v[P::MarzaIznos], v[P::NabavnaCijena]) * 100);
        }
    }
    // Forwards again as outside a change of a posted item, the price
    // without tax kept as it comes.
    CalculationContext forwards = c;
    // Lets the price without tax be built from the margin just found; the copy leaves the caller's
    // context as it was.
    forwards.promjena = false;
    // Rounding could move the typed price: 10.03 at 30 % is 7.71538 without tax, and 7.72 would
    // come back as 10.04.
    forward(forwards, false);
}

} // namespace velto::purchasing
