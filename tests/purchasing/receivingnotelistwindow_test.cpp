/*
 * Drives the window that lists posted receiving notes through its own widgets and checks what the
 * user would get: labels, message boxes, other windows and the rows left in the database. The
 * fixture writes five notes, two of them outside the working warehouse and year, and only then
 * opens the window, so the list has them to read at once. Questions and messages are answered by
 * button texts handed over before the click that raises them. Accepting a number or opening the
 * table closes the list, while storno, deletion and a table that cannot be read leave it open.
 */
#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"

#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/browser/documentbrowserwindow.h"
#include "state/childwindows.h"
#include "support/documentwindows.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

using namespace velto;
using purchasing::ReceivingNoteListWindow;

namespace {

// Posted notes of the working warehouse and year beside notes of another
// warehouse and another year, which the list must leave out.
class ReceivingNoteList : public test::ReceivingNotes
{
protected:
    // The notes go in as 5, 100001 and 2, out of order, so that the sorted list proves its own
    // sorting. Only note 5 gets an article line and a stock lot here, which is why storno and
    // deletion are tried on it.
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
        // Created after the rows are written; the first test expects the list filled without any
        // further step.
        list = new ReceivingNoteListWindow;
        list->show();
    }
    void TearDown() override
    {
        // The fixture owns the window. Tests still ask list->isVisible() after the list has
        // closed, so closing may only hide it: a window that deleted itself would be read after
        // its end and deleted twice here. It goes before the base fixture is taken down.
        delete list;
        test::ReceivingNotes::TearDown();
    }

    QStringList listed() const { return test::listedTexts(*list->numberList); }

    QStringList labels() const
    {
        return {list->dateLabel->text(), list->supplierLabel->text(), list->documentLabel->text(),
                list->documentDateLabel->text()};
    }

    // Runs the action and answers the boxes it raises in turn, one button text per box; the texts
    // of those boxes come back in the same order. A test therefore proves both the wording and the
    // number of boxes.
    static QStringList answered(const QStringList &buttons, const std::function<void()> &action)
    {
        return test::answeredMessages(buttons, action);
    }

    // Returned as QVariant so that a lot that is gone (invalid) differs from a lot emptied to 0.
    // Deletion must give the first, storno the second.
    QVariant stockLotQuantity(int broj)
    {
        return db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = ?"), {broj});
    }

    // Counts every warehouse and year, so the fixture starts at 5: notes 2, 5 and 100001, and the
    // foreign 3 and 4.
    int notes() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE")).toInt(); }

    ReceivingNoteListWindow *list = nullptr;
};

TEST_F(ReceivingNoteList, ListsTheWarehouseAndYearAndFollowsTheChosenNumber)
{
    // Ordered as numbers; as texts 100001 would come first.
    EXPECT_EQ(listed(), QStringList({"2", "5", "100001"}));
    EXPECT_EQ(labels(), QStringList({"", "", "", ""}));

    // The order matters: "50" passes through "5", a posted note, so the labels filled by the first
    // key must be emptied again by the second.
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
        // Without clearing, the next keys would be added to the number before, giving "550" for
        // the second case.
        list->numberEdit->clear();
        QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        EXPECT_EQ(labels(), c.shown) << c.typed;
    }

    // Picking in the list chooses the number as typing does.
    list->numberList->setCurrentRow(1);
    // Row 1 is the second entry of 2, 5, 100001.
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(list->supplierLabel->text(), QStringLiteral("Dobavljač d.o.o."));

    // A supplier no longer known leaves only its name empty.
    db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = ?"), {dobavljac});
    // Another number is chosen on purpose: the field already holds 5, and setting the same text
    // again would signal no change, so the labels would not be read anew.
    list->numberEdit->setText(QStringLiteral("2"));
    EXPECT_EQ(labels(), QStringList({"05.03.2024", "", "R-77/2024", "04.03.2024"}));
}

TEST_F(ReceivingNoteList, TypingTakesDigitsOnlyAndEnterOpensTheNoteForCorrection)
{
    // Sent as key presses because setText() passes by a line edit's validator and would prove
    // nothing about typing.
    QTest::keyClicks(list->numberEdit, QStringLiteral("5x-,"));
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    QTest::keyClick(list->numberEdit, Qt::Key_Return);

    EXPECT_FALSE(list->isVisible());
    // The cast gives null both when no such window is open and when it is of another class, so the
    // one assertion below covers both.
    auto *window = qobject_cast<purchasing::ReceivingNoteWindow *>(test::documentWindow(QStringLiteral("Form17")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("5"));
}

TEST_F(ReceivingNoteList, PrihvatiWithoutANumberDoesNothingAndAMissingNoteIsToldAfterTheListCloses)
{
    // The number field is still empty, so the click must end without a message, a closed list or a
    // new window.
    list->acceptButton->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 0);

    list->numberEdit->setText(QStringLiteral("9"));
    EXPECT_EQ(test::messageOf([this] { list->acceptButton->click(); }),
              QStringLiteral("Ne postoji proknjižena primka broj 9"));
    EXPECT_FALSE(list->isVisible());
    // Checked apart from the message: the note window must not stay behind empty when its note was
    // not found.
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 0);
}

TEST_F(ReceivingNoteList, DoubleClickOnTheListOpensTheNote)
{
    // The signal emitted next carries the item but, unlike a real double click, does not make its
    // row current, so the row is chosen first. Row 2 is the last entry, 100001.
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
    // The question alone changes nothing: after "Ne" the five notes of the fixture are all there
    // is.
    EXPECT_EQ(answered({"Ne"}, [this] { list->stornoButton->click(); }),
              QStringList({"Želite li stornirati primku!"}));
    EXPECT_EQ(notes(), 5);

    // The storno is a note of its own. It takes 6, the number after 5, although 100001 is the
    // highest number in the list.
    EXPECT_EQ(answered({"Da", "U redu"}, [this] { list->stornoButton->click(); }),
              QStringList({"Želite li stornirati primku!", "Storno primke je proknjižen pod brojem 6"}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("5"));
    // Note 6 now exists but is not among the numbers shown, and the chosen number stays 5, unlike
    // after a deletion.
    EXPECT_EQ(listed(), QStringList({"2", "5", "100001"}));
    // The storno names its origin in the supplier's document: the number of the cancelled note,
    // then that note's own document.
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA", 6).toString(), QStringLiteral("Storno primke 5-R-77/2024"));
    // The lot brought 10 pieces and the storno took 10 back; the row itself remains.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = 5")).toDouble(), 0);

    // A note without article lines has no goods to take back: the storno
    // is refused, rolled back and told as the failed transaction.
    list->numberEdit->setText(QStringLiteral("100001"));
    const QStringList told = answered({"Da", "U redu", "U redu"}, [this] { list->stornoButton->click(); });
    // Three boxes: the question, the reason and the failed transaction. The size is asserted first
    // because last() must not be called on an empty list.
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told.last(), db::failedTransactionMessage);
    // Five notes and the storno posted above; the refused one left no header behind.
    EXPECT_EQ(notes(), 6);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ReceivingNoteList, IzbrisiDeletesTheNoteAndReadsTheListAgain)
{
    list->numberEdit->setText(QStringLiteral("5"));
    EXPECT_EQ(answered({"Ne"}, [this] { list->deleteButton->click(); }),
              QStringList({"Želite li izbrisati primku!"}));
    EXPECT_EQ(notes(), 5);

    // Success is silent: the question is the only box.
    EXPECT_EQ(answered({"Da"}, [this] { list->deleteButton->click(); }), QStringList({"Želite li izbrisati primku!"}));
    EXPECT_EQ(notes(), 4);
    // The lot's row is deleted with its note, not merely set to 0.
    EXPECT_FALSE(stockLotQuantity(5).isValid());
    EXPECT_EQ(listed(), QStringList({"2", "100001"}));
    // With the list read again no note is chosen, so the labels of the deleted one are emptied
    // too.
    EXPECT_EQ(labels(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(list->isVisible());

    // A missing note is told, and nothing more; the list stays.
    list->numberEdit->setText(QStringLiteral("5"));
    // The question comes before the note is looked for, hence two boxes even for a number that no
    // longer exists.
    EXPECT_EQ(answered({"Da", "U redu"}, [this] { list->deleteButton->click(); }),
              QStringList({"Želite li izbrisati primku!", "Ne postoji proknjižena primka broj 5"}));
    EXPECT_EQ(listed(), QStringList({"2", "100001"}));
}

// A deletion the note's history refuses says why in one box: nothing had
// been changed, so there is no failed transaction to tell.
TEST_F(ReceivingNoteList, IzbrisiRefusedTellsItsReasonOnly)
{
    // The lot came in with 10 pieces; with 4 left, 6 of them count as already gone out, and the
    // note can no longer be taken back whole.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 4, KOLICINA_PRIVREMENO = 4 WHERE BROJ_PRIMKE = 5"));
    list->numberEdit->setText(QStringLiteral("5"));
    const QStringList told = answered({"Da", "U redu"}, [this] { list->deleteButton->click(); });
    ASSERT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
    // Only the beginning is compared, since the text goes on.
    EXPECT_TRUE(told.last().startsWith(QStringLiteral("Ovu primku nemožete izbrisati"))) << told.last().toStdString();
    EXPECT_EQ(notes(), 5);
    EXPECT_EQ(listed(), QStringList({"2", "5", "100001"}));
    EXPECT_TRUE(list->isVisible());
}

// The cells of each row as the grid shows them, joined by "|".
QStringList shownRows(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // data() reads the display role, so number format, decimal comma and date format are part
        // of what is compared.
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

TEST_F(ReceivingNoteList, TablicnoShowsTheNotesOfTheWarehouseAndYearWithTheirSumsInABrowser)
{
    // Set before the browser opens so that the sums come with two decimals and grouping, as in
    // 1.010,00.
    state().FormatBrojeva = QStringLiteral("#,##0.00");
    db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Čakovec d.o.o.')"));
    // The nine amounts are taken by position, in the order of the columns below, so each call must
    // pass all nine.
    const auto fullLine = [this](int skladiste, int godina, int broj, const char *tip, int sifra, int rbr,
                                 QList<double> amounts) {
        test::insertRow(db(), QStringLiteral("STAVKE_PRIMKI"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", broj}, {"TIP_STAVKE", tip},
                         {"SIFRA", sifra}, {"KOLICINA", 1}, {"RBR_STAVKE", rbr},
                         {"FAKTURNA_VRIJEDNOST", amounts[0]}, {"RABAT_IZNOS", amounts[1]},
                         {"NETTO_FAKTURNA_VRIJEDNOST", amounts[2]}, {"CARINA_IZNOS", amounts[3]},
                         {"SPEDICIJA_IZNOS", amounts[4]}, {"ZTR_IZNOS", amounts[5]},
                         {"NABAVNA_VRIJEDNOST", amounts[6]}, {"RUC_IZNOS", amounts[7]}, {"VRIJEDNOST", amounts[8]}});
    };
    // Note 2: an article line and a packaging line, both summed.
    fullLine(test::skladiste, test::godina, 2, "ART", keks, 1, {1000, 100, 900, 50, 30, 20, 1000, 200, 1200});
    fullLine(test::skladiste, test::godina, 2, "AMB", gajba, 2, {10, 0, 10, 0, 0, 0, 10, 0, 10});
    // Left out: another warehouse's and another year's notes, a note without
    // a supplier, a note without lines (7) and one whose supplier is gone (8).
    fullLine(2, test::godina, 3, "ART", keks, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    fullLine(test::skladiste, test::godina - 1, 4, "ART", keks, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    fullLine(test::skladiste, test::godina, 100001, "ART", keks, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    // These two also move the numbering on: the storno of note 5 further down becomes 9, the
    // number after 8.
    postedNote(7);
    postedNote(8);
    fullLine(test::skladiste, test::godina, 8, "ART", keks, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"SIFRA DOBAVLJACA\" = ? WHERE \"BROJ PRIMKE\" = 8"), {dobavljac + 100});
    // Note 5 cancelled: the storno note shows negative sums.
    list->numberEdit->setText(QStringLiteral("5"));
    answered({"Da", "U redu"}, [this] { list->stornoButton->click(); });
    // Asserted because the third expected row stands or falls with this storno.
    ASSERT_EQ(header("BROJ PRIMKE", 9).toInt(), 9);

    list->tableButton->click();
    EXPECT_FALSE(list->isVisible());
    // The fixture deletes only the list, so the test takes the browser over. The model tester is
    // declared later and is therefore destroyed before the model it watches.
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Tip(), QStringLiteral("Primke"));
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Primke"));
    EXPECT_EQ(browser->partnerCombo->toolTip(), QStringLiteral("Izaberite dobavljača"));
    // Every partner, in Croatian order.
    const QStringList partners = items(browser->partnerCombo);
    EXPECT_EQ(partners.size(), db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt());
    // By code point Č comes after Z and would stand last; Croatian order puts it between C and D.
    // Only these three are compared, as the company may hold other partners.
    const QStringList ours({"Čakovec d.o.o.", "Dobavljač d.o.o.", "Zagreb d.d."});
    QStringList listed;
    for (const QString &name : partners)
        if (ours.contains(name))
            listed << name;
    EXPECT_EQ(listed, ours);
    // No supplier is chosen beforehand, and the rows below are those of all suppliers.
    EXPECT_EQ(browser->partnerCombo->currentIndex(), -1);
    // Receiving notes are not filtered by a column: the filter row is
    // hidden, its column list filled all the same.
    EXPECT_FALSE(browser->filterColumnCombo->isVisible());
    EXPECT_EQ(items(browser->filterColumnCombo),
              QStringList({"Broj", "Dobavljač", "Datum", "Dokument dobavljača", "Datum dokumenta dobavljača",
                           "Fakturna vrijednost", "Rabat", "Neto fakturna vrijednost", "Carina", "Špedicija",
                           "Zavisni trošak", "Nabavna vrijednost", "Ruc", "Vrijednost bez poreza"}));

    QAbstractItemModel *rows = browser->grid->model();
    // Fatal ends the run as soon as the model breaks the rules of Qt's item models.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Note 2 adds both its lines: 1000 + 10 gives 1.010,00 and 900 + 10 gives 910,00. Notes 5 and
    // 9 mirror each other, 50,00 against -50,00, and an amount of zero stays 0,00 without a minus
    // sign.
    EXPECT_EQ(shownRows(rows).join(QLatin1Char('\n')).toStdString(),
              QStringList({"2|Dobavljač d.o.o.|05.03.2024|R-77/2024|04.03.2024|1.010,00|100,00|910,00|50,00|30,00|"
                           "20,00|1.010,00|200,00|1.210,00",
                           "5|Dobavljač d.o.o.|05.03.2024|R-77/2024|04.03.2024|50,00|0,00|50,00|0,00|0,00|0,00|"
                           "50,00|0,00|100,00",
                           "9|Dobavljač d.o.o.|05.03.2024|Storno primke 5-R-77/2024|04.03.2024|-50,00|0,00|-50,00|"
                           "0,00|0,00|0,00|-50,00|0,00|-100,00"})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // The nine sums are right-aligned, the rest as the grid has them.
    for (int column = 0; column < rows->columnCount(); ++column)
        EXPECT_EQ(Qt::Alignment(rows->index(0, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                  column >= 5 ? Qt::AlignRight : Qt::AlignLeft)
            << column;
}

TEST_F(ReceivingNoteList, TablicnoThatCannotReadTheNotesKeepsTheListOpen)
{
    // Points the program's state at a database file that the test never creates, so that reading
    // the notes fails.
    state().PutanjaBaze = db::CompanyLocation::fromText(company.dir() + QStringLiteral("/nema.mdb"));
    QString told;
    // Prepared before the click, since a modal box would otherwise hold the test inside click().
    // The wording is left open; only that something is told counts.
    test::answerMessage(QStringLiteral("U redu"), &told);
    list->tableButton->click();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(findChildWindow(QStringLiteral("Form112")), nullptr);
}

} // namespace
