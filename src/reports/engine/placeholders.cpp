/*
 * Splits texts into plain pieces and marks, gathers from passing rows what the marks need, and
 * puts the formatted values in their places. The constructor parses the given texts and opens a
 * sum for each summed field it finds, so it must know every text that sums. add() then takes rows
 * one by one, fill() can be called repeatedly, and startOver() clears the row and the sums but
 * keeps the parsed marks. fillPlaceholders runs that whole sequence for one text over rows already
 * in memory.
 */
#include "reports/engine/placeholders.h"

#include "db/error.h"
#include "reports/engine/reportpages.h"

#include <QRegularExpression>

namespace velto::reports {

namespace {

const QRegularExpression &markPattern()
{
    // "{SUM(IZNOS)|#,##0.00}" gives "SUM(IZNOS)" and "#,##0.00". A name needs at least one
    // character, so "{}" and "{|x}" are no marks and stay in the text as written.
    static const QRegularExpression mark(QStringLiteral("\\{([^{}|]+)(?:\\|([^{}]*))?\\}"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return mark;
}

// The field a mark's name sums, or an empty text for a mark that sums none.
QString summedField(const QString &name)
{
    // Anchored and case-sensitive: "sum(X)" or "SUM(X) kn" is taken as an ordinary name.
    static const QRegularExpression sum(QStringLiteral("^SUM\\((.+)\\)$"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch summed = sum.match(name);
    return summed.hasMatch() ? summed.captured(1).trimmed() : QString();
}

} // namespace

QList<TextMarks::Mark> TextMarks::marksOf(const QString &text) const
{
    QList<Mark> marks;
    for (const QRegularExpressionMatch &match : markPattern().globalMatch(text)) {
        Mark mark{match.capturedStart(), match.capturedEnd(), match.captured(1).trimmed(), {}, {}, -1};
        mark.format.format = match.captured(2).trimmed();
        mark.summed = summedField(mark.name);
        // An index of -1 is no error yet, since the name may be that of a formula, known only when
        // the text is filled.
        mark.field = m_first.fieldIndex(mark.summed.isEmpty() ? mark.name : mark.summed);
        marks.append(mark);
    }
    return marks;
}

TextMarks::TextMarks(const QStringList &fields, const QStringList &texts)
    : m_first{fields, {}}
{
    for (const QString &text : texts) {
        const QList<Mark> marks = marksOf(text);
        m_marks.insert(text, marks);
        // Marks summing the same field share one entry, so each row is added to it once.
        for (const Mark &mark : marks)
            if (!mark.summed.isEmpty() && mark.field >= 0)
                m_sums.insert(mark.field, 0.0);
    }
}

// Texts that sum nothing leave the sums untouched: walking them for
// writing would give the empty table storage of its own, once a label.
void TextMarks::startOver()
{
    m_first.rows.clear();
    if (!m_sums.isEmpty())
        for (double &sum : m_sums)
            sum = 0.0;
}

void TextMarks::add(const QVariantList &row)
{
    if (m_first.rows.isEmpty())
        m_first.rows.append(row);
    // The key is a column index, so rows must keep the field order given to the constructor. A
    // null counts as 0.
    if (!m_sums.isEmpty())
        for (auto sum = m_sums.begin(); sum != m_sums.end(); ++sum)
            sum.value() += row[sum.key()].toDouble();
}

QVariant TextMarks::first(const QString &field) const
{
    return firstAt(m_first.requiredField(field));
}

QVariant TextMarks::firstAt(int field) const
{
    return m_first.rows.isEmpty() ? QVariant() : m_first.rows.first()[field];
}

QVariant TextMarks::markValue(const Mark &mark, const QHash<QString, QString> &formulas) const
{
    // A sum is settled before the formulas are looked at, and a formula hides a field of the same
    // name. Without rows a sum is 0, while a plain field is a null value.
    if (!mark.summed.isEmpty()) {
        const int index = mark.field >= 0 ? mark.field : m_first.requiredField(mark.summed);
        Q_ASSERT(m_sums.contains(index)); // every text filled was named at the start
        return m_sums.value(index);
    }
    if (const auto formula = formulas.constFind(mark.name); formula != formulas.cend())
        return formula.value();
    // A name that is neither formula nor field goes through first(), which throws even when no row
    // was added.
    return mark.field < 0 ? first(mark.name) : firstAt(mark.field);
}

QString TextMarks::fill(const QString &text, const QHash<QString, QString> &formulas) const
{
    const auto known = m_marks.constFind(text);
    const QList<Mark> marks = known == m_marks.cend() ? marksOf(text) : *known;
    QString filled;
    qsizetype from = 0;
    for (const Mark &mark : marks) {
        // In "Od {DATUM} do" the mark runs from 3 to 10: "Od " is copied, then the value, and "
        // do" follows after the loop. Values put in are not searched for marks again.
        filled += QStringView(text).mid(from, mark.start - from);
        filled += cellText(markValue(mark, formulas), mark.format);
        from = mark.end;
    }
    filled += QStringView(text).mid(from);
    return filled;
}

bool sumsRows(const QString &text)
{
    for (const QRegularExpressionMatch &match : markPattern().globalMatch(text))
        if (!summedField(match.captured(1).trimmed()).isEmpty())
            return true;
    return false;
}

QString fillPlaceholders(const QString &text, const QHash<QString, QString> &formulas, const ReportData &data)
{
    TextMarks marks(data.fields, {text});
    for (const QVariantList &row : data.rows)
        marks.add(row);
    return marks.fill(text, formulas);
}

} // namespace velto::reports
