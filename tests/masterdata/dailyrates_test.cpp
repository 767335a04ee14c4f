/*
 * Checks ProvjeriTecaj(), which asks for the rates still missing on a day and stores them. It
 * takes its prompt and its notice as callbacks, so no window is needed: the fixture answers from a
 * list and records what was asked and reported. A test fills the answers, calls check(), then
 * compares prompts, notices and stored rates.
 */
#include "masterdata/dailyrates.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class Tecaj : public ::testing::Test
{
protected:
    void SetUp() override
    {
        company.db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'GBP'), (3, 'USD')"));
    }
    void check(const QString &name = {})
    {
        masterdata::ProvjeriTecaj(
            company.db(), day, name,
            [this](const QString &prompt) -> std::optional<QString> {
                prompts << prompt;
                // No answers left stands for the user cancelling the prompt, so a test that sets
                // none cancels at once.
                if (answers.isEmpty())
                    return std::nullopt;
                return answers.takeFirst();
            },
            [this](const QString &text) { notices << text; });
    }
    // A missing rate comes back as a null QVariant, which keeps "no rate" apart from a stored 0.
    QVariant rate(int sifra)
    {
        return company.db().scalar(QStringLiteral("SELECT TECAJ FROM VALUTE_TECAJ WHERE SIFRA = ? AND DATUM = ?"),
                                   {sifra, QStringLiteral("2026-12-16")});
    }

    test::TempCompany company;
    const QDate day{2026, 12, 16};
    QStringList answers, prompts, notices;
};

TEST_F(Tecaj, DomesticGetsOneOthersAreAskedInNameOrder)
{
    answers = {QStringLiteral("7,53"), QStringLiteral("abc")};
    check();
    EXPECT_EQ(rate(1).toDouble(), 1.0);
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("Upišite tečaj GBP na dan 16.12.2026"),
                                    QStringLiteral("Upišite tečaj USD na dan 16.12.2026")}));
    EXPECT_DOUBLE_EQ(rate(2).toDouble(), 7.53);
    EXPECT_TRUE(rate(3).isNull());
    EXPECT_EQ(notices, QStringList{QStringLiteral("Neispravno upisan tečaj USD")});

    // Known rates are not asked again.
    prompts.clear();
    answers = {QStringLiteral("6,9")};
    check();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Upišite tečaj USD na dan 16.12.2026")});
}

TEST_F(Tecaj, CancelStoresNothingAndOneNameAsksOnlyThatCurrency)
{
    check(QStringLiteral("USD"));
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(rate(3).isNull());
    EXPECT_TRUE(rate(1).isNull()) << "only the named currency";
    // Cancelling gives the same notice as a mistyped rate.
    EXPECT_EQ(notices, QStringList{QStringLiteral("Neispravno upisan tečaj USD")});
}

TEST_F(Tecaj, ZeroAndNegativeRatesAreStoredWhatIsNoFiniteNumberIsNot)
{
    const struct
    {
        QString answer;
        std::optional<double> stored;
    } cases[] = {
        {QStringLiteral("0"), 0.0},
        {QStringLiteral("-1,5"), -1.5},
        {QStringLiteral("inf"), std::nullopt},
        {QStringLiteral("nan"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // A known rate is not asked for again, so without this the 0 stored by the first case
        // would keep -1,5 from being asked for.
        company.db().exec(QStringLiteral("DELETE FROM VALUTE_TECAJ"));
        notices.clear();
        answers = {c.answer};
        check(QStringLiteral("GBP"));
        // Tests whether a value is present, not whether it differs from zero, so the case that
        // stores 0.0 comes here too.
        if (c.stored) {
            EXPECT_EQ(rate(2).toDouble(), *c.stored);
            EXPECT_TRUE(notices.isEmpty());
        } else {
            EXPECT_TRUE(rate(2).isNull());
            EXPECT_EQ(notices, QStringList{QStringLiteral("Neispravno upisan tečaj GBP")});
        }
    }
}

} // namespace
