#pragma once

#include "production/orderkind.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>
#include <QString>

namespace velto::db {
class Database;
}

// The work order made by hand: products chosen one by one, each exploded
// from its bill of materials into the temporary rows of the program
// instance (materials and costs under its first multiuser code, the
// product as a receiving-note line under its production code), then posted
// in one transaction. Nothing is held on the lots while it is made.
namespace velto::production {

// The work order in the making and where it is posted.
struct NewWorkOrder
{
    int skladiste = 0; // the current warehouse, whose lots give the materials
    QString nazivSkladista;
    int godina = 0;
    int odrediste = 0; // the warehouse that receives the products, 0: none chosen
    int broj = 0;      // the number shown in the window
    QDate datum;
    QString opis;
    int situacija = 0;
    int multiuser = 0;            // materials and costs
    int multiuserProizvodnje = 0; // products
    QString skladisnaMetoda;
    bool debugMode = false;
    int otvoreniBroj = 0; // the unfinished work order it was loaded from; 0: none
    // A rework order posts as a work order does, into its own tables.
    const OrderKind *kind = &radniNalog();
};

// One product as the entry dialog accepts it: per unit its material price,
// the bill's dependent cost and the selling price without tax.
struct ProductEntry
{
    int sifra = 0;
    double kolicina = 0;
    double cijenaMaterijala = 0;
    double zavisniTrosak = 0;
    double prodajnaCijena = 0;
};

// The selling price proposed for the product: the wholesale price of its
// lot with the highest receiving-note number in the destination and year,
// whatever it holds; 0 when it has none there.
double PredlozenaProdajnaCijena(db::Database &db, int odrediste, int godina, int sifraArtikla);

// The quantity held to what the lots of the current warehouse can give
// each part of the product's bill, less what the work order already takes
// of them: a part tied to a lot counts that lot only when it holds the
// whole need, else nothing. Each short part, in the order of their names,
// lowers the quantity for the parts after it and adds its message
// ("Nedovoljna zaliha artikla <NAZIV>[ po izabranoj primci u sastavnici].
// Količina će biti postavljena na najveću dopuštenu vrijednost. Potrebno
// je još <shortfall>."). Fails as velto::Error when the article has no
// bill.
struct HeldQuantity
{
    double kolicina = 0;
    QStringList poruke;
};
HeldQuantity KolicinaPoZalihi(db::Database &db, const NewWorkOrder &order, int sifraArtikla, double kolicina);

inline const QString nijeIzabranoOdrediste = QStringLiteral("Nije izabrano odredišno skladište !");

// The quantity and the unit price of a product as an order takes them:
// numbers within what is stored, a quantity neither 0 ("Količina nesmije
// biti nula !") nor below ("Količina mora biti veća od nule !") and a price
// not below 0, its message naming the field `poljeCijene`. Each refuses as
// a velto::Error.
void ProvjeriBrojeveProizvoda(double kolicina, const QString &poljeCijene, double cijena);

// Accepts the product into the work order in one transaction: its
// materials lot by lot from the current warehouse, its cost lines and its
// line for the destination (production/billofmaterials.h). A quantity of 0
// ("Količina nesmije biti nula !") or below ("Količina mora biti veća od
// nule !"), no destination, a product already in the order ("Ova stavka je
// već upisana.") or a part short of stock ("Nedovoljna količina artikla
// <NAZIV>.") refuses it as a velto::Error and nothing is written; so does
// a negative material price, naming the field.
void PrihvatiProizvod(db::Database &db, const NewWorkOrder &order, const ProductEntry &product);

// Posts the work order in one transaction: the typed number, or the next
// free one when it is taken; the work order's row of the trade book, the
// work order with its materials off their lots, the products' receiving
// note of type 3 in the destination with its row and lots, the stock check.
// When the destination is the current warehouse the work order's row comes
// first in the book, each balance after the row before it. An order loaded
// from the store of unfinished work orders leaves it under the number it
// was stored under, whatever number it is posted under. Returns the
// number posted under. Any failure rolls everything back and leaves as
// core::PostingError (velto::Error for no destination, a date that is none
// or a description past 255 characters).
int ProknjiziRadniNalog(db::Database &db, const NewWorkOrder &order);

// Takes the product out of the work order in the making in one
// transaction: its line (the lines after it move up), its cost lines and
// its share of the materials (its quantity times each part's quantity in
// its bill as the bill now stands), from the row of the highest lot down; a
// row whose share is all it holds goes. Under "FIFO" only the last line
// may go ("Brisati možete samo zadnju stavku !"). The lots are not
// touched.
void ObrisiProizvod(db::Database &db, const NewWorkOrder &order, int sifraArtikla);

// A posted work order's (or rework order's) header as its list and
// correction window show it.
struct WorkOrderHeader
{
    QDate datum;
    QString opis;
    int odrediste = 0;
    int brojPrimke = 0;
};
std::optional<WorkOrderHeader> zaglavljeRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const OrderKind &kind = radniNalog());

// The numbers of the posted work orders of the warehouse and year, ascending.
QList<int> brojeviRadnihNaloga(db::Database &db, int skladiste, int godina, const OrderKind &kind = radniNalog());

// A posted work order's date and description, corrected at once: nothing
// else follows them. A number with no work order changes nothing; a date
// that is none or a description past 255 characters is refused.
void ispraviDatumRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, const OrderKind &kind = radniNalog());
void ispraviOpisRadnogNaloga(db::Database &db, int skladiste, int godina, int broj, const QString &opis, const OrderKind &kind = radniNalog());

// Gives the work order in the making up: its products, materials and cost
// lines are deleted.
void OdustaniOdRadnogNaloga(db::Database &db, int multiuser, int multiuserProizvodnje);

} // namespace velto::production
