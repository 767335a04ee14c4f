#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The articles a service uses (USLUGE_SPECIFIKACIJA_ARTIKALA) leave stock
// with the invoice or till receipt that sold the service: as a specifikacija
// linked to that document, posted inside the document's own transaction.
// The routines begin no transaction; a failure throws core::PostingError
// and the caller rolls the whole document back.
namespace velto::sales {

// The document whose service lines are itemised, as stored in RACUNI and
// STAVKE_RACUNA, and what the posting needs besides.
struct ServiceItemisation
{
    int skladiste = 0;
    int ira = 0;    // the book of outgoing invoices
    int godina = 0; // the posting year: the specifikacija's too
    int brojRacuna = 0;
    QString skladisnaMetoda;
    // The instance's second code (MultiuserSifraProizvodnje): the lines
    // gathered here never mix with a specifikacija being entered by hand
    // under the first.
    int multiuser = 0;
};

// Gathers the articles of the document's service lines into temporary
// specifikacija lines, one per article (service quantity × quantity per
// unit, summed over the services), each need tested against the article's
// single lot, and posts them with KnjiziSpecifikacijuUsluga. Returns the
// specifikacija's number; 0 when no service of the document lists an
// article, and nothing is written then.
//
// Fails as "Greška kod upisa stavki specifikacije artikala vezanih na
// uslugu" with the cause: the "FIFO" method (whose many lots per article
// leave no lot to take from), an article without a lot, too little stock,
// or what the posting met.
int AutomatskaSpecifikacijaUsluga(db::Database &db, const ServiceItemisation &d);

// Posts the temporary lines of d.multiuser as the document's specifikacija:
// the next number, its trade-book row "SPECIFIKACIJA", the header linked to
// the document and dated as it, the lots lowered, the lines. Returns the
// number. Fails as "Greška kod knjiženja specifikacije artikala vezanih na
// uslugu": the document is not in RACUNI, a lot is gone or holds too little
// for all the document's needs together, a write was refused.
int KnjiziSpecifikacijuUsluga(db::Database &db, const ServiceItemisation &d);

} // namespace velto::sales
