#include "kit/pagedrows.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace velto;

namespace {

// Eight articles under each first letter of the Croatian alphabet, more
// than two pages: "Ca0" … "Ca7", "Ča0" …, every odd one in small letters
// ("ča1"), so that letter case counts for nothing in the order.
class PagedArticles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *letters[] = { "A", "B", "C", "Č", "Ć", "D", "Dž", "Đ", "E", "F", "G", "H", "I", "J", "K",
            "L", "Lj", "M", "N", "Nj", "O", "P", "R", "S", "Š", "T", "U", "V", "Z", "Ž" };
        db::Transaction transaction(company.db());
        for (const char *letter : letters) {
            for (int i = 0; i < 8; ++i) {
                QString name = QString::fromUtf8(letter) + QStringLiteral("a") + QString::number(i);
                if (i % 2)
                    name = name.toLower();
                // Written in another order than the list's.
                ordered << name;
            }
        }
        for (qsizetype i = ordered.size() - 1; i >= 0; --i)
            company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { ordered.at(i) });
        transaction.commit();
        rows.read(company.db(), list);
    }

    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < rows.rowCount(); ++row)
            names << rows.index(row, 1).data().toString();
        return names;
    }

    test::TempCompany company;
    QStringList ordered;
    const kit::PagedList list { QStringLiteral("SIFRA, NAZIV"), QStringLiteral("ARTIKLI"), {}, {},
        { QStringLiteral("CROATIAN_KEY(NAZIV)") } };
    kit::PagedRows rows;
};

TEST_F(PagedArticles, ScrollingDownReadsPageAfterPageInCroatianOrder)
{
    EXPECT_EQ(rows.rowCount(), kit::PagedRows::pageSize);
    EXPECT_FALSE(rows.canFetchEarlier());
    // Attached once the rows are read: the tester fetches more while the
    // model still announces its reset.
    QAbstractItemModelTester tester { &rows, QAbstractItemModelTester::FailureReportingMode::Fatal };
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    EXPECT_EQ(shown(), ordered);
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString().toUpper(), QStringLiteral("NAZIV"));
}

// A seek shows the first row of the typed letters' key and the page before
// it; the letters' case and two-letter letters count as in the order.
TEST_F(PagedArticles, TypedLettersSeekTheirFirstRow)
{
    const struct
    {
        const char *typed;
        const char *first; // none: the key is above every row's
        const char *before = nullptr;
    } cases[] = {
        { "č", "Ča0", "ca7" },
        { "Ć", "Ća0", "ča7" },
        { "d", "Da0", "ća7" },
        { "dž", "Dža0", "da7" },
        { "DŽ", "Dža0", "da7" },
        { "Đ", "Đa0", "dža7" },
        { "lj", "Lja0", "la7" },
        { "NJ", "Nja0", "na7" },
        { "š", "Ša0", "sa7" },
        { "Ža5", "ža5", "Ža4" },
        { "Ćb", "Da0", "ća7" },
        { "a", "Aa0" },
        { "Žz", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = rows.seek(QString::fromUtf8(c.typed));
        if (!c.first) {
            EXPECT_EQ(row, -1);
            continue;
        }
        ASSERT_GE(row, 0);
        const QString first = QString::fromUtf8(c.first);
        EXPECT_EQ(rows.index(row, 1).data().toString(), first);
        EXPECT_EQ(row, std::min<int>(kit::PagedRows::pageSize, int(ordered.indexOf(first))));
        if (c.before) {
            EXPECT_EQ(rows.index(row - 1, 1).data().toString(), QString::fromUtf8(c.before));
        }
    }
}

TEST_F(PagedArticles, ScrollingUpFromASeekReachesTheFirstRow)
{
    rows.seek(QStringLiteral("Ž"));
    EXPECT_TRUE(rows.canFetchEarlier());
    while (rows.canFetchEarlier())
        rows.fetchEarlier();
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    EXPECT_EQ(shown(), ordered);
}

TEST_F(PagedArticles, ARowIsLocatedByItsValueWhereverItStands)
{
    const QVariant last = company.db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'ža7'"));
    const int row = rows.locate(QStringLiteral("SIFRA"), last);
    ASSERT_GE(row, 0);
    EXPECT_EQ(rows.index(row, 1).data().toString(), QStringLiteral("ža7"));
    EXPECT_EQ(rows.locate(QStringLiteral("SIFRA"), 999999), -1);
}

// A list the engine refuses leaves the rows shown as they were, still
// paging on as before.
TEST_F(PagedArticles, ARefusedListKeepsTheRowsShown)
{
    const QStringList first = shown();
    kit::PagedList refused = list;
    refused.table = QStringLiteral("NEMA_TE_TABLICE");
    EXPECT_THROW(rows.read(company.db(), refused), db::DbError);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString().toUpper(), QStringLiteral("NAZIV"));
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    EXPECT_EQ(shown(), ordered);
}

// Cleared, the rows no longer reach for the database they came from,
// which may be gone while a view is taken down.
TEST_F(PagedArticles, AClearedListFetchesNothing)
{
    rows.clear();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_FALSE(rows.canFetchMore({}));
    EXPECT_FALSE(rows.canFetchEarlier());
    EXPECT_EQ(rows.seek(QStringLiteral("Ž")), -1);
    EXPECT_EQ(rows.locate(QStringLiteral("SIFRA"), 1), -1);
    EXPECT_EQ(rows.rowCount(), 0);
}

// The condition narrows every page: the next page goes on after the last
// row shown among those that meet it.
TEST_F(PagedArticles, TheConditionHoldsOnEveryPage)
{
    kit::PagedList narrowed = list;
    narrowed.condition = QStringLiteral("NAZIV NOT LIKE ?");
    narrowed.values = { QStringLiteral("%7") };
    rows.read(company.db(), narrowed);
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    QStringList expected;
    for (const QString &name : std::as_const(ordered))
        if (!name.endsWith(u'7'))
            expected << name;
    EXPECT_EQ(shown(), expected);
}

// The bound combo over paged rows reads only what it shows, finds a value
// or text wherever it stands and completes what is typed from the rows the
// letters seek.
TEST_F(PagedArticles, ComboFindsAndCompletesOverPagedRows)
{
    kit::BoundCombo combo;
    combo.setEditable(true);
    combo.bind(&rows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Bound, it reads no more than the first page.
    EXPECT_EQ(rows.rowCount(), kit::PagedRows::pageSize);
    const QVariant last = company.db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'ža7'"));
    combo.setBoundValue(last);
    EXPECT_EQ(combo.currentText(), QStringLiteral("ža7"));
    combo.setShownText(QStringLiteral("Đa2"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Đa2"));
    EXPECT_EQ(combo.boundValue(),
        company.db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'Đa2'")));

    combo.show();
    combo.lineEdit()->clear();
    QTest::keyClicks(&combo, QStringLiteral("lj"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("lja0"));
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("a0"));
    // A letter taken away is not completed again.
    QTest::keyClick(&combo, Qt::Key_Backspace);
    QTest::keyClick(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.currentText(), QStringLiteral("l"));
}

// Letters as a keyboard types them, beyond ASCII too, and as fast.
void typeFast(QWidget *field, const char *letters)
{
    for (const QChar letter : QString::fromUtf8(letters))
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

// A combo that seeks after a pause reads no page while the keys come
// fast, and then ends as seeking key by key ends: after the pause, when its
// list opens, and before a key that does more than add a letter at the end
// (a Backspace takes away the completion key by key would have shown).
TEST_F(PagedArticles, ComboSeeksTypedTextOnceTypingPauses)
{
    enum class Then { Pause, Popup };
    const struct
    {
        const char *typed;
        Qt::Key key; // pressed right after, Qt::Key_unknown for none
        Then then;
        const char *text;
        const char *completion; // selected; an opened list leaves none
    } cases[] = {
        { "lj", Qt::Key_unknown, Then::Pause, "lja0", "a0" },
        { "lj", Qt::Key_unknown, Then::Popup, "lja0", "" },
        { "ž", Qt::Key_unknown, Then::Pause, "ža0", "a0" },
        { "l", Qt::Key_Backspace, Then::Pause, "l", "" },
        { "ljx", Qt::Key_Backspace, Then::Pause, "lj", "" },
    };
    const QVariant first = company.db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'Aa0'"));
    kit::BoundCombo combo;
    combo.setEditable(true);
    combo.seekAfterPause();
    combo.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        rows.read(company.db(), list);
        combo.bind(&rows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        combo.setBoundValue(first);
        combo.lineEdit()->selectAll();
        typeFast(&combo, c.typed);
        // Every letter seeks beyond the first page; none has been read.
        EXPECT_EQ(rows.index(0, 1).data().toString(), QStringLiteral("Aa0"));
        EXPECT_EQ(rows.rowCount(), kit::PagedRows::pageSize);
        EXPECT_FALSE(combo.boundValue().isValid());
        EXPECT_EQ(combo.currentText(), QString::fromUtf8(c.typed));
        if (c.key != Qt::Key_unknown)
            QTest::keyClick(&combo, c.key);
        if (c.then == Then::Popup) {
            combo.showPopup();
            combo.hidePopup();
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !combo.seekPending(); }));
        }
        EXPECT_EQ(combo.currentText(), QString::fromUtf8(c.text));
        EXPECT_EQ(combo.lineEdit()->selectedText(), QString::fromUtf8(c.completion));
        EXPECT_FALSE(combo.boundValue().isValid());
        EXPECT_NE(rows.index(0, 1).data().toString(), QStringLiteral("Aa0"));
    }
}

// The bound list over paged rows finds typed letters wherever their rows
// stand, by Croatian letters; letters no row begins with leave the choice.
TEST_F(PagedArticles, ListFindsTypedLettersOverPagedRows)
{
    kit::BoundList list;
    list.bind(&rows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    list.show();
    const struct
    {
        const char *typed;
        const char *chosen;
    } cases[] = {
        { "ž", "Ža0" },
        { "dž", "Dža0" },
        { "lja3", "lja3" },
        { "q", "lja3" },
        { "d", "Da0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        // Letters beyond ASCII, as a keyboard types them.
        for (const QChar letter : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Press, &list, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        EXPECT_EQ(list.currentIndex().data().toString(), QString::fromUtf8(c.chosen));
        EXPECT_EQ(list.boundValue(),
            company.db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = ?"), { QString::fromUtf8(c.chosen) }));
    }
}

// Receiving notes 1 to 260 and three higher ones, each with two lots of
// the warehouse and year: every seventh note's lots are empty, a fifth
// note holds only a shortfall, an even one goods on both lots. Another
// warehouse and year hold goods on the empty notes.
class PagedNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<int> notes;
        for (int n = 1; n <= 260; ++n)
            notes << n;
        notes << 1000 << 1203 << 12006;
        db::Transaction transaction(company.db());
        const QString insert = QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, "
                                              "KOLICINA) VALUES (?, ?, ?, ?, ?)");
        for (const int n : std::as_const(notes)) {
            double first = 3, second = 0;
            if (n % 7 == 0)
                first = 0;
            else if (n % 5 == 0)
                first = 0, second = -1;
            else if (n % 2 == 0)
                first = 2, second = 1;
            company.db().exec(insert, { 1, 2026, n, 1, first });
            company.db().exec(insert, { 1, 2026, n, 2, second });
            if (n % 7 == 0) {
                company.db().exec(insert, { 2, 2026, n, 1, 5 });
                company.db().exec(insert, { 1, 2025, n, 1, 5 });
            } else {
                withGoods << n;
            }
        }
        transaction.commit();
        rows.read(company.db(), list);
    }

    QList<int> shown() const
    {
        QList<int> numbers;
        for (int row = 0; row < rows.rowCount(); ++row)
            numbers << rows.index(row, 0).data().toInt();
        return numbers;
    }

    static kit::PagedList notesWithGoods()
    {
        kit::PagedList notes { QStringLiteral("BROJ_PRIMKE"), QStringLiteral("NABAVE"),
            QStringLiteral("SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0"), { 1, 2026 },
            { QStringLiteral("BROJ_PRIMKE") } };
        notes.distinctNumbers = true;
        return notes;
    }

    test::TempCompany company;
    QList<int> withGoods;
    const kit::PagedList list = notesWithGoods();
    kit::PagedRows rows;
};

// Each note with goods once, however many of its lots hold them, page
// after page down and, from a seek, up to the first.
TEST_F(PagedNotes, EachNoteWithGoodsComesOnceInOrderBothWays)
{
    EXPECT_EQ(rows.rowCount(), kit::PagedRows::pageSize);
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString().toUpper(), QStringLiteral("BROJ_PRIMKE"));
    QAbstractItemModelTester tester { &rows, QAbstractItemModelTester::FailureReportingMode::Fatal };
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    EXPECT_EQ(shown(), withGoods);

    ASSERT_GE(rows.seek(QStringLiteral("1203")), 0);
    while (rows.canFetchEarlier())
        rows.fetchEarlier();
    while (rows.canFetchMore({}))
        rows.fetchMore({});
    EXPECT_EQ(shown(), withGoods);
}

// Typed digits find the lowest note with goods that begins with them,
// wherever it stands, with the note before it shown above; digits no note
// begins with find none.
TEST_F(PagedNotes, TypedDigitsSeekTheLowestNoteBeginningWithThem)
{
    const struct
    {
        const char *typed;
        int found; // 0: none
        int before = 0;
    } cases[] = {
        { "12", 12, 11 },
        { "14", 141, 139 }, // 14 and 140 hold nothing
        { "7", 71, 69 }, // nor do 7 and 70
        { "1203", 1203, 1000 },
        { "1200", 12006, 1203 },
        { "261", 0 },
        { "0", 0 },
        { "05", 0 },
        { "1a", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = rows.seek(QString::fromUtf8(c.typed));
        if (!c.found) {
            EXPECT_EQ(row, -1);
            continue;
        }
        ASSERT_GE(row, 1);
        EXPECT_EQ(rows.index(row, 0).data().toInt(), c.found);
        EXPECT_EQ(rows.index(row - 1, 0).data().toInt(), c.before);
    }
    const int row = rows.locate(QStringLiteral("BROJ_PRIMKE"), 12006);
    ASSERT_GE(row, 0);
    EXPECT_EQ(rows.index(row, 0).data().toInt(), 12006);
    EXPECT_EQ(rows.locate(QStringLiteral("BROJ_PRIMKE"), 14), -1);
}

// The bound list of notes reads its first page only and finds typed
// digits among notes not read yet; digits no note begins with leave the
// choice.
TEST_F(PagedNotes, ListFindsTypedDigitsOverPagedNotes)
{
    kit::BoundList notes;
    notes.bind(&rows, QStringLiteral("BROJ_PRIMKE"), QStringLiteral("BROJ_PRIMKE"));
    notes.show();
    EXPECT_EQ(rows.rowCount(), kit::PagedRows::pageSize);
    const struct
    {
        const char *typed;
        int chosen;
    } cases[] = { { "14", 141 }, { "0", 141 }, { "12006", 12006 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(&notes, QString::fromUtf8(c.typed));
        EXPECT_EQ(notes.boundValue().toInt(), c.chosen);
    }
}

} // namespace
