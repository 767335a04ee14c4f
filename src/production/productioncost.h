#pragma once

#include "core/postingerror.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What a composite article costs to make from its bill of materials: the
// purchase prices of the lots that would give its parts, and the costs its
// bill adds per unit. Both only read; they run inside the caller's
// transaction when there is one.
namespace velto::production {

inline const QString izracunProizvodneCijene = QStringLiteral("Greška kod izračunavanja proizvodne cijene.");
inline const QString zavisniTroskoviProizvoda
    = QStringLiteral("Greška kod pronalaženja zavisnih troškova po sastavnici proizvoda.");

// A part that the lots cannot give: the costing's own message, and the
// part's name for the windows that word the refusal their own way.
class DioBezZalihe : public core::PostingError
{
public:
    explicit DioBezZalihe(QString naziv);

    const QString &naziv() const { return m_naziv; }

private:
    QString m_naziv;
};

// How the lots give the parts. From stock (an invoice, the till's work
// orders): what the lots hold, less what the open work order of the
// multiuser code holds of each lot when one is named. Freely (offers,
// pro-formas, delivery notes): each part's whole need at the price of its
// first lot, whatever that lot holds.
struct NacinProizvodneCijene
{
    bool izZalihe = true;
    std::optional<int> multiuserRadnogNaloga;
};

// The cost of one unit when `kolicina` units of the article are made: each
// part of its first bill (in the order of the parts' names) priced from
// the lots of the warehouse and year in lot order. From stock, a part that
// names its lot takes the whole need from that lot alone, which must hold
// it (of what the work order holds there, only the rest is priced);
// otherwise the lots that hold anything (less than nothing too) give it
// one after another. Freely, the named lot or the part's first lot prices
// the whole need. A bill without parts (of cost lines alone) costs no
// material: 0. The quantities that open documents hold are not
// considered. Fails as a core::PostingError of izracunProizvodneCijene: no
// bill, or (DioBezZalihe) a part short of stock or without a lot.
double IzracunajProizvodnuCijenu(db::Database &db, int sifraArtikla, double kolicina, int skladisteRadnihNaloga,
    int godina, const NacinProizvodneCijene &nacin = {});

// The costs of one unit of the article: the value of the cost lines of
// all its bills; 0 when it has none. Fails as zavisniTroskoviProizvoda.
double ZavisniTroskoviSastavnice(db::Database &db, int sifraArtikla);

} // namespace velto::production
