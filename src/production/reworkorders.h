#pragma once

#include "production/workorders.h"

#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The rework order in the making: stock articles taken off their lots of
// the current warehouse (consumed lines), cost lines, and the products they
// turn into, which either take the lines no product has taken yet or share
// the value of all lines in proportion to their quantities. The lines live
// in the temporary rows of the order (NewWorkOrder of the rework kind):
// consumed and cost lines under its first code, products under its
// production code. Nothing is held on the lots until the order is posted.
namespace velto::production {

// An order of the rework kind, as the window and its callers fill it.
NewWorkOrder radniNalogDoradaUIzradi();

// A lot of the article in the current warehouse and year as the consumed
// line's dialog shows it; its prices are the line's.
struct LotOfArticle
{
    bool postoji = false;
    double kolicina = 0; // on the lot
    double zaliha = 0; // on all lots of the article
    double nabavnaCijena = 0;
    double prodajnaCijena = 0; // without tax
    QString jedinica;
};
LotOfArticle StanjeLota(db::Database &db, int skladiste, int godina, int sifraArtikla, int brojPrimke);

// The lots of the article holding a quantity other than 0, lowest first.
QList<int> LotoviArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla);

struct ConsumedEntry
{
    int sifra = 0;
    int brojPrimke = 0;
    double kolicina = 0;
};

// A consumed line at the lot's purchase and selling price. No article ("Nije
// izabran artikal !"), a quantity of 0 ("Količina nesmije biti nula !") or
// the article and lot of a line no product has taken yet ("Ovaj artikal je
// već upisan.") refuse it as velto::Error.
void UpisiUtrosenuStavku(db::Database &db, const NewWorkOrder &order, const ConsumedEntry &entry);

struct CostEntry
{
    QString opis;
    double kolicina = 0;
    double cijena = 0;
};

// A cost line. A quantity of 0 ("Količina nesmije biti nula !"), a price of 0
// ("Cijena nesmije biti nula !") or a line that repeats one no product has
// taken yet ("Ova stavka je već upisana.") refuse it.
void UpisiTrosak(db::Database &db, const NewWorkOrder &order, const CostEntry &entry);

// Only a line no product has taken may go: "Ovaj artikal nemožete izbrisati
// jer je već uključen u složeni artikal." / "Ovaj trošak nemožete izbrisati
// jer je već uključen u složeni artikal.".
void ObrisiUtrosenuStavku(db::Database &db, int multiuser, int sifraArtikla, int brojPrimke);
void ObrisiTrosak(db::Database &db, int multiuser, const QString &opis, double kolicina, double cijena);

// Whether a consumed or cost line waits for a product.
bool ImaNeraspodijeljenihStavki(db::Database &db, int multiuser);

// The purchase value the next product takes: that of the lines no product
// has taken, or in averaging that of all lines.
double VrijednostZaRaspodjelu(db::Database &db, int multiuser, bool uprosjeci);

struct ReworkProduct
{
    int sifra = 0;
    double kolicina = 0;
    double nabavnaCijena = 0; // per unit
    double prodajnaCijena = 0; // per unit, without tax
};

// The product as a line of its receiving note into the order's destination,
// in one transaction with what follows it: by assignment it takes the lines
// no product has taken; in averaging (`uprosjeci`) every product of the
// order gets the value of all lines over their total quantity as its
// purchase price, its margin worked out again, and every line is marked as
// averaged. A purchase value of 0 gives a margin of 0; the retail margin is
// the one the destination gives the product (MarzaProizvoda). No article, a
// quantity or purchase price the work order refuses too
// (ProvjeriBrojeveProizvoda), no destination, a product already in the
// order, or in averaging a total quantity of 0 refuse it and nothing
// changes.
void UpisiProizvod(db::Database &db, const NewWorkOrder &order, const ReworkProduct &product, bool uprosjeci);

// Posts the rework order as a work order posts (ProknjiziRadniNalog), into
// its own tables and trade-book row "RADNI NALOG DORADA". Refused before
// anything is written while a consumed line ("Postoje upisane stavke koje
// nisu uključene u složeni artikal. Knjiženje nije dozvoljeno.") or a cost
// line (the same of "stavke troškova") waits for a product, with no
// destination or with no product. Returns the number posted under.
int ProknjiziRadniNalogDorada(db::Database &db, const NewWorkOrder &order);

inline const QString nemaProizvoda = QStringLiteral("Nema upisanih složenih artikala. Knjiženje nije dozvoljeno.");

} // namespace velto::production
