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
// in the later one; a cancellation dated in a later year than its invoice
// counts in the year of its date). Services and packaging do not count;
// every book counts. Keyed by the group's and the article's codes, so two
// articles of one name stay apart and a line whose article or group is
// gone still counts, unnamed; sorted by group name and article name.
Recordset rekapitulacijaArtikala(db::Database &db, int skladiste, int godina, const std::optional<ArticleGroup> &grupa,
                                 const ArticleRecapLimits &limits);

// The goods that left the warehouse by the transfers of the year whose
// header is dated in the period, in the same seven fields, per article
// group and article by their codes (two articles of one name stay apart):
// the quantity and value of the lines, the tax by the article's tax group
// and the total with it. A line whose article, group or tax group is gone
// still counts, unnamed or without tax, so that the totals hold every line.
Recordset odjavaArtikalaPoMeduskladisnicama(db::Database &db, int skladiste, int godina, const QDate &od,
                                            const QDate &doDana);

} // namespace velto::reports
