#pragma once

#include "reports/engine/recordset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The article groups and limits of the stock reports, and the rows of the
// recapitulation of the articles sold on invoices.
namespace velto::reports {

struct ArticleGroup
{
    int sifra = 0;
    QString naziv;
};

// The limits of the recapitulation: the invoice numbers of every book and
// the period, as the user sees it and as dates.
struct ArticleRecapLimits
{
    int brojOd = 0;
    int brojDo = 0;
    QString datumOd;
    QString datumDo;
    QDate od;
    QDate doDana;
};

// Per article group, article code and name the quantity, tax base, tax
// and total (Kolicina1, Osnovica1, Porez1, Ukupno1) of the article lines
// of the warehouse's invoices of the year whose number lies in the range:
// those dated in the period, less those cancelled in the period (so an
// invoice cancelled in a later period counts in its own and is taken off
// in the later one). Services and packaging do not count; every book
// counts.
Recordset rekapitulacijaArtikala(db::Database &db, int skladiste, int godina, const std::optional<ArticleGroup> &grupa,
                                 const ArticleRecapLimits &limits);

} // namespace velto::reports
