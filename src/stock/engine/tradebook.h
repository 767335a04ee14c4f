#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <initializer_list>

namespace velto::db {
class Database;
}

// The trade books of a warehouse and year. Every stock document adds one
// row to the wholesale book, TRGOVACKA_KNJIGA_VELEPRODAJE, with the value of
// the goods in and out at selling price without tax and the running value
// of the stock after it (STANJE_ROBE). RBR numbers the rows of a warehouse
// and year 1, 2, 3, ... and is the clock of stock events: a document keeps
// the RBR of its row as RBR_TK, and the guards that refuse to change a
// document whose goods a later one used compare these numbers. The retail
// book, TRGOVACKA_KNJIGA_MALOPRODAJE, is written only by its direct entry.
//
// Inside a posting these routines see the posting's own uncommitted rows;
// they begin no transaction, but for the direct entry and the deletion of
// its row, which stand alone. Errors reach the caller as velto::Error.
namespace velto::stock {

// Which of the two books.
enum class TrgovackaKnjiga { Veleprodaja, Maloprodaja };

// The kind of a row written into a book by hand.
inline const QString direktanUpis = QStringLiteral("DIREKTAN UPIS");

// The running stock value after the last row of the warehouse and year; 0
// for an empty book.
double StanjeKnjigeVeleprodaje(db::Database &db, int skladiste, int godina);
double StanjeKnjigeMaloprodaje(db::Database &db, int skladiste, int godina);

// The RBR the next row of the warehouse and year takes: the highest plus 1,
// 1 for an empty book.
int NoviRbrKnjigeVeleprodaje(db::Database &db, int skladiste, int godina);
int NoviRbrKnjigeMaloprodaje(db::Database &db, int skladiste, int godina);

// Rewrites STANJE_ROBE of the rows of the warehouse and year from RBR
// `odRbr` on, in RBR order, from the balance of the row before it (0 before
// the first): after rows from there on were removed, added or changed. A
// row's balance depends only on the rows before it, so a posting passes
// the first RBR it touched and the walk costs the rows after it, not the
// year; from 1 it is the whole book. One statement: it ends whole or not at
// all.
void PreracunajKnjiguVeleprodaje(db::Database &db, int skladiste, int godina, int odRbr = 1);
void PreracunajKnjiguMaloprodaje(db::Database &db, int skladiste, int godina);

// The lowest of the RBRs a posting removed, added or changed, 0 naming
// none; when all are 0, a number past every row, from which nothing is
// recomputed.
int prviPromijenjeniRbr(std::initializer_list<int> rbrs);

// Deletes the rows of the document (`tipDokumenta`, `brojDokumenta`) from
// the wholesale book of the warehouse and year. Returns the lowest RBR it
// took, 0 for none: where the book is recomputed from.
int obrisiRedoveDokumentaVeleprodaje(
    db::Database &db, int skladiste, int godina, const QString &tipDokumenta, int brojDokumenta);

// A statement of the book with its values, as it is run.
struct BookStatement
{
    QString sql;
    QVariantList values;
};

// The recomputation of the wholesale book from `odRbr` on.
BookStatement preracunKnjigeVeleprodaje(int skladiste, int godina, int odRbr);

// The number the next row written by hand into the book of the warehouse
// and year takes: the highest of the kind "DIREKTAN UPIS" plus 1, 1 for
// the first.
int NoviBrojDirektnogUpisaVeleprodaje(db::Database &db, int skladiste, int godina);
int NoviBrojDirektnogUpisaMaloprodaje(db::Database &db, int skladiste, int godina);

// A row written by hand: its date, description and values without tax and
// tax of the goods in and out. The wholesale book keeps no tax of the
// goods in.
struct DirektanUpis
{
    QDate datum;
    QString opis;
    double nabavaVrijednost = 0;
    double nabavaPorez = 0;
    double prodajaVrijednost = 0;
    double prodajaPorez = 0;
};

// Appends the row to the book of the warehouse and year as "DIREKTAN UPIS"
// under the next number of its kind, its totals the value plus the tax,
// continuing the running value; the RBR, the number and the balance are
// read and the row written in one transaction. Returns the RBR.
int UpisiDirektnoUKnjigu(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina,
    const DirektanUpis &upis);

// Deletes a row written by hand and recomputes the book's running value,
// in one transaction. The row of a posted document is refused: the
// document's own deletion or cancellation takes it, and its RBR is what
// the guards of later use compare. A row gone meanwhile deletes nothing.
void ObrisiDirektanUpis(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina, int rbr);

// One row of the wholesale book as a posting gives it.
struct TradeBookRow
{
    int skladiste = 0;
    int godina = 0;
    QString tipDokumenta; // "PRIMKA", "IZMJENA CIJENA", ...
    int brojDokumenta = 0;
    QDate datum;
    QString opis;
    double nabavaVrijednost = 0;
    double prodajaVrijednost = 0;
    double prodajaPorez = 0;
    double prodajaUkupno = 0;
};

// Appends the row at the end of its warehouse's book: the next RBR, and
// STANJE_ROBE = the balance before it + goods in - goods out. Returns the
// RBR it took.
int appendWholesaleRow(db::Database &db, const TradeBookRow &row);

// The counter-row of a cancellation: the first row of the document
// (`tipDokumenta`, `brojDokumenta`) with its four values negated, under
// `rbr` as `stornoTip`, OPIS `opis` and the number, dated `datum`. Its
// STANJE_ROBE is the last row's balance until the book is recomputed.
// False, and nothing written, when the document has no row.
bool upisiProtuRedKnjige(db::Database &db, int skladiste, int godina, const QString &tipDokumenta, int brojDokumenta,
    int rbr, const QString &stornoTip, const QString &opis, const QDate &datum);

// Adds one row's value to a row already in the book (a document that grew
// after it was posted) and carries the difference into every later row's
// STANJE_ROBE.
void addToWholesaleRow(db::Database &db, int skladiste, int godina, int rbr, double nabavaVrijednost,
                       double prodajaVrijednost);

// A sale's row after one of its article lines was added (or, with negative
// amounts, deleted): its value without tax, tax and total go out with the
// line, and every later row's STANJE_ROBE follows. RBR 0 (a document
// without a row) changes nothing.
void addToSaleRow(db::Database &db, int skladiste, int godina, int rbr, double vrijednost, double porez);

// The row of a receiving note being posted: "PRIMKA <number> <supplier>",
// goods in = the selling value (VRIJEDNOST) of the article items that the
// multiuser code holds in STAVKE_PRIMKE_PRIVREMENO; packaging does not
// count. Returns the RBR. Fails as a core::PostingError of
// "Greška kod knjiženja u trgovačku knjigu veleprodaje".
int KnjiziPrimkuUKnjiguVeleprodaje(db::Database &db, int skladiste, int godina, int brojDokumenta,
                                   const QDate &datum, const QString &dobavljac, int multiuser);

} // namespace velto::stock
