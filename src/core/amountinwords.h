#pragma once

#include <QString>

namespace velto::core {

// An amount of money in Croatian words, as printed invoices and the cash
// book show it: the whole part in words joined without blanks, a blank, the
// domestic currency's name and, for a fractional part, " i ", the fraction
// in words and " lp" (" feninga" for the currency "Km").
// 1234,56 kn: "jednatisućadvijestotridesetčetiri kn i pedesetšest lp".
// Zero gives the empty text; amounts from 10^12 up lose their thirteenth
// and higher digits. A negative amount throws velto::Error.
QString IznosSlovima(double amount, const QString &domacaValuta);

} // namespace velto::core
