// The choices the books make before they print: the layout of the rates
// by the period's last day, the currency of the year, and the refusal of a
// period of amounts paid in both currencies.

#include "db/error.h"
#include "reports/prints/bookprints.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(BookPrints, TheLayoutFollowsTheLastDayOfThePeriod)
{
    const struct
    {
        QDate zadnji;
        const char *layout;
    } cases[] = {
        { QDate(2012, 2, 29), "i-ra_pl_d_prije_01_03_2012.rpt" },
        { QDate(2012, 3, 1), "i-ra_pl_d.rpt" },
        { QDate(2011, 12, 31), "i-ra_pl_d_prije_01_03_2012.rpt" },
        { QDate(2024, 1, 1), "i-ra_pl_d.rpt" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(reports::izgledKnjige(QStringLiteral("i-ra_pl_d.rpt"), c.zadnji), QLatin1String(c.layout))
            << c.zadnji.toString(Qt::ISODate).toStdString();
}

// The company's own name of a currency stands where it names the year's;
// otherwise the year names its own.
TEST(BookPrints, TheCurrencyIsThatOfTheYear)
{
    const struct
    {
        int godina;
        const char *domaca;
        const char *valuta;
    } cases[] = {
        { 2012, "kn", "kn" },
        { 2012, "EUR", "kn" },
        { 2022, "Kuna", "Kuna" },
        { 2023, "kn", "EUR" },
        { 2023, "EUR", "EUR" },
        { 2025, "", "EUR" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(reports::valutaGodine(c.godina, QString::fromUtf8(c.domaca)), QLatin1String(c.valuta))
            << c.godina << " " << c.domaca;
}

TEST(BookPrints, APeriodOfBothCurrenciesIsRefused)
{
    EXPECT_THROW(reports::provjeriRazdobljeJedneValute(QDate(2022, 12, 31), QDate(2023, 1, 1)), Error);
    EXPECT_NO_THROW(reports::provjeriRazdobljeJedneValute(QDate(2022, 1, 1), QDate(2022, 12, 31)));
    EXPECT_NO_THROW(reports::provjeriRazdobljeJedneValute(QDate(2023, 1, 1), QDate(2023, 12, 31)));
    // A first day after the last holds no day of either.
    EXPECT_NO_THROW(reports::provjeriRazdobljeJedneValute(QDate(2023, 2, 1), QDate(2022, 2, 1)));
}
