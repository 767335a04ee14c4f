#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The lines of a new transfer, kept in STAVKE_MEDUSKLADISNICA_PRIVREMENO
// under the program instance's multiuser code until the transfer is
// posted. Each line holds its quantity on its lot's free quantity
// (KOLICINA_PRIVREMENO), as the till's lines do; the goods on hand leave
// the lot only with the posting. Every routine runs inside the caller's
// transaction and throws velto::Error.
namespace velto::stock {

struct OpenTransfer
{
    int skladiste = 0; // the source warehouse
    int godina = 0;
    int multiuser = 0;
    int broj = 0; // the number the window shows
};

// One line as the line dialog gives it.
struct TransferLineInput
{
    int artikal = 0;
    int brojPrimke = 0; // the lot's receiving note
    double kolicina = 0;
    double odredisnaCijena = 0; // without tax, in the target warehouse
};

// Whether the open transfer has a line of the article and lot already: the
// dialog asks before adding to it.
bool ImaStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, int artikal, int brojPrimke);

// A new line at the lot's prices, numbered after the code's highest line
// of the warehouse and year; or, for an article and lot the transfer has,
// the quantity added to that line, each price becoming its value over the
// new quantity and the margin the lot's. Throws "Napravljen je storno
// primke po kojoj je ušao artikal <name>" when the lot is gone, and
// refuses a line whose quantity would come to nothing.
void UpisiStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, const TransferLineInput &line);

// "Uč. sklad.": every lot of the warehouse and year holding a quantity
// other than 0 becomes a line of its whole quantity, at its purchase and
// selling price, the selling price also the target price; no line number.
// A lot the transfer has already refuses the whole: "Ova stavka je već
// upisana.". Returns the number of lines.
int UcitajSkladisteUMeduskladisnicu(db::Database &db, const OpenTransfer &t);

// Deletes one line and gives its hold back to the lot.
void ObrisiPrivremenuStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, int artikal, int brojPrimke);

// Deletes every line of the code, giving their holds back: a new transfer
// is started.
void ObrisiPrivremeneMeduskladisnice(db::Database &db, int multiuser);

// The new transfer as "Proknjiži" posts it.
struct TransferPosting
{
    OpenTransfer transfer;
    int odrediste = 0; // 0: none chosen
    QDate datum;
    QString skladisnaMetoda;
    bool debugMode = false;
};

struct PostedTransfer
{
    int broj = 0;      // the number it was posted under
    int brojPrimke = 0; // its receiving note in the target warehouse
};

// Posts the code's lines as a transfer (see transferposting.h) under the
// window's number, or the next free one when another user took it
// meanwhile; fills the tax groups of the lines, deletes the code's lines
// and checks stock against the article cards. Throws
// "Nije izabrano odredišno skladište !", "Međuskladišnica nema stavki."
// or a core::PostingError of the posting; the caller rolls back.
PostedTransfer KnjiziNovuMeduskladisnicu(db::Database &db, const TransferPosting &posting);

} // namespace velto::stock
