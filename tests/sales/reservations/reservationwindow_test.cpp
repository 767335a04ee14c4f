/*
 * Drives the reservation window, its line dialog and the reservation list by clicks and keys on
 * widgets found by object name, then checks messages, prints and tables. openNew() queues the
 * lines and opens the window, choose() sets customer and sales condition, and enterLine() puts one
 * queued line through the dialog, after which posting becomes possible. posted() goes round the
 * window and posts straight to the database, for tests that need reservations already there. A
 * modal dialog holds up the call that opens it, so what is to happen inside it is registered
 * beforehand.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "reports/printfixture.h"
#include "sales/reservations/reservationlinedialog.h"
#include "sales/reservations/reservationlistwindow.h"
#include "sales/reservations/reservations.h"
#include "sales/reservations/reservationwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velto::test::reservationwindow {
namespace {

constexpr int veleprodaja = 2; // the template's sales condition "Veleprodaja"

// The reservation window and list of warehouse 1 in 2012 over a customer
// and two articles, lines entered through the line dialog.
class ReservationWindowTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // ZapocniRezervaciju() takes no arguments; warehouse and multiuser code reach the window
        // through this shared state.
        state().SifraSkladista = 1;
        state().MultiuserSifra = 7;
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Pekara Klas', -1)")));
        // Both articles start at 0, so in these tests the reserved quantity equals the sum of what
        // was posted and not deleted.
        brasno = int(db().insert(QStringLiteral(
            "INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, REZERVIRANO) VALUES ('Brašno T-550', 'B1', 'kg', 0)")));
        kvasac = int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, REZERVIRANO) VALUES ('Kvasac', 'K1', 'kom', 0)")));
        // The kit keeps a pointer to this member, so TearDown() must reset it before the fixture
        // is destroyed.
        kit::setStatusLabel(&status);
    }

    void TearDown() override
    {
        // Windows are closed while the company they work on is still set up, hence before the base
        // class's TearDown().
        closeDocumentWindows();
        kit::setStatusLabel(nullptr);
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }

    // The new reservation the menu opens; `lines` are what the line dialog
    // is to enter, one at each "Upis".
    sales::ReservationWindow *openNew(QList<std::pair<int, double>> lines = {})
    {
        // Replaces whatever an earlier call left in the queue. Nothing is entered yet; that takes
        // one enterLine() for each line.
        pendingLines = std::move(lines);
        sales::ZapocniRezervaciju();
        // Gives null when no such window is open, so callers assert on the result before using it.
        return qobject_cast<sales::ReservationWindow *>(documentWindow(QStringLiteral("Form94")));
    }

    // "Upis", the line dialog entering the next pending line by its list
    // and quantity, then closed.
    void enterLine(QWidget *window)
    {
        // In a helper ASSERT leaves the helper and not the test, so the test itself goes on after
        // a failure here.
        ASSERT_FALSE(pendingLines.isEmpty());
        const auto line = pendingLines.takeFirst();
        // Registered before the click below, because that click does not return until the dialog
        // is closed. The values are captured by copy.
        whenModalShown([artikal = line.first, kolicina = line.second](QWidget *shown) {
            auto *dialog = qobject_cast<sales::ReservationLineDialog *>(shown);
            ASSERT_NE(dialog, nullptr);
            dialog->articleCombo->setBoundValue(artikal);
            // Qt sends activated() for a choice made by the user and not for one made in code, so
            // it is sent by hand for the dialog to react.
            emit dialog->articleCombo->activated(dialog->articleCombo->currentIndex());
            dialog->quantityEdit->setText(core::formatNumber(kolicina));
            dialog->acceptButton->click();
            // Ends the dialog once the line is accepted, which lets the window's click return.
            dialog->reject();
        });
        button(window, "Command2")->click();
    }


    // An empty optional leaves its combo as it is and does not clear it.
    static void choose(QWidget *window, std::optional<int> kupac, std::optional<int> uvjet)
    {
        if (kupac)
            child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(*kupac);
        if (uvjet)
            child<kit::BoundCombo>(window, QStringLiteral("DBCombo2"))->setBoundValue(*uvjet);
    }

    static QPushButton *button(QWidget *window, const char *name)
    {
        return child<QPushButton>(window, QLatin1String(name));
    }

    // An empty field reads as 0.
    double reserved(int artikal)
    {
        return db().scalar(QStringLiteral("SELECT REZERVIRANO FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toDouble();
    }

    // Code 99 keeps these lines apart from those the window enters under 7. Their number 0 is a
    // filler: posting stores them under the number it takes from `broj`. With an empty list just
    // the header is written.
    void posted(const QString &broj, QList<std::pair<int, double>> lines)
    {
        for (const auto &[artikal, kolicina] : lines)
            db().exec(QStringLiteral("INSERT INTO STAVKE_REZERVACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                                     "SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA, Multiuser_sifra) "
                                     "VALUES (1, 2012, 0, ?, ?, 10, 99)"),
                { artikal, kolicina });
        sales::KnjiziRezervaciju(db(), { 1, 2012, broj, QDate(2012, 3, 6), kupac, veleprodaja, 99 });
    }

    // The keys go to the widget that has the focus, so set the focus first.
    static void type(QWidget *window, const QString &text) { QTest::keyClicks(focused(window), text); }

    QLabel status;
    int kupac = 0;
    int brasno = 0;
    int kvasac = 0;
    // Filled by openNew() and used up from the front by enterLine().
    QList<std::pair<int, double>> pendingLines;
};

TEST_F(ReservationWindowTest, ANewReservationIsPostedPrintedAtOnceAndOpenedAgainForItsDate)
{
    sales::ReservationWindow *window = openNew({ { brasno, 12.5 }, { kvasac, 3 } });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status.text(), QStringLiteral(" Knjiženje rezervacije"));
    auto *date = child<QLineEdit>(window, QStringLiteral("Text1"));
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
    EXPECT_EQ(date->text(), core::formatDate(QDate::currentDate()));
    // Command1 posts, Command2 opens the line dialog, Command3 deletes a line and Command4 prints
    // a reservation already posted.
    EXPECT_FALSE(button(window, "Command1")->isEnabled()) << "nothing to post before a line";
    // isVisibleTo() asks whether the button would show along with its window, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(button(window, "Command4")->isVisibleTo(window));

    // Has to come before the lines, because "Upis" refuses without a customer and a condition.
    choose(window, kupac, veleprodaja);
    enterLine(window);
    enterLine(window);
    EXPECT_FALSE(date->isEnabled()) << "the date is fixed once lines are entered";
    EXPECT_EQ(rows(window, "Data1"), 2);
    ASSERT_TRUE(button(window, "Command1")->isEnabled());
    // With this box ticked, posting also prints, which the check on `printed` below relies on.
    child<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
    const QStringList told = messagesDuring([&] { button(window, "Command1")->click(); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    // A successful posting closes the window.
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form94")), 0);
    EXPECT_DOUBLE_EQ(reserved(brasno), 12.5);
    EXPECT_DOUBLE_EQ(reserved(kvasac), 3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_REZERVACIJA_PRIVREMENO")).toInt(), 0);
    ASSERT_EQ(printed.size(), 1);
    const QString paper = pdfText(printed.first(), folder.filePath(QStringLiteral("rezervacija.pdf")));
    EXPECT_TRUE(paper.contains(QStringLiteral("REZERVACIJA br. 1"))) << paper.toStdString();
    EXPECT_TRUE(hasRow(paper, { QStringLiteral("Brašno T-550"), QStringLiteral("12,5") })) << paper.toStdString();

    // The list: a letter is refused, the number shows the header, Enter
    // opens it.
    const QString today = core::formatDate(QDate::currentDate());
    test::whenModalShown([&](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form96"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Izbor rezervacije"));
        activate(dialog);
        child<QLineEdit>(dialog, QStringLiteral("DBList1Broj"))->setFocus();
        // Of the three keys the field keeps the 1; both the letter and the point are dropped.
        type(dialog, QStringLiteral("x1."));
        EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("DBList1Broj"))->text(), QStringLiteral("1"));
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label3"))->text(), today);
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label4"))->text(), QStringLiteral("Pekara Klas"));
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label6"))->text(), QStringLiteral("Veleprodaja"));
        QTest::keyClick(focused(dialog), Qt::Key_Return);
    });
    // Returns after the dialog has closed, so the window opened by Enter can be looked up right
    // away.
    sales::ReservationListWindow::showList();
    EXPECT_EQ(status.text(), QStringLiteral(" Pregled rezervacija"));
    auto *opened = qobject_cast<sales::ReservationWindow *>(documentWindow(QStringLiteral("Form94")));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isCorrection());
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Rezervacija br.1 - Pekara Klas"));
    EXPECT_EQ(rows(opened, "Data1"), 2);
    EXPECT_EQ(child<kit::BoundCombo>(opened, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("Pekara Klas"));
    EXPECT_EQ(child<kit::BoundCombo>(opened, QStringLiteral("DBCombo2"))->currentText(), QStringLiteral("Veleprodaja"));
    // A posted reservation keeps its number, customer, condition and lines; the date is what stays
    // open, as checked further down.
    for (const char *locked : { "Text2", "DBCombo1", "DBCombo2", "Command1", "Command2", "Command3" })
        EXPECT_FALSE(child<QWidget>(opened, QLatin1String(locked))->isEnabled()) << locked;
    EXPECT_TRUE(button(opened, "Command4")->isVisibleTo(opened));
    EXPECT_FALSE(child<QCheckBox>(opened, QStringLiteral("Check1"))->isVisibleTo(opened));

    // "Ispis" previews it.
    button(opened, "Command4")->click();
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis rezervacije br. 1"));
    closePreviews();

    // A date typed and left by closing the window is stored.
    QLineEdit *postedDate = child<QLineEdit>(opened, QStringLiteral("Text1"));
    ASSERT_TRUE(postedDate->isEnabled());
    activate(opened);
    postedDate->setFocus();
    // Without the selection the typed keys would be added to the date already in the field.
    postedDate->selectAll();
    type(opened, QStringLiteral("4.4.2012"));
    opened->close();
    // Typed as 4.4.2012 and stored as year, month and day.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATUM FROM REZERVACIJE")).toString(), QStringLiteral("2012-04-04"));
    EXPECT_DOUBLE_EQ(reserved(brasno), 12.5) << "a correction reserves nothing";
}

TEST_F(ReservationWindowTest, UpisAsksForACustomerAndASalesCondition)
{
    // A null `told` means that the entry is accepted and the line dialog opens.
    struct Case
    {
        std::optional<int> kupac;
        std::optional<int> uvjet;
        const char *told;
    };
    const Case cases[] = {
        { std::nullopt, veleprodaja, "Nije izabran kupac !" },
        { kupac, std::nullopt, "Nije izabran uvjet prodaje !" },
        { kupac, veleprodaja, nullptr },
    };
    for (const Case &c : cases) {
        sales::ReservationWindow *window = openNew();
        ASSERT_NE(window, nullptr);
        // The window of the previous case is still open and is started anew, so both combos are
        // emptied to keep earlier choices out of this case.
        child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setCurrentIndex(-1);
        child<kit::BoundCombo>(window, QStringLiteral("DBCombo2"))->setCurrentIndex(-1);
        choose(window, c.kupac, c.uvjet);
        int opened = 0;
        // Registered just for the accepted case; after a refusal no dialog comes up to handle.
        if (!c.told)
            whenModalShown([&opened](QWidget *dialog) {
                // Adds 1 when the dialog is the line dialog and 0 for another kind, so the count
                // also proves its type.
                opened += qobject_cast<sales::ReservationLineDialog *>(dialog) != nullptr;
                qobject_cast<QDialog *>(dialog)->reject();
            });
        const QStringList told = messagesDuring([&] { button(window, "Command2")->click(); });
        EXPECT_EQ(told, c.told ? QStringList { QString::fromUtf8(c.told) } : QStringList()) << c.told;
        EXPECT_EQ(opened, c.told ? 0 : 1);
        // The date is locked after a refusal as well, while posting stays off because no line was
        // entered.
        EXPECT_FALSE(child<QLineEdit>(window, QStringLiteral("Text1"))->isEnabled());
        EXPECT_FALSE(button(window, "Command1")->isEnabled());
    }
}

TEST_F(ReservationWindowTest, BrisanjeDeletesTheCurrentLineAndTheDeleteKeyAsksFirst)
{
    sales::ReservationWindow *window = openNew({ { brasno, 1 }, { kvasac, 2 } });
    ASSERT_NE(window, nullptr);
    // With no line entered there is none to delete, and the button says so.
    EXPECT_EQ(messagesDuring([&] { button(window, "Command3")->click(); }),
        QStringList { QStringLiteral("Nema označenog artikla za brisanje.") });
    choose(window, kupac, veleprodaja);
    enterLine(window);
    enterLine(window);
    ASSERT_EQ(rows(window, "Data1"), 2);

    QWidget *grid = child<QWidget>(window, QStringLiteral("DBGrid1"));
    // Makes the first row current, since both the key and the button act on the current line.
    window->grid()->setCurrentIndex(window->grid()->model()->index(0, 0));
    activate(window);
    grid->setFocus();
    // No answer is passed, and the question then ends without deleting. Tests that want the
    // deletion pass a function returning "Da".
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(grid, Qt::Key_Delete); }),
        QStringList { QStringLiteral("Želite li izbrisati stavku ?") });
    EXPECT_EQ(rows(window, "Data1"), 2) << "No keeps the line";
    // Unlike the key, the button deletes without asking.
    EXPECT_TRUE(messagesDuring([&] { button(window, "Command3")->click(); }).isEmpty());
    EXPECT_EQ(rows(window, "Data1"), 1);
    EXPECT_TRUE(button(window, "Command1")->isEnabled()) << "posting stays offered";
    // Entering and deleting lines leaves the reserved quantities alone; posting is what changes
    // them.
    EXPECT_DOUBLE_EQ(reserved(brasno) + reserved(kvasac), 0);
}

// The number field as posting reads it: a taken number posts under the
// next one and says so; no number, one below 1 or an article gone posts
// nothing and the window stays with its lines.
TEST_F(ReservationWindowTest, PostingTellsTheNumberTakenAndWhatFailed)
{
    // Takes number 1 with no lines, so it adds nothing to the sums checked at the end.
    posted(QStringLiteral("1"), {});
    struct Case
    {
        const char *typed;
        QStringList told;
        int postedAs; // 0: nothing posted
        bool articleGone = false;
    };
    const QString failed = QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro");
    const QString badNumber = QStringLiteral("Nije ispravno upisan broj !");
    // The messages are listed in the order shown. A bad number gives its reason and then the
    // rollback notice; a missing article gives the reason, the failed step and the notice. The
    // last case deletes an article for good, so a case that needs it must come earlier.
    const Case cases[] = {
        { "", { badNumber, failed }, 0 },
        { "0", { badNumber, failed }, 0 },
        { "1", { QStringLiteral("Rezervacija je proknjižena pod brojem 2") }, 2 },
        { "5", {}, 5 },
        { "6",
            { QStringLiteral("Artikal šifre %1 ne postoji.").arg(kvasac),
                QStringLiteral("Greška kod knjiženja rezervacije"), failed },
            0, true },
    };
    for (const Case &c : cases) {
        // After a failed case its window is still open and is started anew here, its old line
        // dropped. That is why the counts below are 1 and do not grow from case to case.
        sales::ReservationWindow *window = openNew({ { c.articleGone ? kvasac : brasno, 1 } });
        ASSERT_NE(window, nullptr);
        choose(window, kupac, veleprodaja);
        enterLine(window);
        // Deleted after the line is entered, because the dialog has to find the article in its
        // list.
        if (c.articleGone)
            db().exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), { kvasac });
        child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(messagesDuring([&] { button(window, "Command1")->click(); }), c.told) << c.typed;
        EXPECT_EQ(documentWindowCount(QStringLiteral("Form94")), c.postedAs ? 0 : 1) << c.typed;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_REZERVACIJA_PRIVREMENO")).toInt(),
            c.postedAs ? 0 : 1)
            << c.typed;
        if (c.postedAs) {
            EXPECT_TRUE(sales::zaglavljeRezervacije(db(), 1, 2012, c.postedAs).has_value()) << c.typed;
        }
    }
    // Two cases posted 1 each, under 2 and 5; the failed ones reserved nothing.
    EXPECT_DOUBLE_EQ(reserved(brasno), 2);
    EXPECT_EQ(sales::brojeviRezervacija(db(), 1, 2012), (QList<int> { 1, 2, 5 }));
}

// The menu item chosen again while a reservation is being entered starts
// it anew in the same window: its lines gone, the date open again and
// nothing to post.
TEST_F(ReservationWindowTest, TheMenuItemAgainStartsTheOpenWindowAnew)
{
    sales::ReservationWindow *window = openNew({ { brasno, 1 } });
    ASSERT_NE(window, nullptr);
    choose(window, kupac, veleprodaja);
    enterLine(window);
    ASSERT_EQ(rows(window, "Data1"), 1);
    // Typed in so that the restart has something to discard: the field must go back to the
    // proposed 1.
    child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("8"));

    sales::ZapocniRezervaciju();
    // The same pointer shows that the window was reused and not replaced by a second one.
    EXPECT_EQ(documentWindow(QStringLiteral("Form94")), window);
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form94")), 1);
    EXPECT_EQ(rows(window, "Data1"), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_REZERVACIJA_PRIVREMENO")).toInt(), 0);
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(child<QLineEdit>(window, QStringLiteral("Text1"))->isEnabled());
    EXPECT_FALSE(button(window, "Command1")->isEnabled());
}

TEST_F(ReservationWindowTest, TheListDeletesTheChosenReservationAndAnswersANumberWithoutOne)
{
    // Together these reserve 4 + 2 = 6 of the first article and 1 of the second.
    posted(QStringLiteral("1"), { { brasno, 4 }, { kvasac, 1 } });
    posted(QStringLiteral("2"), { { brasno, 2 } });
    // Collects the messages from inside the dialog. Capturing it by reference works because
    // showList() returns after the handler has run.
    QStringList told;
    test::whenModalShown([&](QWidget *dialog) {
        activate(dialog);
        auto *number = child<QLineEdit>(dialog, QStringLiteral("DBList1Broj"));
        number->setFocus();
        // Enter on an empty field does nothing.
        told << messagesDuring([&] { QTest::keyClick(number, Qt::Key_Return); });
        // No reservation 9 exists. Enter reports that at once, while deleting asks first and
        // reports it after the "Da".
        type(dialog, QStringLiteral("9"));
        told << messagesDuring([&] { QTest::keyClick(number, Qt::Key_Return); });
        told << messagesDuring(
            [&] { button(dialog, "Command2")->click(); }, [](const QMessageBox &) { return QStringLiteral("Da"); });
        number->clear();
        type(dialog, QStringLiteral("1"));
        told << messagesDuring(
            [&] { button(dialog, "Command2")->click(); }, [](const QMessageBox &) { return QStringLiteral("Da"); });
        const QListWidget *list = child<QListWidget>(dialog, QStringLiteral("DBList1Lista"));
        // The dialog stays open after a deletion and its list is already renewed: 1 is gone and 2
        // remains.
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("2"));
        // The number and the header labels are emptied, so nothing of the deleted reservation
        // stays on show.
        EXPECT_TRUE(number->text().isEmpty());
        for (const char *label : { "Label3", "Label4", "Label6" })
            EXPECT_TRUE(child<QLabel>(dialog, QLatin1String(label))->text().isEmpty()) << label;
        // Lets showList() return, as nothing before this closed the dialog.
        dialog->close();
    });
    sales::ReservationListWindow::showList();
    // Enter on the empty field adds no message. The 9 gives one by Enter, then a question and a
    // report when deleted; the 1 gives just the question.
    EXPECT_EQ(told,
        (QStringList { QStringLiteral("Ne postoji proknjižena rezervacija broj 9"),
            QStringLiteral("Želite li izbrisati rezervaciju!"),
            QStringLiteral("Ne postoji proknjižena rezervacija broj 9"),
            QStringLiteral("Želite li izbrisati rezervaciju!") }));
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form94")), 0);
    // 6 - 4 = 2 for the first article and 1 - 1 = 0 for the second: deleting 1 leaves what 2
    // reserved.
    EXPECT_DOUBLE_EQ(reserved(brasno), 2);
    EXPECT_DOUBLE_EQ(reserved(kvasac), 0);
    EXPECT_EQ(sales::brojeviRezervacija(db(), 1, 2012), QList<int> { 2 });
}

} // namespace
} // namespace velto::test::reservationwindow
