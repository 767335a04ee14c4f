#include "core/likepattern.h"
#include "core/listsearch.h"
#include "db/croatian.h"
#include "db/error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <QRegularExpression>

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

// Articles whose list texts in a list by name and code, or by code and
// name, do not come in the order of the texts' own keys: names and codes
// that end in a blank or go on with a character below " - ", "dž" beside
// "d" and "ž", and many rows without a code.
struct Article
{
    const char *name;
    const char *code;
};
const Article articles[] = {
    {"Sol", "2"},         {"Sol ", "1"},      {"Sol!", "1 "},   {"Sol - fina", ""}, {"sola", "1!"},
    {"D", "ž"},           {"Dž", "d"},        {"Džem", ""},     {"Dinja", "D ž"},   {"Đumbir", "dž"},
    {"L", "lj"},          {"Lj", "l"},        {"Čaj", " "},     {"Caj", ""},        {"Ćevap", "~"},
    {"Vijak M8", "a - b"}, {"Vijak", "a"},    {"Zob", ""},
};

enum class Naming { Name, NameAndCode, CodeAndName };

// The list as its statement orders it, read through the parts a window
// takes from its rows.
struct OrderedFixture
{
    explicit OrderedFixture(Naming naming)
    {
        for (const Article &a : articles)
            rows.push_back({QString::fromUtf8(a.name), QString::fromUtf8(a.code)});
        const auto key = [naming](const Row &r) {
            const QByteArray name = db::croatianSortKey(r.name);
            const QByteArray code = db::croatianSortKey(r.code);
            return naming == Naming::CodeAndName ? std::pair(code, name) : std::pair(name, QByteArray());
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) { return key(a) < key(b); });
        for (const Row &r : rows) {
            texts << (naming == Naming::Name          ? r.name
                      : naming == Naming::NameAndCode ? r.name + QStringLiteral(" - ") + r.code
                                                      : r.code + QStringLiteral(" - ") + r.name);
        }
        list.size = int(rows.size());
        list.text = [this](int row) { return texts.at(row); };
        const bool byCode = naming == Naming::CodeAndName;
        list.leading = [this, byCode](int row) { return byCode ? rows.at(row).code : rows.at(row).name; };
        if (naming != Naming::Name)
            list.trailing = [this, byCode](int row) { return byCode ? rows.at(row).name : rows.at(row).code; };
        list.trailingOrdered = byCode;
    }

    struct Row
    {
        QString name;
        QString code;
    };
    std::vector<Row> rows;
    QStringList texts;
    core::KeyOrderedList list;
};

// What a search must give: the first row at or after `from` that begins
// like the typed text.
int firstMatching(const QStringList &texts, const QString &typed, int from)
{
    const QRegularExpression pattern = core::beginsLike(typed);
    for (int row = from; row < texts.size(); ++row)
        if (pattern.match(texts.at(row)).hasMatch())
            return row;
    return -1;
}

TEST(ListSearch, ListInTheOrderOfItsLeadingPartsIsSearchedAsItsTextsAre)
{
    for (const Naming naming : {Naming::Name, Naming::NameAndCode, Naming::CodeAndName}) {
        SCOPED_TRACE(int(naming));
        const OrderedFixture fixture(naming);
        if (naming != Naming::Name) {
            std::vector<QByteArray> keys;
            for (const QString &text : fixture.texts)
                keys.push_back(db::croatianSortKey(text));
            ASSERT_FALSE(std::is_sorted(keys.begin(), keys.end())) << "the texts must not be in their keys' order";
        }
        const core::ListSearch search(fixture.list);
        EXPECT_EQ(search.size(), fixture.texts.size());

        // Every beginning of every text, in both letter cases, from several
        // rows on, and patterns with wildcards.
        QStringList typed{QStringLiteral("s*"), QStringLiteral("*ž"), QStringLiteral("sol ?"),
                          QStringLiteral("[sd]"), QStringLiteral("x"), QStringLiteral("sol  -"),
                          QStringLiteral(" - "), QStringLiteral(" - z"), QStringLiteral("dz")};
        for (const QString &text : fixture.texts) {
            for (qsizetype n = 1; n <= text.size(); ++n)
                typed << text.left(n) << text.left(n).toUpper();
        }
        for (const QString &t : typed) {
            for (const int from : {0, 3, 9, int(fixture.texts.size()) - 1}) {
                EXPECT_EQ(search.first(t, from), firstMatching(fixture.texts, t, from))
                    << '"' << t.toStdString() << "\" from " << from;
            }
        }
    }
}

TEST(ListSearch, ListByNameAndCodeFindsNamesThatEndInABlank)
{
    const OrderedFixture fixture(Naming::NameAndCode);
    const core::ListSearch search(fixture.list);
    const struct
    {
        const char *typed;
        const char *text;
    } cases[] = {
        {"sol", "Sol - 2"},
        {"sol ", "Sol - 2"},
        {"sol  ", "Sol  - 1"},
        {"sol -", "Sol - 2"},
        {"sol - f", "Sol - fina - "},
        {"sol - 2", "Sol - 2"},
        {"sol!", "Sol! - 1 "},
        {"d", "D - ž"},
        {"d - ž", "D - ž"},
        {"dž", "Dž - d"},
        {"dže", "Džem - "},
        {"vijak -", "Vijak - a"},
    };
    for (const auto &c : cases) {
        const int row = search.first(QString::fromUtf8(c.typed));
        ASSERT_GE(row, 0) << c.typed;
        EXPECT_EQ(fixture.texts.at(row), QString::fromUtf8(c.text)) << c.typed;
    }
}

} // namespace
