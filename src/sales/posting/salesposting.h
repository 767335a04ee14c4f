#pragma once

#include "sales/posting/salesheader.h"

#include <QString>

namespace velto::db {
class Database;
}

// Posting a sales document from its header: the number settled inside the
// transaction, then the writers of the document's kind, all in one
// transaction that a refusal at any step rolls back whole, so that the
// database, the window's temporary lines included, is as it was.
namespace velto::sales {

// What the posting reads of the program and the company.
struct PostavkeKnjizenja
{
    QString korisnik; // written into an invoice's header
    QString skladisnaMetoda;
    int multiuserProizvodnje = 0; // the instance's second code, for the services' articles
    bool debugMode = false; // the stock check before the commit
    int skladisteZaliha = 0; // whose lots the window's lines were entered on
};

// The number the document is posted under: the typed one while no posted
// document of its kind, warehouse, year (and book) holds it, else the next
// number of its kind (another user took it meanwhile); a typed text that
// is no positive number also takes the next number. The delivery-note and
// payment references follow the number where they were left equal to the
// typed text, and otherwise stay as typed. Runs inside the caller's
// transaction.
BrojKnjizenja odrediBrojKnjizenja(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja);

struct ProknjizeniDokument
{
    int broj = 0;
    bool promijenjenBroj = false; // posted under another number than typed
};

// Posts the document in a transaction of its own, run once more when the
// server broke it off in a clash with another writer. Throws
// core::PostingError naming the failed step (or velto::Error from the
// database); nothing is kept then.
ProknjizeniDokument KnjiziProdajniDokument(
    db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja, const PostavkeKnjizenja &postavke);

// "Račun je proknjižen pod brojem " and the kind's like, with the number.
QString porukaPromijenjenogBroja(core::SalesDocument vrsta, int broj);

} // namespace velto::sales
