#pragma once

#include "core/itemgridbinding.h"
#include "core/salesdocument.h"
#include "db/error.h"
#include "kit/pagedrows.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the list of posted invoices reads: the numbers of a warehouse, book
// and year, the chosen invoice as the list shows it, the user's right to
// delete invoices, and the table of them all for the document browser.
namespace velto::sales {

// The numbers of a warehouse, book and year, ascending, a page at a time
// along the invoices' key (a busy year holds tens of thousands). `racun` is
// Racun (RACUNI: every posted invoice, the summary retail ones included),
// RacunDetaljno (the detailed till receipts, summed or not), or Ponuda and
// Predracun, whose lists are kept by book as the invoices are.
kit::PagedList popisRacuna(core::SalesDocument racun, int skladiste, int ira, int godina);

struct PrikazRacuna
{
    QDate datum;
    QString kupac; // empty when the customer is no longer known
    QString nacinProdaje; // the sales condition's name, the same
    bool storno = false;
    bool sumarni = false;
};

// The invoice of that key; none when there is no such posted invoice.
std::optional<PrikazRacuna> prikazRacuna(
    db::Database &db, core::SalesDocument racun, const core::SalesDocumentKey &key);

// A user name with no row in KORISNICI: nothing is open to them.
class NepoznatiKorisnik : public Error
{
public:
    using Error::Error;
};

// Whether the user may delete posted invoices (KORISNICI's "Brisanje
// racuna"). Throws NepoznatiKorisnik when the user has no row.
bool pravoBrisanjaRacuna(db::Database &db, const QString &korisnik);

} // namespace velto::sales
