/*
 * Prints an envelope for a chosen partner without a printer and reads the result back as text. The
 * fixture builds a program folder of its own with the report layouts in it and gives the global
 * report control an output that collects reports in a list. A test clicks through the window and,
 * where something was printed, searches the text of the collected report. The report control and
 * the program folder are global, so TearDown resets both.
 */
#include "admin/envelopewindow.h"
#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "reports/running/reportcontrol.h"
#include "state/programfolder.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

// "Ispis koverte": one partner's envelope straight to the printer.
class EnvelopeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Prodavač d.o.o.', ADRESA = 'Vukovarska 3'"));
        // Two partners are needed to show that the choice counts: with 11 chosen, the name of 10
        // must not appear in the print.
        for (const auto &[sifra, naziv, adresa] : { std::tuple { 10, "Gradnja d.o.o.", "Ilica 12" },
                 std::tuple { 11, "Žitar j.d.o.o.", "Savska 40" } })
            test::insertRow(company.db(), QStringLiteral("PARTNERI"),
                { { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("NAZIV"), QString::fromUtf8(naziv) },
                    { QStringLiteral("ADRESA"), QString::fromUtf8(adresa) },
                    { QStringLiteral("MJESTO"), QStringLiteral("10000 Zagreb") } });
        // QFile::copy does not create folders, so reports has to exist before the layouts are
        // copied.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
        const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
        for (const QString &layout : layouts.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(layouts.filePath(layout), folder.filePath(QStringLiteral("reports/") + layout)));
        setProgramFolder(folder.path());
        // The new control comes first and its output second; in the other order the assignment
        // would replace the control that holds the output.
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
    }
    void TearDown() override
    {
        // The output set in SetUp captures this, so it is dropped before the fixture and its list
        // are destroyed.
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
    }
    int marks()
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA")).toInt();
    }

    test::TempCompany company;
    QTemporaryDir folder;
    QList<reports::Report> printed;
};

TEST_F(EnvelopeTest, PrintsTheChosenPartnersEnvelopeAndLeavesNoMark)
{
    // The window may be deleted when it closes. QPointer turns null in that case, which lets the
    // check below test it and makes the final delete harmless.
    QPointer<admin::EnvelopeWindow> window = new admin::EnvelopeWindow;
    window->show();
    window->partnerCombo->setBoundValue(11);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window->acceptButton, Qt::LeftButton); }), QStringList());
    EXPECT_TRUE(!window || !window->isVisible()) << "the window closes after printing";
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("koverta.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const char *expected : { "Žitar j.d.o.o.", "Savska 40", "10000 Zagreb", "Prodavač d.o.o.", "Vukovarska 3" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Gradnja"))) << text.toStdString();
    EXPECT_EQ(marks(), 0) << "the print's marks go with it";
    delete window;
}

TEST_F(EnvelopeTest, WithoutAPartnerNothingIsPrintedAndTheWindowStays)
{
    admin::EnvelopeWindow window;
    window.show();
    EXPECT_EQ(window.partnerCombo->currentIndex(), -1);
    // Enter in the list goes on to "Prihvati" and prints nothing.
    window.partnerCombo->setFocus();
    QTest::keyClick(window.partnerCombo, Qt::Key_Return);
    EXPECT_TRUE(printed.isEmpty());

    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(window.acceptButton, Qt::LeftButton); }),
        QStringList { QStringLiteral("Nije izabran partner !") });
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(printed.isEmpty());
    // A refused print must not leave rows in OZNAKE_ISPISA either.
    EXPECT_EQ(marks(), 0);
}

} // namespace
