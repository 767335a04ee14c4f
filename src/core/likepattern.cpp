#include "core/likepattern.h"

#include "db/error.h"

namespace velto::core {

QRegularExpression likePattern(const QString &pattern)
{
    // The pattern is cut at its asterisks into pieces of one character
    // each; every piece but the last is matched where it first occurs
    // after the one before, never tried again elsewhere (an atomic group).
    // That finds a match whenever there is one, and costs the length of
    // the text times that of the pattern: plain ".*" for each asterisk
    // would try every split of the text, again for each asterisk.
    QStringList pieces{QString()};
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        QString &rx = pieces.last();
        if (c == u'*') {
            pieces << QString();
        } else if (c == u'?') {
            rx += u'.';
        } else if (c == u'#') {
            rx += QStringLiteral("\\d");
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i + 1) {
            const qsizetype end = pattern.indexOf(u']', i + 1);
            QString set = pattern.mid(i + 1, end - i - 1);
            const bool none = set.startsWith(u'!') && set.size() > 1;
            if (none)
                set.remove(0, 1);
            // Inside a class only the backslash, caret and closing bracket
            // need escaping; a hyphen keeps its meaning of a range.
            set.replace(u'\\', QStringLiteral("\\\\")).replace(u'^', QStringLiteral("\\^"));
            rx += (none ? QStringLiteral("[^") : QStringLiteral("[")) + set + u']';
            i = end;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    QString rx = pieces.first();
    for (qsizetype n = 1; n + 1 < pieces.size(); ++n)
        if (!pieces.at(n).isEmpty()) // a run of asterisks is one
            rx += QStringLiteral("(?>.*?") + pieces.at(n) + u')';
    if (pieces.size() > 1)
        rx += QStringLiteral(".*") + pieces.last();
    QRegularExpression built(QRegularExpression::anchoredPattern(rx),
                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (!built.isValid())
        throw Error(QStringLiteral("Ovaj uzorak ne može ništa naći: %1").arg(pattern.left(40)), built.errorString());
    return built;
}

QRegularExpression beginsLike(const QString &typed)
{
    return likePattern(typed + u'*');
}

} // namespace velto::core
