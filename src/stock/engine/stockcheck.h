#pragma once

#include "stock/engine/tradebook.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::stock {

// One warehouse and year whose lots and wholesale trade book are apart:
// the lots' value at selling price and the book's balance from what the
// documents wrote into it.
struct LotsApartFromBook
{
    int skladiste = 0;
    QString nazivSkladista;
    int godina = 0;
    double zalihe = 0;
    double knjiga = 0;
};

// The lots of every warehouse and year against its wholesale trade book:
// the lots' quantity at selling price (without tax, as every stock
// document writes the book) against the balance after the book's last
// row, less the rows written into it by hand, which move no goods, and
// without the receipts whose goods wait on the lots for the day's
// deduction (the deduction levels and takes them). Each
// warehouse and year apart by more than a cent, in warehouse and year
// order. The lots are summed whole, as the check of the cards sums them;
// the book is reached along its key, one row and the hand-written ones
// per warehouse and year, however long its year.
QList<LotsApartFromBook> ZaliheMimoKnjige(db::Database &db);

// The statement ZaliheMimoKnjige runs: the lots' value and the book's
// balance of every warehouse and year that holds lots.
BookStatement zaliheIKnjiga();

// A row of the wholesale trade book whose balance does not follow from the
// row before it (none for a year's first row) and its own goods in less
// out: the balance it holds and the one that follows.
struct BookRowApart
{
    int skladiste = 0;
    QString nazivSkladista;
    int godina = 0;
    int rbr = 0;
    QString tipDokumenta;
    int brojDokumenta = 0;
    double stanje = 0;
    double ocekivano = 0;
};

// The first such row of every warehouse and year, in key order, apart by
// a cent or more; nothing when every balance follows. The book is read
// along its key, each row beside the one before it.
std::optional<BookRowApart> prviRedKnjigeMimoPrethodnog(db::Database &db);
BookStatement redKnjigeMimoPrethodnog();

// The check a posting runs inside its transaction just before the commit,
// with debug mode on: the stock lots against the article cards (the view
// "3Provjera"), in purchase and in selling value, each article of each
// warehouse and year and the sums of all, within 0.004; the lots of each
// warehouse and year against its trade book, within a cent; each row of
// the book against the one before it; and the sums of receiving notes and
// invoices kept by tax group against their lines
// (db/documenttaxsumkeeping.h). A difference fails as a core::PostingError
// of "Greška kod provjere." whose message names what is apart: the value,
// warehouse, year and article and both figures for the cards, the
// warehouse, the lots' value and the book's balance for the book, the
// row and both balances for a row. Without debug mode it does nothing.
void ProvjeriSkladisteIKartice(db::Database &db, bool debugMode);

// The same check whatever the debug mode: for a tool that rewrites posted
// data and must not commit what parts the stock from its books.
void ProvjeriZaliheKarticeIKnjigu(db::Database &db);

} // namespace velto::stock
