/*
 * Checks the window for entering and correcting a specifikacija against a temporary company
 * database. The fixture writes invoices, posted documents and lines still being entered straight
 * into the tables, opens the window through ZapocniSpecifikaciju, and the tests then read its
 * controls by object name. Logging on comes before a window is opened, since the window works on
 * the company logged on to. What a test seeds decides the next number, the lists offered and the
 * totals shown.
 */
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/statustext.h"
#include "sales/itemisations/itemisation.h"
#include "sales/itemisations/itemisationwindow.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>

using namespace velto;

namespace {

class Specifikacija : public ::testing::Test
{
protected:
    void SetUp() override { test::logOn(company.path()); }
    // Runs before the fixture's members are destroyed, so no document window outlives the company
    // database it shows.
    void TearDown() override { test::closeDocumentWindows(); }

    // Adds a line still being entered, under number 0 and owned by the program instance with this
    // Multiuser_sifra.
    void addLine(int code)
    {
        test::insertRow(company.db(), QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_SPECIFIKACIJE"), 0 }, { QStringLiteral("SIFRA_ARTIKLA"), 1 },
                { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("Multiuser_sifra"), code } });
    }
    int linesOf(int code)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { code })
            .toInt();
    }
    // STORNO is written as -1 for true and 0 for false, so a cancelled invoice is not marked by 1.
    void postInvoice(int skladiste, int ira, int godina, int broj, bool storno = false)
    {
        test::insertRow(company.db(), QStringLiteral("RACUNI"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("IRA"), ira },
                { QStringLiteral("GODINA"), godina }, { QStringLiteral("BROJ RACUNA"), broj },
                { QStringLiteral("STORNO"), storno ? -1 : 0 } });
    }
    // Each pair is a line's purchase value and selling value. Articles are numbered from 1 anew in
    // each call, which keeps the lines of one specifikacija distinct. An empty list writes a
    // header alone, enough to use up the number.
    void postSpecification(int broj, const QList<std::pair<double, double>> &lines)
    {
        db::Database &db = company.db();
        test::insertRow(db, QStringLiteral("SPECIFIKACIJE"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_SPECIFIKACIJE"), broj } });
        int article = 0;
        for (const auto &[nabavna, prodajna] : lines)
            test::insertRow(db, QStringLiteral("STAVKE_SPECIFIKACIJA"),
                { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                    { QStringLiteral("BROJ_SPECIFIKACIJE"), broj }, { QStringLiteral("SIFRA_ARTIKLA"), ++article },
                    { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("NABAVNA_VRIJEDNOST"), nabavna },
                    { QStringLiteral("VRIJEDNOST"), prodajna } });
    }
    // Gives null when the window found is not an ItemisationWindow, so the tests assert on it
    // before reading controls. Without an argument the situacija is an invalid QVariant, which the
    // window reports as 0.
    sales::ItemisationWindow *open(const QVariant &situacija = {})
    {
        sales::ZapocniSpecifikaciju(situacija);
        return qobject_cast<sales::ItemisationWindow *>(test::documentWindow(QStringLiteral("Form85")));
    }

    test::TempCompany company;
};

TEST_F(Specifikacija, OpensWithThisInstancesLinesClearedAndTheNextNumber)
{
    // One line belongs to this instance and one to code 8: opening clears the first but must leave
    // the second, which another instance may still be entering.
    addLine(test::multiuserSifra);
    addLine(8);
    postSpecification(4, {});
    QLabel status;
    kit::setStatusLabel(&status);
    sales::ItemisationWindow *window = open(5);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Knjiženje specifikacije"));
    // The label is a local variable, so it is unset before the assertion below can end the test
    // and leave a dangling pointer behind.
    kit::setStatusLabel(nullptr);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Specifikacija"));
    EXPECT_EQ(linesOf(test::multiuserSifra), 0);
    EXPECT_EQ(linesOf(8), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    // The posted number 4 makes the next one 5; the 5 of Situacija below is the argument given to
    // open.
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("5"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text1"))->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(window->Situacija(), 5);

    // Binding directly shows the new line without clearing it. Opening again reuses the window,
    // clears that line and, with no argument, puts Situacija back to 0.
    addLine(test::multiuserSifra);
    window->bindNew(test::multiuserSifra, test::skladiste, test::godina);
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    EXPECT_EQ(open(), window) << "one default instance";
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form85")), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 0);
    EXPECT_EQ(window->Situacija(), 0);
}

TEST_F(Specifikacija, OffersTheUncancelledInvoicesOfBookOne)
{
    // Just 5 and 3 qualify: 4 is cancelled, 6 is in book 2, 7 is from the year before and 8
    // belongs to warehouse 2. Inserting 5 before 3 shows that the list is sorted.
    postInvoice(1, 1, test::godina, 5);
    postInvoice(1, 1, test::godina, 3);
    postInvoice(1, 1, test::godina, 4, true);
    postInvoice(1, 2, test::godina, 6);
    postInvoice(1, 1, test::godina - 1, 7);
    postInvoice(2, 1, test::godina, 8);
    sales::ItemisationWindow *window = open();
    ASSERT_TRUE(window);

    auto *books = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo2"));
    EXPECT_EQ(books->count(), 1) << "only books whose invoices take goods off stock";
    EXPECT_EQ(books->boundValue().toInt(), 1);
    auto *invoices = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    QStringList numbers;
    for (int i = 0; i < invoices->count(); ++i)
        numbers << invoices->itemText(i);
    EXPECT_EQ(numbers, QStringList({ QStringLiteral("3"), QStringLiteral("5") }));
}

TEST_F(Specifikacija, WithoutInvoicesTheInvoiceListIsEmpty)
{
    sales::ItemisationWindow *window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->count(), 0);
}

TEST_F(Specifikacija, PostedLinesAndTotalsUnderCorrection)
{
    // Specifikacija 3 shows that the sums keep to the number asked for: 10.5 + 4 = 14.5 of
    // purchase value in Label8 and 14.25 + 6.5 = 20.75 of selling value in Label6.
    postSpecification(2, { { 10.5, 14.25 }, { 4, 6.5 } });
    postSpecification(3, { { 100, 100 } });
    sales::ItemisationWindow *window = open();
    ASSERT_TRUE(window);
    window->PrikaziStavkeSpecifikacije(1, test::godina, 2);
    window->ZbrojSpecifikacije(1, test::godina, 2);
    EXPECT_EQ(test::rows(window, "Data1"), 2);
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label8"))->text(), core::formatCurrency(14.5));
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(20.75));

    // A specifikacija without lines sums to zero.
    window->ZbrojSpecifikacije(1, test::godina, 9);
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label8"))->text(), core::formatCurrency(0));
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(0));
}

} // namespace
