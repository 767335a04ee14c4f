#include "sales/lines/servicelinevalues.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/error.h"

namespace velto::sales {

namespace {

double number(const QString &text)
{
    return core::requireNumber(text);
}

// Quotients that a quantity of 0 or a discount of 100 % cannot give are
// refused rather than stored as infinities.
double divide(double dividend, double divisor, const QString &refusal)
{
    if (divisor == 0)
        throw Error(refusal);
    return dividend / divisor;
}

// The price before the discount and without tax that gives this price
// with tax.
double cijenaIzCijeneSPorezom(double cijenaSPorezom, double rabat, double stopa)
{
    const QString refusal = QStringLiteral("Iz cijene s porezom ne može se izračunati cijena: rabat je 100 %.");
    return divide(divide(cijenaSPorezom, stopa / 100 + 1, refusal), 1 - rabat / 100, refusal);
}

// The price with tax and the value with tax follow from the kept price,
// discount and quantity.
void taxedFollow(ServiceLineValues &v, double stopa, const QString &format)
{
    v.cijenaSPorezom = computedField(cijenaSPorezom(number(v.cijena.kept), number(v.rabat.kept), stopa), format);
    v.vrijednostSPorezom = computedField(number(v.cijenaSPorezom.kept) * number(v.kolicina.kept), format);
}

// Leaving the quantity computes both values from the quantity as shown and
// from the two prices as shown, which the prices then keep.
void quantityLeft(ServiceLineValues &v, const QString &typed, const QString &format)
{
    v.kolicina = typedField(typed, format);
    v.cijena.kept = v.cijena.shown;
    v.vrijednost = computedField(number(v.kolicina.shown) * number(v.cijena.kept), format);
    v.cijena.shown = shownNumber(v.cijena.shown, format);
    v.cijenaSPorezom.kept = v.cijenaSPorezom.shown;
    v.vrijednostSPorezom = computedField(number(v.kolicina.shown) * number(v.cijenaSPorezom.kept), format);
    v.cijenaSPorezom.shown = shownNumber(v.cijenaSPorezom.shown, format);
}

void priceLeft(ServiceLineValues &v, const QString &typed, double stopa, const QString &format)
{
    v.cijena = typedField(typed, format);
    v.vrijednost = computedField(number(v.kolicina.kept) * number(v.cijena.kept), format);
    taxedFollow(v, stopa, format);
}

// Without a quantity the price stays as it is shown.
void valueLeft(ServiceLineValues &v, const QString &typed, double stopa, const QString &format)
{
    v.vrijednost.kept = typed;
    const double kolicina = number(v.kolicina.kept);
    if (kolicina != 0)
        v.cijena.shown = computedField(number(v.vrijednost.kept) / kolicina, QString()).kept;
    v.cijena.kept = v.cijena.shown;
    v.cijena.shown = shownNumber(v.cijena.kept, format);
    v.vrijednost.shown = shownNumber(typed, format);
    taxedFollow(v, stopa, format);
}

// The value before the discount stays.
void discountLeft(ServiceLineValues &v, const QString &typed, double stopa, const QString &format)
{
    v.rabat = typedField(typed, format);
    taxedFollow(v, stopa, format);
}

// The price follows from the price with tax as shown, and the price with
// tax is computed again from it.
void priceWithTaxLeft(ServiceLineValues &v, const QString &typed, double stopa, const QString &format)
{
    v.cijenaSPorezom = typedField(typed, format);
    v.cijena = computedField(
        cijenaIzCijeneSPorezom(number(v.cijenaSPorezom.shown), number(v.rabat.kept), stopa), format);
    v.vrijednost = computedField(number(v.kolicina.kept) * number(v.cijena.kept), format);
    taxedFollow(v, stopa, format);
}

// The value with tax stays as typed; the price with tax is its share of one
// unit.
void valueWithTaxLeft(ServiceLineValues &v, const QString &typed, double stopa, const QString &format)
{
    v.vrijednostSPorezom = typedField(typed, format);
    v.cijenaSPorezom = computedField(divide(number(v.vrijednostSPorezom.kept), number(v.kolicina.kept),
                                         QStringLiteral("Iz vrijednosti s porezom ne može se izračunati cijena: "
                                                        "količina je nula.")),
        format);
    v.cijena = computedField(
        cijenaIzCijeneSPorezom(number(v.cijenaSPorezom.shown), number(v.rabat.kept), stopa), format);
    v.vrijednost = computedField(number(v.kolicina.kept) * number(v.cijena.kept), format);
}

} // namespace

ServiceFieldText &ServiceLineValues::operator[](ServiceField field)
{
    switch (field) {
    case ServiceField::Kolicina:
        return kolicina;
    case ServiceField::Cijena:
        return cijena;
    case ServiceField::Vrijednost:
        return vrijednost;
    case ServiceField::Rabat:
        return rabat;
    case ServiceField::CijenaSPorezom:
        return cijenaSPorezom;
    case ServiceField::VrijednostSPorezom:
        break;
    }
    return vrijednostSPorezom;
}

QString shownNumber(const QString &typed, const QString &format)
{
    const std::optional<double> value = core::readNumber(typed);
    return value ? core::formatNumber(*value, format) : typed;
}

ServiceFieldText typedField(const QString &typed, const QString &format)
{
    return { shownNumber(typed, format), typed };
}

ServiceFieldText computedField(double value, const QString &format)
{
    // An empty format writes the plain text of the number.
    const QString plain = core::formatNumber(value, QString());
    return { shownNumber(plain, format), plain };
}

ServiceLineValues zeroServiceValues(const QString &format)
{
    const ServiceFieldText zero = typedField(QStringLiteral("0"), format);
    return { zero, zero, zero, zero, zero, zero };
}

void serviceFieldLeft(ServiceLineValues &values, ServiceField field, const QString &typed, double stopa,
    const QString &format)
{
    switch (field) {
    case ServiceField::Kolicina:
        return quantityLeft(values, typed, format);
    case ServiceField::Cijena:
        return priceLeft(values, typed, stopa, format);
    case ServiceField::Vrijednost:
        return valueLeft(values, typed, stopa, format);
    case ServiceField::Rabat:
        return discountLeft(values, typed, stopa, format);
    case ServiceField::CijenaSPorezom:
        return priceWithTaxLeft(values, typed, stopa, format);
    case ServiceField::VrijednostSPorezom:
        return valueWithTaxLeft(values, typed, stopa, format);
    }
}

QString cassaSconto(ServiceLineValues &values, double postotak, double vrijednostDokumenta, double stopa,
    const QString &format)
{
    values.kolicina = { QStringLiteral("1"), QStringLiteral("1") };
    values.cijena = computedField(-vrijednostDokumenta * (postotak / 100), format);
    values.vrijednost = computedField(number(values.cijena.kept), format);
    values.cijenaSPorezom = computedField(core::cijenaSPorezom(number(values.cijena.kept), stopa), format);
    values.vrijednostSPorezom = computedField(number(values.cijenaSPorezom.kept), format);
    return core::formatNumber(postotak, QString()) + u'%';
}

double cijenaSPorezom(double cijena, double rabat, double stopa)
{
    return core::cijenaSPorezom(cijena - cijena * rabat / 100, stopa);
}

ServiceLineAmounts serviceLineAmounts(double cijena, double vrijednostBezRabata, double rabat, double stopa)
{
    ServiceLineAmounts a;
    a.rabatIznos = vrijednostBezRabata * (rabat / 100);
    a.vrijednost = vrijednostBezRabata - a.rabatIznos;
    a.porezIznos = a.vrijednost * (stopa / 100);
    a.cijena = cijena - cijena * rabat / 100;
    a.ukupno = a.vrijednost + a.porezIznos;
    return a;
}

} // namespace velto::sales
