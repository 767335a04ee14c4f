#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// A composite article made at the moment it is sold: its bill of materials
// becomes the rows of an automatic work order, from which the caller later
// takes the materials out of stock and posts the work order and the
// product's receiving note.
namespace velto::production {

// The retail margin a product's line carries: that of the article's first
// lot in the warehouse that receives it, whatever its quantity, so that a
// product coming into a lot it has there leaves the lot's margin as it
// was, and a reversal of its note puts back the same; an article never
// made there takes its group's proposed margin, as a new line would.
double MarzaProizvoda(db::Database &db, int skladistePrimke, int godina, int sifraArtikla);

// The step a failure of UpisiSastavnicuURadniNalog names.
inline const QString upisStavkeRadnogNaloga = QStringLiteral("Greška kod upisa stavke radnog naloga.");
// The step and cause when a row it adds is already there: the product's
// line under the same code (the article was made once already under it).
inline const QString stavkaVecUpisana = QStringLiteral("Ova stavka je već upisana.");

// One part of a bill: its article, quantity in one unit of the product and
// the lot it must come from.
struct DioSastavnice
{
    int sifra = 0;
    QString naziv;
    double kolicina = 0;
    QVariant brojPrimke; // Null: any lot may give it
};

// The parts of the article's first bill in the order of their names.
// Fails as a core::PostingError of upisStavkeRadnogNaloga when the article
// has no bill.
QList<DioSastavnice> DijeloviSastavnice(db::Database &db, int sifraArtikla);

// Writes, for `kolicina` units of the composite article:
// - the cost lines of every bill of the article, times the quantity, into
//   STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO under multiuserRadnogNaloga;
// - the parts of its first bill, each taken lot by lot from the lots of
//   skladisteRadnogNaloga and the year (a part that names a lot is taken
//   from that lot only), into STAVKE_RADNIH_NALOGA_PRIVREMENO under
//   multiuserRadnogNaloga, one row per part and lot, a later call adding
//   to the rows of an earlier one;
// - the product as an article line of a receiving note of type 3 of
//   skladistePrimke into STAVKE_PRIMKE_PRIVREMENO under multiuserPrimke:
//   purchase price cijenaMaterijala + zavisniTroskovi, selling price
//   prodajnaCijena.
// The lots themselves are only read: a lot counts with its whole quantity.
// Runs inside the caller's transaction and begins none. Fails as a
// core::PostingError of upisStavkeRadnogNaloga (an article without a bill,
// a part short of stock: "Nedovoljna količina artikla <NAZIV>.") or of
// stavkaVecUpisana; a bill without parts writes its cost lines and the
// product and no material row. What it wrote before a failure stays
// for the caller's rollback.
void UpisiSastavnicuURadniNalog(db::Database &db, int sifraArtikla, int skladisteRadnogNaloga, int skladistePrimke,
    int brojRadnogNaloga, int multiuserRadnogNaloga, int multiuserPrimke, double kolicina, double cijenaMaterijala,
    double zavisniTroskovi, double prodajnaCijena, int godinaKnjizenja);

} // namespace velto::production
