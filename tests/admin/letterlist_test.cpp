/*
 * Drives the "Izbor dopisa" window against a temporary company whose DOPISI rows differ by
 * warehouse, year or neither. The tests type a number into the window, call its delete, accept or
 * circular action, and compare the messages shown with what the tables and windows hold
 * afterwards. Answers to questions and clicks in dialogs are handed to messagesDuring as
 * callbacks, since they have to run while the action is still in progress. The circular test also
 * needs the report layouts in a program folder of its own, which it sets before any report is
 * built.
 */
#include "admin/letterlistwindow.h"
#include "core/documentrows.h"
#include "kit/choicelist.h"
#include "reports/limits/reportpickers.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "support/documentwindows.h"
#include "support/pdftext.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

// "Izbor dopisa": the letters of the working warehouse and year, deleted
// and opened from the list.
class LetterList : public ::testing::Test
{
protected:
    // Letters 1 and 2 belong to the working warehouse and year. Letter 3 differs in the warehouse
    // alone and letter 4 in the year alone, so a list that dropped either condition would show one
    // number too many.
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
        letter(test::skladiste, test::godina, 1);
        letter(test::skladiste, test::godina, 2);
        letter(test::skladiste + 1, test::godina, 3);
        letter(test::skladiste, test::godina - 1, 4);
    }
    // Runs before the company member is destroyed, so a letter window left by a test is closed
    // while its database still exists.
    void TearDown() override { test::closeDocumentWindows(); }

    // Writes the row straight into DOPISI, past the letter window. The date is stored as
    // 2024-02-29 and must come out as 29.02.2024 on screen.
    void letter(int skladiste, int godina, int broj)
    {
        test::insertRow(company.db(), QStringLiteral("DOPISI"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                { QStringLiteral("BROJ_DOPISA"), broj }, { QStringLiteral("DATUM"), QStringLiteral("2024-02-29") },
                { QStringLiteral("SIFRA_PARTNERA"), 10 }, { QStringLiteral("TEKST"), QStringLiteral("Tekst") } });
    }
    // Counts the whole table, not just the working warehouse and year, so a deletion that hit a
    // foreign letter shows in the number.
    int letters()
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOPISI")).toInt();
    }
    // Reads the rows in display order, so comparing the result checks the sorting as well as the
    // content.
    static QStringList listed(const admin::LetterListWindow &list)
    {
        QStringList numbers;
        for (int i = 0; i < list.numberList->count(); ++i)
            numbers << list.numberList->item(i)->text();
        return numbers;
    }

    test::TempCompany company;
};

TEST_F(LetterList, ShowsTheChosenLetterAndDeletesItAfterTheQuestion)
{
    admin::LetterListWindow list;
    list.show();
    EXPECT_EQ(listed(list), (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    test::retype(list.numberEdit, QStringLiteral("2"));
    EXPECT_EQ(list.dateLabel->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(list.partnerLabel->text(), QStringLiteral("Gradnja d.o.o."));

    // No leaves the letter; letters of another warehouse or year are not there.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }),
        QStringList { QStringLiteral("Želite li izbrisati dopis!") });
    EXPECT_EQ(letters(), 4);
    // Both numbers exist in DOPISI, but under another warehouse or year. The question comes first
    // and the lookup follows a "Da", hence two messages in this order.
    for (const char *other : { "3", "4" }) {
        test::retype(list.numberEdit, QLatin1String(other));
        EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, [](const QMessageBox &) { return QStringLiteral("Da"); }),
            (QStringList { QStringLiteral("Želite li izbrisati dopis!"),
                QStringLiteral("Ne postoji proknjiženi dopis broj ") + QLatin1String(other) }));
    }
    // A delete that went by the number alone would have left two letters here.
    EXPECT_EQ(letters(), 4);

    test::retype(list.numberEdit, QStringLiteral("2"));
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, [](const QMessageBox &) { return QStringLiteral("Da"); }),
        QStringList { QStringLiteral("Želite li izbrisati dopis!") });
    EXPECT_EQ(letters(), 3);
    EXPECT_TRUE(list.isVisible()) << "the list stays open after a deletion";
    EXPECT_EQ(listed(list), QStringList { QStringLiteral("1") });
    // Letter 2 is gone, so the labels must not go on describing it.
    EXPECT_TRUE(list.dateLabel->text().isEmpty());
    EXPECT_TRUE(list.partnerLabel->text().isEmpty());

    // An empty field does nothing.
    list.numberEdit->clear();
    // No message at all means the empty field is caught before the question is put.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }), QStringList());
    EXPECT_EQ(test::messagesDuring([&] { list.acceptChoice(); }), QStringList());
}

TEST_F(LetterList, AcceptOpensTheLetterForCorrection)
{
    // WA_DeleteOnClose makes Qt delete the window when it closes, so it has to live on the heap
    // and is not touched after acceptChoice.
    auto *list = new admin::LetterListWindow;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    test::retype(list->numberEdit, QStringLiteral("1"));
    EXPECT_EQ(test::messagesDuring([&] { list->acceptChoice(); }), QStringList());
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form64"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dopis br.1 - Gradnja d.o.o."));
}

// The circular letter: the letter's text to every partner left chosen in
// "Izbor partnera", a page each; a cancelled choice prints nothing.
TEST_F(LetterList, CircularSendsTheLetterToTheChosenPartners)
{
    // The codes run 10, 11, 12 while the names sort as 12, 10, 11, so a picker ordered by code
    // would fail the checks below.
    test::insertRow(company.db(), QStringLiteral("PARTNERI"),
        { { QStringLiteral("SIFRA"), 11 }, { QStringLiteral("NAZIV"), QStringLiteral("Žitar j.d.o.o.") },
            { QStringLiteral("ADRESA"), QStringLiteral("Savska 40") } });
    test::insertRow(company.db(), QStringLiteral("PARTNERI"),
        { { QStringLiteral("SIFRA"), 12 }, { QStringLiteral("NAZIV"), QStringLiteral("Ante Obrt") } });
    company.db().exec(QStringLiteral("UPDATE DOPISI SET TEKST = 'Poštovani partneri,\nnovo radno vrijeme.' "
                                     "WHERE BROJ_DOPISA = 2"));
    // Starting from an empty table, the text found in IZJAVA after the first pass must have come
    // from sendCircular.
    company.db().exec(QStringLiteral("DELETE FROM IZJAVA"));
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
    const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
    for (const QString &layout : layouts.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(layouts.filePath(layout), folder.filePath(QStringLiteral("reports/") + layout)));
    setProgramFolder(folder.path());
    // Looks through the top-level windows afresh on each call and skips hidden ones, because a
    // closed preview may still exist as an object.
    const auto previews = [] {
        QList<reports::ReportPreviewWindow *> open;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<reports::ReportPreviewWindow *>(widget); preview && preview->isVisible())
                open << preview;
        return open;
    };

    // The cancelled pass goes first and leaves no preview, so the one counted in the second pass
    // is its own.
    for (const bool cancel : { true, false }) {
        SCOPED_TRACE(cancel ? "cancelled" : "accepted");
        auto *list = new admin::LetterListWindow;
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->show();
        test::retype(list->numberEdit, QStringLiteral("2"));
        QStringList offered;
        const QStringList told = test::messagesDuring([&] { list->sendCircular(); }, {}, [&](QWidget *dialog) {
            // A failed ASSERT in here leaves just this callback, not the test.
            auto *picker = qobject_cast<reports::PartnerPicker *>(dialog);
            ASSERT_TRUE(picker);
            // Column 1 of the picker's model holds the name. The rows are read before any click,
            // so both passes record the full offer.
            const QAbstractItemModel *names = picker->partnerList->model();
            for (int i = 0; i < names->rowCount(); ++i)
                offered << names->index(i, 1).data().toString();
            if (cancel) {
                picker->cancelButton->click();
                return;
            }
            // Every partner comes chosen; one is left out.
            QTest::mouseClick(picker->partnerList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                picker->partnerList->visualRect(picker->partnerList->model()->index(1, 1)).center());
            // The Ctrl click above toggles row 1, Gradnja d.o.o., and leaves the other rows
            // chosen.
            picker->acceptButton->click();
        });
        EXPECT_EQ(told, QStringList());
        // Every partner of the company, in Croatian order.
        ASSERT_GE(offered.size(), 3);
        EXPECT_EQ(offered.first(), QStringLiteral("Ante Obrt"));
        EXPECT_EQ(offered.at(1), QStringLiteral("Gradnja d.o.o."));
        EXPECT_EQ(offered.last(), QStringLiteral("Žitar j.d.o.o."));
        // Checked on both passes: the letter's text reaches IZJAVA even when the choice of
        // partners is then cancelled.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT TEKST_IZJAVE FROM IZJAVA")).toString(),
            QStringLiteral("Poštovani partneri,\nnovo radno vrijeme."));
        if (cancel) {
            EXPECT_TRUE(previews().isEmpty());
            continue;
        }
        ASSERT_EQ(previews().size(), 1);
        reports::ReportPreviewWindow *preview = previews().first();
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Cirkularno pismo"));
        EXPECT_EQ(preview->report().pages.size(), offered.size() - 1) << "a page to each partner left chosen";
        const QString text = test::pdfText(preview->report(), folder.filePath(QStringLiteral("cirkular.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const char *expected : { "Ante Obrt", "Žitar j.d.o.o.", "Savska 40", "novo radno vrijeme." })
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Gradnja"))) << text.toStdString();
        // The greeting occurs once in the letter, so with three partners offered and one left out
        // it must be found twice, once a page.
        EXPECT_EQ(text.count(QStringLiteral("Poštovani partneri,")), offered.size() - 1);
        preview->close();
    }
    // Neither the cancelled nor the accepted run may leave rows in OZNAKE_ISPISA.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA")).toInt(), 0);
    // The temporary folder is removed when the test ends, so the program folder must stop pointing
    // at it.
    setProgramFolder(QString());
}

} // namespace
