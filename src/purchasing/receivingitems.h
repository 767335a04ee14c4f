#pragma once

#include "db/error.h"
#include "stock/engine/itemchange.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The article lines of a receiving note, as the item dialog writes them
// with both prices typed in (no discount and no dependent costs, so the
// typed purchase price is at once the invoice, the net invoice and the
// purchase price) or as the price calculation worked them out. Values are
// stored unrounded, as typed or computed.
namespace velto::purchasing {

// The invoice side of a calculated line, from the invoice price through
// the discount and the dependent costs (amounts for the whole quantity).
struct InvoiceSide
{
    double fakturnaCijena = 0;
    double fakturnaVrijednost = 0;
    double rabatPosto = 0;
    double rabatIznos = 0;
    double nettoFakturnaCijena = 0;
    double nettoFakturnaVrijednost = 0;
    double carinaPosto = 0;
    double carinaIznos = 0;
    double spedicijaPosto = 0;
    double spedicijaIznos = 0;
    double ztrPosto = 0;
    double ztrIznos = 0;
};

// One article line.
struct ReceivingLine
{
    int sifraArtikla = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    double prodajnaCijena = 0;
    double prodajnaVrijednost = 0;
    // None for a line typed with both prices.
    std::optional<InvoiceSide> fakturno = std::nullopt;
    // None: the retail margin of the article's group.
    std::optional<double> maloprodajnaMarza = std::nullopt;
};

// An amount as a percentage of its base (a discount of the invoice value,
// a cost of the net invoice value); 0 against a base of 0.
double percentOf(double amount, double base);

// The line's values as the item is stored: a line typed with both prices
// has its purchase price as invoice and net invoice price.
stock::ReceivingItemValues itemValues(const ReceivingLine &line);

// The line at the selling price its lot in the warehouse keeps
// (core::cijenaZaLot: in whole cents with tax in a retail warehouse, when
// it has no retail margin), its selling value with it; the retail margin
// is the line's, else its group's. Every road that writes an article line
// of a note takes it.
ReceivingLine sCijenomLota(db::Database &db, int skladiste, const ReceivingLine &line);

// An entry the check refused: the message, and the field to correct.
class RefusedItem : public Error
{
public:
    enum class Field { Artikal, Kolicina };
    RefusedItem(Field field, const QString &message)
        : Error(message)
        , m_field(field)
    { }
    Field field() const { return m_field; }

private:
    Field m_field;
};

// The article is already on the note: "Ova stavka je već upisana.".
class DuplicateItem : public Error
{
public:
    DuplicateItem();
};

// ProvjeriStavku: the article must be an ARTIKLI.SIFRA (a value that is no
// number or no article's code refuses "Nije izabran artikal !") and the
// quantity not exactly 0 ("Količina nesmije biti nula !"); a negative one
// passes. Returns the article's code.
int ProvjeriStavku(db::Database &db, const QVariant &sifraArtikla, double kolicina);

// UpisiStavkuPrivremeno: the line joins the temporary items of the
// multiuser code, numbered after every line the code holds in the warehouse
// and year, and the article's packaging is added (UpisiAmbalazuPrimke).
// Both or neither are written. Throws DuplicateItem when the note already
// has the article, any other failure as velto::Error.
void UpisiStavkuPrivremeno(db::Database &db, int skladiste, int godina, int multiuser, int brojPrimke,
                           const ReceivingLine &line);

// The calculated line added to the note's temporary line of the same
// article (the user said so): quantity and values add up, the prices are
// the values over the quantity, the percentages follow from the values,
// the retail margin is the line's; the packaging for the added quantity
// joins too. Throws velto::Error when the line is gone.
void DodajNaPostojecuStavku(db::Database &db, int skladiste, int godina, int multiuser, int brojPrimke,
                            const ReceivingLine &line);

// UpisiStavkuKnjizenu: the line joins the posted note, numbered after its
// last line; no packaging. For the caller's transaction: fails as a
// core::PostingError of "Greška kod upisa stavke artikla." whose message is
// the cause ("Ova stavka je već upisana." for a duplicate).
void UpisiStavkuKnjizenu(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &line);

// UcitajStavkuZaPromjenu: the article line of a posted note as the change
// of its purchase price starts from. A line with a discount or a dependent
// cost (or one of those percentages empty) gives zero prices and values, so
// that it goes through the full calculation. Throws velto::Error when the
// line is gone.
ReceivingLine UcitajStavkuZaPromjenu(db::Database &db, int skladiste, int godina, int brojPrimke,
                                     int sifraArtikla);

// What the dialog shows of a chosen article: its unit, its stock over the
// lots of the warehouse and year, and the wholesale price of its lot of the
// highest receiving-note number (none without a lot).
struct ArticleOnHand
{
    QString jedinicaMjere;
    double zaliha = 0;
    std::optional<double> zadnjaCijena;
};
ArticleOnHand PrikaziZalihuICijenu(db::Database &db, int skladiste, int godina, int sifraArtikla);

// The article whose code the value is, when it is a whole number within the
// 32-bit range and names an article; else the article with this barcode
// (the text as typed); none when neither finds one.
std::optional<int> nadjiArtikalPrimke(db::Database &db, const QVariant &sifra, const QString &tekst);

} // namespace velto::purchasing
