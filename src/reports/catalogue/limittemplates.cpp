/*
 * Reads a template into a tree of tokens and then walks that tree in one of two ways. fill()
 * builds the finished text from actual limits, while problemOf() tests the same tree against names
 * alone, before there are any values. Both start from the same reader, so an error of syntax is
 * worded alike in either. Errors travel as exceptions, which templateProblem() turns into a
 * returned message.
 */
#include "reports/catalogue/limittemplates.h"

#include "db/error.h"
#include "reports/catalogue/limitvalues.h"
#include "reports/limits/reportlimits.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <utility>

namespace velto::reports {

namespace {

// A token of a template: text, a limit, or a choice on a limit.
struct Token
{
    enum class Kind { Text, Limit, Choice } kind;
    QString text; // the text, or the limit's name
    // Filled only for a choice; either list may hold further choices.
    QList<Token> given;
    QList<Token> notGiven;
};

class TemplateReader
{
public:
    explicit TemplateReader(const QString &text)
        : m_text(text)
    { }

    QList<Token> read() { return readTokens(End::Template); }

private:
    enum class End { Template, Given, NotGiven };

    bool atEnd() const { return m_at >= m_text.size(); }
    QChar next() const { return m_text.at(m_at); }

    // Stops in front of the ']' or '|' that ends its part and leaves it for readLimit() to step
    // over. A '|' divides only the first part of a choice and is plain text elsewhere:
    // [grupa?A|B|C] gives "A", or "B|C" without a group.
    QList<Token> readTokens(End end)
    {
        QList<Token> tokens;
        QString text;
        while (!atEnd()) {
            const QChar c = next();
            if (c == u']' && end == End::Template)
                throw Error(QStringLiteral("']' bez '['"));
            if (c == u']' || (c == u'|' && end == End::Given))
                break;
            if (c == u'[') {
                // The text gathered so far goes in before the limit to keep the order, and
                // exchange leaves it empty for what follows.
                if (!text.isEmpty())
                    tokens.append({ Token::Kind::Text, std::exchange(text, {}), {}, {} });
                tokens.append(readLimit());
                continue;
            }
            text += c;
            ++m_at;
        }
        if (atEnd() && end != End::Template)
            throw Error(QStringLiteral("'[' nije zatvorena"));
        if (!text.isEmpty())
            tokens.append({ Token::Kind::Text, text, {}, {} });
        return tokens;
    }

    Token readLimit()
    {
        ++m_at; // '['
        QString name;
        // Takes lowercase letters and underscores only, so [od2] reads the name "od" and is then
        // refused at the 2.
        while (!atEnd() && (next().isLower() || next() == u'_'))
            name += m_text.at(m_at++);
        if (name.isEmpty())
            throw Error(QStringLiteral("iza '[' nema imena ograničenja"));
        // Must come before the next look at a character, which would otherwise read past the end
        // of the text.
        if (atEnd())
            throw Error(QStringLiteral("'[' nije zatvorena"));
        if (next() == u']') {
            ++m_at;
            return { Token::Kind::Limit, name, {}, {} };
        }
        if (next() != u'?')
            throw Error(QStringLiteral("iza '[%1' treba ']' ili '?'").arg(name));
        ++m_at;
        // readTokens() throws if the text runs out here, so on return there is a '|' or ']' to
        // look at.
        Token choice { Token::Kind::Choice, name, readTokens(End::Given), {} };
        if (next() == u'|') {
            ++m_at;
            choice.notGiven = readTokens(End::NotGiven);
        }
        ++m_at; // ']'
        return choice;
    }

    // A reference, not a copy: the text must outlive the reader.
    const QString &m_text;
    qsizetype m_at = 0;
};

QString formulaValue(const QString &name, const LimitValue &limit)
{
    if (limit.value.typeId() == QMetaType::QDate)
        return datumCR(limit.value.toDate());
    // A text the user typed to search by: only ever the content of a quoted
    // literal, its quotes doubled, so that it cannot reach past it.
    if (limit.value.typeId() == QMetaType::QString)
        return u'\'' + limit.value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    // A limit set with text only holds an invalid QVariant, which does not convert and so is
    // refused here.
    bool number = false;
    limit.value.toLongLong(&number);
    if (!number)
        throw Error(QStringLiteral("'%1' je tekst, a odabir uzima samo brojeve i datume").arg(name));
    return limit.value.toString();
}

QString fill(const QList<Token> &tokens, const LimitValues &limits, TemplateUse use)
{
    QString filled;
    for (const Token &token : tokens) {
        // Null for a limit that was not given: an error for a plain limit, the second part for a
        // choice.
        const LimitValue *limit = token.kind == Token::Kind::Text ? nullptr : limits.find(token.text);
        switch (token.kind) {
        case Token::Kind::Text:
            filled += token.text;
            break;
        case Token::Kind::Limit:
            if (!limit)
                throw Error(QStringLiteral("ograničenje '%1' nije zadano").arg(token.text));
            filled += use == TemplateUse::Selection ? formulaValue(token.text, *limit) : limit->text;
            break;
        case Token::Kind::Choice:
            // Only the part taken is filled, so a missing limit named in the other does no harm.
            // "Popis[grupa?: [grupa]| svega]" gives "Popis: Vino" with the group Vino and "Popis
            // svega" without one.
            filled += fill(limit ? token.given : token.notGiven, limits, use);
            break;
        }
    }
    return filled;
}

// Returns the first problem found, going through both parts of a choice because either may be
// taken later. The guarded names are the optional limits known to be given at this point.
std::optional<QString> problemOf(
    const QList<Token> &tokens, TemplateUse use, const QList<LimitName> &names, const QSet<QString> &guarded)
{
    for (const Token &token : tokens) {
        if (token.kind == Token::Kind::Text)
            continue;
        const auto named
            = std::find_if(names.cbegin(), names.cend(), [&](const LimitName &n) { return n.name == token.text; });
        if (named == names.cend())
            return QStringLiteral("nepoznato ograničenje '%1'").arg(token.text);
        if (token.kind == Token::Kind::Choice) {
            // Only the first part gains the name as guarded. [uvjet?[uvjet]] therefore passes,
            // while [uvjet] alone is reported when that limit is optional.
            if (auto problem = problemOf(token.given, use, names, QSet<QString>(guarded) << token.text))
                return problem;
            if (auto problem = problemOf(token.notGiven, use, names, guarded))
                return problem;
            continue;
        }
        if (!named->always && !guarded.contains(token.text))
            return QStringLiteral("ograničenje '%1' nije uvijek zadano: ide u [%1?...]").arg(token.text);
        if (use == TemplateUse::Selection && !named->value)
            return QStringLiteral("'%1' je tekst, a odabir uzima samo brojeve i datume").arg(token.text);
    }
    return std::nullopt;
}

} // namespace

QString fillTemplate(const QString &text, const LimitValues &limits, TemplateUse use)
{
    return fill(TemplateReader(text).read(), limits, use);
}

std::optional<QString> templateProblem(const QString &text, TemplateUse use, const QList<LimitName> &names)
{
    try {
        return problemOf(TemplateReader(text).read(), use, names, {});
    } catch (const Error &error) {
        return error.message();
    }
}

} // namespace velto::reports
