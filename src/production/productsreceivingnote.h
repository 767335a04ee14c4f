#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::production {

struct AutomaticWorkOrder;

inline const QString knjizenjePrimkeProizvoda = QStringLiteral("Greška kod knjiženja primke za gotove proizvode");

// The receiving note that brings a work order's finished products (the
// receiving-note lines left under a code) into a warehouse.
struct ProductsNote
{
    int skladiste = 0; // that receives them; every product line is given it
    int godina = 0;
    int multiuser = 0; // the code of the product lines
    int tipPrimke = 0;
    QDate datum;       // of the header and its trade-book row
    QDate datumNabave; // of the lots (and of a price change) and the currency
    int brojRadnogNaloga = 0;
    QString nalog = QStringLiteral("Radni nalog br. "); // names the order on the note, before its number
    QString nazivSkladistaNaloga; // named on the note after "/Skladište:"
    QString skladisnaMetoda;
};

// Posts the note: the header, its row in the wholesale trade book at the
// products' selling value without tax ("PRIMKA-RAD.NALOG <number> <the
// receiving warehouse>"), the lines and the products' lots, each product
// at the price its lot there keeps (core::cijenaZaLot). The temporary
// lines are deleted. Returns the note's number (the next of its type).
// Runs inside the caller's transaction; fails as a core::PostingError of
// knjizenjePrimkeProizvoda, also when the code holds no product.
int KnjiziPrimkuProizvoda(db::Database &db, const ProductsNote &note);

// The sale's automatic work order: a note of type 2 into the document's
// warehouse, dated today, its lots dated the sale's date.
int KnjiziPrimkuGotovihProizvoda(db::Database &db, const AutomaticWorkOrder &p);

} // namespace velto::production
