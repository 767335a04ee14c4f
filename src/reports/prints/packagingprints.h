#pragma once

#include <QDate>
#include <QString>

// The two prints of returnable packaging, each in a new preview window:
// what one customer owes and how one kind of packaging moved over a
// period. Both are for the current warehouse and the year being posted;
// each tells the user of its own failure and returns whether the report
// was made.
namespace velto::reports {

QString packagingDebtSelection(int skladiste, int godina, int sifraPartnera);
QString packagingCardSelection(int skladiste, int godina, int sifraAmbalaze, const QDate &od, const QDate &doDana);

// "Zaduženost ambalaže po partneru" with the customer's name.
bool IspisZaduzenostiAmbalaze(int sifraPartnera, const QString &nazivPartnera);

// "Kartica ambalaže" of the packaging from the first to the last date,
// both included, shown in the title as typed (odTekst, doTekst).
bool IspisKarticeAmbalaze(int sifraAmbalaze, const QString &nazivAmbalaze, const QDate &od, const QDate &doDana,
    const QString &odTekst, const QString &doTekst);

} // namespace velto::reports
