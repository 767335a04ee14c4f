#pragma once

#include <QRegularExpression>
#include <QString>

namespace velto::core {

// The pattern of a search box as users type it into the article and
// partner searches: "*" stands for any characters, "?" for one, "#" for a
// digit and [abc] / [!abc] for one of (or none of) the listed characters;
// everything else matches itself, letter case not counting. The pattern
// matches a whole text. A pattern that can match nothing (a range the
// wrong way round, as in [z-a]) throws velto::Error with a short message.
QRegularExpression likePattern(const QString &pattern);

// A text that begins with the typed text, wildcards kept: likePattern of
// the text followed by "*".
QRegularExpression beginsLike(const QString &typed);

} // namespace velto::core
