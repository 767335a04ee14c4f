#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The lines of a price change being entered: one row of
// STAVKE_IZMJENA_CIJENA_PRIVREMENO per lot whose wholesale price without
// tax is to change, under the multiuser code of the program instance and
// the number the window proposes. A lot comes once per document: the fills
// pass over lots that already have a line, which keep their prices; the
// line entry refuses them. Nothing here is posted: the posting checks every
// lot again. Errors reach the caller as velto::Error.
namespace velto::stock {

// The document the lines belong to.
struct PriceChangeDraft
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    int multiuser = 0;
};

// The number the window proposes and the test of a typed one.
int NoviBrojIzmjeneCijena(db::Database &db, int skladiste, int godina);
bool postojiIzmjenaCijena(db::Database &db, int skladiste, int godina, int broj);

// The lines the multiuser code holds in the warehouse and year.
int brojStavakaIzmjene(db::Database &db, int skladiste, int godina, int multiuser);

// Every lot of the warehouse and year with goods on hand (whose article
// exists) at its purchase price ("Na nabavnu"). Returns the lines added.
int dodajNaNabavnuCijenu(db::Database &db, const PriceChangeDraft &draft);

// Every such lot whose article has a tax group, at the retail price with
// tax as the till charges it (with the lot's retail margin) rounded to
// cents (a half to the even cent) and taken back to the wholesale price,
// unrounded ("Zaokruži MPC").
int dodajZaokruzeniMpc(db::Database &db, const PriceChangeDraft &draft);

// The lots of the chosen articles raised or lowered by a percentage of
// their wholesale price, or of their purchase price when `odNabavne`. The
// chosen articles are the ones marked selected (ARTIKLI.IZABRAN) in the
// same transaction, every other mark being cleared.
int dodajUPostotku(db::Database &db, const PriceChangeDraft &draft, const QList<int> &artikli, double postotak,
    bool odNabavne);

// The articles with goods on hand in any warehouse and year, by name:
// all, or those of one tax group or one article group. Code and name.
struct ArticleOnStock
{
    int sifra;
    QString naziv;
};
enum class ArticleFilter { None, TaxGroup, ArticleGroup };
QList<ArticleOnStock> artikliNaZalihi(db::Database &db, ArticleFilter filter = ArticleFilter::None, int grupa = 0);

// One line typed in the line entry: the lot's quantity as it is now, the
// old price as the dialog showed it. A lot without goods is still taken.
// Refused: no such lot ("Artikal nema zalihu po izabranoj primci."), a lot
// already entered ("Ova stavka je već upisana.").
void upisiStavkuIzmjene(db::Database &db, const PriceChangeDraft &draft, int brojPrimke, int artikal,
    double staraCijena, double novaCijena);

// Deletes the line of the lot from the document being entered.
void obrisiStavkuIzmjene(db::Database &db, const PriceChangeDraft &draft, int brojPrimke, int artikal);

} // namespace velto::stock
