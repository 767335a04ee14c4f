#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The list of fixed assets of a firm taxed on what it collects: one row
// per asset and year in POPIS_DUGOTRAJNE_IMOVINE_REV1, numbered within the
// year, with the year's write-off and the book value at the year's end.
namespace velto::books {

// One asset of the year as its entry window holds it; the amounts are
// those the window shows.
struct StavkaPDI
{
    int redniBroj = 0;
    QString nazivStvari;
    QString ispravaBrojNadnevak;
    double nabavnaVrijednost = 0;
    double knjigovodstvenaVrijednost = 0;
    QString skupina;
    double stopaOtpisa = 0;
    double svotaOtpisa = 0;
    double vrijednostNaKrajuGodine = 0;
};

// The write-off of a year's months of use: the rate is a percentage a
// year, so months × (purchase value × rate) / 1200, in that order.
double SvotaOtpisa(double nabavnaVrijednost, double stopaOtpisa, int mjeseci);

// The longest name, document text and group a row keeps.
constexpr int najduziNaziv = 100;
constexpr int najduzaIsprava = 50;
constexpr int najduzaSkupina = 50;

// What the entry window refuses before saving, the first of: a name,
// document text or group empty or too long; none when it may be saved.
struct OdbijenaStavkaPDI
{
    enum class Polje { Naziv, Isprava, Skupina } polje;
    QString poruka;
};
std::optional<OdbijenaStavkaPDI> ProvjeriStavkuPDI(const StavkaPDI &stavka);

// The number a new asset of the year is offered: the highest plus 1 (gaps
// are not filled), 1 in a year without assets.
int NoviRedniBrojPDI(db::Database &db, int godina);

// The two lists: the current one every entry is written to, and the
// earlier one shown instead when it holds rows of the year.
const QString &popisImovine();
const QString &stariPopisImovine();

// The same over either list.
int noviRedniBrojPopisa(db::Database &db, const QString &popis, int godina);

// Deletes the row of that year and number from either list; none is no
// error.
void ObrisiStavkuPopisa(db::Database &db, const QString &popis, int godina, int redniBroj);

// Writes a new asset of the year. A number the year already holds (one
// another user took meanwhile) is refused with velto::Error and nothing is
// written.
void UpisiStavkuPDI(db::Database &db, int godina, const StavkaPDI &stavka);

// Whether the earlier list (POPIS_DUGOTRAJNE_IMOVINE) holds rows of the
// year: the list window then shows it instead.
bool stariPopisImaGodinu(db::Database &db, int godina);

} // namespace velto::books
