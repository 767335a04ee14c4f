#pragma once

#include "sales/lines/articlelinefigures.h"
#include "stock/engine/salesline.h"

#include <QString>

namespace velto::db {
class Database;
}

// An accepted article line of a new sales document: written among the
// document's temporary lines (STAVKE_RACUNA_PRIVREMENO) or added to the line
// that already holds its article and lot, with the article's returnable
// packaging and the line's hold on its lot's free quantity.
namespace velto::sales {

// What the dialog holds when the line is accepted.
struct ArticleLineEntry
{
    int artikal = 0;
    int brojPrimke = 0;
    LineFigures figures;
    double stopaPoreza = 0; // the group's rate; the taxation type may zero it
    QString grupaPoreza;
    int tipOporezivanja = 0;
    QString opis;
};

// The line the entry makes at the line number: its tax on the net value,
// its margin over the purchase value (0 without one).
stock::SalesLine novaStavka(const ArticleLineEntry &entry, int rbr);

// The line that already holds the article and lot with the entry added,
// as stock::spojeneStavke adds two lines.
stock::SalesLine spojenaStavka(const stock::SalesLine &existing, const ArticleLineEntry &entry);

// Whether the document already holds the entry's article and lot: on a line
// of the same tax group and type, to which it can be added, or on another,
// which refuses it ("Ova stavka je već upisana.").
enum class ExistingLine { None, SameTax, OtherTax };
ExistingLine postojecaStavka(db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry);
// Its statement: the window's line of the entry's key, whose values are
// the document's warehouse, book, year and number, the article, the lot
// and the window's code.
QString upitPostojeceStavke();

// Writes the entry as a new line, or adds it to the line of the same tax
// (`merge`), with the article's packaging for its quantity, and holds the
// quantity on its lot in the stock warehouse. One transaction: nothing is
// written when a step fails (velto::Error).
void UpisiStavkuRacunaPrivremeno(db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry,
    int skladisteZaliha, bool merge);

// The same inside the caller's transaction, which takes no savepoint of
// its own: for a caller that rolls its whole transaction back when a line
// fails (the components of a composite article).
void upisiStavkuUTransakciji(db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry,
    int skladisteZaliha, bool merge);

// A used vehicle goes in as its two lines (the vehicle without tax and the
// tax-base service line for its price with tax), with its packaging and
// hold, all or nothing. A second used vehicle on the document is refused
// by the database (velto::db::DbError).
void UpisiPolovnoVoziloPrivremeno(db::Database &db, const stock::DocumentLines &document,
    const ArticleLineEntry &entry, double cijenaSPorezom, int skladisteZaliha);

} // namespace velto::sales
