#pragma once

#include "core/salesdocument.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The number of a new sales document: the next one its kind proposes, and
// the check of a number the user typed against the posted documents of
// that kind. Both only read; the posting checks the number again inside
// its transaction, since another user may post it meanwhile.
namespace velto::sales {

// The series a new document's number belongs to, as its window holds it.
struct NumeracijaDokumenta
{
    std::optional<core::SalesDocument> vrsta; // none for a kind without a series
    int skladiste = 0;
    int godina = 0;
    QString knjiga; // the book list's code; a delivery note has no book
    QString uvjet; // the sales condition list's code; counts for invoices only
};

// The next number of the series: an invoice of condition 1 takes the next
// of the retail series, any other invoice the next of its condition's
// series; offers and pro-formas count per book, delivery notes per
// warehouse and year. Throws velto::Error with "Nije izabrana knjiga IRA !"
// or "Nije izabran uvjet prodaje !" when the series needs a code the lists
// do not give.
int predloziBrojDokumenta(db::Database &db, const NumeracijaDokumenta &numeracija);

// What became of a typed number on leaving its field.
struct ProvjeraBroja
{
    QString poruka; // empty: the number stands as typed
    int prijedlog = 0; // otherwise the number that replaces it
};

// A whole positive number that no posted document of the series has
// stands as typed (leading zeros too). Any other text is refused with
// "Nije ispravno upisan broj !", a number already posted with "Račun pod
// ovim brojem je već napravljen !" (or the offer's, pro-forma's or delivery
// note's own message); either way the next number is proposed. An unknown
// kind lets every text stand. Throws as predloziBrojDokumenta.
ProvjeraBroja provjeriBrojDokumenta(db::Database &db, const NumeracijaDokumenta &numeracija, const QString &text);

} // namespace velto::sales
