#pragma once

#include <QString>

namespace velto::core {

// An amount of money in Croatian words, as printed invoices and the cash
// book show it: the number words joined without blanks, the domestic
// currency after them and, for a fractional part, " i " and the fraction.
//
// The euro (a domestic currency named "EUR", "€" or "euro", in any letter
// case) is written as the Croatian language has it: the number words agree
// with "euro" and "cent" (jedan, dva), the nouns follow the number (1 euro,
// 2 to 4 eura, 5 and more eura; 1 cent, 2 to 4 centa, 5 and more centi;
// 11 to 14 take the plural of 5), millions are "milijun" and a whole part
// of none is "nula":
// 1221,21 EUR: "jednatisućadvjestodvadesetjedan euro i dvadesetjedan cent".
//
// Any other currency, the kuna, keeps the words its companies have always
// printed: the units feminine (jedna, dvije), millions "milion", the
// currency's own name and " lp" (" feninga" for the currency "Km"):
// 1234,56 kn: "jednatisućadvijestotridesetčetiri kn i pedesetšest lp".
//
// Zero gives the empty text; amounts from 10^12 up lose their thirteenth
// and higher digits. A negative amount throws velto::Error.
QString IznosSlovima(double amount, const QString &domacaValuta);

// Whether the currency's name is the euro's as IznosSlovima reads it.
bool jeEuro(const QString &naziv);

} // namespace velto::core
