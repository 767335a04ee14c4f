#pragma once

#include "db/error.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The customer chosen in the sales document window. A new document only
// shows it in the caption; the line and header dialogs read the list. A
// posted document under correction takes the customer into its header at
// once, with the delivery name, address and place of the partner.
namespace velto::sales {

struct ProdajniDokument;

// An invoice under correction whose payments stay with the former customer.
class NaplataOstajeKupcu : public Error
{
public:
    NaplataOstajeKupcu();
};

// The customer chosen in the list: its code as the list binds it (empty or
// no number while no partner is chosen) and the text it shows.
struct IzabraniKupac
{
    QString sifra;
    QString naziv;
};

// What happens to the customer payments applied to an invoice under
// correction when its customer changes.
enum class Naplate { Ostaju, PrelazeNaKupca };

// Whether customer payments are applied to the invoice under correction.
// Other kinds, new documents and detailed receipts (whose collections stand
// for no customer payment) have none.
bool imaNaplata(db::Database &db, const ProdajniDokument &dokument);

// Leaving the customer list; returns the window's new caption, none when it
// keeps its own. A new document: "Račun - " and the name (each kind its
// word), nothing written. Under correction, in one transaction: when the
// invoice has payments, Ostaju throws NaplataOstajeKupcu and PrelazeNaKupca
// moves each payment with a part on the invoice, whole, to the customer;
// then the header takes the customer and the partner's NAZIV, ADRESA and
// MJESTO as its delivery name, address and place, and the caption becomes
// "Račun br.7 - " and the name. No customer chosen: the header keeps its
// customer, and payments to move throw "Nije izabran kupac !". A header
// not found writes nothing and keeps the caption. Throws velto::Error when
// the partner is missing or the database fails; then nothing is written.
std::optional<QString> napustenKupac(
    db::Database &db, const ProdajniDokument &dokument, const IzabraniKupac &kupac, Naplate naplate);

} // namespace velto::sales
