#pragma once

#include "db/error.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// Purchase orders to suppliers: the articles and quantities to order. They
// move no goods, price or payment: posting writes the header into
// NARUDZBENICE and the lines into STAVKE_NARUDZBENICE, nothing else. A new
// order's lines wait in STAVKE_NARUDZBENICE_PRIVREMENO under the program
// instance's multiuser code; a posted one takes its changes in place.
namespace velto::purchasing {

// The highest order number of the warehouse and year plus one, 1 when there
// is none; nothing is held.
int NoviBrojNarudzbenice(db::Database &db, int skladiste, int godina);

// Deletes this instance's temporary order lines.
void ObrisiPrivremeneNarudzbenice(db::Database &db, int multiuser);

// A new order as its window holds it: the number field's text, the header
// and the multiuser code under which its lines were entered.
struct NovaNarudzbenica
{
    int skladiste = 0;
    int godina = 0;
    QString brojUPolju;
    QDate datum;
    QVariant dobavljac; // PARTNERI.SIFRA
    QString nacinPlacanja;
    QString upotreba;
    QString dodatniTekst;
    int multiuser = 0;
};

// Posts the order in one transaction: the header under the typed number (the
// next free one when another instance took it meanwhile), the lines of the
// multiuser code renumbered to it, moved to STAVKE_NARUDZBENICE and gone from
// the temporary table. Returns the number posted. A text that is no whole
// number of 1 or more is refused with "Nije ispravno upisan broj !" before
// anything is written; a failure after it is a core::PostingError of "Greška
// kod knjiženja zaglavlja narudžbenice" or "Greška kod knjiženja stavki
// narudžbenice", and nothing of the order is stored, its lines still waiting.
int KnjiziNarudzbenicu(db::Database &db, const NovaNarudzbenica &n);

// Whether the warehouse and year hold an order of that number.
bool postojiNarudzbenica(db::Database &db, int skladiste, int godina, int broj);

// What the number field takes when it is left: the text when it is a free
// number; else, with the message to show ("Nije ispravno upisan broj !" or
// "Narudžbenica pod ovim brojem je već napravljena !"), the next free one.
struct ProvjeraBroja
{
    QString broj;
    std::optional<QString> poruka;
};
ProvjeraBroja provjeriBrojNarudzbenice(db::Database &db, int skladiste, int godina, const QString &tekst);

// Lines may be entered once a supplier is chosen: none or a code that names
// no partner gives "Nije izabran dobavljač !".
std::optional<QString> ProvjeriDobavljaca(db::Database &db, const QVariant &dobavljac);

// A posted order's header, with its supplier's name (empty when the
// partner is gone).
struct ZaglavljeNarudzbenice
{
    QDate datum; // invalid when empty
    QVariant dobavljac;
    QString nazivDobavljaca;
    QString nacinPlacanja;
    QString upotreba;
    QString dodatniTekst;
};

// The posted orders of the warehouse and year, ascending.
QList<int> brojeviNarudzbenica(db::Database &db, int skladiste, int godina);

// None when the warehouse and year have no order of that number.
std::optional<ZaglavljeNarudzbenice> zaglavljeNarudzbenice(db::Database &db, int skladiste, int godina, int broj);

// The header fields a posted order takes one by one as they are left.
enum class PoljeNarudzbenice { Datum, Dobavljac, NacinPlacanja, Upotreba, DodatniTekst };

// Writes one field into a posted order's header; an order that is gone
// takes nothing, and nothing is said.
void promijeniZaglavljeNarudzbenice(
    db::Database &db, int skladiste, int godina, int broj, PoljeNarudzbenice polje, const QVariant &vrijednost);

// A number that names no posted order of the warehouse and year:
// "Ne postoji proknjižena narudžbenica broj N".
class NepostojecaNarudzbenica : public Error
{
public:
    explicit NepostojecaNarudzbenica(const QString &broj);
};

// Deletes a posted order with its lines in one transaction. A number that
// names none throws NepostojecaNarudzbenica and changes nothing.
void ObrisiNarudzbenicu(db::Database &db, int skladiste, int godina, int broj);

// "Nova": the posted order's lines, copied under the multiuser code in place
// of the instance's lines being entered, in one transaction; the copies
// keep the old order's number until the posting renumbers them. Returns the
// copied order's supplier. A number that names no order throws
// NepostojecaNarudzbenica, and the lines being entered stay as they were.
QVariant KopirajNarudzbenicu(db::Database &db, int skladiste, int godina, int broj, int multiuser);

// A line of an order: one article and its quantity.
struct StavkaNarudzbenice
{
    int skladiste = 0;
    int godina = 0;
    int brojNarudzbenice = 0; // the number the order window shows
    QVariant artikal; // ARTIKLI.SIFRA
    double kolicina = 0; // as typed, unrounded
};

// What keeps a line from being written, told as the message and with the
// focus on the field at fault: a code that names no article ("Nije
// izabran artikal !"); a quantity of 0 ("Količina nesmije biti nula !") or
// below ("Količina ne može biti negativna !"), which orders nothing. A
// quantity no one can type throws velto::Error naming "Količina".
struct NeispravnaStavka
{
    enum class Polje { Artikal, Kolicina };
    Polje polje;
    QString poruka;
};
std::optional<NeispravnaStavka> ProvjeriStavkuNarudzbenice(db::Database &db, const StavkaNarudzbenice &line);

// A line of an article the order holds already: "Ovaj artikal je već
// upisan."
class ArtikalVecUpisan : public Error
{
public:
    ArtikalVecUpisan();
};

// The line writers, each on its own at once: into the lines of the order
// being entered under the multiuser code, or straight into a posted
// order's. A line the check refuses throws velto::Error with its message;
// a second line of an article throws ArtikalVecUpisan.
void UpisiStavkuNarudzbenicePrivremeno(db::Database &db, const StavkaNarudzbenice &line, int multiuser);
void UpisiStavkuNarudzbeniceKnjizenu(db::Database &db, const StavkaNarudzbenice &line);

// Deletes a line of the order being entered, or of a posted order.
void obrisiPrivremenuStavkuNarudzbenice(
    db::Database &db, int multiuser, int skladiste, int godina, const QVariant &artikal);
void obrisiKnjizenuStavkuNarudzbenice(db::Database &db, int skladiste, int godina, int broj, const QVariant &artikal);

// What the line dialog shows of an article: its unit, the quantity
// reserved for customers, its stock in the warehouse and year (every lot,
// whatever open documents hold of it) and the quantity proposed, what is
// reserved beyond the stock (0 when the stock covers it). None when there
// is no such article.
struct ZalihaArtiklaNarudzbenice
{
    QString jedinicaMjere;
    double rezervirano = 0;
    double zaliha = 0;
    double predlozeno = 0;
};
std::optional<ZalihaArtiklaNarudzbenice> stanjeArtiklaNarudzbenice(
    db::Database &db, int skladiste, int godina, const QVariant &artikal);

// The articles reserved for customers beyond their stock in the warehouse
// and year, by name: SIFRA and NAZIV.
struct RezerviraniArtikal
{
    int sifra = 0;
    QString naziv;
};
QList<RezerviraniArtikal> rezerviraniArtikliSNedovoljnomZalihom(db::Database &db, int skladiste, int godina);
// Its statement, with the warehouse and year as its values: for checking how
// the engine runs it.
QString upitRezerviranihArtikala();

} // namespace velto::purchasing
