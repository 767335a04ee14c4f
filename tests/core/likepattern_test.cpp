#include "core/likepattern.h"

#include <gtest/gtest.h>

namespace velto::core {
namespace {

struct LikeCase
{
    const char *typed;
    const char *text;
    bool begins;
};

TEST(BeginsLike, MatchesTheBeginningWithTheWildcardsOfTheSearchBox)
{
    const LikeCase cases[] = {
        {"vij", "Vijak M8", true}, // letter case does not count
        {"vijak m8", "Vijak M8 - 1001", true},
        {"ak", "Vijak M8", false}, // only the beginning
        {"*ak", "Vijak M8", true}, // a leading asterisk finds the rest anywhere
        {"*m8", "Vijak M8", true},
        {"v?jak", "Vijak", true},
        {"v?jak", "Vjak", false},
        {"##", "12 kom", true},
        {"##", "1a kom", false},
        {"[st]", "Stol", true},
        {"[!st]", "Stol", false},
        {"[a-c]", "Boja", true},
        {"o'", "O'Neill majica", true}, // a quote is a plain character
        {"1.5", "1x5 kabel", false}, // regex characters are literal
        {"(a", "(a) komad", true},
        {"[", "[x", true}, // a bracket without its end is literal
        {"", "bilo što", true},
        {"čep", "ČEP 20", true},
    };
    for (const LikeCase &c : cases)
        EXPECT_EQ(beginsLike(QString::fromUtf8(c.typed)).match(QString::fromUtf8(c.text)).hasMatch(), c.begins)
            << c.typed << " / " << c.text;
}

} // namespace
} // namespace velto::core
