#pragma once

#include "reports/engine/recordset.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The article groups and limits of the stock reports, and the rows of the
// goods sent away by transfers.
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

// The goods that left the warehouse by the transfers of the year whose
// header is dated in the period (GrupaArtikla, SifraArtikla, NazivArtikla,
// Kolicina1, Osnovica1, Porez1, Ukupno1), per article group and article by
// their codes (two articles of one name stay apart):
// the quantity and value of the lines, the tax by the article's tax group
// and the total with it. A line whose article, group or tax group is gone
// still counts, unnamed or without tax, so that the totals hold every line.
Recordset odjavaArtikalaPoMeduskladisnicama(db::Database &db, int skladiste, int godina, const QDate &od,
                                            const QDate &doDana);

} // namespace velto::reports
