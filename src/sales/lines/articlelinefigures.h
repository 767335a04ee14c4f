#pragma once

#include "stock/engine/salesline.h"

#include <QString>

// The figures of one article line of a sales document as the clerk types
// them: quantity, prices, discount and values work one another out again
// whenever one of them is left, unrounded, as the line stores them.
namespace velto::sales {

// The number fields of the article line dialog.
enum class LineField {
    Kolicina,
    NabavnaCijena,
    Cijena, // without tax, before the discount
    RabatPosto,
    Vrijednost, // without tax, before the discount
    RabatIznos,
    VrijednostSPorezom,
    CijenaSPorezom, // after the discount
};

struct LineFigures
{
    double kolicina = 0; // Q
    double nabavnaCijena = 0; // N
    double nabavnaVrijednost = 0; // N × Q
    double cijena = 0; // P
    double rabatPosto = 0; // D
    double vrijednost = 0; // V = Q × P
    double rabatIznos = 0; // R = V × D / 100
    double cijenaSPorezom = 0; // C = S + S × rate / 100
    double vrijednostSPorezom = 0; // W = Q × C
};

using stock::quotient;

// The net price per unit, the line's tax base: S = P − P × D / 100.
double netoCijena(const LineFigures &f);

// The figures after the field was left with its value already in `f`. The
// price with tax and the value with tax, when typed, count as the number
// they show in the format (the price is worked out from what the clerk
// sees); every other figure is kept unrounded. A division by zero (a value
// typed with no quantity, a discount amount with no value, a price with tax
// under a full discount) throws velto::Error and the figures stay as given.
LineFigures recomputed(LineFigures f, LineField left, double stopaPoreza, const QString &format);

// Whether leaving the field warns of a selling price below the purchase
// price (the money fields do; the quantity and the purchase price don't),
// and whether the line's net price is below its purchase price.
bool checksPurchasePrice(LineField left);
bool belowPurchasePrice(const LineFigures &f);

} // namespace velto::sales
