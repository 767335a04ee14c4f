/*
 * Exercises the receiving note window up to the point of posting: opening, header checks, lines in
 * the grids, totals, header costs and closing. Some tests open the window through the menu's
 * routine, which discards the temporary lines of this program instance. Others construct it over
 * lines already in the table and call startNewNote and then bindNewNote, which keep those lines.
 * Grids and totals reflect the temporary table, so a line written directly there shows after a
 * refresh. Modal dialogs and questions get their answer queued before the action that raises them.
 */
#include "core/itemgridbinding.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "kit/statustext.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivinglinesmodel.h"
#include "purchasing/receivingnotemenus.h"
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using purchasing::ReceivingNoteWindow;

namespace {

// Shares its name with the structure in purchasing that describes a note to be posted. That one is
// not imported here, so the plain name means this fixture.
class NewReceivingNote : public test::ReceivingNotes
{
protected:
    // Opens a new note through the main menu's routine; the header-costs
    // dialog is closed without "Prihvati".
    ReceivingNoteWindow *open()
    {
        QString shown;
        // Queued before the call, because the dialog runs inside ZapocniPrimku and would otherwise
        // block the test.
        test::whenModalShown([&shown](QWidget *dialog) {
            shown = dialog->objectName();
            static_cast<QDialog *>(dialog)->reject();
        });
        ReceivingNoteWindow *window = purchasing::ZapocniPrimku();
        // Fails as well when no dialog came up, since the name then stays empty. The window may
        // still be null, which callers check.
        EXPECT_EQ(shown, QStringLiteral("Form53"));
        return window;
    }

    static QString purchase(ReceivingNoteWindow *w) { return w->purchaseTotal->text(); }
    static QString sale(ReceivingNoteWindow *w) { return w->saleTotal->text(); }
};

TEST_F(NewReceivingNote, OpensWithTheNextPurchaseNumberTodayAndThisInstancesLines)
{
    postedNote(4);
    // This note, posted with 2 as its second argument, does not count towards the next number:
    // that is 4 + 1 = 5, not 100002.
    postedNote(100001, 2);
    temporaryLine(cokolada, 100, 1);
    db::holdCode(db(), 8); // another instance, still running
    temporaryLine(keks, 100, 1, "ART", 8);
    QLabel status;
    kit::setStatusLabel(&status);

    ReceivingNoteWindow *window = open();
    ASSERT_TRUE(window);
    // The label is local to the test, so the kit must let go of it; its text can still be read
    // afterwards.
    kit::setStatusLabel(nullptr);
    EXPECT_EQ(status.text(), QStringLiteral(" Knjiženje primke"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Primka"));
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("5"));
    EXPECT_TRUE(window->numberEdit->isEnabled());
    const QString today = core::formatDate(QDate::currentDate());
    EXPECT_EQ(window->dateEdit->text(), today);
    EXPECT_EQ(window->documentDateEdit->text(), today);
    EXPECT_TRUE(window->documentEdit->text().isEmpty());
    EXPECT_FALSE(window->postButton->isEnabled());
    EXPECT_FALSE(window->printButton->isVisible());
    EXPECT_FALSE(window->changeButton->isVisible());
    EXPECT_TRUE(window->costsButton->isVisible());
    EXPECT_FALSE(window->printCheck->isChecked());
    // The list holds the partners flagged as suppliers, not every partner.
    EXPECT_EQ(window->supplierCombo->count(),
              db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE Dobavljac <> 0")).toInt());
    EXPECT_EQ(window->supplierCombo->currentIndex(), -1) << "no supplier chosen yet";
    EXPECT_EQ(temporaryLines(), 0) << "this instance's lines are thrown away";
    EXPECT_EQ(temporaryLines(8), 1) << "another instance's stay";
    EXPECT_EQ(test::rows(window, "Data1"), 0);
}

// Tab walks the header as it is typed, then the buttons; the number field
// and the grids come late.
TEST_F(NewReceivingNote, TabWalksTheHeaderThenTheButtons)
{
    ReceivingNoteWindow window;
    // The supplier's "..." comes right after the supplier.
    const QStringList expected = {"Text2", "DBCombo1", "Command4", "Text4", "Text5", "Command2", "Command3",
                                  "Command6", "Command1", "Text1", "Check1", "DBGrid1", "DBGrid2", "Command5",
                                  "Command7", "Command8"};
    QStringList walked;
    QWidget *w = window.dateEdit;
    // The focus chain is a ring, so the walk ends when it is back at the date field. It also
    // passes through widgets that are not on the list; those are skipped, and a listed one that is
    // missing or out of order shows in the comparison.
    do {
        if (expected.contains(w->objectName()) && !walked.contains(w->objectName()))
            walked << w->objectName();
        w = w->nextInFocusChain();
    } while (w != window.dateEdit);
    EXPECT_EQ(walked, expected);
}

TEST_F(NewReceivingNote, ChoosingPrimkaAgainReusesTheWindowAndRunsTheOpeningAgain)
{
    ReceivingNoteWindow *window = open();
    ASSERT_TRUE(window);
    window->documentEdit->setText(QStringLiteral("R-1"));
    // Puts the window in the state it has once lines were entered, so that the second opening has
    // something to undo.
    window->numberEdit->setEnabled(false);
    window->postButton->setEnabled(true);
    window->troskovi.FAKTURNA_VRIJEDNOST = 100;
    temporaryLine(cokolada, 100, 1);
    // Takes the number the window was showing, so the second opening has to offer 6.
    postedNote(5);

    // The same pointer and a single Form17 window: choosing the menu item again does not create a
    // second note.
    EXPECT_EQ(open(), window);
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 1);
    EXPECT_EQ(temporaryLines(), 0);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("6"));
    EXPECT_TRUE(window->numberEdit->isEnabled());
    EXPECT_FALSE(window->postButton->isEnabled());
    EXPECT_DOUBLE_EQ(window->troskovi.FAKTURNA_VRIJEDNOST, 100) << "the dialog was not accepted";
}

TEST_F(NewReceivingNote, WindowMadeOverLeftLinesLocksItsNumberAndOffersPosting)
{
    // The line is in the table before the window is constructed, and the constructor alone sets
    // the button and the number field from it; startNewNote is not called here.
    temporaryLine(cokolada, 100, 1);
    ReceivingNoteWindow window;
    EXPECT_TRUE(window.postButton->isEnabled());
    EXPECT_FALSE(window.numberEdit->isEnabled());
    EXPECT_EQ(window.Tecaj, 1);
    EXPECT_EQ(window.SifraValute, 1);
    EXPECT_EQ(window.DatumValute, QDate::currentDate());
}

TEST_F(NewReceivingNote, HeaderFieldsAreCheckedWhenLeft)
{
    // Notes 5 and 100001 make 6 the proposed number, and a refused entry falls back to it. Number
    // 100001 is refused as taken although it has no part in finding the next number.
    postedNote(5);
    postedNote(100001, 2);
    ReceivingNoteWindow *window = open();
    ASSERT_TRUE(window);
    // The rows run in order on one window. An empty message means that nothing may be told, and
    // "today" stands for the current date, which a constant table cannot hold. 10.3.2024 is a
    // Sunday: Text2 remarks on it but keeps the date, while Text5 accepts it silently. The
    // two-digit year in 11.3.24 is completed to 2024.
    const struct
    {
        const char *field;
        const char *typed;
        const char *message;
        const char *shown;
    } cases[] = {
        {"Text1", "abc", "Nije ispravno upisan broj !", "6"},
        {"Text1", "0", "Broj primke nesmije biti 0 (nula) !", "6"},
        {"Text1", "100001", "Primka pod ovim brojem je već napravljena !", "6"},
        {"Text1", "3", "", "3"},
        {"Text2", "10.3.2024", "Ovaj datum je nedjelja !", "10.03.2024"},
        {"Text2", "11.3.24", "", "11.03.2024"},
        {"Text5", "10.3.2024", "", "10.03.2024"},
        {"Text5", "x", "Nije ispravno upisan datum. Biti će postavljen današnji datum.", "today"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto *field = test::child<QLineEdit>(window, QLatin1String(c.field));
        field->setText(QString::fromUtf8(c.typed));
        if (*c.message)
            EXPECT_EQ(test::messageOf([field] { test::leave(field); }), QString::fromUtf8(c.message));
        else
            test::leave(field);
        EXPECT_EQ(field->text(), QLatin1String(c.shown) == u"today" ? core::formatDate(QDate::currentDate())
                                                                    : QString::fromUtf8(c.shown));
    }
}

TEST_F(NewReceivingNote, ArticlesAndPackagingNeedTheDocumentAndASupplier)
{
    ReceivingNoteWindow *window = open();
    ASSERT_TRUE(window);
    // Both the document and the supplier are missing at this point, and the document is the one
    // reported.
    EXPECT_EQ(test::messageOf([window] { window->articlesButton->click(); }),
              QStringLiteral("Dokument dobavljača mora biti upisan"));
    EXPECT_FALSE(window->numberEdit->isEnabled()) << "locked all the same";

    window->documentEdit->setText(QStringLiteral("R-77"));
    EXPECT_EQ(test::messageOf([window] { window->articlesButton->click(); }), QStringLiteral("Nije izabran dobavljač !"));
    EXPECT_EQ(test::messageOf([window] { window->packagingButton->click(); }),
              QStringLiteral("Nije izabran dobavljač !"));

    // With both, "Artikli" opens the entry of a new line.
    window->supplierCombo->setBoundValue(dobavljac);
    QString opened;
    // The name is recorded just for an item dialog in entry mode, so another dialog or mode leaves
    // it empty and fails the test. The dialog is rejected either way, as the click returns only
    // once it is closed.
    test::whenModalShown([&opened](QWidget *modal) {
        auto *dialog = qobject_cast<purchasing::ReceivingItemDialog *>(modal);
        if (dialog && dialog->mode() == purchasing::ReceivingItemDialog::Mode::Upis)
            opened = dialog->objectName();
        static_cast<QDialog *>(modal)->reject();
    });
    window->articlesButton->click();
    EXPECT_EQ(opened, QStringLiteral("Form18"));
}

TEST_F(NewReceivingNote, ClosingAsksAndLeavesTheLines)
{
    ReceivingNoteWindow *window = open();
    ASSERT_TRUE(window);
    temporaryLine(cokolada, 100, 1);
    QString asked;
    test::answerMessage(QStringLiteral("Ne"), &asked);
    // close() returns false because the window refuses the close event after "Ne".
    EXPECT_FALSE(window->close());
    // Just the end is compared, since the message carries more text in front of the bar.
    EXPECT_TRUE(asked.endsWith(QStringLiteral("|Želite li odustati od primke ?")));
    EXPECT_TRUE(window->isVisible());

    test::answerMessage(QStringLiteral("Da"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(temporaryLines(), 1) << "the next new note deletes them";
}

TEST_F(NewReceivingNote, OnlyTheLineNumberCanBeChangedInTheArticleGrid)
{
    temporaryLine(cokolada, 100, 1);
    temporaryLine(keks, 100, 2);
    ReceivingNoteWindow window;
    window.startNewNote(1);
    window.bindNewNote();
    ASSERT_EQ(window.articleLines->rowCount(), 2);

    // The grid's cells, as the user types them.
    QAbstractItemModel *cells = window.articleGrid->model();
    bool written = true;
    // Column 4 stands for the columns that are not the line number: the model refuses the value,
    // says why and returns false.
    EXPECT_EQ(test::messageOf([&] { written = cells->setData(cells->index(0, 4), 9); }),
              QStringLiteral("Mijenjati možete samo redni broj."));
    EXPECT_FALSE(written);
    // The chocolate moves from 1 to 3, behind the biscuits with 2, so after the reread row 0 is
    // the biscuits' line.
    EXPECT_TRUE(cells->setData(cells->index(0, 0), QStringLiteral("3")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_STAVKE FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ?"), {cokolada})
                  .toInt(),
              3);
    EXPECT_EQ(window.articleLines->value(0, QStringLiteral("SIFRA")).toInt(), keks) << "read again in the new order";
    // Row 0 is now the other line; a text that is no number is refused there with a message of its
    // own.
    EXPECT_EQ(test::messageOf([&] { written = cells->setData(cells->index(0, 0), "x"); }),
              QStringLiteral("Nije ispravno upisan broj !"));
    EXPECT_FALSE(written);
}

TEST_F(NewReceivingNote, GridLinesAreDeletedAfterTheQuestionWithTheTotals)
{
    temporaryLine(cokolada, 100, 1);
    temporaryLine(keks, 60, 2);
    temporaryLine(gajba, 10, 3, "AMB");
    ReceivingNoteWindow window;
    window.startNewNote(1);
    window.bindNewNote();
    window.showTotals();
    // The packaging counts towards the total as well: 100 + 60 + 10 = 170.
    EXPECT_EQ(sale(&window), core::formatCurrency(170));

    const struct
    {
        kit::BoundGrid *grid;
        const char *question;
    } grids[] = {{window.articleGrid, "Želite li izbrisati stavku artikla ?"},
                 {window.packagingGrid, "Želite li izbrisati stavku ambalaže ?"}};
    for (const auto &g : grids) {
        SCOPED_TRACE(g.question);
        // The Delete key works on the current line, so one has to be made current first.
        g.grid->setCurrentIndex(g.grid->model()->index(0, 1));
        const int before = temporaryLines();
        QString asked;
        // "Ne" comes first and must leave the count alone; "Da" then removes exactly one line.
        test::answerMessage(QStringLiteral("Ne"), &asked);
        QTest::keyClick(g.grid, Qt::Key_Delete);
        EXPECT_TRUE(asked.endsWith(QString::fromUtf8(g.question)));
        EXPECT_EQ(temporaryLines(), before);
        test::answerMessage(QStringLiteral("Da"));
        QTest::keyClick(g.grid, Qt::Key_Delete);
        EXPECT_EQ(temporaryLines(), before - 1);
    }
    // 170 less the deleted 100 and 10 leaves 60. The fixture's lines are bought at half their
    // selling value, hence 30.
    EXPECT_EQ(sale(&window), core::formatCurrency(60));
    EXPECT_EQ(purchase(&window), core::formatCurrency(30));
}

TEST_F(NewReceivingNote, DeletionMenuTakesTheCurrentLineWithoutAQuestion)
{
    temporaryLine(cokolada, 100, 1);
    temporaryLine(gajba, 10, 2, "AMB");
    ReceivingNoteWindow window;
    window.startNewNote(1);
    window.bindNewNote();
    // Binding the grids makes no line current, so the deletion has nothing to work on and says so.
    EXPECT_EQ(test::messageOf([&] { purchasing::brisanjeArtikla(window); }),
              QStringLiteral("Nema označenog artikla za brisanje."));
    window.articleGrid->setCurrentIndex(window.articleLines->index(0, 1));
    purchasing::brisanjeArtikla(window);
    // Deleting in the article grid does not select anything in the packaging grid; each has its
    // own current line.
    EXPECT_EQ(test::messageOf([&] { purchasing::brisanjeAmbalaze(window); }),
              QStringLiteral("Nema označene ambalaže za brisanje."));
    window.packagingGrid->setCurrentIndex(window.packagingLines->index(0, 1));
    purchasing::brisanjeAmbalaze(window);
    EXPECT_EQ(temporaryLines(), 0);
    // showTotals is not called in this test: the deletion itself brings the totals up to date.
    EXPECT_EQ(window.saleTotal->text(), core::formatCurrency(0));
}

} // namespace

namespace {

// "Zbirni p." spreads the header costs over the lines only when the
// dialog is accepted; closing it keeps each line's own discount.
TEST_F(NewReceivingNote, CostsAreSpreadOnlyWhenTheDialogIsAccepted)
{
    temporaryLine(cokolada, 100, 1);
    temporaryLine(keks, 60, 2);
    // Both lines get the same discount and value, so a spread that reaches just one of them would
    // show.
    db().exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET \"RABAT_%\" = 3, FAKTURNA_VRIJEDNOST = 50"));
    ReceivingNoteWindow window;
    window.startNewNote(1);
    window.bindNewNote();
    // Reads the table and not the grid, so it shows what was stored, in the order of the line
    // numbers.
    const auto discounts = [this] {
        QStringList d;
        QSqlQuery q = db().exec(QStringLiteral("SELECT \"RABAT_%\" FROM STAVKE_PRIMKE_PRIVREMENO ORDER BY RBR_STAVKE"));
        while (q.next())
            d << QString::number(q.value(0).toDouble());
        return d;
    };

    test::whenModalShown([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    window.costsButton->click();
    EXPECT_EQ(discounts(), (QStringList{QStringLiteral("3"), QStringLiteral("3")}));
    // Lines are present, but with the dialog rejected the note is not yet offered for posting.
    EXPECT_FALSE(window.postButton->isEnabled());

    test::whenModalShown([](QWidget *dialog) {
        // The fields are found by object name. The value of 100 matches the two lines of 50; a
        // discount of 10 on it replaces the 3 % on both lines with 10 % and leaves 100 - 10 = 90
        // as the purchase total.
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("100"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("10"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window.costsButton->click();
    EXPECT_EQ(discounts(), (QStringList{QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_TRUE(window.postButton->isEnabled());
    EXPECT_EQ(window.purchaseTotal->text(), core::formatCurrency(90));
}

// The grids show the columns a user reads, captioned and wide enough to
// read whole, the line keys hidden; the totals stand clear of the caption
// after them.
TEST_F(NewReceivingNote, GridsShowReadableColumnsAndTheTotalsStandApart)
{
    const QString longName = QStringLiteral("Čokolada za kuhanje s lješnjacima 100 g");
    const int dugi = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES (?, 'kom')"), {longName}));
    temporaryLine(cokolada, 76.8, 1);
    temporaryLine(gajba, 5, 2, "AMB");
    ReceivingNoteWindow window;
    // Shown at a fixed size before anything is measured, so that the widths and positions compared
    // below are those of a visible window.
    window.resize(1000, 700);
    window.show();
    window.startNewNote(1);
    window.bindNewNote();
    window.showTotals();

    for (kit::BoundGrid *grid : {window.articleGrid, window.packagingGrid}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        const QAbstractItemModel &model = *grid->model();
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Rbr"));
        for (int c = 0; c < model.columnCount(); ++c) {
            const QString caption = model.headerData(c, Qt::Horizontal).toString();
            // The comparison with isColumnHidden works both ways: a key column left visible fails,
            // and so does a readable one that is hidden.
            const bool key = core::receivingLineKeys().contains(caption, Qt::CaseInsensitive);
            EXPECT_EQ(grid->isColumnHidden(c), key) << caption.toStdString();
            if (!key) {
                EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->fontMetrics().horizontalAdvance(caption))
                    << caption.toStdString();
            }
        }
    }
    // The text is asked of the delegate, because that is what paints the cell: half of 76,8 is
    // 38,4, shown with two decimals as 38,40.
    const auto *cells = qobject_cast<kit::NumberCells *>(window.articleGrid->itemDelegate());
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->text(window.articleLines->index(0, 20)), QStringLiteral("38,40")) << "nabavna vrijednost";

    // A line with a longer name widens its column; one the user widened
    // stays so.
    window.articleGrid->setColumnWidth(3, 400);
    temporaryLine(dugi, 10, 3);
    // The line went straight into the table, so the window learns of it through this call, which
    // renews the totals too.
    window.refreshLines();
    EXPECT_GE(window.articleGrid->columnWidth(1), window.articleGrid->fontMetrics().horizontalAdvance(longName));
    EXPECT_EQ(window.articleGrid->columnWidth(3), 400);

    const QLabel *nextCaption = window.findChild<QLabel *>(QStringLiteral("Label7"));
    // Half of the selling values, the line added last included: (76,8 + 5 + 10) / 2 = 45,90.
    EXPECT_EQ(window.purchaseTotal->text(), QStringLiteral("45,90"));
    // The label's indent is taken off its right edge before comparing, and the gap to the next
    // caption has to exceed the width of an average character.
    EXPECT_LT(window.purchaseTotal->geometry().right() - window.purchaseTotal->indent(),
              nextCaption->geometry().left() - window.purchaseTotal->fontMetrics().averageCharWidth());
}

} // namespace
