/*
 * Opens posted receiving notes in the correction window and drives it as a user would, by typing,
 * leaving fields, clicking and answering messages. What the window shows is compared with the
 * fixture's note 5, and what it saves is read back from the database. Questions and dialogs are
 * modal, so their answers are prepared before the call that raises them, or the call is wrapped in
 * a helper that collects the messages. Most expected figures follow from the fixture's two lines,
 * worth 100 and 60.
 */
#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivinglinesmodel.h"
#include "purchasing/receivingnotemenus.h"
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "support/gui.h"
#include "support/refusedwrites.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace velto;
using purchasing::ReceivingNoteWindow;

namespace {

// Each test starts from posted note 5 with two articles, of which only the chocolate has a lot.
// The deletion tests depend on that difference.
class ReceivingNoteCorrectionWindow : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        test::ReceivingNotes::SetUp();
        postedNote(5, 1, 1);
        postedLine(5, cokolada, 10, 100);
        // The biscuits get no lot, as if their goods had already left the warehouse, so deleting
        // this line must be refused.
        postedLine(5, keks, 4, 60, 2);
        lot(5, cokolada, 10);
        // The note's row in the book holds both lines, 100 + 60 = 160, so a deletion can be
        // followed in it.
        test::insertRow(db(), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                        {{"SKLADISTE", 1}, {"GODINA", test::godina}, {"RBR", 1}, {"NABAVA_VRIJEDNOST", 160},
                         {"STANJE_ROBE", 160}});
    }
};

TEST_F(ReceivingNoteCorrectionWindow, ShowsThePostedNoteLocked)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Tag(), QLatin1String(core::correctionTag));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Primka br.5 - Dobavljač d.o.o."));
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("5"));
    EXPECT_FALSE(window->numberEdit->isEnabled());
    EXPECT_EQ(window->dateEdit->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(window->documentEdit->text(), QStringLiteral("R-77/2024"));
    EXPECT_EQ(window->documentDateEdit->text(), QStringLiteral("04.03.2024"));
    EXPECT_EQ(window->supplierCombo->boundValue().toInt(), dobavljac);
    EXPECT_FALSE(window->postButton->isEnabled());
    EXPECT_TRUE(window->printButton->isVisible());
    EXPECT_TRUE(window->changeButton->isVisible());
    EXPECT_TRUE(window->costsButton->isVisible());
    EXPECT_FALSE(window->printCheck->isVisible());
    // The sale total is the sum of the two lines, 100 + 60 = 160; the purchase total is half of
    // it, and the costs record must start from the same 80.
    EXPECT_EQ(window->saleTotal->text(), core::formatCurrency(160));
    EXPECT_EQ(window->purchaseTotal->text(), core::formatCurrency(80));
    EXPECT_EQ(test::rows(window, "Data1"), 2);
    EXPECT_DOUBLE_EQ(window->troskovi.FAKTURNA_VRIJEDNOST, 80);
    EXPECT_EQ(window->DatumValute, QDate(2024, 3, 5));

    // Another note opens in a window of its own; a missing one opens none.
    EXPECT_NE(purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5), window);
    EXPECT_EQ(test::messageOf([] { purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 9); }),
              QStringLiteral("Ne postoji proknjižena primka broj 9"));
    // The two windows are those of the two successful openings; the attempt at note 9 added none.
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form17")), 2);
}

TEST_F(ReceivingNoteCorrectionWindow, ArtikliAndPromjenaOpenTheItemEntryOnThePostedNote)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    using Dialog = purchasing::ReceivingItemDialog;
    // The mode and the article the item entry opens with.
    const auto opened = [](QPushButton *button) {
        std::optional<std::pair<Dialog::Mode, QVariant>> seen;
        // The handler has to be in place before the click, since click() returns only once the
        // dialog is closed. It notes what the dialog opened with, then rejects it so that the test
        // can go on. If some other dialog appears, the result stays empty and the comparison
        // fails.
        test::whenModalShown([&seen](QWidget *modal) {
            if (auto *dialog = qobject_cast<Dialog *>(modal))
                seen = {dialog->mode(), dialog->articleCombo->boundValue()};
            static_cast<QDialog *>(modal)->reject();
        });
        button->click();
        return seen;
    };
    EXPECT_EQ(opened(window->articlesButton), std::make_pair(Dialog::Mode::Ispravak, QVariant()));
    // Row 1 is the note's second line, the biscuits. The change button must hand over the selected
    // article, while the articles button above opens with none.
    window->articleGrid->selectRow(1);
    EXPECT_EQ(opened(window->changeButton), std::make_pair(Dialog::Mode::Promjena, QVariant(keks)));
}

TEST_F(ReceivingNoteCorrectionWindow, SpreadingIsOfferedOnlyUnderFifo)
{
    // Set before the window opens. Under the fixture's own method the same button is visible, as
    // the first test shows.
    state().SkladisnaMetoda = QStringLiteral("Prosječna cijena");
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->costsButton->isVisible());
}

TEST_F(ReceivingNoteCorrectionWindow, HeaderFieldsAreSavedAsTheyAreLeft)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    // Typed without leading zeros, and stored as an ISO date. Each field is saved when it is left,
    // with no posting step, so every edit is followed by leave().
    window->dateEdit->setText(QStringLiteral("6.3.2024"));
    test::leave(window->dateEdit);
    window->documentEdit->setText(QStringLiteral("R-78/2024"));
    test::leave(window->documentEdit);
    window->documentDateEdit->setText(QStringLiteral("2.3.2024"));
    test::leave(window->documentDateEdit);
    window->supplierCombo->setBoundValue(drugiDobavljac);
    test::leave(window->supplierCombo);
    EXPECT_EQ(header("DATUM").toString(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA").toString(), QStringLiteral("R-78/2024"));
    EXPECT_EQ(header("DATUM DOKUMENTA DOBAVLJACA").toString(), QStringLiteral("2024-03-02"));
    EXPECT_EQ(header("SIFRA DOBAVLJACA").toInt(), drugiDobavljac);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Primka br.5 - Zagreb d.d."));

    // A field left unchanged writes nothing over what another user stored.
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"DOKUMENT DOBAVLJACA\" = 'R-99', DATUM = '2024-03-09'"));
    test::leave(window->documentEdit);
    test::leave(window->dateEdit);
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA").toString(), QStringLiteral("R-99"));
    EXPECT_EQ(header("DATUM").toString(), QStringLiteral("2024-03-09"));

    // Too long for the column: told, and the note keeps its text.
    window->documentEdit->setText(QStringLiteral("123456789012345678901"));
    EXPECT_EQ(test::messageOf([window] { test::leave(window->documentEdit); }),
              QStringLiteral("Dokument dobavljača je duži od 20 znakova"));
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA").toString(), QStringLiteral("R-99"));
}

TEST_F(ReceivingNoteCorrectionWindow, ClosesWithoutAQuestionSavingTheDateBeingTyped)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    // A widget reports focus only in an active window, so the window is activated before the field
    // is focused.
    test::activate(window);
    window->dateEdit->setFocus();
    ASSERT_TRUE(window->dateEdit->hasFocus());
    window->dateEdit->setText(QStringLiteral("7.3.2024"));
    // The date field still has the focus and was never left, so closing itself must save the typed
    // date. close() returns true only if the window accepted it.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(header("DATUM").toString(), QStringLiteral("2024-03-07"));
}

TEST_F(ReceivingNoteCorrectionWindow, DeletingAnArticleAsksThenTakesItOffTheStock)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    // Row 0 is the chocolate. The first answer is no, so both rows must remain.
    window->articleGrid->setCurrentIndex(window->articleLines->index(0, 1));
    test::answerMessage(QStringLiteral("Ne"));
    purchasing::brisanjeArtikla(*window);
    EXPECT_EQ(test::rows(window, "Data1"), 2);

    // The Delete key deletes nothing in a correction.
    QTest::keyClick(window->articleGrid, Qt::Key_Delete);
    EXPECT_EQ(test::rows(window, "Data1"), 2);

    // The chocolate goes: the total falls from 160 to 60, its lot from 10 to 0 and the book row
    // from 160 to 60. The queries need no condition because the fixture stores one lot and one
    // book row.
    test::answerMessage(QStringLiteral("Da"));
    purchasing::brisanjeArtikla(*window);
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    EXPECT_EQ(window->saleTotal->text(), core::formatCurrency(60));
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE")).toDouble(),
                     60);

    // The other article has no lot: refused, told, nothing changes.
    window->articleGrid->setCurrentIndex(window->articleLines->index(0, 1));
    test::answerMessage(QStringLiteral("Da"));
    EXPECT_EQ(test::messageOf([window] { purchasing::brisanjeArtikla(*window); }),
              QStringLiteral("Ovaj artikal primke nemožete obrisati jer ga više nema na skladištu."));
    EXPECT_EQ(test::rows(window, "Data1"), 1);
}

// A database failure during the deletion is told, then that nothing of it
// remains.
TEST_F(ReceivingNoteCorrectionWindow, AFailedArticleDeletionIsToldAsRolledBack)
{
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    // Makes every DELETE on STAVKE_PRIMKI fail with the text "kvar" while this object lives, so it
    // must stay in scope until the deletion has been tried.
    const test::RefusedWrites refused(window->database(), QStringLiteral("DELETE"), QStringLiteral("STAVKE_PRIMKI"),
                                      QStringLiteral("1 = 1"), QStringLiteral("kvar"));
    window->articleGrid->setCurrentIndex(window->articleLines->index(0, 1));
    // Three messages in order: the question, the database's error and the notice that the
    // transaction was undone. The count is asserted first because the list is indexed below.
    const QStringList told = test::answeredMessages({QStringLiteral("Da"), QStringLiteral("U redu"), QStringLiteral("U redu")},
                                                    [window] { purchasing::brisanjeArtikla(*window); });
    ASSERT_EQ(told.size(), 3) << told.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("kvar"))) << told[1].toStdString();
    EXPECT_EQ(told[2], db::failedTransactionMessage);
    EXPECT_EQ(test::rows(window, "Data1"), 2);
    // The lot still has its 10 pieces, so stock and note agree after the failure.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE")).toDouble(), 10);
}

} // namespace

namespace {

// "Ispis" of the print menu previews the note with all its figures and
// tax; "Samo prodajne cijene" leaves the purchase figures out.
TEST_F(ReceivingNoteCorrectionWindow, PrintMenuPreviewsTheNote)
{
    setProgramFolder(test::programDir()); // the built layouts
    postedNote(6);
    postedLine(6, cokolada, 1, 999); // another note's line stays out
    ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, 5);
    ASSERT_TRUE(window);
    // The instance goes on in another warehouse and year: the window
    // still prints its own note.
    state().SifraSkladista = 2;
    state().GodinaKnjizenja = test::godina + 1;
    QMenu *menu = purchasing::printMenu(*window);
    ASSERT_EQ(menu->actions().size(), 2);
    // Both entries give the same title and keep the article's name in column 2; they differ in
    // width, 12 columns with the purchase figures and 8 without.
    const struct
    {
        int item;
        const char *caption;
        const char *title;
        int columns;
        int nameColumn;
    } items[] = {{0, "Ispis", "Ispis primke br. 5", 12, 2}, {1, "Samo prodajne cijene", "Ispis primke br. 5", 8, 2}};
    for (const auto &item : items) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(menu->actions()[item.item]->text(), QString::fromUtf8(item.caption));
        menu->actions()[item.item]->trigger();
        QList<reports::ReportPreviewWindow *> previews;
        // The menu action returns no window, so the preview is looked for among the visible
        // top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<reports::ReportPreviewWindow *>(w); p && p->isVisible())
                previews << p;
        ASSERT_EQ(previews.size(), 1);
        reports::ReportPreviewWindow *preview = previews.front();
        EXPECT_EQ(preview->windowTitle(), QString::fromUtf8(item.title));
        EXPECT_EQ(preview->report().layout.columns.size(), item.columns);
        // The note's lines: the rows as wide as its columns.
        QStringList rows;
        // Rows with another number of cells are passed over, so only the article lines are
        // compared. The chocolate article prints as "Bombon"; a line of note 6 would bring that
        // name in twice.
        for (const reports::ReportPage &page : preview->report().pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == reports::ReportLine::Kind::Row && line.cells.size() == item.columns)
                    rows << line.cells.value(item.nameColumn);
        EXPECT_EQ(rows, (QStringList{QStringLiteral("Bombon"), QStringLiteral("Keks")}));
        // Deleted before the next entry is triggered, or the next pass would find two previews.
        delete preview;
    }
    delete menu;
    setProgramFolder(QString());
}

// A cancelled note and its storno note open with their items and costs
// locked, the reason on the buttons; the other notes open as ever.
TEST_F(ReceivingNoteCorrectionWindow, CancelledNoteAndItsStornoOpenWithoutChangeAndCosts)
{
    postedNote(6);
    postedNote(7);
    // The supplier document's text is what ties the notes together: it names note 5 and its
    // document R-77/2024. That makes 6 the storno and 5 the cancelled note, while 7 has no part in
    // it and keeps both buttons enabled.
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"DOKUMENT DOBAVLJACA\" = 'Storno primke 5-R-77/2024' "
                             "WHERE \"BROJ PRIMKE\" = 6"));
    for (const int broj : {5, 6, 7}) {
        SCOPED_TRACE(broj);
        ReceivingNoteWindow *window = purchasing::OtvoriPrimkuZaIspravak(1, test::godina, broj);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->changeButton->isEnabled(), broj == 7);
        EXPECT_EQ(window->costsButton->isEnabled(), broj == 7);
        if (broj != 7) {
            // The tooltip must name the note that is open, so 5 and 6 each give their own number.
            EXPECT_TRUE(window->changeButton->toolTip().startsWith(QStringLiteral("Primka broj %1 je ").arg(broj)));
        }
    }
}

} // namespace
