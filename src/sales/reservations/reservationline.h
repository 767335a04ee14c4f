#pragma once

#include "db/error.h"

#include <QString>

#include <optional>
#include <utility>

namespace velto::db {
class Database;
}

// A line of the reservation being entered: one article and its quantity,
// kept in STAVKE_REZERVACIJA_PRIVREMENO under the program instance's code
// until the reservation is posted.
namespace velto::sales {

struct ReservationLine
{
    int skladiste = 0;
    int godina = 0;
    int brojRezervacije = 0; // the number the reservation window shows
    int artikal = 0; // ARTIKLI.SIFRA
    double kolicina = 0; // as typed, unrounded
    int tipOporezivanja = 0; // of the sales condition chosen for the line
    int multiuser = 0;
};

// A line that is not written; its message is the one the clerk reads.
class ReservationLineRefused : public Error
{
public:
    enum class Reason { NoArticle, Quantity, AlreadyEntered };
    ReservationLineRefused(Reason reason, QString message)
        : Error(std::move(message))
        , m_reason(reason)
    { }
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// Writes the line at once, on its own. Refused, in this order: an article
// code that names no article ("Nije izabran artikal !"); a quantity the
// company's number format shows as 0 ("Količina ne može biti nula !"), or
// below 0, which would lower what the posting reserves; a quantity no one
// can type (velto::Error naming "Količina"); a second line of the same
// article on the instance's reservation ("Ova stavka je već upisana.").
void UpisiStavkuRezervacijePrivremeno(db::Database &db, const ReservationLine &line, const QString &formatBrojeva);

// What the line dialog shows beside the article: its stock on hand in the
// warehouse and year (every lot, the reserved quantity not taken off) and
// its unit. None when there is no such article.
struct ReservationArticleStock
{
    double kolicina = 0;
    QString jedinicaMjere;
};
std::optional<ReservationArticleStock> stanjeArtiklaRezervacije(
    db::Database &db, int skladiste, int godina, int artikal);

} // namespace velto::sales
