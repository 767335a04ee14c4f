#pragma once

#include <QString>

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

// Deletes the article's line of a posted note and takes its quantity off
// its stock lot (the note's own lot under FIFO, the article's single lot
// otherwise) and its value off the note's row of the wholesale trade book.
// The single lot's prices are then replayed without the line. The lot is
// the one of the method the note was posted under. Refused with velto::Error, nothing changed,
// when a later document took goods of the note's lot (FIFO), when the
// stock of the lot would fall below zero, or under "Zadnja cijena" when
// the lot's selling price is no longer the line's.
void ObrisiStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla);

} // namespace velto::purchasing
