/*
 * Checks what opening a single-grid stock document does: the window it shows, the next document
 * number, the situation taken from the argument and the emptying of the temporary lines. One table
 * of kinds drives the same tests for three documents, so a test reads its window, tables and
 * columns from the parameter. Each test logs on to its own temporary company first and closes the
 * document windows before that company goes away.
 */
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "stock/documents/stockdocumentwindow.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/stocktaking/writeoffopening.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>

using namespace velto;

namespace {

// One kind of single-grid stock document and where it keeps its rows.
struct StockKind
{
    void (*zapocni)(const QVariant &);
    const char *window;
    const char *caption;
    const char *numberLabel;
    const char *statusText;
    // Table of the lines being typed, told apart by Multiuser_sifra. Its name is close to but not
    // the same as that of the query below, which the grid is bound to.
    const char *temporary;
    const char *query;
    const char *header;
    // The number column differs by table: BROJ_RASHODA in RASHODI, BROJ in the other two.
    const char *headerNumber;
};

const StockKind kinds[] = {
    { stock::ZapocniRashod, "Form144", "Rashod", "Rashod br. :", " Knjiženje rashoda", "STAVKE_RASHODA_PRIVREMENO",
        "STAVKE_RASHOD_PRIVREMENO", "RASHODI", "BROJ_RASHODA" },
    { stock::ZapocniIzdatnicu, "Form190", "Izdatnica", "Izdatnica br. :", " Knjiženje izdatnice",
        "STAVKE_IZDATNICA_PRIVREMENO", "STAVKE_IZDATNICE_PRIVREMENO", "IZDATNICE", "BROJ" },
    { stock::ZapocniPovratnicu, "Form192", "Povratnica", "Povratnica br. :", " Knjiženje povratnice",
        "STAVKE_POVRATNICA_PRIVREMENO", "STAVKE_POVRATNICE_PRIVREMENO", "POVRATNICE", "BROJ" },
};

class StockDocumentOpening : public ::testing::TestWithParam<StockKind>
{
protected:
    void SetUp() override { test::logOn(company.path()); }
    // Runs before the company member is destroyed, so the windows close while their database still
    // exists.
    void TearDown() override { test::closeDocumentWindows(); }

    // The code serves as receiving note and as instance number, so lines of two instances differ
    // in both columns.
    void addLine(int code)
    {
        test::insertRow(company.db(), QLatin1String(GetParam().temporary),
            { { QStringLiteral("SIFRA_ARTIKLA"), 1 }, { QStringLiteral("BROJ_PRIMKE"), code },
                { QStringLiteral("KOLICINA"), 2 }, { QStringLiteral("Multiuser_sifra"), code } });
    }
    int linesOf(int code)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?")
                        .arg(QLatin1String(GetParam().temporary)),
                { code })
            .toInt();
    }
    void post(int skladiste, int godina, int broj)
    {
        test::insertRow(company.db(), QLatin1String(GetParam().header),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                { QLatin1String(GetParam().headerNumber), broj } });
    }

    test::TempCompany company;
};

TEST_P(StockDocumentOpening, FirstDocumentOfTheYearIsNumberOne)
{
    // Neither header may count towards the new number: one is last year's, the other belongs to
    // another warehouse. If they counted, the window would offer 9 or 10 instead of 1.
    post(test::skladiste, test::godina - 1, 8);
    post(test::skladiste + 1, test::godina, 9);
    QLabel status;
    kit::setStatusLabel(&status);
    GetParam().zapocni({});

    kit::DocumentWindow *window = test::documentWindow(QLatin1String(GetParam().window));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label1"))->text(), QString::fromUtf8(GetParam().numberLabel));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text1"))->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(window->Situacija(), 0);
    EXPECT_EQ(kit::statusText(), QString::fromUtf8(GetParam().statusText));
    kit::setStatusLabel(nullptr);
}

TEST_P(StockDocumentOpening, ReopeningReusesTheWindowAndEmptiesOnlyThisInstancesLines)
{
    // With number 4 posted the window must offer 5, and 6 once 5 is posted further down.
    post(test::skladiste, test::godina, 4);
    addLine(test::multiuserSifra);
    addLine(8);
    GetParam().zapocni(12);

    auto *window = qobject_cast<stock::StockDocumentWindow *>(test::documentWindow(QLatin1String(GetParam().window)));
    ASSERT_TRUE(window);
    EXPECT_EQ(linesOf(test::multiuserSifra), 0);
    EXPECT_EQ(linesOf(8), 1) << "another program instance's line stays";
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    EXPECT_EQ(window->Situacija(), 12);
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("5"));

    // A line typed meanwhile shows in the grid: the grid shows this
    // instance's lines only.
    addLine(test::multiuserSifra);
    // Binds the grid again to pick up the new line. The table now holds two lines, this one and
    // that of instance 8, and one of them may show.
    window->bindNew(QLatin1String(GetParam().query), test::multiuserSifra);
    EXPECT_EQ(test::rows(window, "Data1"), 1);

    post(test::skladiste, test::godina, 5);
    // A second opening must come back with the same window, emptied of the line added above, and
    // not with another one beside it.
    GetParam().zapocni(QStringLiteral("nije broj"));
    EXPECT_EQ(test::documentWindow(QLatin1String(GetParam().window)), window);
    EXPECT_EQ(test::documentWindowCount(QLatin1String(GetParam().window)), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    EXPECT_EQ(linesOf(test::multiuserSifra), 0);
    EXPECT_EQ(linesOf(8), 1);
    EXPECT_EQ(window->Situacija(), 0) << "an argument that is no number";
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("6"));
}

// The window name becomes the test's suffix, which has to be unique and free of spaces and
// punctuation, as Form144 is.
INSTANTIATE_TEST_SUITE_P(Kinds, StockDocumentOpening, ::testing::ValuesIn(kinds),
    [](const auto &info) { return std::string(info.param.window); });

TEST(IssueNoteOpening, WidensTheArticleColumn)
{
    // This test has no fixture, so it logs on and closes its windows itself, the latter while the
    // company still exists.
    test::TempCompany company;
    test::logOn(company.path());
    stock::ZapocniIzdatnicu(QStringLiteral("3"));
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form190"));
    ASSERT_TRUE(window);
    EXPECT_EQ(test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"))->columnWidth(0), 400);
    EXPECT_EQ(window->Situacija(), 3) << "numeric text is a number";
    test::closeDocumentWindows();
}

} // namespace
