/*
 * Checks how typed search text with wildcards becomes a regular expression. beginsLike leaves the
 * end of the text open, while likePattern must account for the whole text. Besides tables of
 * matches, the tests set time limits, because patterns with many asterisks can make a backtracking
 * search explode.
 */
#include "core/likepattern.h"
#include "db/error.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace velto::core {
namespace {

// Shared by both tables; with likePattern, `begins` means that the whole text matches.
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

TEST(LikePattern, RefusesWhatCanMatchNothingAndTakesRunsOfAsterisksAsOne)
{
    // A range that runs backwards holds no character, so it is refused with an error wherever it
    // stands in the pattern.
    for (const char *impossible : {"[z-a]", "ab[9-0]*"})
        EXPECT_THROW(likePattern(QString::fromUtf8(impossible)), Error) << impossible;

    QElapsedTimer timer;
    // Started before the pattern is built, so the limit covers building it as well as both
    // matches.
    timer.start();
    const QRegularExpression stars = likePattern(QString(100000, u'*') + u'x' + QString(100000, u'*'));
    EXPECT_TRUE(stars.match(QString(5000, u'a') + u'x').hasMatch());
    EXPECT_FALSE(stars.match(QString(5000, u'a')).hasMatch());
    EXPECT_LT(timer.elapsed(), 1000);
    // An asterisk in brackets is a plain character and must not be merged with the wildcard after
    // it: the text has to begin with a real asterisk.
    EXPECT_TRUE(likePattern(QStringLiteral("[*]*")).match(QStringLiteral("*abc")).hasMatch());
    EXPECT_FALSE(likePattern(QStringLiteral("[*]*")).match(QStringLiteral("abc")).hasMatch());
}

// Asterisks between other characters cost no more than the length of the
// text each, and a match is found wherever the pieces between them fit.
TEST(LikePattern, AsterisksBetweenCharactersFindEveryMatchInLinearTime)
{
    // In "xxabyabc" the first piece takes the "ab" at position 2, the second asterisk takes "y"
    // and "abc" ends the text. In "aaax" the only character other than "a" is the "x", which
    // leaves nothing for the closing "x".
    const LikeCase cases[] = {
        {"*ab*abc", "xxabyabc", true},
        {"*ab*ab", "abab", true},
        {"*aa*a", "aaa", true},
        {"*aa*a", "aa", false},
        {"a*b*c", "abc", true},
        {"a*b*c", "acb", false},
        {"a*a", "a", false},
        {"*a?c*", "xabcx", true},
        {"*#*#", "a1b2", true},
        {"*#*#", "a1b", false},
        {"*[!a]*x", "aaybx", true},
        {"*[!a]*x", "aaax", false},
        {"*ab", "aab", true},
        {"v*k*m8", "Vijak M8", true},
        {"v*k*m8", "Vijak M9", false},
    };
    for (const LikeCase &c : cases)
        EXPECT_EQ(likePattern(QString::fromUtf8(c.typed)).match(QString::fromUtf8(c.text)).hasMatch(), c.begins)
            << c.typed << " / " << c.text;

    QString pairs;
    for (int n = 0; n < 139; ++n)
        pairs += QStringLiteral("*a");
    const QRegularExpression costly = likePattern(pairs);
    // The final "b" rules out a match, yet the letters before it can be shared among the asterisks
    // in a vast number of ways; trying them all would never finish in time.
    const QString rowText = QString(300, u'a') + u'b';
    QElapsedTimer timer;
    timer.start();
    for (int row = 0; row < 200; ++row)
        EXPECT_FALSE(costly.match(rowText).hasMatch());
    // An asterisk may take nothing, so 139 letters are just enough for 139 pieces and 138 are one
    // short.
    EXPECT_TRUE(costly.match(QString(139, u'a')).hasMatch());
    EXPECT_FALSE(costly.match(QString(138, u'a')).hasMatch());
    EXPECT_LT(timer.elapsed(), 500) << "ms for 200 rows";
}

} // namespace
} // namespace velto::core
