/*
 * Tests what happens when a work order or a rework order is opened. The window tests run once for
 * each of the two kinds, with the opener, captions and table names taken from a table. SetUp
 * leaves temporary lines under this instance's codes and under foreign ones, so that a test can
 * see which of them an opening clears. The last test calls the clearing of rework lines directly,
 * without a window.
 */
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "production/orderopening.h"
#include "production/ordertemporarylines.h"
#include "production/orderwindow.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>

using namespace velto;

namespace {

// A work order or a rework order: its opener, window and tables.
struct OrderKind
{
    // The argument is the situation the window is opened with, which Situacija() gives back as a
    // number. The tests also pass an empty value.
    void (*zapocni)(const QVariant &);
    // The object name by which the open window is found. It also names the test instance.
    const char *window;
    const char *caption;
    const char *numberLabel;
    const char *statusText;
    // Temporary tables of the consumed parts and of the cost or service lines, then the table of
    // posted orders from which the next number follows.
    const char *consumed;
    const char *costs;
    const char *header;
};

// The status texts begin with a space, which is part of the exact comparison.
const OrderKind kinds[] = {
    { production::ZapocniRadniNalog, "Form57", "Radni nalog", "Radni nalog br. :", " Knjiženje radnog naloga",
        "STAVKE_RADNIH_NALOGA_PRIVREMENO", "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO", "RADNI_NALOZI" },
    { production::ZapocniRadniNalogDorada, "Form152", "Radni nalog dorada",
        "R. nalog dorada br. :", " Knjiženje radnog naloga dorada", "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO",
        "STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO", "RADNI_NALOZI_DORADA" },
};

// Codes of another instance working in the same company. They have to differ from the codes this
// instance is logged on with, or the tests could not tell the rows apart.
constexpr int otherCode = 8;
constexpr int otherProductionCode = 80;

class OrderOpening : public ::testing::TestWithParam<OrderKind>
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        db::Database &db = company.db();
        test::insertRow(db, QStringLiteral("ARTIKLI"),
            { { QStringLiteral("SIFRA"), 1 }, { QStringLiteral("NAZIV"), QStringLiteral("Vijak") } });
        test::insertRow(db, QStringLiteral("SKLADISTA"),
            { { QStringLiteral("SIFRA"), 1 }, { QStringLiteral("NAZIV"), QStringLiteral("Veleprodaja") } });
        test::insertRow(db, QStringLiteral("SKLADISTA"),
            { { QStringLiteral("SIFRA"), 2 }, { QStringLiteral("NAZIV"), QStringLiteral("Dućan") } });
        // One lot in each warehouse with 2 in KOLICINA_PRIVREMENO, a value an opening must leave
        // alone.
        for (int skladiste : { 1, 2 })
            test::insertRow(db, QStringLiteral("NABAVE"),
                { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), test::godina },
                    { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("SIFRA_ARTIKLA"), 1 },
                    { QStringLiteral("KOLICINA"), 5 }, { QStringLiteral("KOLICINA_PRIVREMENO"), 2 } });
        // The same rows under both codes: one set to be cleared, the other to stay.
        for (int code : { test::multiuserSifra, otherCode }) {
            test::insertRow(db, QLatin1String(GetParam().consumed),
                { { QStringLiteral("SIFRA_ARTIKLA"), 1 }, { QStringLiteral("Multiuser_sifra"), code } });
            test::insertRow(db, QLatin1String(GetParam().costs),
                { { QStringLiteral("OPIS"), QStringLiteral("rad") }, { QStringLiteral("Multiuser_sifra"), code } });
        }
        for (int code : { test::multiuserSifraProizvodnje, otherProductionCode })
            addProduct(code);
        // Order 6 is the last one posted, so a new order is offered number 7.
        test::insertRow(db, QLatin1String(GetParam().header),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_RADNOG_NALOGA"), 6 } });
    }
    // Runs before the fixture's members are destroyed, so the windows are gone before the company
    // they show.
    void TearDown() override { test::closeDocumentWindows(); }

    // Products wait as lines of a receiving note, in one table for both kinds of order. Only the
    // code tells whose they are.
    void addProduct(int code)
    {
        test::insertRow(company.db(), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
            { { QStringLiteral("RBR_STAVKE"), 1 }, { QStringLiteral("SIFRA"), 1 },
                { QStringLiteral("TIP_STAVKE"), QStringLiteral("ART") }, { QStringLiteral("Multiuser_sifra"), code } });
    }
    // Counts the rows of one code, so own and foreign lines can be checked apart.
    int count(const QString &table, int code)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(table), { code })
            .toInt();
    }
    kit::BoundGrid *grid(kit::DocumentWindow *window, const char *name)
    {
        return test::child<kit::BoundGrid>(window, QLatin1String(name));
    }

    test::TempCompany company;
};

TEST_P(OrderOpening, ThrowsAwayThisInstancesLinesAndProductsAndLeavesTheLots)
{
    // A local label receives the status text. It is taken off again before the first ASSERT, which
    // could end the test and leave the status pointing at a destroyed label.
    QLabel status;
    kit::setStatusLabel(&status);
    GetParam().zapocni(12);
    EXPECT_EQ(kit::statusText(), QString::fromUtf8(GetParam().statusText));
    kit::setStatusLabel(nullptr);

    kit::DocumentWindow *window = test::documentWindow(QLatin1String(GetParam().window));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label1"))->text(), QString::fromUtf8(GetParam().numberLabel));
    // Each grid says where its goods go.
    for (const auto &[grid, caption] : { std::pair { "DBGrid1Caption", "Složeni artikli (zaprimaju se na odredišno skladište)" },
             std::pair { "DBGrid2Caption", "Sastavni dijelovi (razdužuju se sa aktivnog skladišta)" } })
        EXPECT_EQ(test::child<QLabel>(window, QLatin1String(grid))->text(), QString::fromUtf8(caption));
    // Exactly one row was stored under each code, so the 1 shows that the other instance's line is
    // still there.
    for (const char *table : { GetParam().consumed, GetParam().costs }) {
        EXPECT_EQ(count(QLatin1String(table), test::multiuserSifra), 0) << table;
        EXPECT_EQ(count(QLatin1String(table), otherCode), 1) << table;
    }
    // The window composes its products under its code: a rework order's
    // own, so that the work order this instance is composing keeps its.
    const int ownCode = static_cast<production::OrderWindow *>(window)->productionCode();
    EXPECT_EQ(count(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), ownCode), 0);
    // If the window composes under the instance's production code, the row stored there is
    // cleared. If it has a code of its own, that row belongs to a work order in progress and must
    // stay.
    EXPECT_EQ(count(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), test::multiuserSifraProizvodnje),
        ownCode == test::multiuserSifraProizvodnje ? 0 : 1);
    EXPECT_EQ(count(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), otherProductionCode), 1);
    EXPECT_EQ(
        company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE KOLICINA_PRIVREMENO = 2")).toInt(), 2)
        << "no lot is set anew by an opening";

    // The grids' sources have to agree with the cleared tables and not show lines read earlier.
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    EXPECT_EQ(test::rows(window, "Data2"), 0);
    EXPECT_EQ(test::rows(window, "Data4"), 0);
    EXPECT_EQ(test::rows(window, "Data3"), 2);
    auto *destination = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    // Dućan has the higher key of the two warehouses, so finding it first shows that the list goes
    // by name and not by key.
    EXPECT_EQ(destination->itemText(0), QStringLiteral("Dućan")) << "warehouses by name";
    // One above the posted order 6.
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text3"))->text(), QStringLiteral("7"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text1"))->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(window->Situacija(), 12);
}

TEST_P(OrderOpening, ReopeningReusesTheWindowAndShowsThisInstancesProducts)
{
    GetParam().zapocni({});
    kit::DocumentWindow *window = test::documentWindow(QLatin1String(GetParam().window));
    ASSERT_TRUE(window);
    const int ownCode = static_cast<production::OrderWindow *>(window)->productionCode();
    // Added after the opening, since the opening would have cleared it. The grid shows it once the
    // products are bound again.
    addProduct(ownCode);
    static_cast<production::OrderWindow *>(window)->bindProducts(ownCode, false);
    EXPECT_EQ(test::rows(window, "Data1"), 1) << "the products of this instance's production code";

    // Opening again must find the same window, clear the product just added and take over the new
    // situation. The 3.0 arrives as a double and is read back as 3.
    GetParam().zapocni(3.0);
    EXPECT_EQ(test::documentWindow(QLatin1String(GetParam().window)), window);
    EXPECT_EQ(test::documentWindowCount(QLatin1String(GetParam().window)), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    EXPECT_EQ(window->Situacija(), 3);
}

TEST_P(OrderOpening, PurchaseFiguresNeedTheirRight)
{
    // Table of rights: the product columns hidden, the consumed columns hidden.
    struct Case
    {
        // The right to see purchase figures. Columns 5 and 6 stay hidden either way, 7 and 22
        // depend on the right, and 4 and 23 are shown in both cases.
        bool vidljiveNabavneCijene;
        QList<int> hiddenProducts;
        QList<int> shownProducts;
        bool consumedPurchaseShown;
    };
    const Case cases[] = { { true, { 5, 6 }, { 4, 7, 22, 23 }, true }, { false, { 5, 6, 7, 22 }, { 4, 23 }, false } };
    for (const Case &c : cases) {
        // Set before the opening, which is when the columns are shown or hidden.
        state().VidljiveNabavneCijene = c.vidljiveNabavneCijene;
        GetParam().zapocni({});
        kit::DocumentWindow *window = test::documentWindow(QLatin1String(GetParam().window));
        ASSERT_TRUE(window);
        for (int column : c.hiddenProducts)
            EXPECT_FALSE(grid(window, "DBGrid1")->isColumnVisible(column)) << column;
        for (int column : c.shownProducts)
            EXPECT_TRUE(grid(window, "DBGrid1")->isColumnVisible(column)) << column;
        // On the grid of consumed parts the right governs columns 3 and 4, while column 2 is
        // visible in both cases.
        for (int column : { 3, 4 })
            EXPECT_EQ(grid(window, "DBGrid2")->isColumnVisible(column), c.consumedPurchaseShown) << column;
        EXPECT_TRUE(grid(window, "DBGrid2")->isColumnVisible(2));
        // Closed so that the next case starts with a new window and not with columns left from
        // this one.
        test::closeDocumentWindows();
    }
}

// GoogleTest allows only letters, digits and underscores in these names, which the window names
// satisfy.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OrderOpening, ::testing::ValuesIn(kinds), [](const auto &info) { return std::string(info.param.window); });

// Needs no logon and no window, because the clearing function is given the database and the code.
TEST(ReworkLines, ClearingLeavesProductsAndOtherInstances)
{
    test::TempCompany company;
    db::Database &db = company.db();
    for (int code : { 7, 8 }) {
        test::insertRow(db, QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO"),
            { { QStringLiteral("Multiuser_sifra"), code } });
        test::insertRow(db, QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO"),
            { { QStringLiteral("Multiuser_sifra"), code } });
        test::insertRow(
            db, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), { { QStringLiteral("Multiuser_sifra"), code } });
    }
    // Clears by code and only the two rework tables. The product line under code 7 must survive,
    // so whoever wants the products gone has to clear them separately.
    production::ObrisiPrivremeneRadneNalogeDorada(db, 7);
    const auto count = [&db](const char *table, int code) {
        return db
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(table)), { code })
            .toInt();
    };
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO", 7), 0);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO", 7), 0);
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO", 7), 1);
    // The rows under code 8 show that the delete is limited to the code it was given.
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO", 8), 1);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO", 8), 1);
}

} // namespace
