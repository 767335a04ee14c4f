#include "core/likepattern.h"

namespace velto::core {

QRegularExpression likePattern(const QString &pattern)
{
    QString rx;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'*') {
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
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

QRegularExpression beginsLike(const QString &typed)
{
    return likePattern(typed + u'*');
}

} // namespace velto::core
