#pragma once

#include <QString>

namespace velto::stock {

// The text that prints the barcode of an article with a Code 128 barcode
// font (stored in ARTIKLI.BarCodeString): start character, the data in code
// sets B and C, check character modulo 103 and stop character. Empty when
// the barcode is empty or holds a character below 32 or above 126.
QString Code128Tekst(const QString &barkod);

} // namespace velto::stock
