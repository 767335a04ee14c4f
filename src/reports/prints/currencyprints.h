#pragma once

#include <QString>

// The prints of a posted invoice, pro-forma invoice or delivery note with
// its amounts in a foreign currency: the layout divides each line's
// domestic amounts by the rate handed over (domestic units for one unit of
// the currency) and sums them into totals followed by the currency's name.
// Each goes to the printer (Odrediste 1) or a new preview window (0),
// tells the user of its own failure and returns normally.
namespace velto::reports {

enum class CurrencyDocument { Racun, Predracun, Otpremnica };

// The rate as the layout gets it: two decimals, a decimal point, no
// grouping (7.4532 gives "7.45", 1234.5 gives "1234.50").
QString rateText(double tecaj);

// The named formulas of entries 1 to 5: the rate and the four totals in
// the currency.
QStringList currencyFormulas(const QString &valuta, double tecaj);

// The selection of the document's lines: warehouse, book (not for a
// delivery note), year and number.
QString currencyDocumentSelection(CurrencyDocument document, int skladiste, int ira, int godina, int broj);

void IspisDeviznogRacuna(int skladiste, int ira, int godina, int broj, int odrediste, const QString &valuta,
                         double tecaj);
void IspisDeviznogPredracuna(int skladiste, int ira, int godina, int broj, int odrediste, const QString &valuta,
                             double tecaj);
void IspisDevizneOtpremnice(int skladiste, int godina, int broj, int odrediste, const QString &valuta,
                            double tecaj);

} // namespace velto::reports
