/*
 * Checks the dialog that asks for a report's period, from the dates it proposes to the limits it
 * hands back. The default period is first computed for a fixed day, then read from the dialog's
 * fields, which take their year from the shared program state. The remaining tests type into those
 * fields and press accept: bad input must bring a message and leave the dialog open, good input
 * must close it and fill accepted().
 */
#include "core/numberformat.h"
#include "reports/limits/reportlimits.h"
#include "reports/limits/reportperioddialog.h"
#include "state/programstate.h"
#include "support/gui.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class ReportPeriodDialogTest : public ::testing::Test
{
protected:
    // The program state outlives a single test, so a booking year set by one would otherwise
    // change the default dates of the next.
    void SetUp() override { state() = ProgramState(); }

    // Answers the next message box with OK and keeps its text.
    static void acknowledge(QString *text)
    {
        test::whenModalShown([text](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            // A failed assertion leaves only this lambda, so the text stays empty and the caller's
            // comparison fails too.
            ASSERT_TRUE(box);
            *text = box->text();
            box->buttons().first()->click();
        });
    }
};

TEST_F(ReportPeriodDialogTest, DefaultPeriodRunsFromNewYearToTodayOrToTheEndOfAnotherYear)
{
    const QDate danas(2024, 5, 17);
    const struct
    {
        int godina;
        QDate od;
        QDate doDana;
    } cases[] = {
        {2024, QDate(2024, 1, 1), danas},
        {2023, QDate(2023, 1, 1), QDate(2023, 12, 31)},
        {2025, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {0, QDate(2024, 1, 1), danas}, // no year read yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.godina);
        const reports::Period period = reports::zadaniPeriod(c.godina, danas);
        EXPECT_EQ(period.od, c.od);
        EXPECT_EQ(period.doDana, c.doDana);
    }
}

TEST_F(ReportPeriodDialogTest, LoadShowsTheDefaultPeriodAndCountsAsCancelled)
{
    // Last year gives a whole-year period on whatever day the test runs; the current year would
    // end today instead of on 31.12.
    state().GodinaKnjizenja = QDate::currentDate().year() - 1;
    reports::ReportPeriodDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Određivanje ograničenja izvještaja"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Datumi"));
    EXPECT_EQ(dialog.fromEdit->text(), QStringLiteral("01.01.%1").arg(state().GodinaKnjizenja));
    EXPECT_EQ(dialog.toEdit->text(), QStringLiteral("31.12.%1").arg(state().GodinaKnjizenja));
    EXPECT_FALSE(dialog.accepted());

    dialog.show();
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.accepted());
}

TEST_F(ReportPeriodDialogTest, AcceptRefusesAnythingButTwoDates)
{
    const struct
    {
        const char *od;
        const char *doDana;
    } cases[] = {{"32.13.2012", "31.3.2012"}, {"1.1.2012", ""}, {"sutra", "1.1.2012"}};
    // Each case spoils one end only, so both fields are proved to be checked: an impossible date,
    // an empty field, a word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.od);
        reports::ReportPeriodDialog dialog;
        dialog.show();
        dialog.fromEdit->setText(QString::fromUtf8(c.od));
        dialog.toEdit->setText(QString::fromUtf8(c.doDana));
        QString message;
        // Set up before the click, because the message box appears while the click is still being
        // handled.
        acknowledge(&message);
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Ograničenja nisu ispravno upisana."));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.accepted());
    }
}

TEST_F(ReportPeriodDialogTest, AcceptHandsBackTheTextsAsTypedAndTheFormulaDates)
{
    reports::ReportPeriodDialog dialog;
    dialog.show();
    dialog.fromEdit->setText(QStringLiteral("5.3.2012"));
    // The two-digit year stays "12" in the text handed back, while the date read from it is in
    // 2012.
    dialog.toEdit->setText(QStringLiteral("31.12.12"));
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::optional<reports::LimitDialog::Limits> accepted = dialog.accepted();
    // Stops here when nothing was accepted, as the lines below dereference the optional.
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->datumOdTekst, QStringLiteral("5.3.2012"));
    EXPECT_EQ(accepted->datumDoTekst, QStringLiteral("31.12.12"));
    EXPECT_EQ(reports::datumCR(accepted->datumOd), QStringLiteral("2012,3,5"));
    EXPECT_EQ(reports::datumCR(accepted->datumDo), QStringLiteral("2012,12,31"));
}

} // namespace
