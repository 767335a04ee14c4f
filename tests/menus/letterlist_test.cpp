/*
 * Checks the letter list window against a small database of four letters, two of them in the
 * working warehouse and year. The fixture logs on and stores the letters before a list is created,
 * so each test's window starts from the same rows. One test types numbers and deletes through the
 * window, comparing messages, labels and list entries with the row count in the database. The
 * other accepts a number and looks for the document window that opens.
 */
#include "core/documentrows.h"
#include "menus/letterlistwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

// "Izbor dopisa": the letters of the working warehouse and year, deleted
// and opened from the list.
class LetterList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
        // Each letter has a number of its own, so one listed by mistake shows up by its number: 3
        // belongs to another warehouse, 4 to the previous year.
        letter(test::skladiste, test::godina, 1);
        letter(test::skladiste, test::godina, 2);
        letter(test::skladiste + 1, test::godina, 3);
        letter(test::skladiste, test::godina - 1, 4);
    }
    void TearDown() override { test::closeDocumentWindows(); }

    void letter(int skladiste, int godina, int broj)
    {
        test::insertRow(company.db(), QStringLiteral("DOPISI"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                { QStringLiteral("BROJ_DOPISA"), broj }, { QStringLiteral("DATUM"), QStringLiteral("2024-02-29") },
                { QStringLiteral("SIFRA_PARTNERA"), 10 }, { QStringLiteral("TEKST"), QStringLiteral("Tekst") } });
    }
    // Counts the whole table without a filter, so deleting a letter of another warehouse or year
    // would show as well.
    int letters()
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOPISI")).toInt();
    }
    // Keeps the list's order, so comparing the result checks the order as well as the numbers.
    static QStringList listed(const menus::LetterListWindow &list)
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
    menus::LetterListWindow list;
    list.show();
    EXPECT_EQ(listed(list), (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    test::retype(list.numberEdit, QStringLiteral("2"));
    EXPECT_EQ(list.dateLabel->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(list.partnerLabel->text(), QStringLiteral("Gradnja d.o.o."));

    // No leaves the letter; letters of another warehouse or year are not there.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }),
        QStringList { QStringLiteral("Želite li izbrisati dopis!") });
    EXPECT_EQ(letters(), 4);
    // The question comes before the lookup, so even a number outside the working warehouse and
    // year asks first and only then reports that no such letter exists.
    for (const char *other : { "3", "4" }) {
        test::retype(list.numberEdit, QLatin1String(other));
        EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, [](const QMessageBox &) { return QStringLiteral("Da"); }),
            (QStringList { QStringLiteral("Želite li izbrisati dopis!"),
                QStringLiteral("Ne postoji proknjiženi dopis broj ") + QLatin1String(other) }));
    }
    EXPECT_EQ(letters(), 4);

    test::retype(list.numberEdit, QStringLiteral("2"));
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, [](const QMessageBox &) { return QStringLiteral("Da"); }),
        QStringList { QStringLiteral("Želite li izbrisati dopis!") });
    // Of the four letters one is gone, and the list read next shows that it was number 2.
    EXPECT_EQ(letters(), 3);
    EXPECT_TRUE(list.isVisible()) << "the list stays open after a deletion";
    EXPECT_EQ(listed(list), QStringList { QStringLiteral("1") });
    EXPECT_TRUE(list.dateLabel->text().isEmpty());
    EXPECT_TRUE(list.partnerLabel->text().isEmpty());

    // An empty field does nothing.
    list.numberEdit->clear();
    // No message at all, not even the question.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }), QStringList());
    EXPECT_EQ(test::messagesDuring([&] { list.acceptChoice(); }), QStringList());
}

TEST_F(LetterList, AcceptOpensTheLetterForCorrection)
{
    // Created with new because WA_DeleteOnClose makes Qt delete the window once it closes, which
    // must not happen to a local object.
    auto *list = new menus::LetterListWindow;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    test::retype(list->numberEdit, QStringLiteral("1"));
    EXPECT_EQ(test::messagesDuring([&] { list->acceptChoice(); }), QStringList());
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form64"));
    ASSERT_TRUE(window);
    // The title joins the letter's number with the name of partner 10, so it shows that the chosen
    // letter was loaded.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dopis br.1 - Gradnja d.o.o."));
}

} // namespace
