/*
 * Drives the situation windows, the save and delete routines behind them and the list of
 * situations against a temporary company, then compares what the user sees with what the tables
 * hold. A test prepares rows through the save routine or direct inserts, finds the window by its
 * form name and works its controls by object name. Messages are collected while an action runs, so
 * their wording and order are part of what is checked. The base fixture saves situation 5 of
 * partner 10; the derived one adds situation 6 and documents that point to both. The numbers
 * expected in the tests, such as a next number of 6 or 61, follow from these starting rows.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/situations/situationlistwindow.h"
#include "sales/situations/situations.h"
#include "sales/situations/situationwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace velto;

namespace {

// Starting state of the tests: partner 10 and situation 5, so a row count of 1 in SITUACIJE later
// means that nothing was added.
class Situation : public ::testing::Test
{
protected:
    // The order counts: the program is logged on to the company first, and the partner's row
    // exists before the situation that names it.
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
        save(5, QVariant(10), QStringLiteral("Kuća Horvat"));
    }
    // Runs before the members are destroyed, so the document windows are closed while the
    // company's database still exists.
    void TearDown() override { test::closeDocumentWindows(); }

    // Writes past the window, straight through the save routine. The mode Existing also serves for
    // a number that has no row yet, as with 5 in SetUp. The date is fixed at 2 April 2024, which
    // the tests expect as "02.04.2024" in the window and "2024-04-02" in the table.
    void save(int broj, const QVariant &partner, const QString &opis)
    {
        sales::SnimiSituaciju(company.db(), test::skladiste, test::godina, broj, QDate(2024, 4, 2), partner, opis,
            sales::SituationSave::Existing);
    }
    // Gives null when no such window is found, since qobject_cast passes null through; tests that
    // use the window therefore assert it first.
    sales::SituationWindow *open(int broj)
    {
        sales::OtvoriSituacijuZaIspravak(test::skladiste, test::godina, broj);
        return qobject_cast<sales::SituationWindow *>(test::documentWindow(QStringLiteral("Form188")));
    }
    // Reads one field of a situation of the test warehouse and year. The column name goes into the
    // text because SQL can't bind an identifier, so pass only literal names; the key values are
    // bound. With no matching row the result is a null QVariant, which toInt would turn into 0 and
    // toString into an empty text.
    QVariant column(const char *name, int broj)
    {
        return company.db().scalar(
            QStringLiteral("SELECT %1 FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?")
                .arg(QLatin1String(name)),
            { test::skladiste, test::godina, broj });
    }

    test::TempCompany company;
};

// The number is part of the key by which the row is found, so correcting a situation must not
// change it; partner and buttons stay enabled.
TEST_F(Situation, OpensTheSavedSituationWithOnlyTheNumberFixed)
{
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Tag(), QLatin1String(core::correctionTag));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Situacija br.5 - Gradnja d.o.o."));
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text1"));
    EXPECT_EQ(number->text(), QStringLiteral("5"));
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("02.04.2024"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text3"))->text(), QStringLiteral("Kuća Horvat"));
    auto *partner = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    EXPECT_EQ(partner->currentText(), QStringLiteral("Gradnja d.o.o."));
    EXPECT_TRUE(partner->isEnabled());
    // The button's name is streamed into the failure, as the line alone would not tell which of
    // the four was disabled.
    for (const char *button : { "Command1", "Command2", "Command3", "Command4" })
        EXPECT_TRUE(test::child<QPushButton>(window, QLatin1String(button))->isEnabled()) << button;
}

// An incomplete row must still open: the caption keeps its number and dash with nothing after
// them.
TEST_F(Situation, WithoutPartnerTheListIsEmptyAndTheCaptionEndsWithTheDash)
{
    // Inserted directly, because the window's save refuses a situation without a partner and could
    // not produce this row.
    test::insertRow(company.db(), QStringLiteral("SITUACIJE"),
        { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
            { QStringLiteral("BROJ"), 6 }, { QStringLiteral("OPIS"), QStringLiteral("bez partnera") } });
    sales::SituationWindow *window = open(6);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Situacija br.6 - "));
    // In a Qt combo box index -1 means that no entry is chosen, as distinct from the first entry
    // being chosen by default.
    EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->currentIndex(), -1);
}

// The pointer from open is ignored on purpose; the message and the count of windows are the result
// here.
TEST_F(Situation, MissingSituationIsToldAndOpensNothing)
{
    EXPECT_EQ(test::messageOf([this] { open(9); }), QStringLiteral("Ne postoji situacija broj 9"));
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form188")), 0);
}

// Changes description, date and partner together and reads each back from the table, not from the
// window.
TEST_F(Situation, SnimiChangesTheSavedRow)
{
    // A second partner gives the combo something to change to; its code 11 is what must reach the
    // PARTNER column.
    test::insertRow(company.db(), QStringLiteral("PARTNERI"),
        { { QStringLiteral("SIFRA"), 11 }, { QStringLiteral("NAZIV"), QStringLiteral("Aron obrt") } });
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    test::child<QLineEdit>(window, QStringLiteral("Text3"))->setText(QStringLiteral("Kuća Horvat, II. faza"));
    // Typed without leading zeros and read day first: "3.4.2024" must be stored as 2024-04-03, not
    // as 4 March.
    test::child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("3.4.2024"));
    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Aron obrt"));
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_EQ(column("OPIS", 5).toString(), QStringLiteral("Kuća Horvat, II. faza"));
    EXPECT_EQ(column("DATUM", 5).toString(), QStringLiteral("2024-04-03"));
    EXPECT_EQ(column("PARTNER", 5).toInt(), 11);
    // Still one row, so the save updated situation 5 and did not insert a copy beside it.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SITUACIJE")).toInt(), 1);
}

// The refusal must leave the row as it was, so the stored date is checked along with the messages.
TEST_F(Situation, SnimiRefusesADateThatIsNoDate)
{
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    test::child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("sutra"));
    // The save's own failure: its cause, the step and the rollback.
    EXPECT_EQ(test::answeredMessages({}, [window] {
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    }),
        QStringList({ "Datum nije ispravno upisan.", "Greška kod snimanja situacije", db::failedTransactionMessage }));
    EXPECT_EQ(column("DATUM", 5).toString(), QStringLiteral("2024-04-02"));
}

// A situation needs a partner: the save says why it failed and writes
// nothing.
TEST_F(Situation, SavingWithoutAPartnerIsRefusedAndWritesNothing)
{
    // Number and date are proposed by the window itself, so the test needs to type nothing to get
    // as far as the partner check.
    sales::ZapocniSituaciju();
    auto *window = test::documentWindow(QStringLiteral("Form188"));
    ASSERT_TRUE(window);
    EXPECT_EQ(test::answeredMessages({}, [window] {
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    }),
        QStringList({ "Nije izabran partner !", "Greška kod snimanja situacije", db::failedTransactionMessage }));
    // The one row is situation 5 from SetUp. The button for adding documents stays disabled below,
    // since a failed save does not count as the first save.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SITUACIJE")).toInt(), 1);
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command2"))->isEnabled());
}

// The menu's window proposes the next number and today's date; "Dodaj"
// and "Briši" wait for the first save. Opened again, it proposes afresh
// and keeps what was typed.
TEST_F(Situation, TheNewSituationWindowProposesTheNextNumberAndKeepsWhatWasTyped)
{
    sales::ZapocniSituaciju();
    auto *window = test::documentWindow(QStringLiteral("Form188"));
    ASSERT_TRUE(window);
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text1"));
    // Situation 5 is the highest saved, so the proposal is 5 + 1 = 6.
    EXPECT_EQ(number->text(), QStringLiteral("6"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), core::formatDate(QDate::currentDate()));
    for (const char *button : { "Command2", "Command3" })
        EXPECT_FALSE(test::child<QPushButton>(window, QLatin1String(button))->isEnabled()) << button;
    // No kind of document is preselected.
    EXPECT_EQ(test::child<QComboBox>(window, QStringLiteral("Combo1"))->currentIndex(), -1);

    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Gradnja d.o.o."));
    test::child<QLineEdit>(window, QStringLiteral("Text3"))->setText(QStringLiteral("Zgrada"));
    // Plays another user who takes number 6 while this window still shows it as its proposal.
    // Opening again must then move on to 7.
    save(6, QVariant(10), QStringLiteral("tuđa"));
    sales::ZapocniSituaciju();
    // The same window is used again, not a second one, which is also why the pointers taken before
    // the second opening still serve below.
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form188")), 1);
    EXPECT_EQ(number->text(), QStringLiteral("7"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text3"))->text(), QStringLiteral("Zgrada"));
    EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->boundValue().toInt(), 10);

    // The save must go under the fresh number 7 with the text typed before the second opening;
    // only then are "Dodaj" and "Briši" enabled.
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(column("OPIS", 7).toString(), QStringLiteral("Zgrada"));
    for (const char *button : { "Command2", "Command3" })
        EXPECT_TRUE(test::child<QPushButton>(window, QLatin1String(button))->isEnabled()) << button;
}

// A number another user saved meanwhile is never written over: the new
// situation takes the next free one and says so; saving it again changes
// it and adds nothing.
TEST_F(Situation, ANewSituationUnderATakenNumberTakesTheNextFreeOne)
{
    sales::ZapocniSituaciju();
    auto *window = test::documentWindow(QStringLiteral("Form188"));
    ASSERT_TRUE(window);
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text1"));
    // Replaces the proposed 6 by 5, the number already saved in SetUp, to force the collision.
    number->setText(QStringLiteral("5"));
    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Gradnja d.o.o."));
    auto *description = test::child<QLineEdit>(window, QStringLiteral("Text3"));
    description->setText(QStringLiteral("Nova"));
    auto *snimi = test::child<QPushButton>(window, QStringLiteral("Command1"));
    EXPECT_EQ(test::messageOf([snimi] { QTest::mouseClick(snimi, Qt::LeftButton); }),
        QStringLiteral("Situacija je snimljena pod brojem 6"));
    EXPECT_EQ(number->text(), QStringLiteral("6"));
    // Both rows are read: 5 keeps its old description and the new text stands under 6, so nothing
    // was overwritten.
    EXPECT_EQ(column("OPIS", 5).toString(), QStringLiteral("Kuća Horvat"));
    EXPECT_EQ(column("OPIS", 6).toString(), QStringLiteral("Nova"));

    description->setText(QStringLiteral("Nova, izmijenjena"));
    // An empty list means no message at all: the window now holds situation 6 as its own, so
    // finding that number in the table is no collision. The count of 2 below is situations 5 and
    // 6.
    EXPECT_EQ(test::answeredMessages({}, [snimi] { QTest::mouseClick(snimi, Qt::LeftButton); }), QStringList());
    EXPECT_EQ(column("OPIS", 6).toString(), QStringLiteral("Nova, izmijenjena"));
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SITUACIJE")).toInt(), 2);
}

// Covers both directions: the grid shows documents of this situation only, and a new document
// carries its number.
TEST_F(Situation, ListsItsDocumentsAndAddsNewOnesUnderItsNumber)
{
    // Gives write-off 50 to situation 5 and write-off 60 to situation 6; the second one must not
    // appear in the grid of 5.
    for (int situacija : { 5, 6 })
        test::insertRow(company.db(), QStringLiteral("RASHODI"),
            { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_RASHODA"), situacija * 10 }, { QStringLiteral("SITUACIJA"), situacija } });
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    window->PrikaziDokumente();
    EXPECT_EQ(test::rows(window, "Data2"), 1);

    test::child<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("Rashod"));
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
    kit::DocumentWindow *rashod = test::documentWindow(QStringLiteral("Form144"));
    ASSERT_TRUE(rashod);
    EXPECT_EQ(rashod->Situacija(), 5);
    // Write-offs are numbered across situations: the highest is 60, of situation 6, so the new one
    // gets 61 and not 51.
    EXPECT_EQ(test::child<QLineEdit>(rashod, QStringLiteral("Text2"))->text(), QStringLiteral("61"));
}

// An invoice or a delivery note added to the situation is the situation
// partner's from its first key.
TEST_F(Situation, AnInvoiceOrDeliveryNoteAddedIsForTheSituationsPartner)
{
    // Sets the customer flag, which the partner's row from SetUp leaves out; -1 is the value the
    // sales header fixture also gives its customer.
    company.db().exec(QStringLiteral("UPDATE PARTNERI SET Kupac = -1 WHERE SIFRA = 10"));
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    // Both kinds open in the same form, Form24, so the first window has to be gone before the
    // second is looked up by name.
    for (const char *kind : { "Račun", "Otpremnica" }) {
        SCOPED_TRACE(kind);
        // The kind is decoded as UTF-8 because "Račun" has a letter outside Latin-1; QLatin1String
        // would garble it and no entry would match.
        test::child<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(QString::fromUtf8(kind));
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        kit::DocumentWindow *document = test::documentWindow(QStringLiteral("Form24"));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->Situacija(), 5);
        auto *customer = test::child<kit::BoundCombo>(document, QStringLiteral("DBCombo1"));
        EXPECT_EQ(customer->boundValue().toInt(), 10);
        EXPECT_EQ(customer->currentText(), QStringLiteral("Gradnja d.o.o."));
        // This closes the situation's window as well, so the old pointer must not be used again
        // and the window is opened anew for the next round.
        test::closeDocumentWindows();
        window = open(5);
        ASSERT_TRUE(window);
    }
}

// Each kind here has a form of its own, so the documents can stay open side by side and still be
// found one by one.
TEST_F(Situation, AddsEveryKindThroughItsOpeningRoutine)
{
    const std::pair<const char *, const char *> kinds[] = {
        { "Radni nalog", "Form57" },
        { "Radni nalog dorada", "Form152" },
        { "Specifikacija", "Form85" },
        { "Izdatnica", "Form190" },
        { "Povratnica", "Form192" },
    };
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    for (const auto &[kind, form] : kinds) {
        test::child<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(QString::fromUtf8(kind));
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        kit::DocumentWindow *document = test::documentWindow(QLatin1String(form));
        ASSERT_TRUE(document) << kind;
        EXPECT_EQ(document->Situacija(), 5) << kind;
    }
}

// Documents of situations 5 and 6: invoice 10 of books 1 and 2, write-off
// 50, all of 5, and write-off 60 of 6.
class SituationDocuments : public Situation
{
protected:
    // The base must run first, since situation 6 names partner 10, which is inserted there.
    // Invoice number 10 exists in two books on purpose: a removal that matched by number alone
    // would take out both.
    void SetUp() override
    {
        Situation::SetUp();
        save(6, QVariant(10), QStringLiteral("Druga"));
        for (int ira : { 1, 2 })
            test::insertRow(company.db(), QStringLiteral("RACUNI"),
                { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
                    { QStringLiteral("IRA"), ira }, { QStringLiteral("BROJ RACUNA"), 10 },
                    { QStringLiteral("SITUACIJA"), 5 } });
        for (int situacija : { 5, 6 })
            test::insertRow(company.db(), QStringLiteral("RASHODI"),
                { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
                    { QStringLiteral("BROJ_RASHODA"), situacija * 10 }, { QStringLiteral("SITUACIJA"), situacija } });
    }
    // Each document as "kind book number situation", in a fixed order.
    std::string documents()
    {
        // The literals 1 and 2 in the first column put invoices ahead of write-offs, and ORDER BY
        // counts columns by position. Write-offs have no book and show 0, so invoice 10 of book 1
        // reads "Račun 1 10 5" and write-off 50 reads "Rashod 0 50 5". A std::string keeps a
        // failed comparison readable.
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral(
            "SELECT 1, IRA, \"BROJ RACUNA\", SITUACIJA FROM RACUNI UNION ALL "
            "SELECT 2, 0, BROJ_RASHODA, SITUACIJA FROM RASHODI ORDER BY 1, 2, 3"));
        while (q.next())
            all << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.value(0).toInt() == 1 ? QStringLiteral("Račun") : QStringLiteral("Rashod"),
                           q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return all.join(u',').toStdString();
    }
};

// "Briši" takes the grid's document out of the situation: an invoice of
// that book only; an empty grid says there is nothing to take.
TEST_F(SituationDocuments, BrisiTakesTheChosenDocumentOutOfTheSituation)
{
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    window->PrikaziDokumente();
    auto *grid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
    // The two invoices and write-off 50; write-off 60 belongs to situation 6. Asserted, because
    // the next line relies on a second row.
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // Row 1 is invoice 10 of book 2. Taking it out sets its SITUACIJA to 0 and keeps the document,
    // while the invoice of the same number in book 1 stays with situation 5.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(documents(), "Račun 1 10 5,Račun 2 10 0,Rashod 0 50 5,Rashod 0 60 6");
    // The grid goes from 3 rows to 2 without another call of PrikaziDokumente here, so the removal
    // refreshes it.
    EXPECT_EQ(grid->model()->rowCount(), 2);

    sales::SituationWindow *empty = open(6);
    ASSERT_TRUE(empty);
    // Situation 6 owns write-off 60, so the number is switched to 7, which has no documents;
    // PrikaziDokumente goes by the number shown and leaves the grid empty.
    test::child<QLineEdit>(empty, QStringLiteral("Text1"))->setText(QStringLiteral("7"));
    empty->PrikaziDokumente();
    EXPECT_EQ(test::messageOf([empty] { test::child<QPushButton>(empty, QStringLiteral("Command3"))->click(); }),
        QStringLiteral("Nema označene stavke za brisanje."));
}

// A deleted situation takes its documents out with it, so that a later
// situation of its number starts empty; other situations keep theirs.
TEST_F(SituationDocuments, DeletingASituationFreesItsDocuments)
{
    sales::ObrisiSituaciju(company.db(), test::skladiste, test::godina, 5);
    EXPECT_EQ(documents(), "Račun 1 10 0,Račun 2 10 0,Rashod 0 50 0,Rashod 0 60 6");
    // Null, not 0, shows that the row itself is gone.
    EXPECT_TRUE(column("BROJ", 5).isNull());
    EXPECT_EQ(column("BROJ", 6).toInt(), 6);
    // Deleting the same number twice must throw. If it returns, ADD_FAILURE marks the test as
    // failed; otherwise the handler checks the message.
    try {
        sales::ObrisiSituaciju(company.db(), test::skladiste, test::godina, 5);
        ADD_FAILURE() << "a missing situation was deleted";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ne postoji situacija broj 5"));
    }
}

// The list: numbers of the warehouse and year, the chosen one's details,
// deletion after the question, opening for correction and the browser.
TEST_F(SituationDocuments, TheListShowsDeletesAndOpensSituations)
{
    // Set before the list is made; without this right its correcting and deleting are refused.
    state().DozvoljenoKnjizenje = true;
    // Number 9 belongs to the year before, so the list must leave it out and show just 5 and 6.
    test::insertRow(company.db(), QStringLiteral("SITUACIJE"),
        { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina - 1 },
            { QStringLiteral("BROJ"), 9 }, { QStringLiteral("PARTNER"), 10 } });
    auto list = std::make_unique<sales::SituationListWindow>();
    list->show();
    EXPECT_EQ(list->objectName(), QStringLiteral("Form189"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Izbor situacije"));
    EXPECT_EQ(test::listedTexts(*list->numberList), QStringList({ "5", "6" }));
    // Typing the number is enough to fill the detail labels; nothing is accepted yet.
    QTest::keyClicks(list->numberEdit, QStringLiteral("5"));
    EXPECT_EQ((list->dateLabel->text() + u'|' + list->partnerLabel->text() + u'|' + list->descriptionLabel->text())
                  .toStdString(),
        "02.04.2024|Gradnja d.o.o.|Kuća Horvat");

    // Answered with "Ne" first, to prove that the row survives the question, then with "Da". After
    // the deletion the list is read again and the details are cleared.
    EXPECT_EQ(test::answeredMessages({ "Ne" }, [&] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati situaciju!" }));
    EXPECT_EQ(column("BROJ", 5).toInt(), 5);
    EXPECT_EQ(test::answeredMessages({ "Da" }, [&] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati situaciju!" }));
    EXPECT_EQ(test::listedTexts(*list->numberList), QStringList({ "6" }));
    EXPECT_EQ(list->dateLabel->text(), QString());

    // Number 5 was just deleted but can still be typed, so accepting has to check that it exists.
    // The refusal leaves the list usable for the next choice.
    list->numberEdit->setText(QStringLiteral("5"));
    EXPECT_EQ(test::messageOf([&] { list->acceptButton->click(); }), QStringLiteral("Ne postoji situacija broj 5"));
    list->numberEdit->setText(QStringLiteral("6"));
    list->acceptButton->click();
    EXPECT_FALSE(list->isVisible());
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form188"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Situacija br.6 - Gradnja d.o.o."));

    // The assignment destroys the first list window, which accepting had only hidden, and a fresh
    // one is used for the way to the browser.
    list = std::make_unique<sales::SituationListWindow>();
    list->show();
    list->tableButton->click();
    EXPECT_FALSE(list->isVisible());
    // The unique_ptr takes over the browser window and deletes it when the test ends; a window of
    // another type would give null and stop at the assertion.
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Tip(), QStringLiteral("Situacije"));
}

// The list of situations, which no right governs, corrects and deletes
// only for a user with the right to post documents: one without it sees
// the situations, in the list and in the browser, and changes none.
TEST_F(SituationDocuments, TheListChangesNoSituationForAUserWhoMayNotPost)
{
    state().DozvoljenoKnjizenje = false;
    auto list = std::make_unique<sales::SituationListWindow>();
    list->show();
    EXPECT_EQ(test::listedTexts(*list->numberList), QStringList({ "5", "6" }));
    EXPECT_FALSE(list->acceptButton->isEnabled());
    EXPECT_FALSE(list->deleteButton->isEnabled());
    // An existing number, so that a refusal can only come from the missing right and not from a
    // situation that isn't there.
    list->numberEdit->setText(QStringLiteral("5"));
    const QStringList refused { QStringLiteral("Nemate pravo ispravljati ni brisati ove dokumente.") };
    // The methods are called directly because click() does nothing on a disabled button; this
    // shows that they check the right themselves and don't rely on the buttons.
    EXPECT_EQ(test::messagesDuring([&] { list->deleteChoice(); }), refused);
    EXPECT_EQ(test::messagesDuring([&] { list->acceptChoice(); }), refused);
    EXPECT_EQ(column("BROJ", 5).toInt(), 5);
    EXPECT_EQ(documents(), "Račun 1 10 5,Račun 2 10 5,Rashod 0 50 5,Rashod 0 60 6");
    EXPECT_FALSE(test::documentWindow(QStringLiteral("Form188")));

    // Looking stays allowed, so the table button still opens the browser.
    list->tableButton->click();
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    // Makes sure there is a row to choose; with an empty grid the last check would pass without
    // proving anything.
    ASSERT_GT(browser->grid->model()->rowCount(), 0);
    browser->grid->setCurrentIndex(browser->grid->model()->index(0, 0));
    // The browser is a second way to the correction window, and it must stay shut for this user
    // too.
    browser->acceptButton->click();
    EXPECT_FALSE(test::documentWindow(QStringLiteral("Form188")));
}

} // namespace
