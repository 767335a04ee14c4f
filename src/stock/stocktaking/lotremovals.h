#pragma once

#include "db/error.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Write-offs ("Rashod"), stock removals from a consignment warehouse
// ("Odjava") and returns to suppliers ("Povratnica dobavljaču"): documents
// that take goods off named lots without a sale, valued at the lots'
// wholesale price without tax, each with a row of the wholesale trade book
// that lowers the stock's value. They differ in their tables and words,
// whether their lines hold the lots and whether they name a supplier
// (RemovalKind).
//
// A line of a write-off or stock removal being entered holds its quantity
// of the lot, as a sales line does (the lot's free quantity falls); a
// return's line holds nothing and the posting tests the lot again. The
// posting takes the goods off the lot's goods on hand through the lot
// routine of the till and invoices; deleting a posted document gives the
// goods back to both. The routines run inside the caller's transaction and
// begin none.
namespace velto::stock {

struct RemovalKind
{
    const char *header; // RASHODI
    const char *lines; // STAVKE_RASHODA
    const char *temporary; // STAVKE_RASHODA_PRIVREMENO
    const char *numberColumn; // BROJ_RASHODA
    QString tipDokumenta; // the trade-book kind, and the word of its description
    QString postingStep;
    QString numberTaken;
    QString postedUnder;
    QString notPosted;
    QString deleteQuestion;
    QString laterPriceChange;
    QString laterStockTaking;
    QString otherPrice;
    bool hasSituation;
    bool holdsLots; // an entered line holds its quantity of the lot
    const char *supplierColumn; // SIFRA_DOBAVLJACA; null: the kind names no supplier
    // The deletion's refusal of a line whose lot is gone (%1 the article,
    // %2 the lot); empty: such a line is passed over.
    QString lotGone;
};

const RemovalKind &rashod();
const RemovalKind &odjava();
const RemovalKind &povratnicaDobavljacu();

// A deletion that the document's later history forbids: the message says
// why, and nothing was changed.
class RefusedRemovalDeletion : public Error
{
public:
    using Error::Error;
};

// What the line dialog shows of a lot: its goods on hand, the quantity
// still free for a new line (on hand less what open lines hold), the
// prices, and the rate of the article's tax group (0 without one).
struct LotForRemoval
{
    double naZalihi = 0;
    double slobodno = 0;
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
    double stopaPoreza = 0;
};
std::optional<LotForRemoval> lotZaOtpis(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// The document being entered: its warehouse, year, the number shown in
// its window and the instance's multiuser code.
struct RemovalDocument
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    int multiuser = 0;
};

// "Prihvati" of the line dialog: a line of the lot's prices of this
// moment, whose quantity the lot then holds when the kind's lines hold.
// Throws velto::Error when there is no such lot, or for a quantity of 0 or
// less (taken off, it would add goods).
void UpisiStavkuOtpisa(db::Database &db, const RemovalKind &kind, const RemovalDocument &doc, int artikal,
    int brojPrimke, double kolicina);

// One line of the document being entered, as the grid shows it.
struct RemovalLine
{
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
};

// "Brisanje": one line of the instance with these values goes, and its
// lot holds its quantity no more.
void ObrisiStavkuOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int multiuser, const RemovalLine &line);

// Throws away every line of the instance (a new document, an instance that
// is gone): what they held goes back to the lots.
void ObrisiPrivremeneOtpise(db::Database &db, const RemovalKind &kind, int multiuser);

// "Proknjiži".
struct RemovalPosting
{
    RemovalDocument document; // broj: the number typed in the window
    QDate datum;
    QString opis;
    int situacija = 0;
    bool debugMode = false;
    int dobavljac = 0; // of a kind that names a supplier
};

// Posts the instance's lines: the trade-book row, the header (under the
// typed number, or the next free one when another instance posted that
// number meanwhile), each line taken off its lot, tested against what the
// lines before it left and against the price it was entered at, the lines
// moved into the posted ones with their tax group; the free quantity of a
// lot that no line held falls with its goods. Returns the number posted
// under. Fails as core::PostingError with the refusal for a lot
// ("Napravljen je storno primke ...", "Nedovoljna količina artikla ...",
// "Promijenjena je cijena artikla ...") or "Nema stavki za knjiženje."
// when the instance has no lines; nothing is stored then.
int KnjiziOtpis(db::Database &db, const RemovalKind &kind, const RemovalPosting &posting);

// The header of a posted document; none when there is no such number.
struct RemovalHeader
{
    QDate datum;
    QString opis;
    int rbrTk = 0;
    int dobavljac = 0; // 0 for a kind that names none
};
std::optional<RemovalHeader> zaglavljeOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj);

// The numbers posted in the warehouse and year, ascending.
QList<int> brojeviOtpisa(db::Database &db, const RemovalKind &kind, int skladiste, int godina);

// The next free number in the warehouse and year.
int NoviBrojOtpisa(db::Database &db, const RemovalKind &kind, int skladiste, int godina);

// A correction window's date and description, stored into the header
// alone; nothing happens when the document is gone.
void UpisiDatumOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, const QDate &datum);
void UpisiOpisOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, const QString &opis);
// The supplier of a kind that names one.
void UpisiDobavljacaOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, int dobavljac);

// Deletes a posted document as if it had never been posted: every line's
// quantity goes back to its lot, the trade-book row, header and lines go,
// the book's running value is rewritten and articles whose lot's purchase
// price moved since are recosted. Refused as RefusedRemovalDeletion,
// nothing changed, when the number is not posted, when a price change or
// stock-taking of a line's lot came after the document, when a lot's
// wholesale price is no longer the line's, or when a line's lot is gone and
// the kind says so (lotGone; else that line is passed over). Other failures
// reach the caller as velto::Error.
void ObrisiOtpis(db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, bool debugMode);

} // namespace velto::stock
