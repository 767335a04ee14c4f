/*
 * Opens a posted transfer for correction through OtvoriMeduskladisnicuZaIspravak and checks what
 * the user then meets: the filled and locked window, the columns shown, the date written on
 * closing, and the refusals. The fixture puts two warehouses and one transfer with two lines
 * straight into the tables of a temporary company. A test then makes the call, finds the window by
 * its name "Form13" and its controls by their object names, and compares them or the stored row
 * with what was put in. Refusals are caught as the text of the message, together with a count of
 * open windows.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "stock/transfers/transfercorrection.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;

namespace {

// GoogleTest builds a new fixture object for each test, so a date changed or a warehouse deleted
// by one test is not seen by the next. TearDown runs while the company member still exists, so the
// windows are closed before their database goes away.
class TransferCorrection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        db::Database &db = company.db();
        test::insertRow(db, QStringLiteral("SKLADISTA"),
            { { QStringLiteral("SIFRA"), 1 }, { QStringLiteral("NAZIV"), QStringLiteral("Veleprodaja") } });
        test::insertRow(db, QStringLiteral("SKLADISTA"),
            { { QStringLiteral("SIFRA"), 2 }, { QStringLiteral("NAZIV"), QStringLiteral("Dućan") } });
        // The transfer goes from warehouse 1 to warehouse 2 under number 3. DATUM is ISO text
        // here, while the window shows the same day as 05.03.2024.
        test::insertRow(db, QStringLiteral("MEDUSKLADISNICE"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_MEDUSKLADISNICE"), 3 }, { QStringLiteral("ODREDISNO_SKLADISTE"), 2 },
                { QStringLiteral("DATUM"), QStringLiteral("2024-03-05") } });
        // The two lines are worth 10.25 and 20.5, which gives the 30.75 expected in Label6 and the
        // two rows of Data1.
        for (int article : { 1, 2 })
            test::insertRow(db, QStringLiteral("STAVKE_MEDUSKLADISNICA"),
                { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), test::godina },
                    { QStringLiteral("BROJ_MEDUSKLADISNICE"), 3 }, { QStringLiteral("SIFRA_ARTIKLA"), article },
                    { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("VRIJEDNOST"), article * 10.25 } });
    }
    void TearDown() override { test::closeDocumentWindows(); }

    test::TempCompany company;
};

TEST_F(TransferCorrection, FillsTheWindowFromThePostedTransferAndLocksIt)
{
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Tag(), QLatin1String(core::correctionTag));
    // The title carries the name of the target warehouse, which the transfer row does not hold; it
    // comes from SKLADISTA by the code 2.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Međuskladišnica br.3 - Dućan"));
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text2"));
    EXPECT_EQ(number->text(), QStringLiteral("3"));
    // The number is part of the key by which the posted transfer is found, so it is shown but
    // cannot be edited.
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("05.03.2024"));
    auto *target = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    EXPECT_EQ(target->currentText(), QStringLiteral("Dućan"));
    // The text alone would not prove the combo right: it must also hold the code 2 behind the name
    // "Dućan", although it is disabled.
    EXPECT_EQ(target->boundValue().toInt(), 2) << "Upis needs the target's code";
    EXPECT_FALSE(target->isEnabled());
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(test::child<QPushButton>(window, QStringLiteral("Command2"))->isEnabled());
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command7"))->isEnabled());
    EXPECT_TRUE(test::child<QPushButton>(window, QStringLiteral("Command4"))->isVisible());
    EXPECT_FALSE(test::child<QCheckBox>(window, QStringLiteral("Check1"))->isVisible());
    EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(30.75));
    EXPECT_EQ(test::rows(window, "Data1"), 2);
    auto *grid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
    // Columns 4 and 5 depend on VidljiveNabavneCijene, which this test leaves alone; the next one
    // turns it on and expects both. Column 6 is checked to show that hiding stops there.
    EXPECT_FALSE(grid->isColumnVisible(4));
    EXPECT_FALSE(grid->isColumnVisible(5));
    EXPECT_TRUE(grid->isColumnVisible(6));
}

TEST_F(TransferCorrection, PurchaseColumnsShowWithTheRight)
{
    // The right is set before the call, and the columns are read straight after it, with nothing
    // in between to refresh the grid.
    state().VidljiveNabavneCijene = true;
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_TRUE(window);
    auto *grid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
    EXPECT_TRUE(grid->isColumnVisible(4));
    EXPECT_TRUE(grid->isColumnVisible(5));
}

TEST_F(TransferCorrection, EveryCallOpensAnotherWindow)
{
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    // The second call names the very same transfer, so the count of 2 shows that an open window is
    // not looked up and used again.
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form13")), 2);
}

TEST_F(TransferCorrection, ChangedDateIsWrittenWhenTheWindowCloses)
{
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_TRUE(window);
    // The day and month are typed without leading zeros, and the row must still get the full ISO
    // form, 2024-03-06. QLineEdit does not emit editingFinished on setText, so a write tied to
    // that signal alone would not be triggered by this line.
    test::child<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("6.3.2024"));
    window->close();
    EXPECT_EQ(company.db()
                  .scalar(QStringLiteral(
                      "SELECT DATUM FROM MEDUSKLADISNICE WHERE SKLADISTE = 1 AND BROJ_MEDUSKLADISNICE = 3"))
                  .toString(),
        QStringLiteral("2024-03-06"));
}

TEST_F(TransferCorrection, DateThatIsNoDateIsRefused)
{
    stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3);
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_TRUE(window);
    // March has 31 days, so this text has the shape of a date but names none.
    test::child<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("32.3.2024"));
    // The message appears while close() runs, so the closing itself is passed to messageOf. The
    // query below then proves that the old date was kept.
    EXPECT_EQ(test::messageOf([window] { window->close(); }), QStringLiteral("Datum nije ispravno upisan."));
    EXPECT_EQ(company.db()
                  .scalar(QStringLiteral(
                      "SELECT DATUM FROM MEDUSKLADISNICE WHERE SKLADISTE = 1 AND BROJ_MEDUSKLADISNICE = 3"))
                  .toString(),
        QStringLiteral("2024-03-05"));
}

TEST_F(TransferCorrection, MissingTransferIsToldAndOpensNothing)
{
    // Number 3 exists, but in warehouse 1. Asking for it in warehouse 2 shows that the number
    // alone does not identify a transfer.
    const QString told = test::messageOf([] { stock::OtvoriMeduskladisnicuZaIspravak(2, test::godina, 3); });
    EXPECT_EQ(told, QStringLiteral("Ne postoji proknjižena međuskladišnica broj 3"));
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form13")), 0);
    // A refusal must also leave no override cursor set, or the whole application would go on
    // showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TransferCorrection, TransferWhoseTargetWarehouseIsGoneOpensNothing)
{
    // The transfer row still names warehouse 2 after this. Only the presence of a message is
    // checked, not its wording, and no half-filled window may remain.
    company.db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE SIFRA = 2"));
    EXPECT_FALSE(test::messageOf([] { stock::OtvoriMeduskladisnicuZaIspravak(1, test::godina, 3); }).isEmpty());
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form13")), 0);
}

} // namespace
