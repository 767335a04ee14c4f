#pragma once

#include "reports/engine/chargedprice.h"
#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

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

// The line formulas of a layout worked out row by row, as the rows are
// read: each formula's value is appended to the row as its field "@name".
class LineFormulaValues
{
public:
    // Appends the formulas' fields to `fields`. Throws velto::Error for a
    // field the rows lack and for the till's price where the print handed
    // over none.
    LineFormulaValues(const QList<LineFormula> &lineFormulas, const QHash<QString, QString> &formulas,
                      const TillPrices &tillPrices, QStringList &fields);
    // Throws velto::Error for a division by 0.
    void add(QVariantList &row) const;

private:
    struct Step
    {
        QString name;
        QChar op;
        qsizetype routine = -1; // among the price routines, or -1 for "*" or "/"
        // What the routine or the operation takes: a field of the row, or
        // where there is none (-1) a number.
        QList<int> fields;
        QList<double> numbers;
    };
    std::vector<Step> m_steps;
    TillPrices m_till;
};

// The sums the named formulas' marks ask for, summed row by row.
class LineFormulaSums
{
public:
    // Throws velto::Error for a line formula the rows lack.
    LineFormulaSums(const QHash<QString, QString> &formulas, const QStringList &fields);
    void add(const QVariantList &row);
    // The named formulas with every sum mark replaced by its sum over the
    // rows added, shown with its decimals in the Croatian format.
    QHash<QString, QString> filled() const;

private:
    QHash<QString, QString> m_formulas;
    QHash<QString, qsizetype> m_sumOf; // by the line formula's field
    std::vector<int> m_fields;
    std::vector<double> m_sums;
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
