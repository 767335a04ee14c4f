/*
 * Computes per-row formulas as extra columns of the report data and fills their sums into the
 * texts of named formulas. A text carries a marked placeholder from lineFormulaSumMark until
 * withLineFormulaSums replaces it with the formatted total. addLineFormulas has to run first,
 * because the sums are read from the "@name" columns it appends.
 */
#include "reports/lineformulas.h"

#include "core/numberformat.h"
#include "db/error.h"

#include <QRegularExpression>


namespace velto::reports {

namespace {

// Private-use characters, which ordinary report text does not contain, delimit a mark.
constexpr char16_t sumOpen = 0xE000;
constexpr char16_t sumClose = 0xE001;

// The right side of a line formula: a field of the row, or a named
// formula's number.
struct Operand
{
    // Below 0 means that number is used for every row.
    int field = -1;
    double number = 0;
};

Operand operandOf(const ReportData &data, const QString &name, const QHash<QString, QString> &formulas)
{
    Operand operand;
    // A named formula wins over a field of the same name. Text that is not a number becomes 0,
    // which a division then rejects.
    if (formulas.contains(name))
        operand.number = formulas.value(name).trimmed().toDouble();
    else
        operand.field = data.requiredField(name);
    return operand;
}

} // namespace

QString lineFormulaSumMark(const QString &lineFormula, int decimals)
{
    return QChar(sumOpen) + u'@' + lineFormula + u'|' + QString::number(decimals) + QChar(sumClose);
}

QString withoutSumMarks(QString text)
{
    text.remove(QChar(sumOpen));
    text.remove(QChar(sumClose));
    return text;
}

void addLineFormulas(ReportData &data, const QList<LineFormula> &lineFormulas,
                     const QHash<QString, QString> &formulas)
{
    for (const LineFormula &formula : lineFormulas) {
        const int field = data.requiredField(formula.field);
        const Operand operand = operandOf(data, formula.operand, formulas);
        for (QVariantList &row : data.rows) {
            const double left = row[field].toDouble();
            const double right = operand.field >= 0 ? row[operand.field].toDouble() : operand.number;
            if (formula.op == u'/' && right == 0)
                throw Error(QStringLiteral("Dijeljenje s nulom u formuli izvještaja %1.").arg(formula.name));
            row.append(formula.op == u'/' ? left / right : left * right);
        }
        // Appended even when there are no rows, so a later sum finds its column and gives 0.
        data.fields.append(u'@' + formula.name);
    }
}

QHash<QString, QString> withLineFormulaSums(QHash<QString, QString> formulas, const ReportData &data)
{
    // Reads back "@IZNOS|2" between the delimiters as the column @IZNOS and 2 decimals. The name
    // cannot contain the bar or the closing character, so a match never runs into the next mark.
    static const QRegularExpression mark(QStringLiteral("\\x{E000}([^|\\x{E001}]+)\\|(\\d+)\\x{E001}"));
    for (QString &value : formulas) {
        if (!value.contains(QChar(sumOpen)))
            continue;
        // The result is built apart from value, which keeps the match positions valid until the
        // last mark is replaced.
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &match : mark.globalMatch(value)) {
            const int field = data.requiredField(match.captured(1));
            double sum = 0;
            for (const QVariantList &row : data.rows)
                sum += row[field].toDouble();
            const int decimals = match.captured(2).toInt();
            // 2 decimals give "#,##0.00"; 0 gives "#,##0" without a point.
            const QString format = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0')
                                                : QStringLiteral("#,##0");
            filled += value.mid(from, match.capturedStart() - from) + core::formatNumber(sum, format);
            from = match.capturedEnd();
        }
        value = filled + value.mid(from);
    }
    return formulas;
}

} // namespace velto::reports
