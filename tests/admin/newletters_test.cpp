/*
 * Writes new letters through the letter window and through UpisiDopis and checks what is saved,
 * printed and told. The fixture copies the report layouts into a temporary program folder and
 * redirects the printer into a list, so a print can be turned into a PDF and searched for text. A
 * typical test calls write to open and fill the window, accept to press its save button, and then
 * compares DOPISI with the printed list. The failing cases require the window to stay open with
 * its text and nothing to be printed.
 */
#include "admin/letters.h"
#include "core/documentrows.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "reports/running/reportcontrol.h"
#include "state/programfolder.h"
#include "support/companyyears.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

// New letters written in the letter window: saved under their number,
// printed when asked, and kept in the window when they cannot be saved.
class NewLetter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") },
                { QStringLiteral("ADRESA"), QStringLiteral("Ilica 12") },
                { QStringLiteral("MJESTO"), QStringLiteral("10000 Zagreb") } });
        // The prints go to a printer that keeps them.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
        const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
        for (const QString &layout : layouts.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(layouts.filePath(layout), folder.filePath(QStringLiteral("reports/") + layout)));
        setProgramFolder(folder.path());
        // The report control is global, so it is replaced with a fresh one before the printer is
        // redirected. The callback holds this fixture, which is why TearDown has to replace the
        // control again.
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
    }
    // Windows are closed first, while the printer redirection and the layouts they might use are
    // still in place.
    void TearDown() override
    {
        test::closeDocumentWindows();
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
    }

    // Opens an empty letter for partner 10 and leaves it unsaved. Returns null if no window came
    // up, so callers check it before going on.
    kit::DocumentWindow *write(const QString &text, bool print)
    {
        admin::ZapocniDopis();
        kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form64"));
        if (!window)
            return nullptr;
        test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(10);
        test::child<QPlainTextEdit>(window, QStringLiteral("Text2"))->setPlainText(text);
        test::child<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(print);
        return window;
    }
    // Clicks Command1 and returns the messages shown meanwhile; an empty list means that it was
    // accepted without a word.
    static QStringList accept(kit::DocumentWindow *window)
    {
        return test::messagesDuring(
            [&] { QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton); });
    }
    // Empty when the working warehouse and year have no such letter.
    QString savedText(int broj)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT TEKST FROM DOPISI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_DOPISA = ?"),
                { test::skladiste, test::godina, broj })
            .toString();
    }
    // Each print gets a file name of its own, so the text of one cannot be taken for another's.
    QString printedText(int i)
    {
        return test::pdfText(printed.at(i), folder.filePath(QStringLiteral("dopis%1.pdf").arg(i)));
    }

    test::TempCompany company;
    QTemporaryDir folder;
    QList<reports::Report> printed;
};

TEST_F(NewLetter, IsSavedAndPrintedWithNumberAddressAndText)
{
    // Letters of another warehouse and year do not count.
    test::insertRow(company.db(), QStringLiteral("DOPISI"),
        { { QStringLiteral("SKLADISTE"), 2 }, { QStringLiteral("GODINA"), test::godina },
            { QStringLiteral("BROJ_DOPISA"), 8 } });
    test::insertRow(company.db(), QStringLiteral("DOPISI"),
        { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina - 1 },
            { QStringLiteral("BROJ_DOPISA"), 9 } });
    // Saving may delete the window, and QPointer then turns null where a plain pointer would
    // dangle.
    QPointer<kit::DocumentWindow> window = write(QStringLiteral("Poštovani,\nšaljemo ponudu za žbuku."), true);
    ASSERT_TRUE(window);
    // Numbers 8 and 9 are taken elsewhere, yet the first letter of this warehouse and year is
    // still 1.
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("1"));
    test::child<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("4.3.2024"));

    EXPECT_EQ(accept(window), QStringList());
    // Either a deleted or a hidden window will do.
    EXPECT_TRUE(!window || !window->isVisible()) << "a saved letter closes its window";
    EXPECT_EQ(savedText(1), QStringLiteral("Poštovani,\nšaljemo ponudu za žbuku."));
    ASSERT_EQ(printed.size(), 1);
    const QString text = printedText(0);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const char *expected :
        { "Broj: 1", "04.03.2024", "Gradnja d.o.o.", "Ilica 12", "10000 Zagreb", "Poštovani,", "žbuku" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(NewLetter, NumberTakenMeanwhileSavesAndPrintsUnderTheNextOne)
{
    // The window is opened before the row below exists, so it still goes by number 1 when it is
    // saved.
    kit::DocumentWindow *window = write(QStringLiteral("Drugi dopis"), true);
    ASSERT_TRUE(window);
    // Another user saves letter 1 while this one is still being written.
    test::insertRow(company.db(), QStringLiteral("DOPISI"),
        { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
            { QStringLiteral("BROJ_DOPISA"), 1 }, { QStringLiteral("TEKST"), QStringLiteral("Prvi dopis") } });

    EXPECT_EQ(accept(window), QStringList { QStringLiteral("Dopis je snimljen pod brojem 2") });
    EXPECT_EQ(savedText(1), QStringLiteral("Prvi dopis"));
    EXPECT_EQ(savedText(2), QStringLiteral("Drugi dopis"));
    ASSERT_EQ(printed.size(), 1);
    const QString text = printedText(0);
    // The print must carry the number the letter was saved under, not the one it was opened with.
    EXPECT_TRUE(text.contains(QStringLiteral("Broj: 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Drugi dopis"))) << text.toStdString();
}

// A letter is dated in a company's years, as its other documents are.
TEST_F(NewLetter, IsDatedOnlyInTheCompanysYears)
{
    // Goes up for refused years too, so each year tries a number that no earlier one has used.
    int broj = 0;
    for (const test::CompanyYear &c : test::companyYears) {
        SCOPED_TRACE(c.year);
        const admin::NewLetter letter { test::skladiste, test::godina, ++broj, QDate(c.year, 5, 4), 10,
            QStringLiteral("Poštovani,") };
        if (c.accepted) {
            // The return value is the number the letter was saved under; as it is free, the one
            // asked for is kept.
            EXPECT_EQ(admin::UpisiDopis(company.db(), letter), broj);
            continue;
        }
        try {
            admin::UpisiDopis(company.db(), letter);
            // Records the failure without leaving the test, so the remaining years are still
            // tried.
            ADD_FAILURE() << "saved";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nije ispravno upisan datum."));
        }
        EXPECT_TRUE(savedText(broj).isEmpty());
    }
}

TEST_F(NewLetter, UnsavedLetterStaysInItsWindow)
{
    struct Case
    {
        const char *what;
        QVariant partner;
        bool tableGone;
        // An empty start matches any text, so the third case requires one message without fixing
        // its wording.
        const char *message; // the start of what is told
    };
    const Case cases[] = {
        { "no partner chosen", QVariant(), false, "Nije izabran partner !" },
        { "a partner deleted meanwhile", 10, false, "Nije izabran partner !" },
        { "the company refuses the row", 10, true, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<kit::DocumentWindow> window = write(QStringLiteral("Tekst koji se ne smije izgubiti"), true);
        ASSERT_TRUE(window);
        auto *partner = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
        // write has already chosen partner 10, and this takes the choice back.
        if (!c.partner.isValid())
            partner->setCurrentIndex(-1);
        // The partner disappears after the window has him chosen, so saving has to look him up
        // again and not rely on the list.
        if (QByteArray(c.what) == "a partner deleted meanwhile")
            company.db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = 10"));
        // With the table renamed under an open window, the letter cannot be inserted and the
        // database's own error comes into play.
        if (c.tableGone)
            company.db().exec(QStringLiteral("ALTER TABLE DOPISI RENAME TO DOPISI_STARI"));

        const QStringList told = accept(window);
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.first().startsWith(QString::fromUtf8(c.message))) << told.first().toStdString();
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_EQ(test::child<QPlainTextEdit>(window, QStringLiteral("Text2"))->toPlainText(),
            QStringLiteral("Tekst koji se ne smije izgubiti"));
        // Printing was ticked, so an empty list shows that a letter is not printed unless it was
        // saved.
        EXPECT_TRUE(printed.isEmpty());
        test::closeDocumentWindows();
        // Puts back what this case took away, since the next one again needs the table and partner
        // 10.
        if (c.tableGone)
            company.db().exec(QStringLiteral("ALTER TABLE DOPISI_STARI RENAME TO DOPISI"));
        else if (QByteArray(c.what) == "a partner deleted meanwhile")
            test::insertRow(company.db(), QStringLiteral("PARTNERI"),
                { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
    }
    // Counted once the table has its name back, so it covers all three attempts.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOPISI")).toInt(), 0);
}

} // namespace
