#pragma once

#include "stock/engine/receivingnoterecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Changes of single lines of a receiving note made from its window: the
// temporary items of a note being entered (by the multiuser code) or the
// lines of a posted note open for correction (by warehouse, year and
// number). None of them begins a transaction.
namespace velto::purchasing {

// Which note a line belongs to: the temporary items of the code, or a
// posted note when brojPrimke is set.
struct NoteLines
{
    int skladiste = 0;
    int godina = 0;
    int brojPrimke = 0; // 0: the temporary items of multiuser
    int multiuser = 0;

    bool posted() const { return brojPrimke != 0; }
};

// Gives the article line, or the packaging line with this line number, a
// new line number.
void PromijeniRedniBrojStavke(db::Database &db, const NoteLines &note, int sifraArtikla, int rbrStavke);

// Deletes a temporary article line; a posted note's goes through
// ObrisiStavkuPrimke.
void ObrisiPrivremenuStavkuArtikla(db::Database &db, const NoteLines &note, int sifraArtikla);

// Deletes the packaging line of this line number (packaging is not part of
// the stock nor of the trade book).
void ObrisiStavkuAmbalaze(db::Database &db, const NoteLines &note, int rbrStavke);

// Adds a line of returnable packaging at its price: no discount, costs or
// margin, purchase and selling value both price times quantity, the next
// line number of the note. A temporary line carries the number typed in
// the window (brojPrimke of a new note). Throws velto::Error when the
// packaging is not in the code list.
void UpisiAmbalazuNaPrimku(db::Database &db, const NoteLines &note, int brojPrimke, int sifraAmbalaze,
                           double kolicina);

// Deletes the article's line of a posted note in a transaction of its own
// and takes its goods off the lot of the method the note was posted under
// (see removePostedArticleLine), then checks stock against the article
// cards. Refused with velto::Error, nothing changed, while a later
// document used the line's goods (under "FIFO" any line of the note's lot
// of the article; otherwise a later document of the article's single lot,
// under "Zadnja cijena" only those at the price the note set, and any
// later price change another receiving note made), while the lot is gone
// or would fall below zero.
void ObrisiStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
                        bool debugMode = false);

// A posted article line of a note.
struct PostedArticleLine
{
    int sifra = 0;
    QString naziv;
    double kolicina = 0;
    double cijena = 0; // selling price without tax
    double vrijednost = 0;
    double marza = 0;
    double nabavna = 0; // purchase price
};

// The note's article lines, or the one of the article.
QList<PostedArticleLine> postedArticleLines(db::Database &db, int skladiste, int godina, int brojPrimke,
                                            std::optional<int> sifraArtikla = std::nullopt);

// Why a posted line's goods cannot come off their lot.
enum class LotShortfall { None, Gone, BelowZero };

// The lot a posted line's goods went into, as it stands.
struct NoteLot
{
    LotShortfall shortfall = LotShortfall::Gone;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
    double slobodno = 0; // the free quantity
};

// The lots of the note's lines, in their order, read at once.
QList<NoteLot> noteLotsOf(db::Database &db, int skladiste, int godina, int brojPrimke,
                          const stock::PostedNoteHeader &note, const QList<PostedArticleLine> &lines);

// Deletes the line and takes its goods off its lot, with no guard: the
// quantity off the lot (an emptied lot goes; the single lot keeps the
// retail margin of the latest other receipt of the article), the value off the note's
// trade-book row and, under "Zadnja cijena", the note's own price-change
// line of the article with its value off that change's row, the lot's
// selling price losing both values. The single lot's prices are then
// replayed without the line. The lot is the line's, found with no
// shortfall.
//
// When the whole note goes, its guard has found no later use of its
// articles: its book rows and lines go with it and are left here, and the
// single lot's prices lose the line's value instead of being replayed, as
// nothing after the note took goods at them.
enum class LineRemoval { Single, WholeNote };
void removePostedArticleLine(db::Database &db, int skladiste, int godina, int brojPrimke,
                             const stock::PostedNoteHeader &note, const PostedArticleLine &line,
                             const NoteLot &onLot, LineRemoval removal = LineRemoval::Single);

} // namespace velto::purchasing
