/*
 * Pins down how IznosSlovima spells an amount and its currency in Croatian. Two tables of amounts
 * and expected texts, one for kn and one for EUR, run through the same kind of loop, and single
 * checks cover other currency names and a negative amount. The function is called with plain
 * values and the tests share no state, so they can run in any order. The two tables follow
 * different grammar and spelling, so a change made for one currency has to be checked against the
 * other.
 */
#include "core/amountinwords.h"
#include "db/error.h"

#include <gtest/gtest.h>

using velto::core::IznosSlovima;

namespace {

struct Case
{
    double amount;
    // UTF-8 text, compared byte for byte with toStdString(), so this source must stay UTF-8
    // encoded.
    const char *words;
};

TEST(IznosSlovima, AmountsInWordsWithTheDomesticCurrency)
{
    // Zero and 1000000000000 give an empty text, so 999999999999.99 is the largest amount spelled
    // here. Units, thousands and milliards are feminine (jedna, dvije) but millions masculine:
    // 21000000 starts with dvadesetjedan, 21000000000 with dvadesetjedna. Below one kn the whole
    // part has no words, which leaves the leading space in " kn i jedna lp". The double nearest
    // 2.005 lies slightly under it, yet it must still round up to one lp.
    const Case cases[] = {
        {0, ""},
        {1, "jedna kn"},
        {2, "dvije kn"},
        {5, "pet kn"},
        {11, "jedanaest kn"},
        {21, "dvadesetjedna kn"},
        {100, "sto kn"},
        {101, "stojedna kn"},
        {600, "šesto kn"},
        {1000, "jednatisuća kn"},
        {2000, "dvijetisuće kn"},
        {1001, "jednatisućajedna kn"},
        {1100, "jednatisućasto kn"},
        {12000, "dvanaesttisuća kn"},
        {22000, "dvadesetdvijetisuće kn"},
        {100000, "stotisuća kn"},
        {110000, "stodesettisuća kn"},
        {1000000, "jedanmilion kn"},
        {1001000, "jedanmilionjednatisuća kn"},
        {1010000, "jedanmiliondesettisuća kn"},
        {2500000, "dvamilionapetstotisuća kn"},
        {21000000, "dvadesetjedanmilion kn"},
        {5000000000, "petmilijardi kn"},
        {11000000000, "jedanaestmilijardi kn"},
        {21000000000, "dvadesetjednamilijarda kn"},
        {100000000000, "stomilijardi kn"},
        {1000000000000, ""},
        {1234.56, "jednatisućadvijestotridesetčetiri kn i pedesetšest lp"},
        {1234567.89, "jedanmiliondvijestotridesetčetiritisućepetstošezdesetsedam kn i osamdesetdevet lp"},
        {615.20, "šestopetnaest kn i dvadeset lp"},
        {10.10, "deset kn i deset lp"},
        {0.50, " kn i pedeset lp"},
        {0.01, " kn i jedna lp"},
        {0.11, " kn i jedanaest lp"},
        {2.005, "dvije kn i jedna lp"},
        {999999999999.99, "devetstodevedesetdevetmilijardidevetstodevedesetdevetmilionadevetstodevedesetdevettisuća"
                          "devetstodevedesetdevet kn i devedesetdevet lp"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IznosSlovima(c.amount, QStringLiteral("kn")).toStdString(), c.words) << c.amount;
}

TEST(IznosSlovima, FeningaOnlyForKm)
{
    // The name is matched by case: Km gets feninga, while KM falls back to lp.
    EXPECT_EQ(IznosSlovima(1.01, QStringLiteral("Km")), QStringLiteral("jedna Km i jedna feninga"));
    EXPECT_EQ(IznosSlovima(1.01, QStringLiteral("KM")), QStringLiteral("jedna KM i jedna lp"));
    EXPECT_EQ(IznosSlovima(3, QStringLiteral("USD")), QStringLiteral("tri USD"));
}

// The euro in Croatian: the number words agree with "euro" and "cent", the
// nouns follow the number's last two digits.
TEST(IznosSlovima, EuroAmountsInCroatian)
{
    // 21 takes "euro" but 11 and 111 take "eura"; cents have three forms, as in 1 cent, 2 centa, 5
    // centi. Thousands stay feminine before a masculine unit, so 1001 is jednatisućajedan. Unlike
    // kn, a missing whole part is written as "nula eura", though a plain 0 is still empty.
    const Case cases[] = {
        {0, ""},
        {1, "jedan euro"},
        {2, "dva eura"},
        {3, "tri eura"},
        {4, "četiri eura"},
        {5, "pet eura"},
        {10, "deset eura"},
        {11, "jedanaest eura"},
        {12, "dvanaest eura"},
        {14, "četrnaest eura"},
        {20, "dvadeset eura"},
        {21, "dvadesetjedan euro"},
        {22, "dvadesetdva eura"},
        {25, "dvadesetpet eura"},
        {101, "stojedan euro"},
        {111, "stojedanaest eura"},
        {200, "dvjesto eura"},
        {1000, "jednatisuća eura"},
        {1001, "jednatisućajedan euro"},
        {2002, "dvijetisućedva eura"},
        {5000, "pettisuća eura"},
        {11000, "jedanaesttisuća eura"},
        {21000, "dvadesetjednatisuća eura"},
        {1000000, "jedanmilijun eura"},
        {2000000, "dvamilijuna eura"},
        {21000000, "dvadesetjedanmilijun eura"},
        {2000000000, "dvijemilijarde eura"},
        {0.01, "nula eura i jedan cent"},
        {0.02, "nula eura i dva centa"},
        {0.05, "nula eura i pet centi"},
        {0.11, "nula eura i jedanaest centi"},
        {0.21, "nula eura i dvadesetjedan cent"},
        {0.10, "nula eura i deset centi"},
        {10.33, "deset eura i tridesettri centa"},
        {1221.21, "jednatisućadvjestodvadesetjedan euro i dvadesetjedan cent"},
        {1234.56, "jednatisućadvjestotridesetčetiri eura i pedesetšest centi"},
        {2.005, "dva eura i jedan cent"},
        {1000000000000, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IznosSlovima(c.amount, QStringLiteral("EUR")).toStdString(), c.words) << c.amount;
    // The euro whatever the company called it.
    for (const char *name : {"EUR", "eur", "€", "Euro", " EUR "})
        EXPECT_EQ(IznosSlovima(1.02, QString::fromUtf8(name)), QStringLiteral("jedan euro i dva centa")) << name;
}

TEST(IznosSlovima, NegativeAmountIsAnError)
{
    // A negative amount throws, whereas zero and too large amounts return an empty text.
    EXPECT_THROW(IznosSlovima(-1, QStringLiteral("kn")), velto::Error);
}

} // namespace
