#pragma once

#include "state/articlelists.h"
#include "stock/articles/articlelookups.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// What an article line of a sales document rests on before the clerk types
// a figure: the article's lots in the document's stock warehouse, its
// purchase and selling price for the customer, the discount, the tax rate
// under the line's sales condition, its stock and limits; and the lists
// from which the article and its lot are picked.
namespace velto::sales {

// Where the line's goods and prices come from. A new document takes them
// from the lots of the current warehouse's stock warehouse, a correction
// from its own warehouse's; both in the document's year. The price is
// looked up for the posting year on a new document, the document's year
// in a correction.
struct LineContext
{
    int skladiste = 0;
    int godina = 0;
    int godinaCijene = 0;
    int kupac = 0;
    QDate datum;
    int uvjetProdaje = 0; // the document's sales condition
    QString nazivUvjeta;
    // A corrected invoice or delivery note without a price change: its
    // prices stay, the discount is not looked up.
    bool nemaIzmjene = false;
    bool cijeneIzArtikala = false; // the warehouse prices from currency prices
};

// A sales condition as the line carries it.
struct LineCondition
{
    int sifra = 0;
    QString naziv;
    int tipOporezivanja = 0;
};
// The condition of this code; none when there is none.
std::optional<LineCondition> uvjetProdaje(db::Database &db, int sifra);

// A lot of the article in the context's warehouse and year: the one of
// this number, or the lowest numbered one; none when there is none.
struct LineLot
{
    int broj = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
    double marza = 0;
};
std::optional<LineLot> lotArtikla(db::Database &db, const LineContext &c, int artikal, std::optional<int> broj);

// The article loaded for a line on one of its lots.
struct LoadedArticle
{
    enum class Lot { Chosen, Other, None };
    Lot lot = Lot::None; // the lot asked for, the article's first one, or none
    double nabavnaCijena = 0;
    double cijena = 0; // per unit, without tax, before the discount
    double cijenaSPorezom = 0; // of the chosen lot's price, the discount left out
    std::optional<double> rabat; // none where the discount is not looked up
    std::optional<double> maxRabat; // 1 − N / P on the chosen lot with a price
    QString cijenaUValuti; // "12,50 EUR"
    double stopaPoreza = 0;
    QString nazivGrupePoreza;
    LineCondition uvjet; // the document's, or "Neoporezivo" for an untaxed group
    double minimalnaZaliha = 0;
    double rezerviranaKolicina = 0;
    QString jedinicaMjere;
    double zalihaArtikla = 0; // every lot of the warehouse and year
    double kolicinaLota = 0; // B, the lot found, 0 for none
    QStringList poruke; // what the price look-up said, to be shown
};

// The sales conditions lines under one context are taxed under, each read
// once: for a call that writes many lines (a composite article's
// components), which would otherwise read them again for every line.
class LineConditions
{
public:
    LineConditions(db::Database &db, const LineContext &c);
    // "Neoporezivo" for an untaxed group, else the document's; the
    // document's code and name when no condition is named so.
    const LineCondition &of(bool neoporezivaGrupa);

private:
    db::Database *m_db;
    const LineContext *m_context;
    std::optional<LineCondition> m_taxed;
    std::optional<LineCondition> m_untaxed;
};

// The line's condition and rate as its article's tax group gives them:
// the condition of LineConditions::of; a condition that taxes nothing
// takes the rate off.
void uvjetIStopaStavke(LineConditions &conditions, bool neoporezivaGrupa, LoadedArticle &a);
void uvjetIStopaStavke(db::Database &db, const LineContext &c, bool neoporezivaGrupa, LoadedArticle &a);

// Loads the article on the lot; none when there is no such article.
std::optional<LoadedArticle> UcitajArtikal(db::Database &db, const LineContext &c, int artikal, int lot);

// The article list and an article's lots, as every line dialog picks them.
using stock::lotoviArtikla;
using stock::lotoviArtiklaSaZalihom;
// The lot an article pick preselects: the lowest holding goods, else the
// first listed; none without lots.
std::optional<int> pocetniLot(const QList<stock::LotArtikla> &lotovi);
std::optional<int> pocetniLot(db::Database &db, int skladiste, int godina, int artikal, bool svi);

// The article that a code or barcode names: the text of a number that is
// an article's code, else the article whose barcode it is.
std::optional<int> artikalPoSifriIliBarkodu(db::Database &db, const QString &bound, const QString &text);

// The quantity of the article on the open document's article lines.
double kolicinaNaDokumentu(db::Database &db, int skladiste, int godina, int artikal, int multiuser);

// What a quantity leaves of the article's stock, against its limits.
struct StockLimits
{
    double zalihaArtikla = 0;
    double naDokumentu = 0; // already on the document's lines
    double minimalnaZaliha = 0;
    double rezerviranaKolicina = 0;
    QString jedinicaMjere;
};
// The warnings of a quantity that takes the stock below the minimum stock
// and below the reserved quantity, in that order; none for no quantity.
QStringList upozorenjaZalihe(const StockLimits &limits, const QString &artikal, double kolicina);

} // namespace velto::sales
