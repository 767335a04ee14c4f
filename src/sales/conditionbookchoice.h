#pragma once

#include "core/codelookup.h"
#include "db/error.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The sales condition and the book of outgoing invoices chosen in the
// sales document window. The condition decides the tax treatment and an
// invoice's numbering series, the book is part of the document's key; a
// new invoice gets a fresh number whenever either list is left. Lines
// already written keep their tax treatment.
namespace velto::sales {

struct ProdajniDokument;

// A condition the document may not take: the message, and the condition
// the list shows again.
class OdbijeniUvjet : public Error
{
public:
    OdbijeniUvjet(const QString &poruka, core::ComboChoice vraceni)
        : Error(poruka)
        , m_vraceni(std::move(vraceni))
    { }
    const core::ComboChoice &vraceni() const { return m_vraceni; }

private:
    core::ComboChoice m_vraceni;
};

// What the current warehouse allows (MaloprodajnoSkladiste,
// DozvoljeniSviRacuni).
struct DozvoleSkladista
{
    bool maloprodajno = false;
    bool sviRacuni = false;
};

// The refusal of retail sales in a warehouse that is neither a retail one
// nor open to all invoices.
QString odbijanjeMaloprodaje();

// The retail-warehouse rule: a condition of the retail treatment (12) in
// a warehouse that allows no retail sales is refused, and condition 2
// takes its place; returns that condition, none when the condition stands.
// Throws velto::Error when no condition has the code.
std::optional<core::ComboChoice> zamjenaMaloprodajnogUvjeta(
    db::Database &db, int uvjet, const DozvoleSkladista &dozvole);

// The next number of a new invoice in the book: the retail series for the
// retail condition 1, the condition's own series otherwise; counted in the
// detailed retail tables when `detaljno`.
int noviBrojRacunaPoUvjetu(db::Database &db, int skladiste, int godina, int knjiga, int uvjet, bool detaljno = false);

// Leaving the condition list (its code as the list binds it). Throws
// OdbijeniUvjet by the retail-warehouse rule. Under correction of an offer,
// pro-forma or delivery note the header takes the condition at once when
// its treatment stays in the group of the posted one (taxed 10, 12;
// untaxed 7, 8, 9, 13); another group throws OdbijeniUvjet "Nemožete
// promijeniti na ovaj uvjet prodaje." with the posted condition; a posted
// treatment of neither group writes nothing. Returns the number a new
// invoice is to show; none for other documents. Throws velto::Error when
// a code is no number or names no condition.
std::optional<int> napustenUvjet(
    db::Database &db, const ProdajniDokument &dokument, const QString &uvjet, const DozvoleSkladista &dozvole);

// Leaving the book list: the number a new invoice is to show; none for
// other documents.
std::optional<int> napustenaKnjiga(db::Database &db, const ProdajniDokument &dokument, const QString &uvjet);

} // namespace velto::sales
