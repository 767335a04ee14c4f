#include "core/amountinwords.h"

#include "core/money.h"
#include "db/error.h"

#include <array>

namespace velto::core {

namespace {

using Words = std::array<const char *, 10>;

// Units in their feminine forms (jedna, dvije), as with kuna and lipa.
constexpr Words units{"", "jedna", "dvije", "tri", "četiri", "pet", "šest", "sedam", "osam", "devet"};
constexpr Words teens{"deset", "jedanaest", "dvanaest", "trinaest", "četrnaest",
                      "petnaest", "šesnaest", "sedamnaest", "osamnaest", "devetnaest"};
constexpr Words tens{"", "", "dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset", "osamdeset",
                     "devedeset"};
constexpr Words hundreds{"", "sto", "dvijesto", "tristo", "četiristo", "petsto", "šesto", "sedamsto", "osamsto",
                         "devetsto"};

// A group's units digit together with the group's name.
constexpr std::array<Words, 3> groupUnits{{
    {"", "jednatisuća", "dvijetisuće", "tritisuće", "četiritisuće", "pettisuća", "šesttisuća", "sedamtisuća",
     "osamtisuća", "devettisuća"},
    {"", "jedanmilion", "dvamiliona", "trimiliona", "četirimiliona", "petmiliona", "šestmiliona", "sedammiliona",
     "osammiliona", "devetmiliona"},
    {"", "jednamilijarda", "dvijemilijarde", "trimilijarde", "četirimilijarde", "petmilijardi", "šestmilijardi",
     "sedammilijardi", "osammilijardi", "devetmilijardi"},
}};
// The group's name where its units digit does not carry it.
constexpr std::array<const char *, 3> groupNames{"tisuća", "miliona", "milijardi"};

QString word(const char *text)
{
    return QString::fromUtf8(text);
}

// Words for two digits standing as tens and units (the fraction).
QString tensAndUnits(int tensDigit, int unitsDigit)
{
    if (tensDigit == 1)
        return word(teens[unitsDigit]);
    return word(tens[tensDigit]) + word(units[unitsDigit]);
}

// The whole part, digit by digit from the left; rank 1 is the units.
QString integerWords(const QString &digits)
{
    QString result;
    const int count = int(digits.size());
    auto digitAt = [&](int i) { return i < count ? digits[i].digitValue() : 0; };
    for (int i = 0; i < count; ++i) {
        const int rank = count - i;
        const int d = digitAt(i);
        if (rank > 12)
            continue;
        const int group = (rank - 1) / 3 - 1; // -1 for the last three digits
        const int place = (rank - 1) % 3;     // 2 hundreds, 1 tens, 0 units
        if (place == 2) {
            result += word(hundreds[d]);
            if (group >= 0 && digitAt(i + 1) == 0 && digitAt(i + 2) == 0) {
                if (d != 0)
                    result += word(groupNames[group]);
                i += 2;
            }
        } else if (place == 1) {
            const int next = digitAt(i + 1);
            result += d == 1 ? word(teens[next]) : word(tens[d]);
            if (group >= 0 && (d == 1 || next == 0)) {
                result += word(groupNames[group]);
                ++i;
            } else if (group < 0 && d == 1) {
                ++i; // the teen word took the units digit
            }
        } else {
            result += group >= 0 ? word(groupUnits[group][d]) : word(units[d]);
        }
    }
    return result;
}

} // namespace

QString IznosSlovima(double amount, const QString &domacaValuta)
{
    if (amount < 0)
        throw Error(QStringLiteral("Iznos slovima ne može se napisati za negativan iznos."));
    const QString text = QString::number(core::roundTo(amount, 2), 'f', 2);
    const QString integerDigits = text.left(text.size() - 3);
    const int first = text[text.size() - 2].digitValue();
    const int second = text[text.size() - 1].digitValue();

    const QString whole = integerWords(integerDigits);
    const QString fraction = first == 0 ? word(units[second]) : tensAndUnits(first, second);
    if (fraction.isEmpty())
        return whole.isEmpty() ? QString() : whole + u' ' + domacaValuta;
    const QString fractionName = domacaValuta == u"Km" ? QStringLiteral(" feninga") : QStringLiteral(" lp");
    return whole + u' ' + domacaValuta + QStringLiteral(" i ") + fraction + fractionName;
}

} // namespace velto::core
