#pragma once

#include <QList>
#include <QString>

#include <optional>

// The titles, captions, status texts and selections of the catalogue are
// templates of the limits:
//   [name]                 the limit's text, in a selection its value (a
//                          number as it stands, a date as DATE() takes it);
//   [name?given|not given] the first template when the limit was given,
//                          else the second, which may be left out.
// Anything else is text as it stands.
namespace velto::reports {

struct LimitValues;

enum class TemplateUse { Text, Selection };

// A name a template may read: whether it has a value (a selection takes
// no other) and whether it is always given (else it stands only inside a
// choice on it).
struct LimitName
{
    QString name;
    bool value = false;
    bool always = false;
};

// The template filled from the limits. Throws velto::Error naming what is
// wrong: a bracket left open or closed without opening, a name missing, a
// limit not given, a text where a selection takes values only.
QString fillTemplate(const QString &text, const LimitValues &limits, TemplateUse use);

// What keeps a template from being filled by limits of these names, as
// fillTemplate would tell it; none when every limit it may be given fills
// it.
std::optional<QString> templateProblem(const QString &text, TemplateUse use, const QList<LimitName> &names);

} // namespace velto::reports
