#pragma once

#include "reports/engine/chargedprice.h"
#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"

#include <QHash>
#include <QString>

// Values the layout works out for each row (an amount in a foreign
// currency: the domestic amount divided by the rate the print hands over),
// and named formulas that sum them over the rows, as the prints write
// them: "UKUPNO_DEV_UKUPNO= ToText(Sum ({@DEV_UKUPNO}),2) + ' EUR'".
namespace velto::reports {

// What a named formula's text holds in place of "ToText(Sum ({@NAME}),n)"
// until the rows are read: the sum of the line formula NAME with n
// decimals.
QString lineFormulaSumMark(const QString &lineFormula, int decimals);

// A text a formula writes out (between quotes, or by Chr) without the
// characters of a sum mark, so that no text of a document can pass for a
// sum.
QString withoutSumMarks(QString text);

// How many values the price routine of this name takes; 0 for a name that
// is none of them.
qsizetype priceRoutineArguments(const QString &routine);

// What the routine of the till's price reads: the database of the run and
// the till's prices the print handed over.
struct TillPrices
{
    db::Database *db = nullptr;
    CijenaNaplate naplata;
};

// Gives every row the layout's line formulas as fields "@name". A named
// formula that is not a number counts as 0, as does an empty field.
// Throws velto::Error for a field the rows lack, for a division by 0 and
// for the till's price where the print handed over none.
void addLineFormulas(ReportData &data, const QList<LineFormula> &lineFormulas,
                     const QHash<QString, QString> &formulas, const TillPrices &tillPrices = {});

// The named formulas with every sum mark replaced by the sum over the
// rows, shown with its decimals in the Croatian format. Throws velto::Error
// for a line formula the rows lack.
QHash<QString, QString> withLineFormulaSums(QHash<QString, QString> formulas, const ReportData &data);
// Whether any of the named formulas sums a line formula over the rows.
bool sumsLineFormulas(const QHash<QString, QString> &formulas);

} // namespace velto::reports
