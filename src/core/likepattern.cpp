#include "core/likepattern.h"

#include "db/error.h"

namespace velto::core {

QRegularExpression likePattern(const QString &pattern)
{
    QString rx;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'*') {
            // A run of asterisks is one: each would make the engine try
            // every split of the text again.
            if (i == 0 || pattern.at(i - 1) != u'*')
                rx += QStringLiteral(".*");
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
