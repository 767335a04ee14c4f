#include "reports/engine/lineformulas.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/error.h"

#include <QRegularExpression>

#include <algorithm>


namespace velto::reports {

namespace {

constexpr char16_t sumOpen = 0xE000;
constexpr char16_t sumClose = 0xE001;

// The right side of a line formula: a field of the row, or a named
// formula's number.
struct Operand
{
    int field = -1;
    double number = 0;
};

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

// Adds a price routine's value to every row.
void addPrices(ReportData &data, const LineFormula &formula, const QHash<QString, QString> &formulas,
               const TillPrices &tillPrices)
{
    const PriceRoutine *routine = priceRoutine(formula.function);
    if (!routine || formula.arguments.size() != routine->arguments)
        throw Error(QStringLiteral("Nepoznata formula izvještaja %1.").arg(formula.name));
    if (routine->readsTill && (!tillPrices.db || !tillPrices.naplata))
        throw Error(QStringLiteral("Izvještaju nisu zadane cijene blagajne za formulu %1.").arg(formula.name));
    QList<Operand> operands;
    for (const QString &argument : formula.arguments)
        operands << operandOf(data, argument, formulas);
    for (QVariantList &row : data.rows) {
        QList<double> values;
        for (const Operand &operand : std::as_const(operands))
            values << (operand.field >= 0 ? row[operand.field].toDouble() : operand.number);
        row.append(routine->price(values, tillPrices));
    }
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

void addLineFormulas(ReportData &data, const QList<LineFormula> &lineFormulas,
                     const QHash<QString, QString> &formulas, const TillPrices &tillPrices)
{
    for (const LineFormula &formula : lineFormulas) {
        if (!formula.function.isEmpty()) {
            addPrices(data, formula, formulas, tillPrices);
            data.fields.append(u'@' + formula.name);
            continue;
        }
        const int field = data.requiredField(formula.field);
        const Operand operand = operandOf(data, formula.operand, formulas);
        for (QVariantList &row : data.rows) {
            const double left = row[field].toDouble();
            const double right = operand.field >= 0 ? row[operand.field].toDouble() : operand.number;
            if (formula.op == u'/' && right == 0)
                throw Error(QStringLiteral("Dijeljenje s nulom u formuli izvještaja %1.").arg(formula.name));
            row.append(formula.op == u'/' ? left / right : left * right);
        }
        data.fields.append(u'@' + formula.name);
    }
}

bool sumsLineFormulas(const QHash<QString, QString> &formulas)
{
    return std::any_of(formulas.cbegin(), formulas.cend(),
                       [](const QString &value) { return value.contains(QChar(sumOpen)); });
}

QHash<QString, QString> withLineFormulaSums(QHash<QString, QString> formulas, const ReportData &data)
{
    static const QRegularExpression mark(QStringLiteral("\\x{E000}([^|\\x{E001}]+)\\|(\\d+)\\x{E001}"));
    for (QString &value : formulas) {
        if (!value.contains(QChar(sumOpen)))
            continue;
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &match : mark.globalMatch(value)) {
            const int field = data.requiredField(match.captured(1));
            double sum = 0;
            for (const QVariantList &row : data.rows)
                sum += row[field].toDouble();
            const int decimals = match.captured(2).toInt();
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
