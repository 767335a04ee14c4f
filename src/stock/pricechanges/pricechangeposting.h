#pragma once

#include <QDate>

namespace velto::db {
class Database;
}

// A price change typed by hand, as posted and as taken back. It changes
// the wholesale price without tax of the lots its lines name, and nothing
// else of them; its row "IZMJENA CIJENA <N>" in the wholesale trade book
// carries the change of the stock's value. The header, the lines and the
// book row are written by the same routines as the automatic price changes
// (automaticpricechange.h).
namespace velto::stock {

// The posting of the lines the multiuser code holds, all in one
// transaction: the header under the typed number (the next free one when
// another user has taken it meanwhile), each new price as its lot keeps it
// (core::cijenaZaLot), the trade-book row with the sum of
// quantity × (new − old price), each lot given its new price after it is
// compared with its line, the lines moved to STAVKE_IZMJENA_CIJENA with
// their tax groups, and the stock check. Returns the number posted.
//
// A lot that is gone ("Napravljen je storno primke po kojoj je ušao
// artikal <name>"), whose quantity ("Količina artikla <name> se
// promijenila.") or price ("Promijenjena je cijena artikla <name>")
// differs from its line refuses the posting as a core::PostingError of
// "Greška kod knjiženja izmjene cijena"; nothing of it remains.
int KnjiziIzmjenuCijena(db::Database &db, int skladiste, int godina, int brojUPolju, const QDate &datum,
    int multiuser, bool debugMode);

// Deletes a posted price change unless another document is tied to it or
// a later document took goods of one of its lots; the refusal is a plain
// velto::Error carrying the reason ("Ovu izmjenu cijena nemožete izbrisati
// jer ..."), and nothing was changed. Each lot's price
// loses what the change added to the lot's value, the change's book row
// goes and the later running values follow, then its lines and header;
// the stock check runs before the commit. A failure of the database is a
// core::PostingError of "Greška kod brisanja izmjene cijena".
void ObrisiIzmjenuCijena(db::Database &db, int skladiste, int godina, int broj, bool debugMode);

// Deletes a posted price change's lines and header, nothing else: the
// caller has taken back its prices and its trade-book row.
void obrisiZapiseIzmjeneCijena(db::Database &db, int skladiste, int godina, int broj);

// Gives a posted price change another date; its trade-book row keeps its
// own. A number without a change writes nothing.
void promijeniDatumIzmjeneCijena(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);

} // namespace velto::stock
