#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The records of a posted receiving note: its header in PRIMKE and its
// lines in STAVKE_PRIMKI, copied from the lines that a multiuser code holds
// in STAVKE_PRIMKE_PRIVREMENO while the note is written. A posting writes
// the header, then the note's trade-book row (whose RBR the header keeps as
// RBR_TK), then the lines, then the stock lots. Both routines run inside
// the caller's transaction and fail as core::PostingError.
namespace velto::stock {

// Receiving-note types and where their numbers start.
enum TipPrimke { PrimkaNabave = 1, PrimkaMeduskladisnice = 2, PrimkaProizvodnje = 3 };

struct ReceivingNoteHeader
{
    int skladiste = 0;
    int godina = 0;
    int brojPrimke = 0;
    QDate datum;
    int sifraDobavljaca = 0; // 0: no supplier, the column stays empty
    QString dokumentDobavljaca;
    QDate datumDokumentaDobavljaca;
    QString skladisnaMetoda;
    int valuta = 1;
    QDate datumValute;
    int tipPrimke = PrimkaNabave;
};

// Appends the header, its RBR_TK the number the warehouse's next wholesale
// trade-book row takes, and returns that number. A number already posted
// in the warehouse and year is refused. Fails as "Greška kod knjiženja
// zaglavlja primke".
int KnjiziZaglavljePrimke(db::Database &db, const ReceivingNoteHeader &header);

// Gives every temporary line of `multiuser` (articles and packaging) the
// note's number and copies them into STAVKE_PRIMKI; the temporary lines
// stay for the stock posting, the caller deletes them after the commit.
// Then fills the tax group of posted article lines that have none. An
// article already on the note is refused ("Ova stavka je već upisana.").
// Fails as "Greška kod knjiženja stavki primke".
void KnjiziStavkePrimke(db::Database &db, int brojPrimke, int multiuser);

// What the changes of a posted note need of its header: the stock method
// it was posted under (its lot is that method's, whatever the company uses
// now), its row of the wholesale trade book and its own price change. Throws velto::Error
// "Ne postoji proknjižena primka broj N" when the note is not posted.
struct PostedNoteHeader
{
    QString skladisnaMetoda;
    int rbrTk = 0;
    int izmjenaCijena = 0; // the price change posted with the note, 0: none
};
PostedNoteHeader postedNoteHeader(db::Database &db, int skladiste, int godina, int brojPrimke);

} // namespace velto::stock
