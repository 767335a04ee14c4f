#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace velto::db {
class Database;
}

// The book of receipts and expenditures (KPI) of a firm taxed on what it
// collects: one book per year in KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS, its
// entries numbered within the year, each of a type of KPI_TIPOVI_UPISA.
namespace velto::books {

// The amounts of an entry in the book's order: receipts in cash, to the
// bank account and in kind, their VAT and the receipts without VAT; then
// expenditures in cash, through the bank account and in kind, their VAT,
// the part under article 19 and the allowed expenditures.
enum class KpiIznos {
    PrimiciUGotovini,
    PrimiciNaZiroRacun,
    PrimiciUNaravi,
    PdvUPrimicima,
    UkupniPrimici,
    IzdaciUGotovini,
    IzdaciPutemZiroRacuna,
    IzdaciUNaravi,
    PdvUIzdacima,
    IzdaciIzCl19,
    UkupnoDopustenIzdaci,
};
constexpr int kpiIznosa = 11;

// The book's column of an amount, as the design names it.
QString kpiStupac(KpiIznos iznos);

// The entry type every company has and every new entry starts with.
constexpr int prviTipUpisa = 1;

// One entry as its window holds it. The amounts are those the window
// shows, stored as they stand.
struct StavkaKpi
{
    int redniBroj = 0;
    QDate datum;
    QString brojTemeljnice;
    QString opis;
    std::array<double, kpiIznosa> iznosi {};
    int tipUpisa = prviTipUpisa;

    double &iznos(KpiIznos i) { return iznosi[static_cast<int>(i)]; }
    double iznos(KpiIznos i) const { return iznosi[static_cast<int>(i)]; }
};

// The number a new entry of the year is offered: the highest plus 1 (gaps
// below it are not filled), 1 in a year without entries.
int NoviRedniBrojKpi(db::Database &db, int godina);

// Whether the year's book holds an entry of that number.
bool postojiStavkaKpi(db::Database &db, int godina, int redniBroj);

// The stored entry; throws velto::Error when the year has none of that
// number.
StavkaKpi StavkaKpiBroja(db::Database &db, int godina, int redniBroj);

// What the entry window refuses before saving: a voucher number over 10
// characters, a description over 255, the first of these only; empty when
// the entry may be saved.
QString ProvjeriStavkuKPI(const StavkaKpi &stavka);

// Writes a new entry of the year. A number the year already holds (one
// another user took meanwhile), what ProvjeriStavkuKPI refuses and a date
// that is none are refused with velto::Error and nothing is written; the
// change below refuses the last two alike.
void UpisiStavkuKPI(db::Database &db, int godina, const StavkaKpi &stavka);

// Rewrites the year's entry of the number it had when it was opened,
// every column, its number too. An entry gone meanwhile, or a new number
// another entry of the year holds, is refused with velto::Error and
// nothing is written.
void PromijeniStavkuKPI(db::Database &db, int godina, int redniBroj, const StavkaKpi &stavka);

// Deletes the year's entry of that number; none is no error.
void ObrisiStavkuKPI(db::Database &db, int godina, int redniBroj);

// Numbers the year's entries 1, 2, 3, ... in order of date and, within a
// date, of their old number, all of them or none.
void RenumerirajKnjiguKPI(db::Database &db, int godina);

} // namespace velto::books
