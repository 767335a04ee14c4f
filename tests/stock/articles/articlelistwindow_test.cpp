/*
 * Checks the window that lists a company's articles: how the list is named, ordered and read in
 * pages, how the search box and a scanned barcode choose an article, and when edits, additions and
 * deletions reach ARTIKLI. Each test fills a temporary company, sets the global program state,
 * opens the window and drives its controls with keys, clicks and calls. The naming chosen with
 * postaviPrikazArtikala goes into the state before a window is opened, since list and search work
 * from it. Many edits are written only when a field loses the focus, so tests move the focus
 * before reading the table.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/pagedrows.h"
#include "kit/statustext.h"
#include "masterdata/codelisttesting.h"
#include "masterdata/tableeditordialog.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/articles.h"
#include "stock/articles/code128.h"
#include "support/enginesql.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace velto;

namespace {

using velto::test::pdv;
// This code is fixed and not looked up: a new company has to come with tax group 1 at 0 %, shown
// as "Neoporezivo".
constexpr int neoporezivo = 1; // 0 %

class ArtikliWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // The lots some tests insert into NABAVE carry this warehouse and year, so the window
        // counts them as its own.
        state().SifraSkladista = 1;
        state().GodinaKnjizenja = 2026;
        // Purchase prices and the fields for prices in currency are visible by default; the tests
        // about hidden fields turn them off.
        state().VidljiveNabavneCijene = true;
        state().PrikazCijenaUValuti = true;
        // Articles go into this group unless a test names another; "Prazna" stays without articles
        // for the test of the empty group.
        alati = grupa("Alati");
        grupa("Prazna");
        kit::setStatusLabel(&statusPanel);
    }
    void TearDown() override
    {
        // The status line points to a label that is destroyed with the fixture, so it is detached
        // first.
        kit::setStatusLabel(nullptr);
        state() = ProgramState();
    }

    int grupa(const QString &naziv)
    {
        return int(company.db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), {naziv}));
    }

    int artikal(const QString &naziv, const QVariant &opis = {}, const QVariant &barkod = {}, int grupaA = 0,
                int grupaP = pdv)
    {
        // Description and barcode left out are stored as NULL, and group 0 stands for Alati. The
        // code the database gives is returned.
        return int(company.db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD, GRUPA_A, GRUPA_P) VALUES (?, ?, ?, ?, ?)"),
            {naziv, opis, barkod, grupaA ? grupaA : alati, grupaP}));
    }

    QVariant stored(int sifra, const QString &column)
    {
        // Reads the table itself, so a value seen here has left the window and been stored. The
        // column name is put into the SQL, as it cannot be bound.
        return company.db().scalar(QStringLiteral("SELECT \"%1\" FROM ARTIKLI WHERE SIFRA = ?").arg(column), {sifra});
    }

    std::unique_ptr<stock::ArticleListWindow> open()
    {
        // Each call builds a new window, which is how a naming or setting changed in the state
        // just before takes effect. The caller owns the window, so it goes away at the end of the
        // caller's scope.
        auto window = std::make_unique<stock::ArticleListWindow>();
        test::showActive(*window);
        return window;
    }

    // Takes the NAZIV column and not the list text, so the result reads the same in all three
    // namings.
    static QString currentName(const stock::ArticleListWindow &w) { return w.current(QStringLiteral("NAZIV")).toString(); }

    static void type(QLineEdit *field, const QString &text)
    {
        // The text is replaced by key events, as a user would do it; setText would not emit
        // textEdited. The focus stays in the field, so whatever is stored on leaving it has not
        // been stored yet.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    test::TempCompany company;
    QLabel statusPanel;
    int alati = 0;
};

TEST_F(ArtikliWindow, ListsByTheCompanysNamingAndCountsAllArticles)
{
    artikal(QStringLiteral("Vijak"), QStringLiteral("200"));
    artikal(QStringLiteral("Matica"), QStringLiteral("100"));
    // An article without a code keeps the separator with nothing beside it: "Bez šifre - " by name
    // and " - Bez šifre" by code, where the empty code puts it first.
    artikal(QStringLiteral("Bez šifre"));
    const struct
    {
        const char *choice;
        QStringList shown;
    } cases[] = {
        {"po nazivu", {"Bez šifre", "Matica", "Vijak"}},
        {"po nazivu i šifri", {"Bez šifre - ", "Matica - 100", "Vijak - 200"}},
        {"po šifri i nazivu", {" - Bez šifre", "100 - Matica", "200 - Vijak"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        auto w = open();
        EXPECT_EQ(test::listed(*w), c.shown);
        EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 3 art."));
        EXPECT_EQ(w->currentRow(), 0);
    }
}

// Croatian order with letter case not counting, in every naming of the
// list; each order walks an index of the design instead of sorting the
// whole table (lists of a hundred thousand articles).
TEST_F(ArtikliWindow, ListsInCroatianOrderInEveryNaming)
{
    const struct
    {
        const char *naziv;
        const char *opis;
    } articles[] = {
        { "žito", "Ž1" },
        { "Zob", "z1" },
        { "Šećer", "š2" },
        { "sol", "S1" },
        { "ljuska", "lj1" },
        { "Lubenica", "l1" },
        { "Đumbir", "Đ1" },
        { "džem", "dž1" },
        { "Dinja", "d1" },
        { "Ćevap", "ć1" },
        { "Čaj", "č1" },
        { "cimet", "C1" },
        { "Bez šifre", nullptr },
    };
    // The articles are inserted in exactly the reverse of the expected order, so a list in the
    // order of insertion cannot pass.
    for (const auto &a : articles)
        artikal(QString::fromUtf8(a.naziv), a.opis ? QVariant(QString::fromUtf8(a.opis)) : QVariant());
    // Digraphs count as letters of their own: "ljuska" comes after "Lubenica", because lj follows
    // the whole of l, though a comparison letter by letter would put j before u.
    const QStringList names { "Bez šifre", "cimet", "Čaj", "Ćevap", "Dinja", "džem", "Đumbir", "Lubenica", "ljuska",
        "sol", "Šećer", "Zob", "žito" };
    // Each code belongs to the name at the same place in the list above, so ordering by code gives
    // the same sequence of articles as ordering by name, and the loop can join the two by index.
    const QStringList codes { "", "C1", "č1", "ć1", "d1", "dž1", "Đ1", "l1", "lj1", "S1", "š2", "z1", "Ž1" };
    QStringList nameCode;
    QStringList codeName;
    for (qsizetype i = 0; i < names.size(); ++i) {
        nameCode << names[i] + QStringLiteral(" - ") + codes[i];
        codeName << codes[i] + QStringLiteral(" - ") + names[i];
    }
    const struct
    {
        const char *choice;
        QStringList shown;
    } cases[] = {
        { "po nazivu", names },
        { "po nazivu i šifri", nameCode },
        { "po šifri i nazivu", codeName },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        auto w = open();
        EXPECT_EQ(test::listed(*w), c.shown);
        if (test::onTestServer())
            continue; // the plan below is SQLite's

        // The query takes its text and order from the state, so the plan explained here is the one
        // for the naming of this case.
        QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + stock::upitPopisaArtikala());
        QString detail;
        // Column 3 of SQLite's answer describes one step of the plan in words.
        while (plan.next())
            detail += plan.value(3).toString() + u'\n';
        EXPECT_TRUE(detail.contains(QStringLiteral("INDEX ARTIKLI_"))) << detail.toStdString();
        // SQLite reports a temporary B-tree when it has to sort rows itself; without one, the
        // index delivers the order.
        EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE"))) << detail.toStdString();
    }
}

// Each naming's list is read from its order's index alone, on a company
// of some thousand articles with the planner's statistics: no article is
// looked up in the table, no row sorted.
TEST_F(ArtikliWindow, ListIsReadFromTheIndexOfItsOrderAlone)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    db::Database &db = company.db();
    // Every seventh article, 428 of the 3000, has no code, so the order by code is planned for a
    // table that holds empty codes too.
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, GRUPA_P) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "SELECT 'Artikal ' || i, CASE WHEN i % 7 = 0 THEN NULL ELSE 'A' || i END, ?, ? FROM n"),
        { alati, pdv });
    // ANALYZE gathers the statistics by which the planner weighs one index against another, so it
    // has to come after the rows are inserted.
    db.exec(QStringLiteral("ANALYZE"));
    const struct
    {
        const char *naming;
        const char *index;
    } cases[] = {
        { "po nazivu", "ARTIKLI_POPIS_NAZIV" },
        { "po nazivu i šifri", "ARTIKLI_POPIS_NAZIV" },
        { "po šifri i nazivu", "ARTIKLI_POPIS_OPIS" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naming);
        postaviPrikazArtikala(QString::fromUtf8(c.naming), state());
        QStringList steps;
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + stock::upitPopisaArtikala());
        while (plan.next())
            steps << plan.value(3).toString();
        // The whole plan has to be this one step, so a lookup in the table or a sort would fail
        // the comparison. Both namings that begin with the name share one index, which therefore
        // has to hold the code as well, or it would not cover the second of them.
        EXPECT_EQ(steps, QStringList { QStringLiteral("SCAN ARTIKLI USING COVERING INDEX %1").arg(QLatin1String(c.index)) })
            << steps.join(u'\n').toStdString();
    }
}

// A hundred thousand articles are listed by their text, code and the
// columns that order and find them; the article chosen is read whole, as
// it is stored at that moment.
TEST_F(ArtikliWindow, ListHoldsOnlyItsTextAndTheChosenArticleIsReadWhole)
{
    const int prvi = artikal(QStringLiteral("Prvi"), QStringLiteral("P1"), QStringLiteral("111"));
    const int drugi = artikal(QStringLiteral("Drugi"), QStringLiteral("D1"));
    // Neither column is part of the list, so the fields can show these values only if the article
    // is read when it is chosen.
    company.db().exec(QStringLiteral("UPDATE ARTIKLI SET NAPOMENA = 'Krhko', MIN_ZAL = 4 WHERE SIFRA = ?"), {prvi});
    const struct
    {
        const char *choice;
        QStringList columns;
    } cases[] = {
        {"po nazivu", {"SIFRA", "NAZIV", "NAZIV1"}},
        {"po nazivu i šifri", {"SIFRA", "NAZIV", "OPIS", "NAZIV1"}},
        {"po šifri i nazivu", {"SIFRA", "OPIS", "NAZIV", "NAZIV1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        // The case before left "Lomljivo" in this note; each case starts without one.
        company.db().exec(QStringLiteral("UPDATE ARTIKLI SET NAPOMENA = NULL WHERE SIFRA = ?"), {drugi});
        auto w = open();
        const QAbstractItemModel *listed = w->nameList->model();
        QStringList columns;
        for (int column = 0; column < listed->columnCount(); ++column)
            columns << listed->headerData(column, Qt::Horizontal).toString().toUpper();
        // The list carries the code, the columns that make up the text, and the shown text itself
        // as NAZIV1. The leading column of the text comes right after the code.
        EXPECT_EQ(columns, c.columns);

        test::chooseCode(*w, prvi);
        EXPECT_EQ(w->noteEdit->text(), QStringLiteral("Krhko"));
        EXPECT_EQ(w->barcodeEdit->text(), QStringLiteral("111"));
        EXPECT_EQ(w->minimumStockEdit->text(), QStringLiteral("4"));
        // Another user's note shows when the article is chosen, and this
        // user's edit is written over it.
        company.openAnother()->exec(QStringLiteral("UPDATE ARTIKLI SET NAPOMENA = 'Staklo' WHERE SIFRA = ?"), {drugi});
        // The other connection wrote its note after this window had read its list, so data kept
        // from that reading would show an empty field.
        test::chooseCode(*w, drugi);
        EXPECT_EQ(w->noteEdit->text(), QStringLiteral("Staklo"));
        type(w->noteEdit, QStringLiteral("Lomljivo"));
        // Choosing the first article again is what stores the note typed for the second, and it
        // must go to the article being left, not to the one arrived at.
        test::chooseCode(*w, prvi);
        EXPECT_EQ(stored(drugi, QStringLiteral("NAPOMENA")), QStringLiteral("Lomljivo"));
        EXPECT_EQ(stored(prvi, QStringLiteral("NAPOMENA")), QStringLiteral("Krhko"));
    }
}

TEST_F(ArtikliWindow, GroupFilterListsTheGroupOrFallsBackToAllArticles)
{
    const int ostalo = grupa("Ostalo");
    for (const char *naziv : {"Bušilica", "Kliješta", "Pila"})
        artikal(QString::fromUtf8(naziv));
    artikal(QStringLiteral("Boja"), {}, {}, ostalo);
    auto w = open();

    // Setting the shown text does not filter by itself here; izborGrupe is the step that reads the
    // group's articles.
    w->groupFilterCombo->setShownText(QStringLiteral("Alati"));
    w->izborGrupe();
    EXPECT_EQ(test::listed(*w), (QStringList{"Bušilica", "Kliješta", "Pila"}));
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za izabranu grupu artikala : 3 art."));
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Prikaz artikala iz grupe Alati"));

    // A deletion keeps the filter; the count follows it.
    test::answerMessage(QStringLiteral("Da"));
    // Bušilica, the first of the group, is current after filtering and is the one deleted.
    w->deleteChosen();
    EXPECT_EQ(test::listed(*w), (QStringList{"Kliješta", "Pila"}));
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za izabranu grupu artikala : 2 art."));

    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    w->groupFilterCombo->setShownText(QStringLiteral("Prazna"));
    // An empty group is not shown as an empty list. After the message all three remaining articles
    // come back, and the combo goes to -1 so that it does not name a group that is not filtering.
    w->izborGrupe();
    EXPECT_TRUE(message.endsWith(QStringLiteral("|Ova grupa artikala je prazna. Bit će prikazani svi artikli.")));
    EXPECT_EQ(test::listed(*w).size(), 3);
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 3 art."));
    EXPECT_EQ(w->groupFilterCombo->currentIndex(), -1);

    // No group chosen: only the status text changes.
    w->izborGrupe();
    EXPECT_EQ(test::listed(*w).size(), 3);
}

TEST_F(ArtikliWindow, SearchFindsTheFirstListTextThatBeginsLikeTheTypedText)
{
    for (const char *naziv : {"Kabel 1,5", "Kabel 2,5", "O'Brien ključ", "Pila", "Vijak M8"})
        artikal(QString::fromUtf8(naziv));
    auto w = open();
    const struct
    {
        const char *typed;
        const char *current;
    } cases[] = {
        {"kab", "Kabel 1,5"},
        {"o'b", "O'Brien ključ"},
        {"*m8", "Vijak M8"},
        {"*2,", "Kabel 2,5"},
    };
    // Setting the text starts the search. A plain text has to match from the beginning, while a
    // leading * lets it match further in: "*m8" finds Vijak M8. The last case finds Kabel 2,5,
    // which stands above the article then current, so each new text is searched for from the top.
    for (const auto &c : cases) {
        w->searchEdit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(currentName(*w), QString::fromUtf8(c.current)) << c.typed;
    }

    // "Traži" goes on from the current article and starts again at the end.
    w->searchEdit->setText(QStringLiteral("kabel"));
    // The search has stopped at Kabel 1,5, so the first step goes to Kabel 2,5. The second finds
    // nothing below it, says so and starts over at Kabel 1,5.
    w->traziDalje();
    EXPECT_EQ(currentName(*w), QStringLiteral("Kabel 2,5"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    w->traziDalje();
    EXPECT_TRUE(message.endsWith(QStringLiteral("|Nema više sličnih zapisa. Pretraživanje počinje ponovno od početka.")));
    EXPECT_EQ(currentName(*w), QStringLiteral("Kabel 1,5"));

    // Enter outside barcode mode empties the box: the first article.
    w->searchEdit->setFocus();
    // Enter clears the search text, and an empty search makes the first article of the list
    // current.
    QTest::keyClick(w->searchEdit, Qt::Key_Return);
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    EXPECT_EQ(currentName(*w), QStringLiteral("Kabel 1,5"));
}

// In a list by name and code, or by code and name, the list order is not
// the order of the shown texts' keys (a name or code that ends in a blank,
// "dž" beside "d" and "ž", many articles without a code): the search still
// finds the first text in list order that begins like the typed one.
TEST_F(ArtikliWindow, SearchFindsTextsWhoseListOrderIsNotTheirKeysOrder)
{
    const struct
    {
        const char *naziv;
        const char *opis;
    } articles[] = {
        {"Sol", "2"}, {"Sol ", "1"}, {"Sol!", "1 "}, {"Džem", nullptr}, {"D", "ž"}, {"Dž", "d"}, {"Zob", nullptr},
    };
    // Sol with code 2 is shown as "Sol - 2" by name and code, and "Sol " with code 1 as "Sol  -
    // 1". The list orders by the name column, so the two texts keep the order of the names,
    // whatever the separator after them would suggest.
    for (const auto &a : articles)
        artikal(QString::fromUtf8(a.naziv), a.opis ? QVariant(QString::fromUtf8(a.opis)) : QVariant());
    const struct
    {
        const char *choice;
        const char *typed;
        const char *current;
    } cases[] = {
        {"po nazivu", "sol", "Sol"},
        {"po nazivu", "sol ", "Sol "},
        {"po nazivu", "dž", "Dž"},
        {"po nazivu i šifri", "sol ", "Sol"},
        {"po nazivu i šifri", "sol  ", "Sol "},
        {"po nazivu i šifri", "SOL -", "Sol"},
        {"po nazivu i šifri", "sol!", "Sol!"},
        {"po nazivu i šifri", "d - ž", "D"},
        {"po nazivu i šifri", "dž - d", "Dž"},
        {"po nazivu i šifri", "*- 1", "Sol "},
        {"po šifri i nazivu", "1", "Sol "},
        {"po šifri i nazivu", "1 ", "Sol "},
        {"po šifri i nazivu", "1  ", "Sol!"},
        {"po šifri i nazivu", " - z", "Zob"},
        {"po šifri i nazivu", " - ", "Džem"},
        {"po šifri i nazivu", "d", "Dž"},
        {"po šifri i nazivu", "ž - d", "D"},
    };
    // The same typed text can mean different articles: "sol " by name finds only "Sol ", but by
    // name and code it also begins "Sol - 2", which stands first. A second blank rules Sol out and
    // leaves "Sol  - 1".
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " \"" + c.typed + '"');
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        auto w = open();
        // By code and name, "1 " begins both "1 - Sol " and "1  - Sol!", and the first in the list
        // wins; with two blanks only the article whose code is "1 " is left.
        w->searchEdit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(currentName(*w), QString::fromUtf8(c.current));
    }
}

// A list of a thousand articles is read a page at a time: the window
// reads its first page, and the search, "Traži", a scanned barcode and a
// renamed article find and show articles not yet read, in every naming.
TEST_F(ArtikliWindow, ListReadsItsFirstPageAndFindsArticlesNotYetRead)
{
    // The numbers run from 1001 to 2000, all with four digits, so the order of the texts is the
    // order of the numbers and the article after a given number of steps can be told in advance.
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, GRUPA_P) "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                     "SELECT 'Artikal ' || (1000 + i), 'A' || (1000 + i), ?, ? FROM n"),
        { alati, pdv });
    // Its name and its code both sort behind all the others, so it is the last row of the list in
    // every naming.
    artikal(QStringLiteral("Vijak M8"), QStringLiteral("V8"), QStringLiteral("3850104001234"));
    // Reads what the list itself marks as current. Together with currentName, which reads the
    // window's record, it shows that the two have moved to the same article.
    const auto shownCurrent = [](const stock::ArticleListWindow &w) {
        return w.nameList->currentIndex().data().toString();
    };

    const struct
    {
        const char *choice;
        const char *typed;
        const char *found; // NAZIV
        const char *shown; // its list text
    } cases[] = {
        { "po nazivu", "artikal 1950", "Artikal 1950", "Artikal 1950" },
        { "po nazivu", "*1777", "Artikal 1777", "Artikal 1777" },
        { "po nazivu", "vij", "Vijak M8", "Vijak M8" },
        { "po nazivu i šifri", "artikal 1950 - a1950", "Artikal 1950", "Artikal 1950 - A1950" },
        { "po nazivu i šifri", "*m8 - v", "Vijak M8", "Vijak M8 - V8" },
        { "po šifri i nazivu", "a1900", "Artikal 1900", "A1900 - Artikal 1900" },
        { "po šifri i nazivu", "v8 - vij", "Vijak M8", "V8 - Vijak M8" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " \"" + c.typed + '"');
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        auto w = open();
        // The model may hold two pages at most after opening, yet the label has to give all 1001
        // articles, so it must not depend on the rows read so far.
        EXPECT_LE(test::listed(*w).size(), 2 * kit::PagedRows::pageSize);
        EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 1001 art."));
        w->searchEdit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(currentName(*w), QString::fromUtf8(c.found));
        EXPECT_EQ(shownCurrent(*w), QString::fromUtf8(c.shown));
    }

    // "Traži" goes on past the rows read.
    postaviPrikazArtikala(QStringLiteral("po nazivu"), state());
    auto w = open();
    w->searchEdit->setText(QStringLiteral("artikal 1"));
    ASSERT_EQ(currentName(*w), QStringLiteral("Artikal 1001"));
    // The text matches Artikal 1001 to 1999, one after another, so 150 steps from 1001 end at
    // 1151.
    for (int i = 0; i < 150; ++i)
        w->traziDalje();
    EXPECT_EQ(currentName(*w), QStringLiteral("Artikal 1151"));
    EXPECT_EQ(shownCurrent(*w), QStringLiteral("Artikal 1151"));

    // A scanned barcode of an article far from the rows shown.
    w->nameList->setFocus();
    // Ctrl+B in the list turns on barcode mode and moves to the search box, so the digits that
    // follow are taken as a scan, which Enter completes.
    QTest::keyClick(w->nameList, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(w->searchEdit, QStringLiteral("3850104001234"));
    QTest::keyClick(w->searchEdit, Qt::Key_Return);
    EXPECT_EQ(currentName(*w), QStringLiteral("Vijak M8"));
    EXPECT_EQ(shownCurrent(*w), QStringLiteral("Vijak M8"));

    // The scanned article, renamed, shows at once in its place among its
    // neighbours, wherever in the list that is.
    const struct
    {
        const char *naziv;
        const char *before; // the row shown above it; none at the top
        const char *after; // and below it
    } renames[] = {
        { "Aaa", nullptr, "Artikal 1001" },
        { "Artikal 1500x", "Artikal 1500", "Artikal 1501" },
        { "Zzz", "Artikal 2000", nullptr },
        { "Artikal 1200x", "Artikal 1200", "Artikal 1201" },
    };
    // One article is renamed four times, each time from where the last name put it: from the end
    // to the top, into the middle, back to the end and into the middle again. Artikal 1500x stands
    // between 1500 and 1501 because it begins with the whole of the first name.
    for (const auto &r : renames) {
        SCOPED_TRACE(r.naziv);
        w->nameEdit->setFocus();
        w->nameEdit->selectAll();
        // Typed at once, as a paste: no name on the way is another's.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8(r.naziv));
        QApplication::sendEvent(w->nameEdit, &press);
        EXPECT_EQ(currentName(*w), QString::fromUtf8(r.naziv));
        const int row = w->nameList->currentIndex().row();
        EXPECT_EQ(row, w->currentRow());
        EXPECT_EQ(shownCurrent(*w), QString::fromUtf8(r.naziv));
        const QStringList shown = test::listed(*w);
        // At the top there is no row above: the expression gives an empty text, and so does
        // fromUtf8 for a null pointer. At the end value() does the same for the row below.
        EXPECT_EQ(row > 0 ? shown.value(row - 1) : QString(), QString::fromUtf8(r.before));
        EXPECT_EQ(shown.value(row + 1), QString::fromUtf8(r.after));
    }
}

// Only a list in the order of its text's leading column may be searched by
// probing its rows; any other is searched through its sorted keys.
TEST(ArticleListText, IsKnownOnlyWhenTheListIsInTheOrderOfItsLeadingColumn)
{
    const struct
    {
        const char *polja;
        const char *raspored;
        // No value means that the fields and the order are not known to belong together.
        std::optional<SastavTeksta> sastav;
    } cases[] = {
        {"*, NAZIV, NAZIV AS NAZIV1", "CROATIAN_KEY(NAZIV)", SastavTeksta{"NAZIV", {}, false}},
        {"*, NAZIV || ' - ' || COALESCE(OPIS, '') AS NAZIV1", "CROATIAN_KEY(NAZIV)",
         SastavTeksta{"NAZIV", "OPIS", false}},
        {"*, COALESCE(OPIS, '') || ' - ' || NAZIV AS NAZIV1", "CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV)",
         SastavTeksta{"OPIS", "NAZIV", true}},
        {"*, COALESCE(OPIS, '') || ' - ' || NAZIV AS NAZIV1", "CROATIAN_KEY(NAZIV)", std::nullopt},
        {"*, NAZIV AS NAZIV1", "NAZIV", std::nullopt},
        {"*, NAZIV AS NAZIV1", "CROATIAN_KEY(NAZIV) DESC", std::nullopt},
        {"*, NAZIV || OPIS AS NAZIV1", "CROATIAN_KEY(NAZIV)", std::nullopt},
    };
    // Four pairs have to stay unknown: a text that begins with the code but is ordered by name, an
    // order by the bare column without CROATIAN_KEY, a descending order, and a text joined without
    // the separator.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.polja) + " / " + c.raspored);
        const auto sastav = sastavTeksta(QString::fromUtf8(c.polja), QString::fromUtf8(c.raspored));
        // Stops the test when only one side has a value, so that c.sastav can be read below.
        ASSERT_EQ(sastav.has_value(), c.sastav.has_value());
        if (sastav) {
            EXPECT_EQ(sastav->prvi, c.sastav->prvi);
            EXPECT_EQ(sastav->drugi, c.sastav->drugi);
            // True only where the order names the second column too, as in the list by code and
            // name, which sorts equal codes by name.
            EXPECT_EQ(sastav->drugiPoredan, c.sastav->drugiPoredan);
        }
    }
    // The company's own namings are all known.
    for (const char *choice : {"po nazivu", "po nazivu i šifri", "po šifri i nazivu"}) {
        // A state of its own leaves the global one alone; postaviPrikazArtikala fills in both the
        // fields and the order that are checked together.
        ProgramState s;
        postaviPrikazArtikala(QString::fromUtf8(choice), s);
        EXPECT_TRUE(sastavTeksta(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored)) << choice;
    }
}

// Pasted or odd patterns: a huge one answers at once (the box holds no
// more than a list text), one that can match nothing is refused once in
// the status line and leaves the current article where it was.
TEST_F(ArtikliWindow, SearchAnswersHugePatternsAtOnceAndRefusesImpossibleOnes)
{
    // The padding to three digits makes "Artikal 000" the first article of the list.
    for (int n = 0; n < 300; ++n)
        artikal(QStringLiteral("Artikal %1").arg(n, 3, 10, QLatin1Char('0')));
    artikal(QStringLiteral("Vijak M8"));
    auto w = open();

    QElapsedTimer timer;
    timer.start();
    // This takes the current article to the end of the list, so coming back to the first one shows
    // that the asterisks were searched for and matched.
    w->searchEdit->setText(QStringLiteral("vij"));
    w->searchEdit->setText(QString(100000, u'*'));
    EXPECT_LT(timer.elapsed(), 1000);
    // Of the 100000 characters pasted, at most 300 may stay in the box, which bounds the work of
    // each search.
    EXPECT_LE(w->searchEdit->text().size(), 300);
    EXPECT_EQ(currentName(*w), QStringLiteral("Artikal 000"));

    w->searchEdit->setText(QStringLiteral("vij"));
    // The range runs backwards and can contain no letter, so no article can match; the one found
    // by "vij" has to stay current.
    w->searchEdit->setText(QStringLiteral("[z-a]"));
    EXPECT_EQ(currentName(*w), QStringLiteral("Vijak M8"));
    EXPECT_TRUE(statusPanel.text().contains(QStringLiteral("ne može ništa naći"))) << statusPanel.text().toStdString();
}

TEST_F(ArtikliWindow, ScannedBarcodeMakesItsArticleCurrent)
{
    artikal(QStringLiteral("Ananas"));
    artikal(QStringLiteral("Mlijeko"), {}, QStringLiteral("3850104001234"));
    // This article is the only one in its group, so filtering by the group leaves the scanned
    // article out of the list.
    artikal(QStringLiteral("Kruh"), {}, {}, grupa("Pekara"));
    auto w = open();
    w->groupFilterCombo->setShownText(QStringLiteral("Pekara"));
    w->izborGrupe();

    w->searchEdit->setFocus();
    QTest::keyClick(w->searchEdit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w->barkodMod());
    QTest::keyClicks(w->searchEdit, QStringLiteral("385010"));
    EXPECT_EQ(currentName(*w), QStringLiteral("Kruh")); // no search while scanning
    // The barcode arrives in two parts, which join up to 3850104001234; only Enter looks it up.
    QTest::keyClicks(w->searchEdit, QStringLiteral("4001234"));
    QTest::keyClick(w->searchEdit, Qt::Key_Return);
    // The article is outside the group shown: all articles come back.
    EXPECT_EQ(currentName(*w), QStringLiteral("Mlijeko"));
    EXPECT_EQ(w->nameList->currentIndex().data().toString(), QStringLiteral("Mlijeko"));
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    // A barcode that is found ends the mode, so the box searches by name again.
    EXPECT_FALSE(w->barkodMod());

    // Ctrl+B in the list empties the box and moves there; a barcode that
    // no article has keeps the mode on.
    w->searchEdit->setText(QStringLiteral("x"));
    w->nameList->setFocus();
    QTest::keyClick(w->nameList, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w->searchEdit->hasFocus());
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    QTest::keyClicks(w->searchEdit, QStringLiteral("999"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    QTest::keyClick(w->searchEdit, Qt::Key_Return);
    EXPECT_TRUE(message.contains(QStringLiteral("999"))) << qPrintable(message);
    EXPECT_TRUE(w->barkodMod());
    // The box is emptied after a miss too; otherwise the next scan would be added to the digits
    // already there.
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    EXPECT_EQ(currentName(*w), QStringLiteral("Mlijeko"));
}

TEST_F(ArtikliWindow, ArticleThatDocumentsUseIsNotDeleted)
{
    // The first letters fix the order of the list, and each article gets one kind of use, so each
    // refusal can be traced to its cause.
    const int sastavnica = artikal(QStringLiteral("A stol"));
    const int racun = artikal(QStringLiteral("B stolica"));
    test::setForeignKeys(company.db(), false); // lines without their invoices
    const int usluga = artikal(QStringLiteral("C polica"));
    const int zaliha = artikal(QStringLiteral("D ormar"));
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                                     "VALUES (1, 2026, 1, ?, 3)"),
                      {zaliha});
    company.db().exec(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), {sastavnica});
    const QString line = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                        "SIFRA, BROJ_PRIMKE) VALUES (1, 1, 2026, 1, ?, ?, 0)");
    company.db().exec(line, {QStringLiteral("ART"), racun});
    company.db().exec(line, {QStringLiteral("USL"), usluga}); // a service of the same code does not count
    auto w = open();

    const struct
    {
        int sifra;
        const char *refusal;
    } cases[] = {
        {sastavnica, "Nije dozvoljeno brisanje jer za ovaj artikal postoji sastavnica."},
        {racun, "Nije dozvoljeno brisanje jer za ovaj artikal postoje računi."},
        {zaliha, "Ovaj zapis nije moguće izbrisati jer ga još koriste zalihe artikala."},
        {usluga, nullptr},
    };
    // Each case asks about the same deletion but expects a different reason, except for the last
    // article: the only line with its code belongs to a service, so it is really deleted.
    for (const auto &c : cases) {
        test::chooseCode(*w, c.sifra);
        // A note not yet stored survives a refused deletion.
        type(w->noteEdit, QStringLiteral("pazi"));
        QString question, refusal;
        test::answerMessage(QStringLiteral("Da"), &question);
        // Only a refused deletion brings a second box. Its answer is registered from within a
        // handler, when the question is already up, so that the question does not take it.
        if (c.refusal)
            test::whenModalShown([&refusal](QWidget *) { test::answerMessage(QStringLiteral("U redu"), &refusal); });
        // Backspace in the list asks as "Izbriši" does.
        w->nameList->setFocus();
        QTest::keyClick(w->nameList, Qt::Key_Backspace);
        EXPECT_TRUE(question.startsWith(QStringLiteral("BRISANJE|Sigurno želite izbrisati artikal ")));
        // The row has to be there after a refusal and gone without one.
        EXPECT_EQ(stored(c.sifra, QStringLiteral("SIFRA")).isValid(), c.refusal != nullptr);
        if (c.refusal) {
            EXPECT_EQ(stored(c.sifra, QStringLiteral("NAPOMENA")), QStringLiteral("pazi"));
        }
        // The message boxes took the activation, and the next case needs the window active to move
        // the focus and type.
        test::showActive(*w);
        if (c.refusal) {
            EXPECT_TRUE(refusal.endsWith(QString::fromUtf8(c.refusal))) << qPrintable(refusal);
        }
    }
    EXPECT_EQ(test::listed(*w), (QStringList{"A stol", "B stolica", "D ormar"}));
    // After the deletion the window stands on the first article of the list again.
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 3 art.")) << "the count follows the deletion";
}

TEST_F(ArtikliWindow, FieldsAreStoredAsTheyAreLeft)
{
    const int prvi = artikal(QStringLiteral("Prvi"));
    artikal(QStringLiteral("Drugi"), {}, QStringLiteral("111"));
    auto w = open();
    test::chooseCode(*w, prvi);

    type(w->descriptionEdit, QStringLiteral("P-1"));
    // The unit field serves as the place to go to throughout this test; leaving the edited field
    // is what stores it.
    w->unitEdit->setFocus();
    EXPECT_EQ(stored(prvi, QStringLiteral("OPIS")), QStringLiteral("P-1"));

    type(w->barcodeEdit, QStringLiteral("12345678"));
    w->unitEdit->setFocus();
    // The barcode and the text made from it by Code128Tekst are two columns that have to match, so
    // storing the first writes the second as well.
    EXPECT_EQ(stored(prvi, QStringLiteral("BarCodeString")), stock::Code128Tekst(QStringLiteral("12345678")));
    // Leaving the barcode unchanged writes its text again all the same.
    company.db().exec(QStringLiteral("UPDATE ARTIKLI SET BarCodeString = 'x' WHERE SIFRA = ?"), {prvi});
    w->barcodeEdit->setFocus();
    w->unitEdit->setFocus();
    EXPECT_EQ(stored(prvi, QStringLiteral("BarCodeString")), stock::Code128Tekst(QStringLiteral("12345678")));

    // A barcode another article has is refused; the stored one and its
    // barcode text stay.
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    type(w->barcodeEdit, QStringLiteral("111"));
    w->unitEdit->setFocus();
    EXPECT_FALSE(message.isEmpty());
    // Both columns are checked after the refusal, since a new text beside the old barcode would
    // leave the two out of step.
    EXPECT_EQ(stored(prvi, QStringLiteral("BARKOD")), QStringLiteral("12345678"));
    EXPECT_EQ(stored(prvi, QStringLiteral("BarCodeString")), stock::Code128Tekst(QStringLiteral("12345678")));
    // The field still shows the refused barcode. The stored one is put back so that leaving the
    // field later does not raise the message again.
    w->barcodeEdit->setText(QStringLiteral("12345678"));
    test::showActive(*w); // the message box took the activation

    // A letter in a number column: the message, and the stored value stays.
    message.clear();
    test::answerMessage(QStringLiteral("U redu"), &message);
    type(w->minimumStockEdit, QStringLiteral("x"));
    w->unitEdit->setFocus();
    EXPECT_FALSE(message.isEmpty());
    // No minimum was stored before, and an empty column reads as 0 here too, so this shows only
    // that the letter changed nothing.
    EXPECT_EQ(stored(prvi, QStringLiteral("MIN_ZAL")).toDouble(), 0.0);
    w->minimumStockEdit->setText(QStringLiteral("5"));
    test::showActive(*w);

    // A note is stored when another article is chosen.
    type(w->noteEdit, QStringLiteral("Krhko"));
    test::choose(*w, QStringLiteral("Drugi"));
    EXPECT_EQ(stored(prvi, QStringLiteral("NAPOMENA")), QStringLiteral("Krhko"));
    // The 5 put into the field above was stored as well by the time the other article was chosen.
    EXPECT_EQ(stored(prvi, QStringLiteral("MIN_ZAL")).toDouble(), 5.0);
}

TEST_F(ArtikliWindow, AnotherUsersEditsOfTheArticleSurviveThisUsersOwn)
{
    const int prvi = artikal(QStringLiteral("Prvi"));
    artikal(QStringLiteral("Drugi"));
    auto w = open();
    test::chooseCode(*w, prvi);
    const std::unique_ptr<db::Database> other = company.openAnother();
    // The change is made after the window has read the article. A window that wrote back the whole
    // row with the name would undo both values.
    other->exec(QStringLiteral("UPDATE ARTIKLI SET MIN_ZAL = 7, CIJENA_U_VALUTI = 9.5 WHERE SIFRA = ?"), {prvi});

    // The name typed here is stored and the window shows the other user's
    // stock minimum; a note the other user changed while this one was
    // typing it stays the other's, and this user is told.
    type(w->nameEdit, QStringLiteral("Prvi artikal"));
    // Storing the name also reads the article again, which brings the other user's minimum into
    // the field.
    EXPECT_EQ(w->minimumStockEdit->text().toDouble(), 7.0);
    type(w->noteEdit, QStringLiteral("Krhko"));
    other->exec(QStringLiteral("UPDATE ARTIKLI SET NAPOMENA = 'staklo' WHERE SIFRA = ?"), {prvi});
    QString told;
    // The clash is noticed only when the note is about to be stored, on choosing another article,
    // so the answer is registered just before that.
    test::answerMessage(QStringLiteral("U redu"), &told);
    test::choose(*w, QStringLiteral("Drugi"));
    EXPECT_EQ(stored(prvi, QStringLiteral("NAZIV")), QStringLiteral("Prvi artikal"));
    EXPECT_EQ(stored(prvi, QStringLiteral("MIN_ZAL")).toDouble(), 7.0);
    EXPECT_EQ(stored(prvi, QStringLiteral("CIJENA_U_VALUTI")).toDouble(), 9.5);
    EXPECT_EQ(stored(prvi, QStringLiteral("NAPOMENA")), QStringLiteral("staklo"));
    // The message names the field whose typed value was not stored, so the user knows what to
    // enter again.
    EXPECT_TRUE(told.contains(QStringLiteral("Napomena artikla"))) << qPrintable(told);
}

// A name typed key by key is stored at each key and the article moves to
// its place in the list at once, in every naming and in a group's list,
// exactly where a fresh read puts it; only the article is read again, not
// the list (another instance's new article waits for the next read).
TEST_F(ArtikliWindow, RenamedArticleMovesToItsPlaceWithoutReadingTheList)
{
    // Šipak goes into this group, so the two cases that filter by Alati have an article that must
    // stay out of the list.
    const int ostalo = grupa("Ostalo");
    const struct
    {
        const char *naziv;
        const char *opis;
        int grupaA;
    } articles[] = {
        {"Bez šifre", nullptr, 0}, {"Čaj", "č1", 0},  {"Dinja", "d1", 0},   {"Džem", "dž1", 0},
        {"Lubenica", "l1", 0},     {"Zob", "z1", 0},  {"Šipak", "š1", ostalo},
    };
    int dinja = 0;
    for (const auto &a : articles) {
        // Group 0 becomes Alati in artikal(), so only Šipak falls outside it.
        const int sifra = artikal(QString::fromUtf8(a.naziv), a.opis ? QVariant(QString::fromUtf8(a.opis)) : QVariant(),
                                  {}, a.grupaA);
        if (QString::fromUtf8(a.naziv) == u"Dinja")
            dinja = sifra;
    }
    const struct
    {
        const char *choice;
        const char *typed;
        bool group;
    } cases[] = {
        {"po nazivu", "ćevap", false},
        {"po nazivu", "Žito", false},
        {"po nazivu", "a", false},
        {"po nazivu i šifri", "Ljuska", false},
        {"po šifri i nazivu", "ananas", false},
        {"po nazivu", "Cimet", true},
        {"po šifri i nazivu", "Zzz", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.typed);
        // The case before left its typed name on the article; each case starts from "Dinja" again.
        company.db().exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = 'Dinja' WHERE SIFRA = ?"), {dinja});
        postaviPrikazArtikala(QString::fromUtf8(c.choice), state());
        auto w = open();
        if (c.group) {
            w->groupFilterCombo->setShownText(QStringLiteral("Alati"));
            w->izborGrupe();
        }
        test::chooseCode(*w, dinja);
        // Added once the window has its list, so "Aaa drugi" is not in it. If a rename read the
        // whole list again, this row would turn up in the rows kept below and the last comparison
        // would fail.
        const qint64 drugi = company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES (?, ?)"),
                                                 {QStringLiteral("Aaa drugi"), alati});

        // Key by key, Croatian letters included, as a keyboard sends them.
        w->nameEdit->setFocus();
        w->nameEdit->selectAll();
        for (const QChar letter : QString::fromUtf8(c.typed)) {
            // The event carries the letter as its text, which is what the field inserts; the key
            // code stays the same for all letters.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(w->nameEdit, &press);
        }
        EXPECT_EQ(stored(dinja, QStringLiteral("NAZIV")), QString::fromUtf8(c.typed));
        EXPECT_EQ(currentName(*w), QString::fromUtf8(c.typed));
        // The row marked in the list and the row the window works on must agree after the move, or
        // the next edit could go to a neighbour.
        EXPECT_EQ(w->nameList->currentIndex().row(), w->currentRow());
        // Kept before the search and the refresh, so it shows where the renames alone have put the
        // article.
        const QStringList shown = test::listed(*w);
        // The search finds the article where it now stands.
        w->searchEdit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(currentName(*w), QString::fromUtf8(c.typed));

        // The added article has to go before the refresh; the fresh list then holds the same
        // articles as the one kept and can differ only in their order.
        company.db().exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), {drugi});
        w->refresh();
        EXPECT_EQ(shown, test::listed(*w));
    }
}

TEST_F(ArtikliWindow, PriceWithTaxGivesThePriceInCurrency)
{
    const int sifra = artikal(QStringLiteral("Sat"));
    company.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 100 WHERE SIFRA = ?"), {sifra});
    auto w = open();
    // The price with tax is worked out from the stored price: 100 at 25 % gives 125,00.
    EXPECT_EQ(w->priceWithTaxEdit->text(), QStringLiteral("125,00"));

    type(w->priceWithTaxEdit, QStringLiteral("150"));
    w->unitEdit->setFocus();
    // The tax is taken out at the article's rate: 150 / 1.25 = 120. The result goes into the price
    // field only; the table still holds 100.
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("120"));
    EXPECT_EQ(stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble(), 100.0); // not yet

    // Passing through the unchanged price with tax recomputes it again,
    // at the rate of the tax group chosen since.
    w->taxGroupCombo->setFocus();
    w->taxGroupCombo->setBoundValue(1); // "Neoporezivo", 0 %
    w->priceWithTaxEdit->setFocus();
    w->unitEdit->setFocus();
    // At 0 % the price with tax is the price itself, so the same 150 now gives 150 and not 120.
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("150"));
    // Closing the window stores the price that is still waiting in the field.
    w->close();
    EXPECT_EQ(stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble(), 150.0);
}

// Prices are typed as they are shown: a dot groups thousands, the comma
// starts the decimals; a dot that cannot group thousands is refused.
TEST_F(ArtikliWindow, PricesAreTypedInTheCroatianFormat)
{
    const int sifra = artikal(QStringLiteral("Sat"));
    company.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 1000 WHERE SIFRA = ?"), {sifra});
    auto w = open();
    ASSERT_EQ(w->priceWithTaxEdit->text(), QStringLiteral("1.250,00"));

    // Deleting the decimals of the price with tax leaves 1250 with tax.
    w->priceWithTaxEdit->setFocus();
    w->priceWithTaxEdit->end(false);
    // Three presses remove ",00" and leave "1.250". Read as 1250, it gives 1250 / 1.25 = 1000; a
    // dot taken for a decimal sign would give 1.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->priceWithTaxEdit, Qt::Key_Backspace);
    w->unitEdit->setFocus();
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("1000"));

    const struct
    {
        const char *typed;
        std::optional<double> stored; // none: refused, the stored price stays
    } cases[] = {
        {"1.250", 1250},
        {"1.250,5", 1250.5},
        {" -0,5 ", -0.5},
        {",75", 0.75},
        {"1.000.000", 1000000},
        {"12.5", std::nullopt},
        {"1.25.000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    double before = stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble();
    // A dot is accepted only with groups of three digits after it: "1.250" is 1250, while "12.5"
    // and "1.25.000" are refused instead of being guessed at. Blanks around a number and a missing
    // zero before the comma do no harm, and "inf" and "nan" are not prices.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString message;
        // An answer is registered only where a message is expected, so the accepted cases must
        // pass without one.
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        type(w->priceEdit, QString::fromUtf8(c.typed));
        w->unitEdit->setFocus(); // leaving the price stores it
        // A refused text has to leave the price of the case before in the table.
        EXPECT_DOUBLE_EQ(stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble(), c.stored.value_or(before));
        EXPECT_EQ(message.isEmpty(), c.stored.has_value()) << message.toStdString();
        before = stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble();
        // After a refusal the field still holds the refused text. It is set to the stored price,
        // so that the next case starts from a field that can be left without a message.
        w->priceEdit->setText(core::formatNumber(before, QString()));
        test::showActive(*w); // a message box took the activation
    }

    // An emptied price stores no price, as before.
    w->priceEdit->setFocus();
    w->priceEdit->selectAll();
    QTest::keyClick(w->priceEdit, Qt::Key_Delete);
    w->unitEdit->setFocus();
    // An empty field stores NULL, which is not the same as a price of 0.
    EXPECT_TRUE(stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).isNull());

    // The keypad's decimal key types the comma.
    w->priceEdit->setFocus();
    w->priceEdit->selectAll();
    QTest::keyClicks(w->priceEdit, QStringLiteral("12"));
    // This is the keypad's dot key. If it typed a dot, the field would hold "12.5", which is
    // refused above.
    QTest::keyClick(w->priceEdit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(w->priceEdit, QStringLiteral("5"));
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("12,5"));
    w->unitEdit->setFocus();
    EXPECT_DOUBLE_EQ(stored(sifra, QStringLiteral("CIJENA_U_VALUTI")).toDouble(), 12.5);

    // Coming back shows the stored numbers in the same format.
    company.db().exec(QStringLiteral("UPDATE ARTIKLI SET MIN_ZAL = 2.5, PAKOVANJE = 1250 WHERE SIFRA = ?"), {sifra});
    w->refresh();
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("12,5"));
    EXPECT_EQ(w->minimumStockEdit->text(), QStringLiteral("2,5"));
    // The quantity is shown without a dot for thousands, unlike the price with tax, which was
    // shown as 1.250,00 above.
    EXPECT_EQ(w->packageEdit->text(), QStringLiteral("1250"));
    // 12,5 at 25 % makes 15,625, shown rounded to two decimals.
    EXPECT_EQ(w->priceWithTaxEdit->text(), QStringLiteral("15,63"));
}

TEST_F(ArtikliWindow, TaxGroupOfAnArticleWithMovementsKeepsItsRate)
{
    // A second group at the same 25 %. Moving an article into it changes the group but not the
    // rate.
    const int drugiPdv = int(company.db().insert(
        QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 25 novi', 25)")));
    const int promet = artikal(QStringLiteral("A promet"));
    const int novi = artikal(QStringLiteral("B novi"));
    // This lot is the movement that ties the first article to its rate; the second article has
    // none.
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                                     "VALUES (1, 2026, 1, ?, 2)"),
                      {promet});
    auto w = open();

    const auto leaveWith = [&](int grupaP) {
        // Choosing a group stores nothing yet; it is checked and stored when the focus moves on to
        // the price.
        w->taxGroupCombo->setFocus();
        w->taxGroupCombo->setBoundValue(grupaP);
        w->priceEdit->setFocus();
    };
    test::chooseCode(*w, promet);
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // From 25 % to 0 % the rate would change, so the message comes and the stored group stays.
    leaveWith(neoporezivo);
    EXPECT_TRUE(message.endsWith(QStringLiteral("Za promjenu grupe poreza koristite zapisnik o promjeni grupe poreza.")));
    EXPECT_EQ(stored(promet, QStringLiteral("GRUPA_P")).toInt(), pdv);
    EXPECT_EQ(w->taxGroupCombo->currentText(), QStringLiteral("Neoporezivo")); // until shown again
    test::showActive(*w);

    leaveWith(drugiPdv);
    // The rate stays at 25 %, so this change goes through although the article has movements.
    EXPECT_EQ(stored(promet, QStringLiteral("GRUPA_P")).toInt(), drugiPdv);

    test::chooseCode(*w, novi);
    leaveWith(neoporezivo);
    // Without movements an article may change its rate as well.
    EXPECT_EQ(stored(novi, QStringLiteral("GRUPA_P")).toInt(), neoporezivo);
}

TEST_F(ArtikliWindow, DetailsShowTheLastLotAndFollowTheArticle)
{
    const int sifra = artikal(QStringLiteral("A vozilo"));
    const int drugi = artikal(QStringLiteral("B bez lota"));
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, 2026, 3, ?, 5, 10, 12)"),
                      {sifra});
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA) VALUES (?)"), {sifra});
    // Set before the window is opened, because the vehicle controls checked below belong to this
    // setting.
    state().ProdajaVozila = true;
    auto w = open();

    // The lot was bought at 10 and sells at 12 without tax: the markup is (12 - 10) / 10 = 20 %,
    // and 12 at 25 % tax gives 15.
    EXPECT_EQ(w->purchasePriceLabel->text(), core::formatCurrency(10));
    EXPECT_EQ(w->markupLabel->text(), QStringLiteral("20,00%"));
    EXPECT_EQ(w->priceWithoutTaxLabel->text(), core::formatCurrency(12));
    EXPECT_EQ(w->priceWithTaxLabel->text(), core::formatCurrency(15));
    EXPECT_EQ(w->stockLabel->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->vehicleCheck->isChecked());
    EXPECT_TRUE(w->vehicleDataButton->isEnabled());

    // Another article leaves nothing of the one before, and adds no vehicle.
    test::chooseCode(*w, drugi);
    for (QLabel *display : {w->purchasePriceLabel, w->markupLabel, w->priceWithoutTaxLabel, w->priceWithTaxLabel})
        EXPECT_TRUE(display->text().isEmpty());
    // Prices without a lot are left empty, but the stock is shown as 0, since having none is a
    // known quantity.
    EXPECT_EQ(w->stockLabel->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->vehicleCheck->isChecked());
    EXPECT_FALSE(w->vehicleDataButton->isEnabled());
    // Counts the rows of the table, so it can show that merely displaying an article, and with it
    // changing the tick, writes nothing.
    const auto vozila = [&] {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_VOZILA")).toInt();
    };
    EXPECT_EQ(vozila(), 1);

    // Ticking makes the article a vehicle, unticking deletes its row.
    test::clickAsUser(w->vehicleCheck, w->vehicleCheck->rect().center());
    EXPECT_EQ(vozila(), 2);
    EXPECT_TRUE(w->vehicleDataButton->isEnabled());
    test::clickAsUser(w->vehicleCheck, w->vehicleCheck->rect().center());
    EXPECT_EQ(vozila(), 1);
    EXPECT_FALSE(w->vehicleDataButton->isEnabled());
}

TEST_F(ArtikliWindow, EnterWalksTheFieldsInOrderPassingHiddenOnes)
{
    artikal(QStringLiteral("Jedan"));
    const struct
    {
        bool cijeneUValuti;
        // With prices in currency hidden, Text8, Text10 and DBCombo4 drop out, and Enter goes from
        // DBCombo3 straight to the button Command3.
        QStringList walk;
    } cases[] = {
        {true, {"Text1", "Text2", "Text11", "Text3", "Text4", "Text7", "Text6", "Text9", "DBCombo1", "DBCombo3", "Text8",
                "Text10", "DBCombo4", "Command3"}},
        {false, {"Text1", "Text2", "Text11", "Text3", "Text4", "Text7", "Text6", "Text9", "DBCombo1", "DBCombo3",
                 "Command3"}},
    };
    for (const auto &c : cases) {
        state().PrikazCijenaUValuti = c.cijeneUValuti;
        auto w = open();
        w->nameEdit->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        // The loop ends after as many steps as the expected walk has, so a focus that gets stuck
        // fails the comparison below instead of looping without end.
        while (walked.size() < c.walk.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            walked << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(walked, c.walk) << c.cijeneUValuti;
    }
}

TEST_F(ArtikliWindow, CompanyThatCannotBeOpenedIsReportedNotFatal)
{
    // The folder in this path does not exist, so the company cannot be opened.
    state().PutanjaBaze = db::CompanyLocation::fromText(company.path() + QStringLiteral("/nema/firma.emp"));
    // Collects the messages the window raises from its construction on.
    test::MessageLog messages;
    stock::ArticleListWindow w;
    w.show();
    w.sviArtikli();
    w.searchEdit->setText(QStringLiteral("x"));
    w.traziDalje();
    EXPECT_FALSE(messages.texts.isEmpty());
    // -1 means no current article. Listing, searching and searching on all have to get by without
    // a single row.
    EXPECT_EQ(w.currentRow(), -1);
}

TEST_F(ArtikliWindow, SettingsHideWhatTheCompanyDoesNotUse)
{
    // Changed before the window is opened, since SetUp has turned both on.
    state().PrikazCijenaUValuti = false;
    state().VidljiveNabavneCijene = false;
    auto w = open();
    for (const char *name : {"Text8", "Text10", "DBCombo4", "Command7", "Check1", "Command8", "Command9", "Command10",
                             "Command11", "Label21", "Label23", "Label7"})
        EXPECT_FALSE(w->findChild<QWidget *>(QLatin1String(name))->isVisible()) << name;
    // A widget counts as visible only when its window is shown as well, so these fields prove that
    // the ones above are hidden by the settings and not by a window that never appeared.
    for (const char *name : {"Label10", "Label12", "Label15", "Text1"})
        EXPECT_TRUE(w->findChild<QWidget *>(QLatin1String(name))->isVisible()) << name;
}

TEST_F(ArtikliWindow, DodajListsAllArticlesWhetherOrNotOneWasAdded)
{
    artikal(QStringLiteral("Jedan"));
    artikal(QStringLiteral("Dva"), {}, {}, grupa("Druga"));
    auto w = open();
    w->groupFilterCombo->setShownText(QStringLiteral("Druga"));
    w->izborGrupe();
    // The filter has to be in force first; otherwise seeing both articles after the cancelled
    // dialog would prove nothing.
    ASSERT_EQ(test::listed(*w).size(), 1);

    test::clickOnModal(QStringLiteral("Odustani"));
    w->addNew();
    EXPECT_EQ(test::listed(*w).size(), 2);
    EXPECT_EQ(w->groupFilterCombo->currentIndex(), -1);
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 2 art."));

    // An added article is the current one, wherever its name puts it.
    test::whenModalShown([](QWidget *dialog) {
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("Šarafciger"));
        auto *grupe = test::child<kit::BoundCombo>(dialog, QStringLiteral("DBCombo1"));
        // The new article goes into Alati, not into the group used as a filter above.
        grupe->setCurrentIndex(grupe->findText(QStringLiteral("Alati")));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    w->addNew();
    EXPECT_EQ(test::listed(*w).size(), 3);
    // Šarafciger sorts last, behind Dva and Jedan, so a window that simply went to the first row
    // after reading the list would fail here.
    EXPECT_EQ(currentName(*w), QStringLiteral("Šarafciger"));
    EXPECT_EQ(w->nameEdit->text(), QStringLiteral("Šarafciger"));
    EXPECT_EQ(w->countLabel->text(), QStringLiteral("Za sve grupe artikala : 3 art."));
}

TEST_F(ArtikliWindow, RowAddedThroughADotsButtonBecomesTheArticlesChoice)
{
    const int sifra = artikal(QStringLiteral("Čekić"));
    auto w = open();
    // Each case names the button, the combo beside it, the article's column and the table the new
    // row goes to, with a function that fills in the dialog.
    const struct
    {
        const char *button;
        const char *combo;
        const char *column;
        const char *table;
        std::function<void(QWidget *)> fill;
    } cases[] = {
        {"Command4", "DBCombo1", "GRUPA_A", "GRUPE_A",
         [](QWidget *d) {
             test::child<QLineEdit>(d, QStringLiteral("Text2"))->setText(QStringLiteral("Vijci"));
             // A new group is refused without a wholesale margin, so it is filled in as well as
             // the name.
             test::child<QLineEdit>(d, QStringLiteral("Text3"))->setText(QStringLiteral("20"));
         }},
        {"Command5", "DBCombo3", "GRUPA_P", "GRUPE_POREZA",
         [](QWidget *d) {
             test::child<QLineEdit>(d, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
             test::child<QLineEdit>(d, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
         }},
        {"Command7", "DBCombo4", "VALUTA", "VALUTE",
         [](QWidget *d) { test::child<QLineEdit>(d, QStringLiteral("Text1"))->setText(QStringLiteral("GBP")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        test::showActive(*w);
        test::whenModalShown([&c](QWidget *dialog) {
            c.fill(dialog);
            test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        });
        test::child<QPushButton>(w.get(), QLatin1String(c.button))->click();
        // The row just added is taken to be the one with the highest code.
        const QVariant added =
            company.db().scalar(QStringLiteral("SELECT MAX(SIFRA) FROM %1").arg(QLatin1String(c.table)));
        EXPECT_EQ(test::child<kit::BoundCombo>(w.get(), QLatin1String(c.combo))->boundValue(), added);
        // The focus is not moved after the click, so the choice has to be in the table as soon as
        // the dialog has closed, and not only once the combo is left.
        EXPECT_EQ(stored(sifra, QLatin1String(c.column)), added);
    }
}

// "Dodaj" and "Svi artikli" read the list once each: a hundred thousand
// articles are read no more often than they are shown.
TEST_F(ArtikliWindow, ListIsReadOnceForEachShowingOfIt)
{
    artikal(QStringLiteral("Jedan"));
    auto w = open();
    int reads = 0;
    // The model is reset when its rows are replaced, so the resets stand for readings of the list.
    // The connection is made after opening, which leaves the first reading out of the count.
    const QMetaObject::Connection counting
        = QObject::connect(w->nameList->model(), &QAbstractItemModel::modelReset, [&] { ++reads; });

    const struct
    {
        const char *step;
        std::function<void()> run;
    } steps[] = {
        {"Dodaj", [&] {
             // Registered inside the step, directly before the call whose dialog it cancels; even
             // a cancelled "Dodaj" reads the list again, and only once.
             test::clickOnModal(QStringLiteral("Odustani"));
             w->addNew();
         }},
        {"Svi artikli", [&] { w->sviArtikli(); }},
    };
    for (const auto &s : steps) {
        reads = 0;
        s.run();
        EXPECT_EQ(reads, 1) << s.step;
    }
    // The counter is destroyed before the window, so the connection is cut first; a reset while
    // the window goes away would otherwise reach a variable that is gone.
    QObject::disconnect(counting);
}

TEST_F(ArtikliWindow, ButtonsOpenTheDataKeptBesideTheCurrentArticle)
{
    state().ArtikliDodatniPodaci = true;
    state().KoristenjeAmbalaze = true;
    artikal(QStringLiteral("Prvi"));
    const int drugi = artikal(QStringLiteral("Drugi"));
    auto w = open();
    test::chooseCode(*w, drugi);

    QString caption;
    int sifra = 0;
    test::whenModalShown([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        // Everything is taken from the dialog before it closes. The cast is unchecked and rests on
        // this button opening a TableEditorDialog.
        sifra = static_cast<masterdata::TableEditorDialog *>(dialog)->SifraArtikla();
        dialog->close();
    });
    w->extraDataButton->click();
    EXPECT_EQ(caption, QStringLiteral("Artikli dodatni podaci"));
    EXPECT_EQ(sifra, drugi);

    // This window is not modal: the click returns with it open, so it is looked up by its name
    // instead of through a handler.
    w->packagingButton->click();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Ambalaža vezana na artikle"));
    QWidget *ambalaza = findChildWindow(QStringLiteral("Form184"));
    ASSERT_NE(ambalaza, nullptr);
    // Deleted by the test, so that it does not stay open for the tests that follow.
    delete ambalaza;
}

} // namespace
