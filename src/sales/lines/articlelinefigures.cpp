#include "sales/lines/articlelinefigures.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"

namespace velto::sales {

namespace {

// The number a field shows in the format, as the clerk reads it.
double shown(double value, const QString &format)
{
    return core::readNumber(core::formatNumber(value, format)).value_or(value);
}

// What every money field ends with: the price with tax, the value with tax
// and the discount amount follow the price, the discount and the value.
void tail(LineFigures &f, double stopaPoreza)
{
    f.cijenaSPorezom = core::cijenaSPorezom(netoCijena(f), stopaPoreza);
    f.vrijednostSPorezom = f.kolicina * f.cijenaSPorezom;
    f.rabatIznos = f.vrijednost * f.rabatPosto / 100;
}

} // namespace

double netoCijena(const LineFigures &f)
{
    return f.cijena - f.cijena * f.rabatPosto / 100;
}

LineFigures recomputed(LineFigures f, LineField left, double stopaPoreza, const QString &format)
{
    switch (left) {
    case LineField::Kolicina:
        f.nabavnaVrijednost = f.nabavnaCijena * f.kolicina;
        f.vrijednost = f.kolicina * f.cijena;
        break;
    case LineField::NabavnaCijena:
        f.nabavnaVrijednost = f.nabavnaCijena * f.kolicina;
        return f;
    case LineField::Cijena:
        f.vrijednost = f.kolicina * f.cijena;
        break;
    case LineField::RabatPosto:
        break;
    case LineField::Vrijednost:
        f.cijena = quotient(f.vrijednost, f.kolicina);
        break;
    case LineField::RabatIznos:
        f.rabatPosto = quotient(f.rabatIznos, f.vrijednost) * 100;
        break;
    case LineField::CijenaSPorezom:
        f.cijena = quotient(core::cijenaBezPoreza(shown(f.cijenaSPorezom, format), stopaPoreza), 1 - f.rabatPosto / 100);
        f.vrijednost = f.kolicina * f.cijena;
        break;
    case LineField::VrijednostSPorezom: {
        // The discount amount stays; the percent follows it.
        const double w = shown(f.vrijednostSPorezom, format);
        f.vrijednost = f.rabatIznos + core::cijenaBezPoreza(w, stopaPoreza);
        f.cijena = quotient(f.vrijednost, f.kolicina);
        f.rabatPosto = quotient(f.rabatIznos, f.vrijednost) * 100;
        break;
    }
    }
    tail(f, stopaPoreza);
    return f;
}

bool checksPurchasePrice(LineField left)
{
    return left != LineField::Kolicina && left != LineField::NabavnaCijena;
}

bool belowPurchasePrice(const LineFigures &f)
{
    return f.nabavnaCijena > netoCijena(f);
}

} // namespace velto::sales
