/*
 * Turns an amount into Croatian words. IznosSlovima rounds it, splits it into whole part and cents
 * by way of its decimal text, and hands both to euroWords or kunaWords. These build the number in
 * groups of three digits through wholeWords and belowThousand, with a Writing supplying the
 * spellings and genders of the currency, and add the currency and the fraction.
 */
#include "core/amountinwords.h"

#include "core/money.h"
#include "db/error.h"

#include <array>

namespace velto::core {

namespace {

using Words = std::array<const char *, 10>;

enum class Gender { Feminine, Masculine };

// The words for 1 and 2 are left empty because they depend on gender and come from unitWord; 0 is
// not spoken.
constexpr Words units { "", "", "", "tri", "četiri", "pet", "šest", "sedam", "osam", "devet" };
// Indexed by the last digit: 14 reads entry 4.
constexpr Words teens { "deset", "jedanaest", "dvanaest", "trinaest", "četrnaest", "petnaest", "šesnaest", "sedamnaest",
    "osamnaest", "devetnaest" };
// Entry 1 stays empty because belowThousand sends 10 to 19 to the teens.
constexpr Words tens { "", "", "dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset", "osamdeset",
    "devedeset" };
// Kuna invoices have always written "dvijesto"; the Croatian standard, as
// euro amounts are written, is "dvjesto".
constexpr Words kunaHundreds { "", "sto", "dvijesto", "tristo", "četiristo", "petsto", "šesto", "sedamsto", "osamsto",
    "devetsto" };
constexpr Words hundreds { "", "sto", "dvjesto", "tristo", "četiristo", "petsto", "šesto", "sedamsto", "osamsto",
    "devetsto" };

// A noun after a number: after 1 (21, 101, ...), after 2 to 4 (22, ...),
// and after the rest (0, 5 to 20, 25, ...).
struct Noun
{
    const char *one;
    const char *few;
    const char *many;
};

// A group of thousands, millions or milliards: the gender its number
// words take and its noun.
struct Scale
{
    Gender gender;
    Noun noun;
};

// How a currency's amounts are written.
struct Writing
{
    // A reference, so the table must live as long as the Writing; both stand at namespace scope.
    const Words &hundreds;
    std::array<Scale, 3> scales; // thousands, millions, milliards
    Gender gender; // of the currency's own noun
};

const Writing kuna { kunaHundreds,
    { { { Gender::Feminine, { "tisuća", "tisuće", "tisuća" } },
        { Gender::Masculine, { "milion", "miliona", "miliona" } },
        { Gender::Feminine, { "milijarda", "milijarde", "milijardi" } } } },
    Gender::Feminine };
const Writing euro { hundreds,
    { { { Gender::Feminine, { "tisuća", "tisuće", "tisuća" } },
        { Gender::Masculine, { "milijun", "milijuna", "milijuna" } },
        { Gender::Feminine, { "milijarda", "milijarde", "milijardi" } } } },
    Gender::Masculine };
constexpr Noun euroNoun { "euro", "eura", "eura" };
constexpr Noun centNoun { "cent", "centa", "centi" };

QString word(const char *text)
{
    return QString::fromUtf8(text);
}

// The noun's form after a number ending in these two digits.
QString after(qint64 number, const Noun &noun)
{
    // The teens are tested first, or 11 would take the form of 1 and 12 to 14 that of 2 to 4. So
    // 1221 gives "euro", 104 "eura" and 111 the plural of 5.
    const int lastTwo = int(number % 100);
    const int last = lastTwo % 10;
    if (lastTwo / 10 == 1 || last == 0 || last > 4)
        return word(noun.many);
    return word(last == 1 ? noun.one : noun.few);
}

QString unitWord(int digit, Gender gender)
{
    if (digit == 1)
        return word(gender == Gender::Feminine ? "jedna" : "jedan");
    if (digit == 2)
        return word(gender == Gender::Feminine ? "dvije" : "dva");
    return word(units[digit]);
}

// 0 to 999 in words; 0 gives the empty text.
QString belowThousand(int number, Gender gender, const Words &hundredWords)
{
    // The number must stay within 0 to 999, as its hundreds index a table of ten. 215 ends at the
    // teens, where gender plays no part; 221 goes on to "dvadeset" and a gendered "jedna" or
    // "jedan".
    const int lastTwo = number % 100;
    QString result = word(hundredWords[number / 100]);
    if (lastTwo / 10 == 1)
        return result + word(teens[lastTwo % 10]);
    return result + word(tens[lastTwo / 10]) + unitWord(lastTwo % 10, gender);
}

// The whole part below 10^12 in words, group by group from the milliards.
QString wholeWords(qint64 whole, const Writing &writing)
{
    QString result;
    qint64 scale = 1'000'000'000;
    for (int i = 2; i >= 0; --i, scale /= 1000) {
        const int group = int(whole / scale % 1000);
        // An empty group is skipped with its noun; otherwise 5 000 000 would read
        // "petmilijunatisuća".
        if (group != 0)
            result += belowThousand(group, writing.scales[i].gender, writing.hundreds)
                + after(group, writing.scales[i].noun);
    }
    // The last group takes the currency's gender and no noun, which the caller adds. 1221 euro is
    // "jednatisuća", then "dvjestodvadesetjedan".
    return result + belowThousand(int(whole % 1000), writing.gender, writing.hundreds);
}

QString euroWords(qint64 whole, int cents)
{
    if (whole == 0 && cents == 0)
        return {};
    // wholeWords gives no text for 0, hence "nula": 0,50 reads "nula eura i pedeset centi".
    QString result = (whole == 0 ? QStringLiteral("nula") : wholeWords(whole, euro)) + u' ' + after(whole, euroNoun);
    if (cents != 0)
        result += QStringLiteral(" i ") + belowThousand(cents, Gender::Masculine, hundreds) + u' '
            + after(cents, centNoun);
    return result;
}

QString kunaWords(qint64 whole, int cents, const QString &currency)
{
    // The currency's name is appended as given, without inflection, unlike the euro's noun.
    const QString words = wholeWords(whole, kuna);
    if (cents == 0)
        return words.isEmpty() ? QString() : words + u' ' + currency;
    const QString fractionName = currency == u"Km" ? QStringLiteral(" feninga") : QStringLiteral(" lp");
    return words + u' ' + currency + QStringLiteral(" i ") + belowThousand(cents, Gender::Feminine, kunaHundreds)
        + fractionName;
}

} // namespace

bool jeEuro(const QString &name)
{
    const QString n = name.trimmed();
    return n.compare(u"EUR", Qt::CaseInsensitive) == 0 || n == u"€" || n.compare(u"euro", Qt::CaseInsensitive) == 0;
}

QString IznosSlovima(double amount, const QString &domacaValuta)
{
    // Tested before rounding, so -0,001 is refused too.
    if (amount < 0)
        throw Error(QStringLiteral("Iznos slovima ne može se napisati za negativan iznos."));
    // Both parts come from one rounded text, so a carry reaches the whole part: 1,999 becomes
    // "2.00", two euro and no cents.
    const QString text = QString::number(core::roundTo(amount, 2), 'f', 2);
    // Dropping three characters removes the point and the decimals. Keeping twelve digits holds
    // the milliards group below 1000, as wholeWords expects.
    const qint64 whole = text.left(text.size() - 3).right(12).toLongLong();
    const int cents = text.right(2).toInt();
    return jeEuro(domacaValuta) ? euroWords(whole, cents) : kunaWords(whole, cents, domacaValuta);
}

} // namespace velto::core
