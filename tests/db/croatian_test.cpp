// The Croatian key: names equal without regard to letter case over all
// Croatian letters, Croatian alphabetical order, the same key in SQL and in
// memory, and a company file that the plain sqlite3 tool still checks.
#include "db/catalog.h"
#include "db/croatian.h"
#include "db/croatiankey.h"
#include "db/error.h"
#include "support/croatiannames.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

using velto::db::croatianKey;
using velto::db::Database;

namespace {

// Lets the engine work out the key of one bound text, as the counterpart of croatianSortKey. A
// NULL result becomes an empty string through toString, so a null key and an empty one compare
// equal here.
QByteArray keyInSql(Database &db, const QString &text)
{
    return db.scalar(QStringLiteral("SELECT ") + croatianKey(QStringLiteral("?")), { text }).toString().toUtf8();
}

// The order of the array is itself the expected answer of the sorting test, so a new name must go
// in at its place in the alphabet. Two names with one key would leave std::sort free to swap them.
QStringList orderedNames()
{
    QStringList names;
    for (const char *name : velto::test::croatianOrder)
        names << QString::fromUtf8(name);
    return names;
}

TEST(CroatianKey, SqlAndMemoryGiveOneKeyThatJoinsOnlyLetterCase)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    QStringList texts = orderedNames();
    texts << QString() << QStringLiteral("~") << QStringLiteral("Émile") << QStringLiteral("O'Brien")
          << QStringLiteral("ĐŽČĆŠ džlj NJ");
    for (const auto &pair : velto::test::croatianNamePairs)
        texts << pair.storedText() << pair.typedText();
    for (const QString &text : std::as_const(texts))
        EXPECT_EQ(keyInSql(db, text), velto::db::croatianSortKey(text)) << text.toStdString();

    // Compared as a yes or no, so a pair marked as different fails when the key folds too much,
    // just as a pair marked as the same fails when it folds too little.
    for (const auto &pair : velto::test::croatianNamePairs) {
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.typed);
        EXPECT_EQ(keyInSql(db, pair.storedText()) == keyInSql(db, pair.typedText()), pair.same);
    }
}

// Every text of up to three of the letters the key folds or joins, in any
// case and next to one another (dž, ždž, lJ, ~~, dđ), gives in memory the
// key SQL gives.
TEST(CroatianKey, MemoryKeyOfAnyMixOfFoldedLettersIsTheSqlKey)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString letters = QString::fromUtf8("dDžŽzlLjJnN~čČđšé");
    // The empty text is the seed: it has length 0, so the first round can extend it to the 17
    // single letters. The rounds then add 289 and 4913 texts, 5220 with the empty one.
    QStringList texts{QString()};
    for (int length = 1; length <= 3; ++length) {
        // Collected apart because texts is being walked. Only texts of the previous length are
        // extended; without that test the shorter ones would grow again and give duplicates.
        QStringList longer;
        for (const QString &text : std::as_const(texts))
            if (text.size() == length - 1)
                for (const QChar letter : letters)
                    longer << text + letter;
        texts << longer;
    }
    // ASSERT ends the test at the first difference, which keeps one wrong fold from being reported
    // for hundreds of texts.
    for (const QString &text : std::as_const(texts))
        ASSERT_EQ(keyInSql(db, text), velto::db::croatianSortKey(text)) << text.toStdString();
}

TEST(CroatianKey, SortsInCroatianOrderInSqlAndInMemory)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QStringList expected = orderedNames();
    QStringList shuffled = expected;
    // A fixed disorder, the same in each run: six names 1 to 6 become 6 5 4 3 2 1 and then 4 3 2 1
    // 6 5. Neither the order of insertion nor its reverse is then the expected one.
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + shuffled.size() / 3, shuffled.end());
    for (const QString &name : std::as_const(shuffled))
        db.exec(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES (?)"), { name });

    // The whole table is compared with the list, so the template must leave NACINI_ISPORUKE empty.
    QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV FROM NACINI_ISPORUKE ORDER BY ")
        + velto::db::croatianOrder(QStringLiteral("NAZIV")));
    QStringList listed;
    while (q.next())
        listed << q.value(0).toString();
    EXPECT_EQ(listed, expected);

    std::sort(shuffled.begin(), shuffled.end(), [](const QString &a, const QString &b) {
        return velto::db::croatianSortKey(a) < velto::db::croatianSortKey(b);
    });
    EXPECT_EQ(shuffled, expected);
}

TEST(CroatianKey, SqlInFilesWritesTheKeyOut)
{
    // The expected texts are built with the same helper, so this test checks where a key is
    // written out, not what the key is.
    const std::string key = velto::db::croatianKeySql("NAZIV");
    // In the last case the quoted parenthesis must not count. If it did, it would close COALESCE,
    // the next one would close the key, and a stray one would be left before "= 1".
    const struct
    {
        const char *what;
        const char *sql;
        std::string expected;
    } cases[] = {
        { "no key", "SELECT * FROM A ORDER BY NAZIV", "SELECT * FROM A ORDER BY NAZIV" },
        { "two keys", "ORDER BY CROATIAN_KEY(NAZIV), CROATIAN_KEY(NAZIV), NAZIV",
            "ORDER BY " + key + ", " + key + ", NAZIV" },
        { "parentheses inside", "ORDER BY CROATIAN_KEY(COALESCE(OPIS, ''))",
            "ORDER BY " + velto::db::croatianKeySql("COALESCE(OPIS, '')") },
        { "a parenthesis in a quoted text", "WHERE CROATIAN_KEY(COALESCE(OPIS, ')')) = 1",
            "WHERE " + velto::db::croatianKeySql("COALESCE(OPIS, ')')") + " = 1" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(velto::db::expandCroatianKeys(c.sql), c.expected) << c.what;

    EXPECT_THROW(velto::db::expandCroatianKeys("ORDER BY CROATIAN_KEY(NAZIV"), std::invalid_argument);
    // A key inside a key is refused, however deep (a layout's query may be
    // written so): each level would write all those inside it out again.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "CROATIAN_KEY(";
    // Closed as often as it is opened, so the nesting is the one ground for refusing it.
    deep += "NAZIV" + std::string(20000, ')');
    for (const std::string &nested : {std::string("ORDER BY CROATIAN_KEY(CROATIAN_KEY(NAZIV))"), deep})
        EXPECT_THROW(velto::db::expandCroatianKeys(nested), std::invalid_argument) << nested.substr(0, 40);
    // withCroatianKeys must turn both refusals, the unclosed key and the nested one, into a
    // DbError with a message for the user.
    for (const char *broken : {"ORDER BY CROATIAN_KEY((NAZIV)", "ORDER BY CROATIAN_KEY(CROATIAN_KEY(NAZIV))"}) {
        try {
            velto::db::withCroatianKeys(QString::fromUtf8(broken));
            // Without this a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << broken;
        } catch (const velto::db::DbError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Neispravan upit: CROATIAN_KEY("))) << broken;
        }
    }
}

// The look-ups of the duplicate checks, written by the helper, must name
// the key exactly as the template's indexes do, or they read every row.
TEST(CroatianKey, LookUpsWalkTheNameIndexesOfTheTemplate)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const struct
    {
        const char *table;
        const char *column;
        const char *index;
        const char *partial; // the condition of a partial index
    } cases[] = {
        { "ARTIKLI", "NAZIV", "ARTIKLI_NAZIV", "" },
        { "ARTIKLI", "OPIS", "ARTIKLI_OPIS", " AND OPIS IS NOT NULL AND OPIS <> ''" },
        { "ARTIKLI", "BARKOD", "ARTIKLI_BARKOD", " AND BARKOD IS NOT NULL AND BARKOD <> ''" },
        { "GRUPE_A", "NAZIV", "GRUPE_A_NAZIV", "" },
        { "USLUGE", "NAZIV", "USLUGE_NAZIV", "" },
        { "AMBALAZA", "NAZIV", "AMBALAZA_NAZIV", "" },
        { "CJENICI", "NAZIV", "CJENICI_NAZIV", "" },
        { "PARTNERI", "NAZIV", "PARTNERI_NAZIV", "" },
        { "PARTNERI", "OIB", "PARTNERI_OIB", " AND OIB IS NOT NULL AND OIB <> ''" },
        { "KORISNICI", "Username", "KORISNICI_Username", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        // The condition of a partial index is repeated because the engine uses such an index only
        // when the query implies it. For OPIS the text ends in "= key of ? AND OPIS IS NOT NULL
        // AND OPIS <> ''". A single arg call with all four texts leaves any percent sign inside a
        // key alone.
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = %3%4")
                                .arg(QLatin1String(c.table), croatianKey(QLatin1String(c.column)),
                                    croatianKey(QStringLiteral("?")), QLatin1String(c.partial));
        const QStringList used = velto::db::plannedIndexes(db, sql);
        // Letter case is ignored because a server folds unquoted index names to lower case.
        EXPECT_TRUE(used.contains(QLatin1String(c.index), Qt::CaseInsensitive)) << used.join(u' ').toStdString();
    }
}

// The check compares index entries with their rows, and the plain tool knows none of the functions
// a program registers on its own connection. The indexed keys must therefore be made of what
// SQLite itself offers.
TEST(CompanyFile, PassesTheIntegrityCheckOfThePlainSqliteTool)
{
    VELTO_FILE_COMPANY_ONLY();
    velto::test::TempCompany company;
    {
        // A connection of its own, closed before the tool opens the file.
        const std::unique_ptr<Database> db = company.openAnother();
        int i = 0;
        for (const char *text : velto::test::croatianOrder) {
            const QString name = QString::fromUtf8(text);
            // The counter gives each row a code of its own, and the Č puts a letter beyond ASCII
            // into the OIB and OPIS indexes too.
            const QString code = QStringLiteral("Č-%1").arg(++i);
            db->exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, OIB) VALUES (?, ?)"), { name, code });
            db->exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD) VALUES (?, ?, ?)"),
                { name, code, name.toUpper() });
            db->exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES (?, 'h')"), { name });
            db->exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES (?)"), { name });
        }
    }
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), { company.path(), QStringLiteral("PRAGMA integrity_check") });
    // False when the tool is not on the path or runs past 30 seconds; the exit code and output
    // below would then mean nothing.
    ASSERT_TRUE(tool.waitForFinished(30000)) << "sqlite3 did not run: " << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Damage is reported as rows of output, so the exit code alone does not prove a sound file.
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()).trimmed(), QStringLiteral("ok"));
}

} // namespace
