/*
 * Drives the windows that enter, correct, cancel and delete a specifikacija by keys and clicks,
 * then checks labels, messages, PDF text and database rows. The base fixture supplies two articles
 * with a lot each and one invoice; the derived one also posts two specifikacije and owns the list
 * window. Modal dialogs shape the code: whatever answers one is handed over before the click that
 * raises it. A lot's free quantity is the state running through the tests, lowered when a line is
 * written and raised again by deletion or cancellation.
 */
#include "core/numberformat.h"
#include "db/values.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/printfixture.h"
#include "sales/itemisations/itemisation.h"
#include "sales/itemisations/itemisationlinedialog.h"
#include "sales/itemisations/itemisationlistwindow.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/itemisations/itemisationwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/refusedwrites.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace velto::test::itemisationwindow {
namespace {

constexpr int pdvGrupa = 880458552; // the template's 25 %

// The specifikacija window of warehouse 1 in 2012: a screw on lot 3 (5 at
// 10) and a nut on lot 4 (8 at 2), invoice 7 of book 1.
class ItemisationWindowTest : public PrintFixture
{
protected:
    // The settings go in after the base fixture is up and before a test opens its first window.
    // User 7 set here is also the user the derived fixture writes its lines under, and the number
    // format is the one the quantity field is compared against later.
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().MultiuserSifra = 7;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        vijak = article("Vijak M8");
        matica = article("Matica M8");
        lot(3, vijak, 5, 6, 10);
        lot(4, matica, 8, 1, 2);
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO) "
                                 "VALUES (1, 1, 2012, 7, '2012-03-05', 0)"));
    }
    // Windows go first, while the base fixture they were opened under is still standing.
    void TearDown() override
    {
        closeDocumentWindows();
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }
    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, GRUPA_P) VALUES (?, ?, 'kom', ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(naziv).left(1), pdvGrupa }));
    }
    // KOLICINA and KOLICINA_PRIVREMENO both start at the full quantity, so a new lot has nothing
    // held. The price arguments are purchase, then selling without tax: lot 3 is 5 screws bought
    // at 6 and sold at 10.
    void lot(int primka, int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (1, 2012, ?, ?, ?, ?, ?, ?)"),
            { primka, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }
    // What is still free on a lot. Writing a line lowers it before anything is posted: 2 screws
    // entered take lot 3 from 5 to 3. The receiving-note number alone picks the row, so a test
    // must not give two lots the same one.
    double free(int primka)
    {
        return db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE BROJ_PRIMKE = ?"), { primka })
            .toDouble();
    }

    // Gives null both when no such window is open and when it is of another type, hence the
    // ASSERT_NE after each call.
    sales::ItemisationWindow *openNew()
    {
        sales::ZapocniSpecifikaciju();
        return qobject_cast<sales::ItemisationWindow *>(documentWindow(QStringLiteral("Form85")));
    }
    static QPushButton *button(QWidget *window, const char *name)
    {
        return child<QPushButton>(window, QLatin1String(name));
    }
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it. Focus stays in the field afterwards, so a check made on leaving it runs only once the
    // caller moves focus elsewhere.
    static void retypeField(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // "Upis", the dialog choosing the article (its first lot follows),
    // typing the price when given and the quantity, then "Prihvati".
    void enterLine(QWidget *window, int artikal, double kolicina, std::optional<QString> cijena = {})
    {
        // Registered before the click on Command2, because that click raises the modal dialog and
        // the test cannot go on by itself while it is open. The lambda copies its captures, so it
        // does not lean on this method's locals.
        whenModalShown([=](QWidget *shown) {
            auto *dialog = qobject_cast<sales::ItemisationLineDialog *>(shown);
            ASSERT_NE(dialog, nullptr);
            activate(dialog);
            dialog->articleCombo->setBoundValue(artikal);
            // Qt emits activated for a choice by the user, not for one made in code, so it is sent
            // by hand; without it the dialog would not hear of the article and no lot would
            // follow.
            emit dialog->articleCombo->activated(dialog->articleCombo->currentIndex());
            if (cijena) {
                // The price is typed after the article, whose choice fills in the lot's own price,
                // and focus then leaves the field so that the edit is finished. With no price
                // given, the line keeps the lot's, as the nut keeps 2.
                retypeField(dialog->priceEdit, *cijena);
                dialog->quantityEdit->setFocus();
            }
            retypeField(dialog->quantityEdit, core::formatNumber(kolicina));
            dialog->acceptButton->click();
            // Closes the dialog in case Prihvati left it open, so that the click on Command2 can
            // return.
            dialog->reject();
        });
        button(window, "Command2")->click();
    }

    int vijak = 0, matica = 0;
};

TEST_F(ItemisationWindowTest, ASpecifikacijaIsEnteredByKeysPostedAndPrinted)
{
    sales::ItemisationWindow *window = openNew();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(button(window, "Command1")->isEnabled()) << "nothing to post before a line";
    EXPECT_FALSE(button(window, "Command4")->isVisibleTo(window));
    // Invoice 7 is the one row the fixture put in RACUNI; a line is not accepted until an invoice
    // is chosen.
    child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(7);

    enterLine(window, vijak, 2, QStringLiteral("12"));
    enterLine(window, matica, 3);
    EXPECT_FALSE(child<QLineEdit>(window, QStringLiteral("Text2"))->isEnabled()) << "the number stays after Upis";
    EXPECT_EQ(rows(window, "Data1"), 2);
    // 2 screws at the typed 12 and 3 nuts at their lot's 2 give 24 + 6 = 30.
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(30));
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label8"))->text(), core::formatCurrency(15));
    EXPECT_DOUBLE_EQ(free(3), 3) << "an entered line holds its lot";

    // Brisanje takes the current line away and gives back what it held.
    auto *grid = child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
    grid->setCurrentIndex(grid->model()->index(0, 0)); // Matica, by name
    button(window, "Command6")->click();
    EXPECT_EQ(rows(window, "Data1"), 1);
    // The 3 nuts held by the deleted line return to lot 4, 5 + 3 = 8. The line is entered again
    // below so that both articles are posted and printed.
    EXPECT_DOUBLE_EQ(free(4), 8);
    enterLine(window, matica, 3);

    ASSERT_TRUE(button(window, "Command1")->isEnabled());
    child<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
    // A successful posting is silent: no message appears, the window closes itself and one print
    // is captured.
    const QStringList told = messagesDuring([&] { button(window, "Command1")->click(); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form85")), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 1")).toInt(),
        1);
    // Posting brings KOLICINA down to the 3 that were already free. The free quantity does not
    // move a second time, since entry had taken the 2 screws off it.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = 3")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(free(3), 3);
    ASSERT_EQ(printed.size(), 1);
    const QString paper = pdfText(printed.first(), folder.filePath(QStringLiteral("specifikacija.pdf")));
    EXPECT_TRUE(paper.contains(QStringLiteral("SPECIFIKACIJA br. 1"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("Vijak M8"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("Matica M8"))) << paper.toStdString();
}

// The Delete key in the lines of a new specifikacija asks first, then
// deletes the line as "Brisanje" does: its lot gets back what it held and
// the totals follow.
TEST_F(ItemisationWindowTest, TheDeleteKeyDeletesALineOfANewSpecifikacijaAfterAsking)
{
    sales::ItemisationWindow *window = openNew();
    ASSERT_NE(window, nullptr);
    child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(7);
    enterLine(window, vijak, 2, QStringLiteral("12"));
    enterLine(window, matica, 3);
    ASSERT_EQ(rows(window, "Data1"), 2);

    auto *grid = child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
    grid->setCurrentIndex(grid->model()->index(0, 0)); // Matica, by name
    // The key press goes to the widget with focus in the active window, so both are set before
    // Delete is sent.
    activate(window);
    grid->setFocus();
    // No answer is supplied here, and the question then counts as declined: the row stays and lot
    // 4 still has 8 - 3 = 5 free. The second press answers "Da" and the line goes.
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(grid, Qt::Key_Delete); }),
        QStringList { QStringLiteral("Želite li izbrisati stavku ?") });
    EXPECT_EQ(rows(window, "Data1"), 2) << "No keeps the line";
    EXPECT_DOUBLE_EQ(free(4), 5);
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(grid, Qt::Key_Delete); },
                  [](const QMessageBox &) { return QStringLiteral("Da"); }),
        QStringList { QStringLiteral("Želite li izbrisati stavku ?") });
    EXPECT_EQ(rows(window, "Data1"), 1);
    EXPECT_DOUBLE_EQ(free(4), 8);
    // Only the screws are left, 2 x 12 = 24.
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(24));
    closeDocumentWindows();
}

TEST_F(ItemisationWindowTest, TheLineDialogHoldsTheQuantityToItsLotAndFollowsThePrices)
{
    sales::ItemisationWindow *window = openNew();
    ASSERT_NE(window, nullptr);
    // Built directly on the window and not through Upis, so it is not run modally and its fields
    // can be read between the steps.
    sales::ItemisationLineDialog dialog(*window);
    activate(&dialog);
    dialog.articleCombo->setBoundValue(vijak);
    emit dialog.articleCombo->activated(dialog.articleCombo->currentIndex());
    // Choosing the article alone fills the rest from its first lot: number 3, all 5 free pieces as
    // the quantity, price 10, and 10 x 1.25 = 12.5 with tax.
    EXPECT_EQ(dialog.lotList->boundValue().toInt(), 3);
    EXPECT_EQ(core::readNumber(dialog.quantityEdit->text()), 5.0);
    EXPECT_EQ(core::readNumber(dialog.priceEdit->text()), 10.0);
    EXPECT_EQ(core::readNumber(dialog.taxedPriceEdit->text()), 12.5);

    // The price with tax leads to the one without.
    retypeField(dialog.taxedPriceEdit, QStringLiteral("15"));
    // Leaving the taxed price is what carries it over to the other field: 15 / 1.25 = 12.
    dialog.quantityEdit->setFocus();
    EXPECT_EQ(core::readNumber(dialog.priceEdit->text()), 12.0);

    // The limit acts while the keys are typed, as focus never leaves the quantity here. 6 exceeds
    // the 5 free on the lot, so one message appears and the field is set back to 5.
    const QStringList told = messagesDuring([&] { retypeField(dialog.quantityEdit, QStringLiteral("6")); });
    EXPECT_EQ(told,
        QStringList { QStringLiteral(
            "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.") });
    EXPECT_EQ(dialog.quantityEdit->text(), core::formatNumber(5, state().FormatBrojeva));
}

TEST_F(ItemisationWindowTest, UpisWantsAnInvoiceAndTheNumberATakenOneGivesWay)
{
    // With number 4 taken, the new window proposes 5, and that is also what both refused entries
    // below fall back to.
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (1, 2012, 4)"));
    sales::ItemisationWindow *window = openNew();
    ASSERT_NE(window, nullptr);
    activate(window);
    auto *number = child<QLineEdit>(window, QStringLiteral("Text2"));
    EXPECT_EQ(number->text(), QStringLiteral("5"));
    const struct
    {
        const char *typed;
        const char *message;
    } numbers[] = {
        { "4", "Specifikacija pod ovim brojem je već napravljena !" },
        { "x", "Nije ispravno upisan broj !" },
    };
    for (const auto &c : numbers) {
        // The message box of the previous round took activation away from the window, so it is
        // made active again before more typing.
        activate(window);
        retypeField(number, QLatin1String(c.typed));
        // The number is checked when focus leaves its field, so moving to Text1 raises the
        // message. A taken number and an unreadable one are told differently, yet both end with 5
        // restored.
        EXPECT_EQ(messagesDuring([&] { child<QLineEdit>(window, QStringLiteral("Text1"))->setFocus(); }),
            QStringList { QString::fromUtf8(c.message) });
        EXPECT_EQ(number->text(), QStringLiteral("5"));
    }

    // There is no invoice 8, so the typed text matches nothing and Upis refuses. The number is
    // fixed all the same, as the last expectation shows: pressing Upis settles it even when no
    // line comes of it.
    child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setCurrentText(QStringLiteral("8"));
    EXPECT_EQ(messagesDuring([&] { button(window, "Command2")->click(); }),
        QStringList { QStringLiteral("Nije izabran račun za vezu !") });
    EXPECT_FALSE(number->isEnabled());
}

// Specifikacije 1 and 2 of invoice 7, posted on 05.03.2012: 2 screws at 12
// (levelled from 10) and 3 nuts at 2; 1 nut at 2.
class ItemisationListTest : public ItemisationWindowTest
{
protected:
    // Once both are posted, lot 3 has 5 - 2 = 3 free and lot 4 has 8 - 3 - 1 = 4. The expectations
    // in the tests below count from these figures.
    void SetUp() override
    {
        ItemisationWindowTest::SetUp();
        post(1, { { vijak, 3, 2, 12 }, { matica, 4, 3, 2 } });
        post(2, { { matica, 4, 1, 2 } });
    }
    // The list is destroyed before the base teardown. Left to the member's own destructor it would
    // go only after that teardown had run.
    void TearDown() override
    {
        list.reset();
        ItemisationWindowTest::TearDown();
    }

    // Filled by position. Article and receiving note are both int, so swapping them still compiles
    // and would point the line at another lot.
    struct Line
    {
        int artikal, primka;
        double kolicina, cijena;
    };
    // Goes straight to the posting functions, without a window. Lines are written first under the
    // same broj that is then posted, on invoice 7 of book 1; the price is the one without tax.
    void post(int broj, const QList<Line> &lines)
    {
        for (const Line &l : lines)
            sales::UpisiStavkuSpecifikacije(db(), { 1, 2012, broj, l.artikal, l.primka, l.kolicina, l.cijena, 7 });
        sales::ProknjiziSpecifikaciju(db(), { 1, 2012, broj, QDate(2012, 3, 5), 1, 7, 0, 7, false });
    }

    // Replaces the previous list, if there was one. The pointer returned stays owned by the
    // fixture.
    sales::ItemisationListWindow *open()
    {
        list = std::make_unique<sales::ItemisationListWindow>();
        list->show();
        activate(list.get());
        return list.get();
    }
    // Clearing first matters, since typed keys would otherwise follow the old number. Typing the
    // number again also makes the list look it up afresh, which the cancellation test uses after a
    // storno.
    void choose(const char *typed)
    {
        list->numberEdit->clear();
        QTest::keyClicks(list->numberEdit, QLatin1String(typed));
    }

    // A button of the list pressed: its questions answered with `answer`,
    // the date prompt given `datum` (none: left by Esc); the messages shown.
    QStringList press(QPushButton *button, const QString &answer, const QString &datum = {})
    {
        // Three callbacks share the work: the click, the answers to message boxes, and the
        // handling of other dialogs. A box with a single button only informs, so it gets an empty
        // answer, while one with a choice gets `answer`. The date prompt itself is not among the
        // returned texts.
        return messagesDuring([&] { button->click(); },
            [&](const QMessageBox &box) { return box.buttons().size() < 2 ? QString() : answer; },
            [&](QWidget *dialog) {
                auto *prompt = qobject_cast<QInputDialog *>(dialog);
                ASSERT_NE(prompt, nullptr);
                auto *edit = prompt->findChild<QLineEdit *>();
                if (datum.isEmpty()) {
                    QTest::keyClick(edit, Qt::Key_Escape);
                    return;
                }
                edit->selectAll();
                QTest::keyClicks(edit, datum);
                QTest::keyClick(edit, Qt::Key_Return);
            });
    }
    // Read as text: "0" for a posted specifikacija, "-1" for a cancelled one.
    QString storno(int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT STORNO FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = ?"), { broj })
            .toString();
    }

    // Stays alive when a specifikacija is opened from it; the list is then only hidden, so tests
    // can still read its fields.
    std::unique_ptr<sales::ItemisationListWindow> list;
};

TEST_F(ItemisationListTest, APostedOneOpensForCorrectionAndPrints)
{
    open();
    EXPECT_EQ(list->objectName(), QStringLiteral("Form87"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Izbor specifikacije"));
    EXPECT_EQ(listedTexts(*list->numberList), QStringList({ "1", "2" }));
    choose("x1");
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("1")) << "letters are dropped";
    EXPECT_EQ(list->dateLabel->text(), QStringLiteral("05.03.2012"));
    EXPECT_EQ(list->invoiceLabel->text(), QStringLiteral("7"));
    EXPECT_TRUE(list->cancelButton->isEnabled());

    // A number with none is told, and the list stays.
    choose("9");
    // Return opens the typed number. For one that does not exist, a message is all that happens:
    // no Form85 appears.
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(list->numberEdit, Qt::Key_Return); }),
        QStringList { QStringLiteral("Ne postoji proknjižena specifikacija broj 9") });
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form85")), 0);

    choose("1");
    QTest::keyClick(list->numberEdit, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    auto *window = qobject_cast<sales::ItemisationWindow *>(documentWindow(QStringLiteral("Form85")));
    ASSERT_NE(window, nullptr);
    // From here on the fields show what a correction allows: number, invoice and its book are
    // locked and posting is off, while the print button, hidden for a new specifikacija, is
    // visible.
    EXPECT_EQ(window->Tag(), QStringLiteral("ISPRAVAK"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Specifikacija br.1 - račun br. 7"));
    auto *number = child<QLineEdit>(window, QStringLiteral("Text2"));
    EXPECT_EQ(number->text(), QStringLiteral("1"));
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("05.03.2012"));
    auto *invoice = child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    EXPECT_EQ(invoice->currentText(), QStringLiteral("7"));
    EXPECT_FALSE(invoice->isEnabled());
    EXPECT_EQ(child<kit::BoundCombo>(window, QStringLiteral("DBCombo2"))->boundValue().toInt(), 1);
    EXPECT_FALSE(child<kit::BoundCombo>(window, QStringLiteral("DBCombo2"))->isEnabled());
    EXPECT_FALSE(button(window, "Command1")->isEnabled());
    EXPECT_TRUE(button(window, "Command4")->isVisibleTo(window));
    EXPECT_FALSE(child<QCheckBox>(window, QStringLiteral("Check1"))->isVisibleTo(window));
    EXPECT_EQ(rows(window, "Data1"), 2);
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(30));
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label8"))->text(), core::formatCurrency(15));

    // Printing from a correction opens a preview, where posting sent its print straight out, so
    // the paper is read from previews() and not from `printed`.
    button(window, "Command4")->click();
    ASSERT_EQ(previews().size(), 1);
    const QString paper = pdfText(previews().first()->report(), folder.filePath(QStringLiteral("ispravak.pdf")));
    EXPECT_TRUE(paper.contains(QStringLiteral("SPECIFIKACIJA br. 1"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("Vijak M8"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("Matica M8"))) << paper.toStdString();
    closePreviews();

    // A date changed and the window closed at once is written all the same.
    activate(window);
    // Focus is still in the date field when the window closes, so closing has to finish the edit;
    // a write made only on leaving the field would lose the 6th.
    retypeField(child<QLineEdit>(window, QStringLiteral("Text1")), QStringLiteral("06.03.2012"));
    window->close();
    EXPECT_EQ(db::dateFromIso(db().scalar(QStringLiteral("SELECT DATUM FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 1"))),
        QDate(2012, 3, 6));
}

// A line refused in a correction is told as a failed transaction, and the
// window shows the lines as they now stand.
TEST_F(ItemisationListTest, AFailedCorrectionLineIsToldAndTheLinesShownAgain)
{
    open();
    choose("1");
    QTest::keyClick(list->numberEdit, Qt::Key_Return);
    auto *window = qobject_cast<sales::ItemisationWindow *>(documentWindow(QStringLiteral("Form85")));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(rows(window, "Data1"), 2);
    // Another user takes a line out meanwhile; the new line cannot be written.
    db().exec(QStringLiteral("DELETE FROM STAVKE_SPECIFIKACIJA WHERE BROJ_SPECIFIKACIJE = 1 AND SIFRA_ARTIKLA = ?"),
        { matica });
    // While this object lives, inserts into the lines table fail; the condition 1 = 1 holds for
    // any row. Both set-up steps come after the window has loaded its lines.
    test::RefusedWrites refused(
        db(), QStringLiteral("INSERT"), QStringLiteral("STAVKE_SPECIFIKACIJA"), QStringLiteral("1 = 1"),
        QStringLiteral("zaključano"));
    const QStringList told = messagesDuring([&] { enterLine(window, matica, 1); });
    // Two messages appear and only the last is held to its wording. The reload then shows the
    // screws alone, with 2 x 12 = 24.
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_EQ(told.last(), QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
    EXPECT_EQ(rows(window, "Data1"), 1);
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("Label6"))->text(), core::formatCurrency(24));
    closeDocumentWindows();
}

// Storno and Izbriši by keys: each answer and refusal told in turn and
// nothing changed by them; the cancelled one prints as its cancellation.
TEST_F(ItemisationListTest, StornoAndIzbrisiAskTheirQuestionsAndTellTheirRefusals)
{
    open();
    const QString question = QStringLiteral("Želite li stornirati specifikaciju!");
    const QString wrongDate = QStringLiteral("Datum storna nije ispravno upisan. Pokušajte ponovo.");
    // Each row gives the answers and the full list of messages they must lead to, in order.
    // Leaving the prompt by Esc is told the same way as an impossible day such as the 32nd; the
    // 4th is a real date but one day before the posting on the 5th.
    const struct
    {
        const char *name;
        QString answer, datum;
        QStringList told;
    } refused[] = {
        { "No", QStringLiteral("Ne"), {}, { question } },
        { "the prompt left", QStringLiteral("Da"), {}, { question, wrongDate } },
        { "no date", QStringLiteral("Da"), QStringLiteral("32.03.2012"), { question, wrongDate } },
        { "a day before it", QStringLiteral("Da"), QStringLiteral("04.03.2012"),
            { question, QStringLiteral("Datum storna nesmije biti prije datuma specifikacije. Pokušajte ponovo.") } },
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        choose("1");
        EXPECT_EQ(press(list->cancelButton, c.answer, c.datum), c.told);
        // Checked after every round, so a refusal that still wrote something fails under its own
        // case name.
        EXPECT_EQ(storno(1), QStringLiteral("0"));
    }

    // A refusal of the cancellation itself, after the lot was re-priced.
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 11 WHERE BROJ_PRIMKE = 3"));
    choose("1");
    // The 5th is the posting day itself and passes the date check, so the refusal comes from the
    // cancellation: the lot had 10 when the line was made and has 11 now. The price is put back to
    // 10 afterwards, or the next storno would be refused too.
    EXPECT_EQ(press(list->cancelButton, QStringLiteral("Da"), QStringLiteral("05.03.2012")),
        (QStringList { question,
            QStringLiteral("Ovu specifikaciju nemožete stornirati jer je artikal 'Vijak M8' u trenutku izrade imao "
                           "cijenu bez poreza 10 a sada ima cijenu 11.") }));
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10 WHERE BROJ_PRIMKE = 3"));

    EXPECT_EQ(press(list->cancelButton, QStringLiteral("Da"), QStringLiteral("10.03.2012")), QStringList { question });
    EXPECT_EQ(storno(1), QStringLiteral("-1"));
    // The 2 screws are back, 3 + 2 = 5.
    EXPECT_DOUBLE_EQ(free(3), 5);
    EXPECT_TRUE(list->dateLabel->text().isEmpty());
    // Again at once, the number still typed: nothing is shown as chosen.
    EXPECT_EQ(press(list->cancelButton, QStringLiteral("Da"), QStringLiteral("10.03.2012")),
        (QStringList { question, QStringLiteral("Ne postoji proknjižena specifikacija broj 1") }));
    // Typing it again loads the cancelled one, for which neither storno nor deletion is offered.
    choose("1");
    EXPECT_FALSE(list->cancelButton->isEnabled());
    EXPECT_FALSE(list->deleteButton->isEnabled());

    // Izbriši: No keeps it, Yes deletes it and it leaves the list.
    choose("2");
    const QString deleteQuestion = QStringLiteral("Želite li izbrisati specifikaciju!");
    EXPECT_EQ(press(list->deleteButton, QStringLiteral("Ne")), QStringList { deleteQuestion });
    EXPECT_EQ(press(list->deleteButton, QStringLiteral("Da")), QStringList { deleteQuestion });
    // A cancelled specifikacija stays in the list, a deleted one leaves it.
    EXPECT_EQ(listedTexts(*list->numberList), QStringList({ "1" }));
    // Lot 4 had 4 free; the storno of number 1 returned 3 nuts and this deletion the last one, 4 +
    // 3 + 1 = 8.
    EXPECT_DOUBLE_EQ(free(4), 8);

    // The cancelled one's print is its cancellation's.
    choose("1");
    // A cancelled specifikacija still opens by Return, and the same print button now yields the
    // paper headed as a storno.
    QTest::keyClick(list->numberEdit, Qt::Key_Return);
    auto *window = documentWindow(QStringLiteral("Form85"));
    ASSERT_NE(window, nullptr);
    button(window, "Command4")->click();
    ASSERT_EQ(previews().size(), 1);
    const QString paper = pdfText(previews().first()->report(), folder.filePath(QStringLiteral("storno.pdf")));
    EXPECT_TRUE(paper.contains(QStringLiteral("Vijak M8"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("STORNO SPECIFIKACIJE br. 1"))) << paper.toStdString();
}

} // namespace
} // namespace velto::test::itemisationwindow
