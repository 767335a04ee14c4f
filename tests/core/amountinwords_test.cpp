#include "core/amountinwords.h"
#include "db/error.h"

#include <gtest/gtest.h>

using velto::core::IznosSlovima;

namespace {

struct Case
{
    double amount;
    const char *words;
};

TEST(IznosSlovima, AmountsInWordsWithTheDomesticCurrency)
{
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
    EXPECT_EQ(IznosSlovima(1.01, QStringLiteral("Km")), QStringLiteral("jedna Km i jedna feninga"));
    EXPECT_EQ(IznosSlovima(1.01, QStringLiteral("KM")), QStringLiteral("jedna KM i jedna lp"));
    EXPECT_EQ(IznosSlovima(3, QStringLiteral("EUR")), QStringLiteral("tri EUR"));
}

TEST(IznosSlovima, NegativeAmountIsAnError)
{
    EXPECT_THROW(IznosSlovima(-1, QStringLiteral("kn")), velto::Error);
}

} // namespace
