#pragma once

#include "reports/engine/report.h"

#include <QDate>
#include <QString>

// The article card: one article's movements in a warehouse and year
// between two dates, as the report kart_art.rpt shows them from the card
// the stock engine keeps (KARTICA_ARTIKLA), with what the article's stock
// held after each document.
namespace velto::reports {

// The selection of the card's rows: year, warehouse, article and the
// dates, the first and last day included.
QString articleCardSelection(int godina, int skladiste, int artikal, const QDate &od, const QDate &doDana);

// The card kart_art.rpt with its title "Kartica artikla <article as the list shows
// it> od <first date> do <last date>", the dates as typed.
ReportRequest articleCardRequest(int godina, int skladiste, int artikal, const QString &artikalTekst,
    const QDate &od, const QString &odTekst, const QDate &doDana, const QString &doTekst);

// Runs the card through the report control: into a new preview window
// captioned "Kartica artikla" (Odrediste 0) or to the printer (1). A
// failure is told to the user; an engine's broken-off run leaves its
// preview open, any other failure closes it.
void IspisKarticeArtikla(const ReportRequest &request, int odrediste);

} // namespace velto::reports
