/*
 * Works out extra values for each report row and puts their totals into the texts of named
 * formulas. Names are resolved once, to column positions or fixed numbers, and the rows are then
 * handled by position alone. LineFormulaValues appends its results to a row as columns whose names
 * start with "@", and LineFormulaSums reads those columns, so a row must pass through the first
 * before the second. The two meet in the sum marks, pieces of text bounded by two reserved
 * characters, which stay in a formula's text until the rows are summed.
 */
#include "reports/engine/lineformulas.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/error.h"

#include <QRegularExpression>

#include <algorithm>


namespace velto::reports {

namespace {

// Both are private use code points, which Unicode assigns to no character, so ordinary text has no
// cause to hold them.
constexpr char16_t sumOpen = 0xE000;
constexpr char16_t sumClose = 0xE001;

// The right side of a line formula: a field of the row, or a named
// formula's number.
struct Operand
{
    int field = -1;
    double number = 0;
};

// A named formula wins over a field of the same name. Its text is read with a decimal point
// whatever the locale: "7.5345" gives 7.5345, while "7,5" does not parse and counts as 0.
Operand operandOf(const ReportData &data, const QString &name, const QHash<QString, QString> &formulas)
{
    Operand operand;
    if (formulas.contains(name))
        operand.number = formulas.value(name).trimmed().toDouble();
    else
        operand.field = data.requiredField(name);
    return operand;
}

// The price routines a layout may name, each with the values it takes.
struct PriceRoutine
{
    QLatin1StringView name;
    qsizetype arguments;
    // Indexes its list without checking the length; the constructor of LineFormulaValues compares
    // the argument count first.
    double (*price)(const QList<double> &, const TillPrices &);
    bool readsTill = false;
};

const PriceRoutine priceRoutines[] = {
    {QLatin1StringView("MaloprodajnaCijena"), 3,
     [](const QList<double> &v, const TillPrices &) { return core::MaloprodajnaCijena(v[0], v[1], v[2]); }},
    {QLatin1StringView("CijenaZaNaplatu"), 2,
     [](const QList<double> &v, const TillPrices &) { return core::cijenaZaNaplatu(v[0], v[1]); }},
    // Warehouse, year, lot, article, the line's price and retail margin,
    // the tax rate.
    {QLatin1StringView("CijenaNaplate"), 7,
     [](const QList<double> &v, const TillPrices &till) {
         // Keys come as doubles like the other values; a double holds every int exactly, so the
         // casts give them back unchanged.
         return core::cijenaZaNaplatu(cijenaStavkeZaNaplatu(*till.db, till.naplata, int(v[0]), int(v[1]),
                                                            {int(v[2])}, int(v[3]), v[4], v[5]),
                                      v[6]);
     },
     true},
};

const PriceRoutine *priceRoutine(const QString &name)
{
    for (const PriceRoutine &routine : priceRoutines)
        if (name == routine.name)
            return &routine;
    return nullptr;
}

} // namespace

qsizetype priceRoutineArguments(const QString &routine)
{
    const PriceRoutine *found = priceRoutine(routine);
    return found ? found->arguments : 0;
}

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

LineFormulaValues::LineFormulaValues(const QList<LineFormula> &lineFormulas, const QHash<QString, QString> &formulas,
                                     const TillPrices &tillPrices, QStringList &fields)
    : m_till(tillPrices)
{
    for (const LineFormula &formula : lineFormulas) {
        // Built anew for each formula, so that a formula can take the "@name" of one listed before
        // it; one listed later is not yet among the fields.
        const ReportData named{fields, {}};
        Step step;
        step.name = formula.name;
        step.op = formula.op;
        if (!formula.function.isEmpty()) {
            const PriceRoutine *routine = priceRoutine(formula.function);
            if (!routine || formula.arguments.size() != routine->arguments)
                throw Error(QStringLiteral("Nepoznata formula izvještaja %1.").arg(formula.name));
            // Checked before the first row, because the routine dereferences the database pointer
            // without a test.
            if (routine->readsTill && (!tillPrices.db || !tillPrices.naplata))
                throw Error(QStringLiteral("Izvještaju nisu zadane cijene blagajne za formulu %1.").arg(formula.name));
            step.routine = routine - std::begin(priceRoutines);
            for (const QString &argument : formula.arguments) {
                const Operand operand = operandOf(named, argument, formulas);
                step.fields << operand.field;
                step.numbers << operand.number;
            }
        } else {
            const Operand operand = operandOf(named, formula.operand, formulas);
            step.fields = {named.requiredField(formula.field), operand.field};
            // The 0 only keeps the two lists the same length: the first operand has to be a field,
            // so its number is not read.
            step.numbers = {0, operand.number};
        }
        m_steps.push_back(std::move(step));
        // The names are appended in the order of the steps, the order in which add() appends the
        // values; the two must stay the same, or values would stand under the wrong names.
        fields.append(u'@' + formula.name);
    }
}

void LineFormulaValues::add(QVariantList &row) const
{
    for (const Step &step : m_steps) {
        QList<double> values;
        values.reserve(step.fields.size());
        // Reads the row as it grows, so a position may be that of a value appended by an earlier
        // step.
        for (qsizetype i = 0; i < step.fields.size(); ++i)
            values << (step.fields[i] >= 0 ? row[step.fields[i]].toDouble() : step.numbers[i]);
        if (step.routine >= 0) {
            row.append(priceRoutines[step.routine].price(values, m_till));
            continue;
        }
        // An empty divisor reads as 0 and ends here too, as does a rate whose formula is not set.
        // With 753.45 and a rate of 7.5345 the row gets 100.
        if (step.op == u'/' && values[1] == 0)
            throw Error(QStringLiteral("Dijeljenje s nulom u formuli izvještaja %1.").arg(step.name));
        row.append(step.op == u'/' ? values[0] / values[1] : values[0] * values[1]);
    }
}

void addLineFormulas(ReportData &data, const QList<LineFormula> &lineFormulas,
                     const QHash<QString, QString> &formulas, const TillPrices &tillPrices)
{
    // Extends data.fields before any row gets its values, so a second call on the same data would
    // append the columns again.
    const LineFormulaValues values(lineFormulas, formulas, tillPrices, data.fields);
    for (QVariantList &row : data.rows)
        values.add(row);
}

bool sumsLineFormulas(const QHash<QString, QString> &formulas)
{
    return std::any_of(formulas.cbegin(), formulas.cend(),
                       [](const QString &value) { return value.contains(QChar(sumOpen)); });
}

namespace {

const QRegularExpression &sumMark()
{
    // The mark for DEV_UKUPNO with 2 decimals yields "@DEV_UKUPNO" and "2": the first capture
    // keeps the "@" and so is the field's name as it stands.
    static const QRegularExpression mark(QStringLiteral("\\x{E000}([^|\\x{E001}]+)\\|(\\d+)\\x{E001}"));
    return mark;
}

} // namespace

LineFormulaSums::LineFormulaSums(const QHash<QString, QString> &formulas, const QStringList &fields)
    : m_formulas(formulas)
{
    const ReportData named{fields, {}};
    for (const QString &value : formulas) {
        if (!value.contains(QChar(sumOpen)))
            continue;
        for (const QRegularExpressionMatch &match : sumMark().globalMatch(value)) {
            const QString name = match.captured(1);
            // Marks of one name share one sum, even in different texts or with different decimals;
            // rounding is left to filled().
            if (m_sumOf.contains(name))
                continue;
            // The size before the push is the position the field is about to take, so the insert
            // has to come first.
            m_sumOf.insert(name, qsizetype(m_fields.size()));
            m_fields.push_back(named.requiredField(name));
        }
    }
    m_sums.assign(m_fields.size(), 0.0);
}

void LineFormulaSums::add(const QVariantList &row)
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_sums[i] += row[m_fields[i]].toDouble();
}

QHash<QString, QString> LineFormulaSums::filled() const
{
    // Works on a copy and leaves the marks in m_formulas, so more rows can be added and the texts
    // filled again.
    QHash<QString, QString> formulas = m_formulas;
    for (QString &value : formulas) {
        if (!value.contains(QChar(sumOpen)))
            continue;
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &match : sumMark().globalMatch(value)) {
            const double sum = m_sums[size_t(m_sumOf.value(match.captured(1)))];
            const int decimals = match.captured(2).toInt();
            // 2 decimals give "#,##0.00", 0 give "#,##0".
            const QString format = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0')
                                                : QStringLiteral("#,##0");
            // Copies the text between the last mark and this one, then the sum; value itself stays
            // untouched until the loop ends, since the match positions refer to it.
            filled += value.mid(from, match.capturedStart() - from) + core::formatNumber(sum, format);
            from = match.capturedEnd();
        }
        value = filled + value.mid(from);
    }
    return formulas;
}

QHash<QString, QString> withLineFormulaSums(QHash<QString, QString> formulas, const ReportData &data)
{
    // The data must already hold the line formulas' columns, so addLineFormulas comes first.
    // Without rows every sum is 0.
    LineFormulaSums sums(formulas, data.fields);
    for (const QVariantList &row : data.rows)
        sums.add(row);
    return sums.filled();
}

} // namespace velto::reports
