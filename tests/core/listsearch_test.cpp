#include "core/listsearch.h"
#include "db/error.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The list in its own order, which need not be the order of the texts'
// keys (a list by code shows "code - name").
const QStringList listed{
    QStringLiteral("Čaj"),        // 0
    QStringLiteral("cimet"),      // 1
    QStringLiteral("Ćevap"),      // 2
    QStringLiteral("Džem"),       // 3
    QStringLiteral("Dinja"),      // 4
    QStringLiteral("Kabel 1,5"),  // 5
    QStringLiteral("kabel 2,5"),  // 6
    QStringLiteral("Ljuska"),     // 7
    QStringLiteral("lubenica"),   // 8
    QStringLiteral("Šećer"),      // 9
    QStringLiteral("Éclair"),     // 10
    QStringLiteral("sol ~ papar"),// 11
    QStringLiteral("Vijak M8"),   // 12
    QStringLiteral("Čaj zeleni"), // 13
};

TEST(ListSearch, FindsTheFirstRowInListOrderThatBeginsLikeTheTypedText)
{
    const core::ListSearch search(listed);
    const struct
    {
        const char *typed;
        int from;
        int row;
    } cases[] = {
        {"", 0, 0},
        {"", 5, 5},
        {"c", 0, 1},       // č and ć are other letters
        {"č", 0, 0},
        {"ČAJ Z", 0, 13},
        {"ć", 0, 2},
        {"d", 0, 3},       // dž begins with d
        {"dž", 0, 3},
        {"dz", 0, -1},
        {"di", 0, 4},
        {"l", 0, 7},
        {"lj", 0, 7},
        {"lu", 0, 8},
        {"KABEL", 0, 5},
        {"kabel", 6, 6},
        {"kabel", 7, -1},
        {"šeć", 0, 9},
        {"SE", 0, -1},
        {"é", 0, 10},      // a letter the key keeps in its case
        {"sol ~", 0, 11},
        {"*m8", 0, 12},    // wildcards
        {"kab*2", 0, 6},
        {"k?bel", 0, 5},
        {"kabel #", 0, 5},
        {"[čć]", 0, 0},
        {"[!č]", 0, 1},
        {"x", 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(search.first(QString::fromUtf8(c.typed), c.from), c.row) << c.typed << " from " << c.from;
}

TEST(ListSearch, EmptyListFindsNothingAndImpossiblePatternsThrow)
{
    EXPECT_EQ(core::ListSearch().first(QStringLiteral("a")), -1);
    EXPECT_EQ(core::ListSearch().first(QString()), -1);
    EXPECT_THROW(core::ListSearch(listed).first(QStringLiteral("ab[z-a]")), Error);
}

} // namespace
