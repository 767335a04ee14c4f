#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"

#include "db/transaction.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velto;
using purchasing::ReceivingNoteListWindow;

namespace {

// Posted notes of the working warehouse and year beside notes of another
// warehouse and another year, which the list must leave out.
class ReceivingNoteList : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        test::ReceivingNotes::SetUp();
        postedNote(5, 1, 1);
        postedLine(5, cokolada, 10, 100);
        lot(5, cokolada, 10);
        postedNote(100001, 2, 2);
        db().exec(QStringLiteral("UPDATE PRIMKE SET \"SIFRA DOBAVLJACA\" = NULL, \"DOKUMENT DOBAVLJACA\" = NULL, "
                                 "\"DATUM DOKUMENTA DOBAVLJACA\" = NULL WHERE \"BROJ PRIMKE\" = 100001"));
        postedNote(2, 1, 3);
        test::insertRow(db(), QStringLiteral("PRIMKE"),
                        {{"SKLADISTE", 2}, {"GODINA", test::godina}, {"BROJ PRIMKE", 3}, {"TIP_PRIMKE", 1}});
        test::insertRow(db(), QStringLiteral("PRIMKE"),
                        {{"SKLADISTE", test::skladiste}, {"GODINA", test::godina - 1}, {"BROJ PRIMKE", 4},
                         {"TIP_PRIMKE", 1}});
        list = new ReceivingNoteListWindow;
        list->show();
    }
    void TearDown() override
    {
        delete list;
        test::ReceivingNotes::TearDown();
    }

    QStringList listed() const
    {
        QStringList numbers;
        for (int row = 0; row < list->numberList->count(); ++row)
            numbers << list->numberList->item(row)->text();
        return numbers;
    }

    QStringList labels() const
    {
        return {list->dateLabel->text(), list->supplierLabel->text(), list->documentLabel->text(),
                list->documentDateLabel->text()};
    }

    static QStringList answered(const QStringList &buttons, const std::function<void()> &action)
    {
        return test::answeredMessages(buttons, action);
    }

    QVariant stockLotQuantity(int broj)
    {
        return db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = ?"), {broj});
    }

    int notes() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE")).toInt(); }

    ReceivingNoteListWindow *list = nullptr;
};

TEST_F(ReceivingNoteList, ListsTheWarehouseAndYearAndFollowsTheChosenNumber)
{
    EXPECT_EQ(listed(), QStringList({"2", "5", "100001"}));
    EXPECT_EQ(labels(), QStringList({"", "", "", ""}));

    const struct
    {
        const char *typed;
        QStringList shown;
    } cases[] = {
        {"5", {"05.03.2024", "Dobavljač d.o.o.", "R-77/2024", "04.03.2024"}},
        // A number no posted note has, also one of another warehouse or year.
        {"50", {"", "", "", ""}},
        {"3", {"", "", "", ""}},
        {"4", {"", "", "", ""}},
        // A note without supplier and supplier's document.
        {"100001", {"05.03.2024", "", "", ""}},
    };
    for (const auto &c : cases) {
        list->numberEdit->clear();
        QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        EXPECT_EQ(labels(), c.shown) << c.typed;
    }

    // Picking in the list chooses the number as typing does.
    list->numberList->setCurrentRow(1);
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(list->supplierLabel->text(), QStringLiteral("Dobavljač d.o.o."));

    // A supplier no longer known leaves only its name empty.
    db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = ?"), {dobavljac});
    list->numberEdit->setText(QStringLiteral("2"));
    EXPECT_EQ(labels(), QStringList({"05.03.2024", "", "R-77/2024", "04.03.2024"}));
}

TEST_F(ReceivingNoteList, TypingTakesDigitsOnlyAndEnterOpensTheNoteForCorrection)
{
    QTest::keyClicks(list->numberEdit, QStringLiteral("5x-,"));
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    QTest::keyClick(list->numberEdit, Qt::Key_Return);

    EXPECT_FALSE(list->isVisible());
    auto *window = qobject_cast<purchasing::ReceivingNoteWindow *>(test::documentWindow(QStringLiteral("Form17")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("5"));
}

TEST_F(ReceivingNoteList, PrihvatiWithoutANumberDoesNothingAndAMissingNoteIsToldAfterTheListCloses)
{
    list->acceptButton->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 0);

    list->numberEdit->setText(QStringLiteral("9"));
    EXPECT_EQ(test::messageOf([this] { list->acceptButton->click(); }),
              QStringLiteral("Ne postoji proknjižena primka broj 9"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 0);
}

TEST_F(ReceivingNoteList, DoubleClickOnTheListOpensTheNote)
{
    list->numberList->setCurrentRow(2);
    emit list->numberList->itemDoubleClicked(list->numberList->item(2));
    EXPECT_FALSE(list->isVisible());
    auto *window = qobject_cast<purchasing::ReceivingNoteWindow *>(test::documentWindow(QStringLiteral("Form17")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("100001"));
}

TEST_F(ReceivingNoteList, StornoPostsTheNoteInMinusAndTheListStaysAsItWas)
{
    list->stornoButton->click(); // nothing chosen: no question
    list->numberEdit->setText(QStringLiteral("5"));
    EXPECT_EQ(answered({"Ne"}, [this] { list->stornoButton->click(); }),
              QStringList({"Želite li stornirati primku!"}));
    EXPECT_EQ(notes(), 5);

    EXPECT_EQ(answered({"Da", "U redu"}, [this] { list->stornoButton->click(); }),
              QStringList({"Želite li stornirati primku!", "Storno primke je proknjižen pod brojem 6"}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(listed(), QStringList({"2", "5", "100001"}));
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA", 6).toString(), QStringLiteral("Storno primke 5-R-77/2024"));
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = 5")).toDouble(), 0);

    // A note without article lines has no goods to take back: the storno
    // is refused, rolled back and told as the failed transaction. and told as the failed transaction.
    list->numberEdit->setText(QStringLiteral("100001"));
    const QStringList told = answered({"Da", "U redu", "U redu"}, [this] { list->stornoButton->click(); });
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told.last(), db::failedTransactionMessage);
    EXPECT_EQ(notes(), 6);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ReceivingNoteList, IzbrisiDeletesTheNoteAndReadsTheListAgain)
{
    list->numberEdit->setText(QStringLiteral("5"));
    EXPECT_EQ(answered({"Ne"}, [this] { list->deleteButton->click(); }),
              QStringList({"Želite li izbrisati primku!"}));
    EXPECT_EQ(notes(), 5);

    EXPECT_EQ(answered({"Da"}, [this] { list->deleteButton->click(); }), QStringList({"Želite li izbrisati primku!"}));
    EXPECT_EQ(notes(), 4);
    EXPECT_FALSE(stockLotQuantity(5).isValid());
    EXPECT_EQ(listed(), QStringList({"2", "100001"}));
    EXPECT_EQ(labels(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(list->isVisible());

    // A missing note is told as the failed transaction; the list stays.
    list->numberEdit->setText(QStringLiteral("5"));
    EXPECT_EQ(answered({"Da", "U redu", "U redu"}, [this] { list->deleteButton->click(); }),
              QStringList({"Želite li izbrisati primku!", "Ne postoji proknjižena primka broj 5",
                           db::failedTransactionMessage}));
    EXPECT_EQ(listed(), QStringList({"2", "100001"}));
}

} // namespace
