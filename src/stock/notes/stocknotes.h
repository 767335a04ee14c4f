#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Issue notes ("Izdatnica": goods taken off the lots of a warehouse without
// a sale) and return notes ("Povratnica": goods put back on their lots).
// Both are written line by line into temporary rows under the program
// instance's multiuser code, then posted in one transaction: a row of the
// wholesale trade book, the header, the posted lines and the lot
// quantities. The two kinds differ only in their tables, texts and the
// sign of the stock movement.
namespace velto::stock {

enum class StockNote { Izdatnica, Povratnica };

struct StockNoteKind
{
    QString header; // IZDATNICE
    QString lines; // STAVKE_IZDATNICA
    QString temporary; // STAVKE_IZDATNICA_PRIVREMENO
    QString openLinesQuery; // stored query of the open lines: STAVKE_IZDATNICE_PRIVREMENO
    QString linesQuery; // stored query of the posted lines: STAVKE_IZDATNICE
    QString numberParameter; // its number parameter: BROJ_IZDATNICE
    QString tipDokumenta; // of the trade-book row: IZDATNICA
    QString postingStep; // "Greška kod knjiženja izdatnice"
    int sign; // what a line's quantity does to its lot: -1 takes off, +1 puts back
    QString naziv; // "izdatnica", in the texts of the list and deletion
    QString nazivAkuzativ; // "izdatnicu"
    QString dokumentGenitiv; // "izdatnice", in the refusals of the deletion
};

const StockNoteKind &stockNoteKind(StockNote note);

// One line as the line dialog writes it: the lot's prices at the moment of
// entry, the values quantity × price unrounded, the quantity as typed.
struct StockNoteLine
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    int multiuser = 0;
};

// The lot of a line: quantity on hand, purchase price, wholesale price,
// free quantity.
struct NoteLot
{
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
    double slobodno = 0;
};
std::optional<NoteLot> lotOfArticle(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// Adds the line to the kind's temporary rows at its lot's prices; throws
// velto::Error when the lot is not there.
void upisiStavkuNote(db::Database &db, StockNote note, const StockNoteLine &line);

// Removes one open line of the multiuser code: the first of the article,
// lot and quantity, so that of two equal lines one stays.
void obrisiStavkuNote(db::Database &db, StockNote note, int multiuser, int artikal, int brojPrimke, double kolicina);

// What "Proknjiži" hands the posting.
struct NewStockNote
{
    int skladiste = 0;
    int godina = 0;
    int multiuser = 0;
    int broj = 0; // the number shown in the window
    QDate datum;
    QString opis;
    int situacija = 0;
    bool debugMode = false;
};

// The trade-book row of the multiuser code's open lines under the number:
// goods out (issue) or in (return) at their wholesale value. Returns its
// RBR. Fails as a core::PostingError of "Greška kod knjiženja u trgovačku
// knjigu veleprodaje".
int KnjiziIzdatnicuUTrgovackuKnjigu(db::Database &db, const NewStockNote &note, int broj);
int KnjiziPovratnicuUTrgovackuKnjigu(db::Database &db, const NewStockNote &note, int broj);

// Header (with the trade-book row's RBR), lots and posted lines; the open
// lines are gone afterwards and posted lines still without a tax group get
// their article's. A lot that is gone, would fall below zero or whose
// wholesale price is no longer the line's refuses the posting, as does a
// note without lines. Fails as a core::PostingError of the kind's step.
void KnjiziIzdatnicu(db::Database &db, const NewStockNote &note, int broj, int rbrTk);
void KnjiziPovratnicu(db::Database &db, const NewStockNote &note, int broj, int rbrTk);

// The whole posting in one transaction: the number shown, or the next free
// one when another user took it meanwhile, the trade-book row, the note and
// the stock check. Returns the number posted under.
int proknjiziNotu(db::Database &db, StockNote kind, const NewStockNote &note);

// The next free number of the kind in the warehouse and year.
int noviBrojNote(db::Database &db, StockNote kind, int skladiste, int godina);

// Whether a posted note of the number exists in the warehouse and year.
bool postojiNota(db::Database &db, StockNote kind, int skladiste, int godina, int broj);

// The numbers of the posted notes of the warehouse and year, ascending.
QList<int> brojeviNota(db::Database &db, StockNote kind, int skladiste, int godina);

struct NoteHeader
{
    QDate datum;
    QString opis;
};
std::optional<NoteHeader> zaglavljeNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj);

// A posted note's date and description, corrected at once: only the header
// changes, the trade-book row and the lines keep what they were posted with.
void ispraviDatumNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj, const QDate &datum);
void ispraviOpisNote(db::Database &db, StockNote kind, int skladiste, int godina, int broj, const QString &opis);

} // namespace velto::stock
