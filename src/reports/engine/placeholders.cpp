#include "reports/engine/placeholders.h"

#include "db/error.h"
#include "reports/engine/reportpages.h"

#include <QRegularExpression>

namespace velto::reports {

namespace {

QVariant markValue(const QString &name, const QHash<QString, QString> &formulas, const ReportData &data)
{
    static const QRegularExpression sum(QStringLiteral("^SUM\\((.+)\\)$"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch summed = sum.match(name);
    if (summed.hasMatch()) {
        const int field = data.requiredField(summed.captured(1).trimmed());
        double total = 0;
        for (const QVariantList &row : data.rows)
            total += row[field].toDouble();
        return total;
    }
    if (formulas.contains(name))
        return formulas.value(name);
    const int field = data.requiredField(name);
    return data.rows.isEmpty() ? QVariant() : data.rows.first()[field];
}

} // namespace

QString fillPlaceholders(const QString &text, const QHash<QString, QString> &formulas, const ReportData &data)
{
    static const QRegularExpression mark(QStringLiteral("\\{([^{}|]+)(?:\\|([^{}]*))?\\}"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString filled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : mark.globalMatch(text)) {
        const QVariant value = markValue(match.captured(1).trimmed(), formulas, data);
        ReportColumn format;
        format.format = match.captured(2).trimmed();
        filled += text.mid(from, match.capturedStart() - from) + cellText(value, format);
        from = match.capturedEnd();
    }
    return filled + text.mid(from);
}

} // namespace velto::reports
