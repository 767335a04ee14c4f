/*
 * Stores limits by name, the text for titles beside the value for selections, with numbers and
 * periods going through set().
 */
#include "reports/catalogue/limitvalues.h"

namespace velto::reports {

void LimitValues::set(const QString &name, const QString &text, const QVariant &value)
{
    // Setting a name again replaces its earlier text and value.
    byName.insert(name, { text, value });
}

void LimitValues::setNumber(const QString &name, int number)
{
    set(name, QString::number(number), number);
}

void LimitValues::setPeriod(const Razdoblje &razdoblje)
{
    set(QStringLiteral("od"), razdoblje.odTekst, razdoblje.od);
    set(QStringLiteral("do"), razdoblje.doTekst, razdoblje.doDana);
}

const LimitValue *LimitValues::find(const QString &name) const
{
    // The pointer leads into the hash; do not keep it across a later set().
    const auto found = byName.constFind(name);
    return found == byName.constEnd() ? nullptr : &*found;
}

} // namespace velto::reports
