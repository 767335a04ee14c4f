#pragma once

#include "db/companylocation.h"
#include "db/progress.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The year-end transfer: a company carried into a new business year in a
// new company database, while the old one stays as it was. Two ways:
// - a new company made from the empty company (a file from the program
//   folder's template, or a new database on the same server), holding the
//   settings, users, code lists, partners, articles with their vehicle data
//   and bills of materials, the opening balances of customers and suppliers
//   and the stock lots of the year being posted;
// - a copy of the whole company that keeps every earlier year (taken while
//   no other program instance has the company open), whose lots of the
//   year being posted become the new year's.
// Both end with the opening receiving notes of every warehouse that holds
// lots in the new year (supplier "Prijenos iz prošle godine", document
// "Prijenos"), their rows in the wholesale trade book, their items in the
// order of article names and with their tax groups.
//
// The old company is only read. The new one is built under a name of its
// own (db/stagedcompany.h) and everything written into it is one
// transaction; only once that has committed does it take the new name.
// When any step fails, what was built is removed and the error reaches the
// caller, so the user stays in the old company with nothing changed; a
// transfer that is cut (killed, the server lost) leaves nothing under the
// new name, and the next transfer into it clears what the cut one left.
namespace velto::yearend {

// What the window shows after the cause of a failed transfer, and after a
// successful one.
inline const QString greskaPrijenosa = QStringLiteral("Greška kod prijenosa.");
inline const QString prijenosUspio = QStringLiteral("Prijenos napravljen uspješno.");
// The supplier of the opening receiving notes, a built-in partner.
inline const QString dobavljacPrijenosa = QStringLiteral("Prijenos iz prošle godine");

struct PrijenosUNovuGodinu
{
    db::CompanyLocation staraBaza; // the company in use
    db::CompanyLocation novaBaza; // the new file, or the new server company
    QDate datum; // the transfer date: of the opening notes, balances and exchange rate
    int staraGodina = 0; // the year being posted
    QString skladisnaMetoda; // "Prosječna cijena", "Zadnja cijena" or "FIFO"
    // The copy that keeps every year: whether the paid outgoing and
    // incoming invoices are deleted from it with their payments.
    bool obrisiPlaceneRacune = false;
    // How long the copy waits for other instances to close the company
    // before it gives up.
    int cekanjeMs = 30000;
};

// Refuses, with the user's message as velto::Error, what cannot be
// carried before anything is made: an empty new name, the old company's
// name in any letter case, one taken by a company or by any file of a
// company of that name (db::finalNameTaken), one no company can take
// (db::refuseUnusableName), an invalid date, a date not in a year after the
// one being posted, a kuna year (2022 or earlier) carried into a euro
// year.
void provjeriPrijenos(const PrijenosUNovuGodinu &prijenos);
// The same of the date alone, as it is asked before the new name.
void provjeriDatumPrijenosa(const PrijenosUNovuGodinu &prijenos);

// The transfer into a new company made from the empty one.
void PrijenosUNovuBazu(const PrijenosUNovuGodinu &prijenos, db::Progress &napredak = db::noProgress());

// The transfer into a copy of the company that keeps every earlier year.
void PrijenosUIstojBazi(const PrijenosUNovuGodinu &prijenos, db::Progress &napredak = db::noProgress());

// Both tell `napredak` each step as it begins, in the clerk's words.

// The steps both ways share, on the new company inside its transaction.

// "Godina koja se knjiži" := the new year, "Baza sa više godina" := "DA"
// or "NE".
void UpisiKonfiguracijuPrijenosa(db::Database &db, int godina, bool viseGodina);

// The domestic currency's rate 1 on the transfer date, unless it has one.
void UpisiTecajPrijenosa(db::Database &db, const QDate &datum);

} // namespace velto::yearend
