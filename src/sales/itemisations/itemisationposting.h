#pragma once

#include "db/error.h"

#include <QDate>

#include <optional>

namespace velto::db {
class Database;
}

// A specifikacija entered and posted by hand: its lines are picked from the
// lots of the warehouse and year, each holding its lot's free quantity
// while it waits in STAVKE_SPECIFIKACIJA_PRIVREMENO, and the posting takes
// the goods off those lots under one invoice of a book whose invoices take
// goods off stock. The automatic specifikacija of services posts through
// the same writers.
namespace velto::sales {

// What a specifikacija is written under.
struct ItemisationHeader
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datum;
    int ira = 0; // the invoice's book
    int godinaRacuna = 0;
    int brojRacuna = 0;
    int situacija = 0; // 0: none
    int izmjenaCijena = 0; // the levelling posted with it, 0: none
    int multiuser = 0; // the code of its temporary lines
    // Lines entered by hand held their lots' free quantity meanwhile;
    // the automatic ones held nothing, so the free quantity leaves too.
    bool linesHeld = false;
};

// The specifikacija's row "SPECIFIKACIJA" in the wholesale trade book, its
// value the temporary lines' value taken off the stock. Returns its RBR.
// Begins no transaction and names no posting step.
int upisiSpecifikacijuUKnjigu(db::Database &db, const ItemisationHeader &h);

// The header under the trade-book row `rbrTk`, the goods off their lots
// line by line (so that two lines of one lot are tested against what the
// first left) and the temporary lines moved under the number. Throws
// velto::Error "Napravljen je storno primke po kojoj je ušao artikal
// <name>" or "Nedovoljna količina artikla <name>". Begins no transaction.
void upisiSpecifikaciju(db::Database &db, const ItemisationHeader &h, int rbrTk);

// One line being entered: the goods of lot `brojPrimke` at `cijena`
// without tax.
struct ItemisationLineEntry
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0; // the proposed number; the posting sets its own
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double cijena = 0;
    int multiuser = 0;
};

// Adds the line at its lot's purchase price and holds its quantity of the
// lot, in one transaction. A quantity of 0 or less and a lot that is not
// there are refused with velto::Error.
void UpisiStavkuSpecifikacije(db::Database &db, const ItemisationLineEntry &line);

// The header fields of the window being posted.
struct NewItemisation
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0; // the number typed; a taken one gives way to the next
    QDate datum;
    int ira = 0;
    int brojRacuna = 0;
    int situacija = 0;
    int multiuser = 0;
    bool debugMode = false;
};

struct PostedItemisation
{
    int broj = 0;
    int izmjenaCijena = 0; // 0 when every line went at its lot's price
};

// Posts the temporary lines of `s.multiuser` in one transaction: the
// levelling of the lines whose price is not their lot's
// (KnjiziNivelacijuSpecifikacije), the trade-book row, the header, the
// goods off their lots and the lines with their tax groups; the stock
// check of the debug mode before the commit. Refused, with nothing
// written, when there are no lines or the invoice is not a posted,
// uncancelled one of a book that takes goods off stock. Failures leave as
// core::PostingError with the step's text.
PostedItemisation ProknjiziSpecifikaciju(db::Database &db, const NewItemisation &s);

// The levelling: a price change tied to the specifikacija `h.broj`, a row
// per line whose price differs from its lot's selling price (beyond the
// tenth decimal) and its trade-book row "IZMJENA CIJENA (NIVELACIJA) <N>
// ZA SPECIFIKACIJU". Returns its number, 0 when no line differs and
// nothing was written. Fails as "Greška kod knjiženja izmijene cijena
// vezane za račun".
int KnjiziNivelacijuSpecifikacije(db::Database &db, const ItemisationHeader &h);

// Whether the warehouse and year have a specifikacija of this number.
bool postojiSpecifikacija(db::Database &db, int skladiste, int godina, int broj);

// The header of a posted specifikacija as its changes read it.
struct PostedItemisationHeader
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datum; // invalid when the header has none
    int ira = 0;
    int brojRacuna = 0;
    int rbrTk = 0; // its row in the wholesale trade book
    int izmjenaCijena = 0; // the levelling posted with it, 0: none
    bool storno = false;
};

// Empty when the warehouse and year have no specifikacija of the number.
std::optional<PostedItemisationHeader> proknjizenaSpecifikacija(db::Database &db, int skladiste, int godina, int broj);

// Removes one line being entered, the first of the code with these values,
// and gives back what it held of its lot.
void ObrisiStavkuPrivremeneSpecifikacije(db::Database &db, int multiuser, int artikal, int brojPrimke, double kolicina);

// A change of a posted specifikacija that its state or the later history
// of its lots forbids: the message says why; nothing was changed.
class RefusedItemisationChange : public Error
{
public:
    using Error::Error;
};

// A line added to a posted specifikacija under correction, in one
// transaction: at its lot's purchase and selling price (a levelling is
// made only at posting), the goods off the lot at once, the line's tax
// group filled and the specifikacija's trade-book row lowered by its
// value, so that the book keeps the stock's value. Refused for a
// cancelled specifikacija (its goods went back already), a quantity of 0
// or less and a lot that is not there.
void UpisiStavkuProknjizeneSpecifikacije(db::Database &db, const ItemisationLineEntry &line);

struct PostedItemisationLineDeletion
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    int artikal = 0;
    int brojPrimke = 0;
    bool debugMode = false;
};

// Deletes one line of a posted specifikacija in one transaction: its goods
// back onto the lot, its row of the specifikacija's price change gone, the
// trade-book rows of both given their value back, the article's prices
// replayed when its lot's purchase price moved, and the stock check of
// the debug mode. Refused with RefusedItemisationChange when the
// specifikacija is cancelled, when a stock-taking after it counted the
// lot, when the lot's selling price is no longer the one the goods left
// at, and when the lot is gone (the goods would have nowhere to go).
void BrisiStavkuSpecifikacije(db::Database &db, const PostedItemisationLineDeletion &d);

} // namespace velto::sales
