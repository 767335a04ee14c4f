#pragma once

#include <QDate>
#include <QString>

// The limits the report dialogs offer and hand back.
namespace velto::reports {

// The period as typed and as read.
struct Razdoblje
{
    QString odTekst;
    QString doTekst;
    QDate od;
    QDate doDana;
};

struct Period
{
    QDate od;
    QDate doDana;
};

// The default period of a report: 1 January of the year being posted up to
// today, or up to 31 December when that year is not the current one. A year
// not yet known counts as the current one.
Period zadaniPeriod(int godinaKnjizenja, const QDate &danas);

// A date as the selection formulas write it: year, month and day joined
// with commas, without leading zeros (2012,3,5).
QString datumCR(const QDate &date);

} // namespace velto::reports
