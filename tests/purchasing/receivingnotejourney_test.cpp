/*
 * Drives the receiving-note window from opening to posting with simulated keys and clicks, then
 * checks the rows that posting leaves in the database. The path runs from the costs dialog to the
 * note window, through the item dialog for one line, and ends in the incoming-invoice entry that
 * posting opens. Each dialog is modal, so its handler is registered before the step that opens it
 * and does its work while that step is still running. The whole path repeats for three stock
 * methods in one test, with the stock and trade book emptied between passes.
 */
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"
#include "support/gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;

namespace {

// A clerk's whole receiving note, keyboard and buttons only: the header
// costs, the supplier and document, one article line through the item
// dialog, and the posting with its hand-over to the book of incoming
// invoices, under each stock method.
class ReceivingNoteJourney : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        // The base goes first: it logs on and inserts the supplier and today's rate, and the
        // settings below are then laid over that state.
        test::ReceivingNotes::SetUp();
        // The booking year follows the clock, so the queries in the test take the year from
        // state() and not from the fixed test::godina.
        state().GodinaKnjizenja = QDate::currentDate().year();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().SkracenaKalkulacija = true;
        state().PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("CROATIAN_KEY(NAZIV)");
        // The margin of 20 belongs to the group, not to the article; the test later expects to
        // find it on the stock row.
        const int grupa = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) "
                                                         "VALUES ('Slatkiši', 20)")));
        // The barcode is the text the clerk types in the item dialog to find this article.
        article = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, GRUPA_P, BARKOD, JED_M) "
                                                 "VALUES ('Čokolada', 'C-1', ?, ?, '3850123', 'kom')"),
            { grupa, test::pdv }));
    }

    // Types into the field and leaves it with Tab, as the clerk does.
    static void type(QWidget *window, const char *field, const QString &text)
    {
        auto *w = test::child<QWidget>(window, QString::fromLatin1(field));
        // Focus only takes effect in an active window, and the key events below go to the focused
        // widget, so activation must come first.
        test::activate(window);
        w->setFocus(Qt::TabFocusReason);
        // Selecting the present text makes the typed text replace it instead of being added to it;
        // an editable combo box needs the same on its inner line edit.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->selectAll();
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        // The focused widget is asked for again, as typing may have moved the focus since the
        // previous call.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    int article = 0;
};

TEST_F(ReceivingNoteJourney, AClerkEntersAndPostsANoteThroughTheWindowAndItsItemDialog)
{
    for (const char *method : { "FIFO", "Prosječna cijena", "Zadnja cijena" }) {
        SCOPED_TRACE(method);
        // Set before the window opens; the posted note is expected to carry this method in its
        // SkladisnaMetoda column.
        state().SkladisnaMetoda = QString::fromUtf8(method);
        const int godina = state().GodinaKnjizenja;

        // The header costs: an invoice value equal to the line's, so that
        // posting asks nothing.
        test::whenModalShown([](QWidget *costs) {
            EXPECT_EQ(costs->objectName(), QStringLiteral("Form53"));
            // 40 equals the line entered later, 10 pieces at 4.
            type(costs, "Text1", QStringLiteral("40"));
            QTest::mouseClick(test::child<QPushButton>(costs, QStringLiteral("Command1")), Qt::LeftButton);
        });
        purchasing::ReceivingNoteWindow *window = purchasing::ZapocniPrimku();
        ASSERT_TRUE(window);
        // Read now because posting closes the window, and all later lookups go by this number.
        // Notes of earlier passes stay in PRIMKE, so the number is not a constant.
        const int broj = window->numberEdit->text().toInt();

        // The supplier list, by name: the first is "Dobavljač d.o.o.".
        window->supplierCombo->setFocus(Qt::TabFocusReason);
        // Down selects the first entry and Tab leaves the field; the value bound to the entry is
        // the supplier's id, not the name shown.
        QTest::keyClick(window->supplierCombo, Qt::Key_Down);
        QTest::keyClick(window->supplierCombo, Qt::Key_Tab);
        EXPECT_EQ(window->supplierCombo->boundValue().toInt(), dobavljac);
        type(window, "Text4", QStringLiteral("R-1/2026"));

        // The line, its article scanned by barcode.
        test::whenModalShown([](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form18"));
            type(dialog, "DBCombo1", QStringLiteral("3850123"));
            // Ten pieces at a purchase price of 4 and a wholesale price of 5.5, typed with a
            // decimal comma: 40 at purchase price, 55 at wholesale price.
            type(dialog, "Text2", QStringLiteral("10"));
            type(dialog, "Text3", QStringLiteral("4"));
            type(dialog, "Text5", QStringLiteral("5,5"));
            QTest::mouseClick(test::child<QPushButton>(dialog, QStringLiteral("Command1")), Qt::LeftButton);
        });
        QTest::mouseClick(window->articlesButton, Qt::LeftButton);
        // The click returns only after the item dialog has closed, so the line is already in the
        // grid and posting is available.
        ASSERT_TRUE(window->postButton->isEnabled());
        EXPECT_EQ(test::rows(window, "Data1"), 1);

        // Posting hands the note over to the book of incoming invoices; the
        // clerk leaves that entry for later.
        QString handedOver;
        // Capturing by reference works because the handler runs during the click below, while
        // handedOver is in scope. Its name stays empty if no dialog appears, which the check on
        // "Form77" then reports.
        test::whenModalShown([&handedOver](QWidget *entry) {
            handedOver = entry->objectName();
            // Rejecting the entry must not undo the posting; the checks that follow expect the
            // note, the stock and the book row to be there.
            static_cast<QDialog *>(entry)->reject();
        });
        QTest::mouseClick(window->postButton, Qt::LeftButton);
        EXPECT_EQ(handedOver, QStringLiteral("Form77"));
        EXPECT_FALSE(window->isVisible()) << "a posted note closes its window";

        EXPECT_EQ(header("SIFRA DOBAVLJACA", broj).toInt(), dobavljac);
        EXPECT_EQ(header("SkladisnaMetoda", broj).toString(), QString::fromUtf8(method));
        // Under FIFO the note opens a lot with its own number; under the other two methods the
        // article has one lot numbered 0. Those two passes would therefore meet in the same row if
        // NABAVE were not emptied after each one.
        const int lot = QLatin1String(method) == QLatin1String("FIFO") ? broj : 0;
        QSqlQuery stock = db().exec(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                                   "MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = ? "
                                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { godina, lot, article });
        ASSERT_TRUE(stock.next());
        EXPECT_DOUBLE_EQ(stock.value(0).toDouble(), 10);
        EXPECT_DOUBLE_EQ(stock.value(1).toDouble(), 4);
        EXPECT_DOUBLE_EQ(stock.value(2).toDouble(), 5.5);
        EXPECT_DOUBLE_EQ(stock.value(3).toDouble(), 20) << "the group's retail margin";
        QSqlQuery book = db().exec(QStringLiteral("SELECT RBR, NABAVA_VRIJEDNOST, STANJE_ROBE FROM "
                                                  "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = ? "
                                                  "AND TIP_DOKUMENTA = 'PRIMKA' AND BROJ_DOKUMENTA = ?"),
            { godina, broj });
        ASSERT_TRUE(book.next());
        // The note and its trade-book row must refer to each other by the same number.
        EXPECT_EQ(book.value(0).toInt(), header("RBR_TK", broj).toInt());
        // The book carries the goods at wholesale value, 10 × 5.5 = 55, not at the 40 paid for
        // them.
        EXPECT_DOUBLE_EQ(book.value(1).toDouble(), 55);
        // Posting moves the lines to the note, so none of this instance's temporary lines may
        // remain.
        EXPECT_EQ(temporaryLines(), 0);

        // The next method starts from an empty stock.
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE"));
    }
}

} // namespace
