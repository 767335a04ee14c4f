#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::purchasing {

// A new receiving note as the window holds it when "Proknjiži" is pressed.
struct NewReceivingNote
{
    int skladiste = 0;
    int godina = 0;
    int typedNumber = 0; // proposed by the window; taken meanwhile => the next free one
    QDate datum;
    int sifraDobavljaca = 0;
    QString dobavljac; // the supplier's name as shown, the end of the trade-book row's text
    QString dokumentDobavljaca;
    QDate datumDokumentaDobavljaca;
    QString skladisnaMetoda;
    int valuta = 1;
    QDate datumValute;
    int multiuser = 0; // the code whose temporary items are the note's lines
    int tipPrimke = 1; // the series: 1 purchase, 2 transfer, 3 products
};

// One named dependent cost typed in the header-costs dialog.
struct NamedCost
{
    QString opis;
    double iznos = 0;
};

// Writes the named dependent costs of a posted note, numbered 1..n in the
// order given; nothing for an empty list. Runs inside the caller's
// transaction; fails as a core::PostingError of "Greška kod knjiženja
// zaglavlja primke".
void UpisiZavisneTroskove(db::Database &db, int skladiste, int godina, int brojPrimke, const QList<NamedCost> &costs);

// Posts the note in one transaction: the number (the typed one, or the
// next free one when another instance took it), the header, the wholesale
// trade-book row, the items, the stock lots with the automatic price
// change, the named dependent costs and, with debugMode, the check of the
// stock against the article cards. A date of a year no company holds, or
// none, is refused before anything is written. Returns the number posted.
// On failure nothing is left behind and a core::PostingError says why. The
// temporary items stay: the window deletes them after the hand-over.
int postReceivingNote(db::Database &db, const NewReceivingNote &note, const QList<NamedCost> &costs, bool debugMode);

} // namespace velto::purchasing
