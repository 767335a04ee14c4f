#pragma once

#include "pos/postextlayout.h"

#include <QStringList>

namespace velto::db {
class Database;
}

// The recapitulations that the till's turnover report offers for its
// period, each under the company's heading: the stock movements by kind of
// document, the invoices by article group and the invoices by item.
namespace velto::pos {

// "Rekapitulacija artikala po dokumentima": per kind of stock document the
// net quantity and the net selling value with tax of each article moved in
// the warehouse, year and period (articles whose quantity nets to zero
// left out), and the value total of the kind.
QStringList tekstRekapitulacijeArtikalaPoDokumentima(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period);

// "Rekapitulacija računa po grupama artikla": base, tax and total of the
// invoice lines of the warehouse, year and period by the article group of
// the line's code; every book, retail and wholesale, cancelled or not.
// With settings.saDetaljnima the till's receipts are the detailed ones,
// summed or not, in place of the summary receipts made of them (in this
// report and the next).
QStringList tekstRekapitulacijeRacunaPoGrupama(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period);

// "Rekapitulacija računa po stavkama": quantity and amount per article and
// per service of the warehouse's invoices of the year and period, retail
// and wholesale apart, the cancellations of the period as negative lines.
// A section without lines is left out.
QStringList tekstRekapitulacijeRacunaPoStavkama(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period);

} // namespace velto::pos
