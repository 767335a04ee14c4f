#include "reports/engine/selection.h"

#include "db/error.h"
#include "db/values.h"
#include "reports/engine/lineformulas.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace velto::reports {

namespace {

// Reads a selection formula from left to right.
class SelectionReader
{
public:
    explicit SelectionReader(const QString &formula)
        : m_text(formula)
    {
    }

    SqlCondition read()
    {
        // A NUL ends a text early in one engine and is refused by the other.
        if (m_text.contains(QChar(0)))
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: sadrži nedopušteni znak (NUL)."));
        // Half a character pair; checked once here, not at every match.
        if (!m_text.isValidUtf16())
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: sadrži nedopušteni znak."));
        SqlCondition condition;
        skipBlanks();
        if (atEnd())
            return condition;
        condition.sql = alternatives(condition.values);
        if (!atEnd())
            refuse();
        return condition;
    }

private:
    // Conditions joined by OR, bracketed in the SQL so that an AND around
    // them keeps its meaning.
    QString alternatives(QVariantList &values)
    {
        QStringList parts{conjunction(values)};
        while (!atEnd() && word(QStringLiteral("OR")))
            parts << conjunction(values);
        return parts.size() == 1 ? parts.first() : u'(' + parts.join(QStringLiteral(" OR ")) + u')';
    }

    QString conjunction(QVariantList &values)
    {
        QStringList parts;
        do {
            parts << operand(values);
            skipBlanks();
        } while (!atEnd() && word(QStringLiteral("AND")));
        return parts.join(QStringLiteral(" AND "));
    }

    // A comparison, or conditions in parentheses.
    QString operand(QVariantList &values)
    {
        if (atEnd() || m_text.at(m_pos) != u'(')
            return comparison(values);
        // Each level costs a frame here and in the database's own parser.
        if (++m_depth > maxSelectionDepth)
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: više od %1 zagrada jedna u drugoj.")
                            .arg(maxSelectionDepth));
        ++m_pos;
        skipBlanks();
        const QString inner = alternatives(values);
        skipBlanks();
        if (atEnd() || m_text.at(m_pos) != u')')
            refuse();
        ++m_pos;
        --m_depth;
        return u'(' + inner + u')';
    }

    QString comparison(QVariantList &values)
    {
        if (++m_terms > maxSelectionTerms)
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: više od %1 usporedbi.").arg(maxSelectionTerms));
        const QString name = field();
        skipBlanks();
        if (word(QStringLiteral("LIKE"))) {
            skipBlanks();
            if (atEnd() || (m_text.at(m_pos) != u'\'' && m_text.at(m_pos) != u'"'))
                refuse();
            values << likePattern(quoted(m_text.at(m_pos)).toString());
            // Either engine compares the letters as one case, as the
            // reports were designed with.
            return QStringLiteral("UPPER(COALESCE(") + name + QStringLiteral(", '')) LIKE UPPER(?) ESCAPE '!'");
        }
        const QString op = comparisonOperator();
        skipBlanks();
        values << value();
        return name + u' ' + op + QStringLiteral(" ?");
    }

    // The pattern of the formula's like, * any text and ? one letter, as
    // the pattern of SQL's LIKE: every other letter stands for itself.
    static QString likePattern(const QString &pattern)
    {
        QString sql;
        for (const QChar c : pattern) {
            if (c == u'*')
                sql += u'%';
            else if (c == u'?')
                sql += u'_';
            else if (c == u'%' || c == u'_' || c == u'!')
                sql += u'!' + QString(c);
            else
                sql += c;
        }
        return sql;
    }

    // {TABLE.FIELD} as an SQL name; names with a blank or a symbol are
    // quoted, as the database design writes them.
    QString field()
    {
        static const QRegularExpression pattern(QStringLiteral("\\G\\{([\\w %/]+)\\.([\\w %/]+)\\}"),
                                                QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch match = matchHere(pattern);
        if (!match.hasMatch())
            refuse();
        m_pos = match.capturedEnd();
        return sqlName(match.captured(1)) + u'.' + sqlName(match.captured(2));
    }

    static QString sqlName(const QString &name)
    {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: prazno ime polja"));
        // A name the design writes with small letters ("Skladište") is
        // quoted, so that a server keeps its case.
        if (trimmed != trimmed.toUpper())
            return db::quotedName(trimmed);
        return db::sqlName(trimmed);
    }

    QString comparisonOperator()
    {
        for (const char *op : {"<=", ">=", "<>", "=", "<", ">"}) {
            const QLatin1String text(op);
            if (QStringView(m_text).mid(m_pos).startsWith(text)) {
                m_pos += text.size();
                return text;
            }
        }
        refuse();
    }

    QVariant value()
    {
        if (atEnd())
            refuse();
        const QChar first = m_text.at(m_pos);
        if (first == u'\'' || first == u'"')
            return quoted(first);
        if (word(QStringLiteral("DATE")))
            return date();
        if (word(QStringLiteral("TRUE")))
            return db::Yes;
        if (word(QStringLiteral("FALSE")))
            return db::No;
        return number();
    }

    QVariant quoted(QChar quote)
    {
        QString text;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            if (m_text.at(m_pos) != quote) {
                text += m_text.at(m_pos);
            } else if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == quote) {
                text += quote;
                ++m_pos;
            } else {
                ++m_pos;
                return text;
            }
        }
        refuse();
    }

    // DATE(year,month,day), bound as the ISO text the database keeps.
    QVariant date()
    {
        static const QRegularExpression pattern(QStringLiteral("\\G\\s*\\(\\s*(\\d{1,4})\\s*,\\s*(\\d{1,2})\\s*,\\s*(\\d{1,2})\\s*\\)"));
        const QRegularExpressionMatch match = matchHere(pattern);
        if (!match.hasMatch())
            refuse();
        const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!day.isValid())
            refuse();
        m_pos = match.capturedEnd();
        return db::isoDate(day);
    }

    QVariant number()
    {
        static const QRegularExpression pattern(QStringLiteral("\\G-?\\d+(\\.\\d+)?(?![\\w.])"));
        const QRegularExpressionMatch match = matchHere(pattern);
        if (!match.hasMatch())
            refuse();
        m_pos = match.capturedEnd();
        bool ok = false;
        const QVariant read = match.hasCaptured(1) ? QVariant(match.captured(0).toDouble(&ok))
                                                   : QVariant(match.captured(0).toLongLong(&ok));
        if (!ok || (match.hasCaptured(1) && !std::isfinite(read.toDouble())))
            throw Error(QStringLiteral("Neispravan uvjet izvještaja: broj %1 je izvan dopuštenog raspona.")
                            .arg(match.captured(0)));
        return read;
    }

    // The keyword, in any case, followed by a blank or a parenthesis.
    bool word(const QString &keyword)
    {
        const QStringView rest = QStringView(m_text).mid(m_pos);
        if (!rest.startsWith(keyword, Qt::CaseInsensitive))
            return false;
        if (rest.size() > keyword.size() && rest.at(keyword.size()).isLetterOrNumber())
            return false;
        m_pos += keyword.size();
        skipBlanks();
        return true;
    }

    // The pattern, anchored by \G, where reading stands: it looks at what
    // it takes, not at the whole rest of the text again.
    QRegularExpressionMatch matchHere(const QRegularExpression &pattern) const
    {
        return pattern.match(m_text, m_pos, QRegularExpression::NormalMatch,
                             QRegularExpression::DontCheckSubjectStringMatchOption);
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    [[noreturn]] void refuse() const
    {
        throw Error(QStringLiteral("Neispravan uvjet izvještaja: %1").arg(m_text));
    }

    const QString m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
    int m_terms = 0;
};

// A formula written as the engine's expression: texts in quotes (the
// quote doubled inside), Chr(n), ToNumber('7.45') and
// ToText(Sum ({@LINE_FORMULA}),2) joined by "+", as the additional data of
// invoice lines and the foreign-currency totals come. Nothing when the
// text is not such an expression.
std::optional<QString> formulaExpression(const QString &text)
{
    static const QRegularExpression term(
        QStringLiteral("\\G\\s*(?:'((?:[^']|'')*)'|\"((?:[^\"]|\"\")*)\"|Chr\\s*\\(\\s*(\\d{1,3})\\s*\\)"
                       "|ToNumber\\s*\\(\\s*'([^']*)'\\s*\\)"
                       "|ToText\\s*\\(\\s*Sum\\s*\\(\\s*\\{@(\\w+)\\}\\s*\\)\\s*,\\s*(\\d)\\s*\\))\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression plus(QStringLiteral("\\G\\+"));
    QString value;
    qsizetype pos = 0;
    while (true) {
        const QRegularExpressionMatch match = term.match(text, pos);
        if (!match.hasMatch())
            return std::nullopt;
        if (match.hasCaptured(1))
            value += withoutSumMarks(match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
        else if (match.hasCaptured(2))
            value += withoutSumMarks(match.captured(2).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
        else if (match.hasCaptured(3))
            value += withoutSumMarks(QChar(match.captured(3).toInt()));
        else if (match.hasCaptured(4))
            value += match.captured(4).trimmed();
        else
            value += lineFormulaSumMark(match.captured(5), match.captured(6).toInt());
        pos = match.capturedEnd();
        if (pos >= text.size())
            return value;
        const QRegularExpressionMatch joined = plus.match(text, pos);
        if (!joined.hasMatch())
            return std::nullopt;
        pos = joined.capturedEnd();
    }
}

} // namespace

SqlCondition parseSelection(const QString &formula)
{
    return SelectionReader(formula).read();
}

QString keySelection(const QString &table, std::initializer_list<std::pair<const char *, int>> fields)
{
    QStringList conditions;
    for (const auto &[field, value] : fields)
        conditions << QStringLiteral("{%1.%2}=%3").arg(table, QString::fromUtf8(field)).arg(value);
    return conditions.join(QStringLiteral(" AND "));
}

QHash<QString, QString> parseFormulas(const QStringList &formulas)
{
    static const QRegularExpression name(QStringLiteral("^\\s*(\\w+)\\s*="),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QHash<QString, QString> values;
    for (const QString &formula : formulas) {
        const QRegularExpressionMatch match = name.match(formula);
        if (!match.hasMatch())
            throw Error(QStringLiteral("Neispravna formula izvještaja: %1").arg(formula));
        QString value = formula.mid(match.capturedEnd()).trimmed();
        if (const std::optional<QString> expression = formulaExpression(value)) {
            values.insert(match.captured(1), *expression);
            continue;
        }
        const QChar quote = value.isEmpty() ? QChar() : value.front();
        if ((quote == u'\'' || quote == u'"') && value.lastIndexOf(quote) > 0)
            value = value.mid(1, value.lastIndexOf(quote) - 1);
        values.insert(match.captured(1), withoutSumMarks(value));
    }
    return values;
}

} // namespace velto::reports
