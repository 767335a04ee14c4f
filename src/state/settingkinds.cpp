/*
 * Describes settings and applies their rules, so that the choices offered and the check of a typed
 * value come from one description. offeredValues gathers the choices, while checkValue branches on
 * the kind and throws an Error that names the key. A Text setting may hold a value that was not
 * offered, since only its check function decides.
 */
#include "state/settingkinds.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "state/serialportcontrol.h"

namespace velto {

namespace {

// "a", "b" ili "c"
QString quotedChoices(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QStringLiteral("\"%1\"").arg(value);
    // Needs at least one value, since takeLast cannot work on an empty list. With a single value
    // the list is then empty and that value stands alone, without "ili".
    const QString last = quoted.takeLast();
    return quoted.isEmpty() ? last : QStringLiteral("%1 ili %2").arg(quoted.join(QStringLiteral(", ")), last);
}

QStringList comNames()
{
    QStringList names;
    for (int port = 1; port <= 9; ++port)
        names << QStringLiteral("COM%1").arg(port);
    return names;
}

} // namespace

Setting Setting::yesNo(const char *key, const QString &on, const QString &off)
{
    return { .key = QString::fromUtf8(key), .kind = Kind::YesNo, .values = { on, off } };
}

Setting Setting::wholeNumber(const char *key, int minimum, int maximum)
{
    return { .key = QString::fromUtf8(key), .kind = Kind::WholeNumber, .minimum = minimum, .maximum = maximum };
}

Setting Setting::text(const char *key)
{
    return { .key = QString::fromUtf8(key) };
}

QStringList offeredValues(const Setting &setting)
{
    QStringList values = setting.values;
    if (setting.kind == Setting::Kind::SerialPort)
        values << comNames() << SerialPortControl::machinePorts();
    if (setting.offered)
        values << setting.offered();
    // A text that is both in values and offered by the function stays once, at its first place.
    values.removeDuplicates();
    return values;
}

void checkValue(const Setting &setting, const QString &value)
{
    // Each kind but Text returns from its own case, so a check function set on another kind is not
    // called.
    switch (setting.kind) {
    case Setting::Kind::YesNo:
    case Setting::Kind::OneOf:
        if (!setting.values.contains(value))
            throw Error(
                QStringLiteral("Postavka \"%1\" može biti samo %2.").arg(setting.key, quotedChoices(setting.values)));
        return;
    case Setting::Kind::WholeNumber: {
        // Both bounds belong to the range: with 1 to 9, the numbers 1 and 9 pass and 10 throws, as
        // does a text that gives no number.
        const std::optional<int> number = core::readWholeNumber(value);
        if (!number || *number < setting.minimum || *number > setting.maximum)
            throw Error(QStringLiteral("Postavka \"%1\" mora biti cijeli broj od %2 do %3.")
                            .arg(setting.key, core::formatNumber(setting.minimum, QStringLiteral("#,##0")),
                                core::formatNumber(setting.maximum, QStringLiteral("#,##0"))));
        return;
    }
    case Setting::Kind::SerialPort:
        if (!value.isEmpty() && !SerialPortControl::isComName(value) && !SerialPortControl::isDevicePath(value))
            throw Error(QStringLiteral("Postavka \"%1\" mora biti serijski port: COM1 do COM9 ili serijski uređaj "
                                       "računala (npr. /dev/ttyUSB0).")
                            .arg(setting.key));
        return;
    case Setting::Kind::Text:
        break;
    }
    if (!setting.check)
        return;
    try {
        setting.check(value);
    } catch (const Error &error) {
        // Thrown anew so that the message tells which setting failed; exceptions of other types
        // pass through unchanged.
        throw Error(QStringLiteral("Postavka \"%1\" nije ispravna. %2").arg(setting.key, error.message()));
    }
}

// Compares keys exactly and returns the table's own pointer, which is valid only as long as that
// setting lives.
const Setting *findSetting(const QList<const Setting *> &table, const QString &key)
{
    for (const Setting *setting : table)
        if (setting->key == key)
            return setting;
    return nullptr;
}

} // namespace velto
