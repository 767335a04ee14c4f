/*
 * Posts a new receiving note by clicking the window's post button, and checks what the user is
 * told, what reaches the database and whether the window stays open. The fixture prepares two
 * temporary lines under number 15 and a complete header, so a test has to change just the detail
 * it is about. Posting stops in modal dialogs, so their answers are queued before the click;
 * messagesShownBy does this for a chain of them. The report control and the program folder outlive
 * a test, so the printing test puts them back itself.
 */
#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"
#include "reports/running/reportcontrol.h"
#include "state/programfolder.h"
#include "support/receivingnotes.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace velto;
using purchasing::ReceivingNoteWindow;

namespace {

// What the action shows modally, one after another: a message box's text,
// answered with Enter (No for a question), or another dialog's name, closed
// without accepting it.
QStringList messagesShownBy(int count, const std::function<void()> &action)
{
    QStringList told;
    // Held in a named std::function because the handler has to pass itself to whenModalShown
    // again, which a plain lambda cannot do.
    std::function<void(QWidget *)> answer = [&](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        told << (message ? message->text() : box->objectName());
        // The watch for the next modal is set before this one is closed, since closing it lets the
        // action run on to the next. With count 2 the first box sets it again (1 < 2), the second
        // does not.
        if (told.size() < count)
            test::whenModalShown(answer);
        if (message)
            QTest::keyClick(box, Qt::Key_Return);
        else
            static_cast<QDialog *>(box)->reject();
    };
    test::whenModalShown(answer);
    action();
    return told;
}

class PostingFromTheWindow : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        test::ReceivingNotes::SetUp();
        state().GodinaKnjizenja = test::lotYear;
        articles = test::addStockArticles(db(), test::pdv);
        // Quantity, purchase price and selling price: the purchase value is 10 x 8 + 5 x 4 = 100.
        test::addTemporaryLines(db(), test::multiuserSifra, 15,
                                {{articles.cokolada, 10, 8, 10}, {articles.secer, 5, 4, 6}});
        window = std::make_unique<ReceivingNoteWindow>();
        window->startNewNote(15);
        window->bindNewNote();
        window->linesWritten(); // as the item dialog leaves it
        window->supplierCombo->setBoundValue(dobavljac);
        window->documentEdit->setText(QStringLiteral("R-15"));
        window->dateEdit->setText(QStringLiteral("12.1.2026"));
        window->documentDateEdit->setText(QStringLiteral("10.1.2026"));
        window->show();
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down; left to the destructor, it would
        // outlive that.
        window.reset();
        test::ReceivingNotes::TearDown();
    }

    // Counts the headers of every number and year, so a result of 0 also rules out a note posted
    // under an unexpected number.
    int notes() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE")).toInt(); }

    test::StockArticles articles;
    std::unique_ptr<ReceivingNoteWindow> window;
};

TEST_F(PostingFromTheWindow, SupplierDocumentIsCheckedFirst)
{
    // The second document has 21 characters, one over the limit. The rest of the header stays
    // valid, so the message can come from the document alone.
    const struct
    {
        const char *document;
        const char *message;
    } cases[] = {{"", "Dokument dobavljača mora biti upisan"},
                 {"123456789012345678901", "Dokument dobavljača je duži od 20 znakova"}};
    for (const auto &c : cases) {
        window->documentEdit->setText(QString::fromUtf8(c.document));
        EXPECT_EQ(test::messageOf([this] { window->postButton->click(); }), QString::fromUtf8(c.message));
        EXPECT_EQ(notes(), 0);
    }
}

TEST_F(PostingFromTheWindow, ADifferenceNotAcceptedPostsNothing)
{
    window->troskovi.FAKTURNA_VRIJEDNOST = 1000; // the lines sum to 100
    const QStringList asked = messagesShownBy(1, [this] { window->postButton->click(); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Ukupna fakturna vrijednost (") + core::formatCurrency(1000)));
    EXPECT_EQ(notes(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(temporaryLines(), 2);
}

// Another user took number 15 meanwhile: the note is posted as 16 and the
// user is told; the window closes without its question, the lines are
// gone and the named costs stored.
TEST_F(PostingFromTheWindow, PostsUnderTheNextNumberWhenTheTypedOneWasTaken)
{
    // Same warehouse, year and number as the note in the window, so 15 is occupied by the time the
    // button is clicked.
    test::insertRow(db(), QStringLiteral("PRIMKE"),
                    {{"SKLADISTE", 1}, {"GODINA", test::lotYear}, {"BROJ PRIMKE", 15}, {"TIP_PRIMKE", 1}});
    window->ZavisniTroskoviRS = {{QStringLiteral("Prijevoz"), 10}, {QStringLiteral("Osiguranje"), 5}};
    const QStringList shown = messagesShownBy(2, [this] { window->postButton->click(); });
    ASSERT_EQ(shown.size(), 2);
    // This dialog is rejected, yet the message with the number still follows: the posting does not
    // depend on it.
    EXPECT_EQ(shown[0], QStringLiteral("Form77")) << "the hand-over to the book of incoming invoices";
    EXPECT_EQ(shown[1], QStringLiteral("Primka je proknjižena pod brojem 16"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(temporaryLines(), 0);
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA", 16).toString(), QStringLiteral("R-15"));
    EXPECT_EQ(header("SIFRA DOBAVLJACA", 16).toInt(), dobavljac);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 16")).toInt(), 2);
    // The costs are numbered from 1 in the order of the list, so row 2 is the second one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Opis FROM PRIMKE_ZAVISNI_TROSKOVI WHERE RBR = 2")).toString(),
              QStringLiteral("Osiguranje"));
}

TEST_F(PostingFromTheWindow, FailureIsToldAndTheNoteStaysToPostAgain)
{
    window->supplierCombo->setCurrentIndex(-1);
    EXPECT_EQ(messagesShownBy(2, [this] { window->postButton->click(); }),
              (QStringList{QStringLiteral("Nije izabran dobavljač !"), db::failedTransactionMessage}));
    // A second cause, with the supplier restored. value(1) gives an empty string if just one
    // message came, so the comparison fails without reading past the list.
    window->dateEdit->setText(QStringLiteral("nije datum"));
    window->supplierCombo->setBoundValue(dobavljac);
    EXPECT_EQ(messagesShownBy(2, [this] { window->postButton->click(); }).value(1), db::failedTransactionMessage);
    EXPECT_TRUE(window->isVisible());
    // Neither attempt left a header behind, and both temporary lines survived.
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(temporaryLines(), 2);
}

} // namespace

namespace {

// With " Ispis dokumenta" ticked the note goes to the printer under the
// number it was posted as, with the layout of its named costs.
TEST_F(PostingFromTheWindow, TheTickedPrintIsOfTheNumberPosted)
{
    setProgramFolder(test::programDir()); // the built layouts
    QList<reports::Report> printed;
    reports::reportControl() = reports::ReportControl();
    reports::reportControl().setPrinterOutput([&](const reports::Report &report) { printed.append(report); });
    test::insertRow(db(), QStringLiteral("PRIMKE"),
                    {{"SKLADISTE", 1}, {"GODINA", test::lotYear}, {"BROJ PRIMKE", 15}, {"TIP_PRIMKE", 1}});
    window->ZavisniTroskoviRS = {{QStringLiteral("Prijevoz"), 10}};
    window->printCheck->setChecked(true);
    const QStringList shown = messagesShownBy(2, [this] { window->postButton->click(); });
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("Primka je proknjižena pod brojem 16"));
    ASSERT_EQ(printed.size(), 1);
    const reports::ReportControl &control = reports::reportControl();
    EXPECT_TRUE(control.reportFileName().endsWith(QStringLiteral("/primka_k_zavisni.rpt")));
    // Number 15 belongs to the row inserted above, so a selection by the typed number would print
    // somebody else's note.
    EXPECT_EQ(control.mainReport().selection,
              QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=1 AND {STAVKE_PRIMKI.GODINA}=%1 AND {STAVKE_PRIMKI.BROJ_PRIMKE}=16")
                  .arg(test::lotYear));
    // The printer output refers to the local list, so it has to be dropped before the test
    // returns.
    reports::reportControl() = reports::ReportControl();
    setProgramFolder(QString());
}

} // namespace
