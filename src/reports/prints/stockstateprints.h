#pragma once

#include "reports/engine/recordset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The stock of the warehouse on a day and the recapitulation of the
// articles sold on invoices, for every article group or one.
namespace velto::reports {

struct ArticleGroup
{
    int sifra = 0;
    QString naziv;
};

// The day of the stock as the user sees it (the date field's text) and as
// a date.
struct StockDay
{
    QString text;
    QDate date;
};

// The report's title, its caption without the formula's quotes:
// "Stanje na skladištu na dan : <day>", or "... za grupu artikla <name>
// na dan : <day>".
QString naslovStanjaNaDan(const std::optional<ArticleGroup> &grupa, const QString &dan);

// The selection of the stock on a day: the rows of "Query stanje
// skladišta na dan 1" of the warehouse and year up to the day, of the
// group when one is chosen.
QString stanjeNaDanSelection(int skladiste, int godina, const std::optional<ArticleGroup> &grupa, const QDate &dan);

// "Stanje na skladištu na dan": stanje_s_d.rpt with the tax by rate
// (stanje_s_d_porez.rpt, selected alike) of the current warehouse and year
// in a new preview window. Tells the user of its own failure.
void IspisStanjaNaDan(const std::optional<ArticleGroup> &grupa, const StockDay &dan);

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

QString naslovRekapitulacijeArtikala(const std::optional<ArticleGroup> &grupa, const ArticleRecapLimits &limits);

// "Rekapitulacija artikala po računima": rek_art.rpt over those rows in a
// new report viewer window. Tells the user of its own failure.
void IspisRekapitulacijeArtikala(const std::optional<ArticleGroup> &grupa, const ArticleRecapLimits &limits);

} // namespace velto::reports
