#pragma once

#include "db/error.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The article lines that the item dialog of the receiving note writes with
// both prices typed in: no discount and no dependent costs, so the typed
// purchase price is at once the invoice, the net invoice and the purchase
// price. Values are stored unrounded, as typed or computed.
namespace velto::purchasing {

// One article line as the dialog holds it.
struct ReceivingLine
{
    int sifraArtikla = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    double prodajnaCijena = 0;
    double prodajnaVrijednost = 0;
};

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
