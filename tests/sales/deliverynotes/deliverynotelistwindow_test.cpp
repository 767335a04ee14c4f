/*
 * Drives the delivery note list window through its own widgets and checks what it lists, shows,
 * opens and deletes. The fixture inserts four notes, two of them in the working warehouse and
 * year, and owns the one window under test. Each test opens that window with open(), reads it
 * through listed() and shown(), and runs clicks that may raise message boxes inside
 * answeredMessages(), which supplies the answers and returns the texts to compare.
 */
#include "core/documentrows.h"
#include "reports/browser/documentbrowserwindow.h"
#include "sales/deliverynotes/deliverynotelistwindow.h"
#include "sales/salesfixture.h"
#include "state/childwindows.h"
#include "support/documentwindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace velto::test::deliverynotelist {
namespace {

using sales::DeliveryNoteListWindow;

// Notes 2 and 8 of the working warehouse and year (8 invoiced, 2 without a
// date), beside notes of another warehouse (5) and year (6).
class DeliveryNoteList : public SalesFixture
{
protected:
    // Note 8 is inserted before note 2, so the expected "2", "8" also proves that the list is not
    // in insertion order. The customer comes first because note() writes its key into each row.
    void SetUp() override
    {
        SalesFixture::SetUp();
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac d.o.o.')")));
        // The invoice number here is what later makes the deletion of note 8 refused.
        note(skladiste, godina, 8, { { "DATUM", "2026-03-05" }, { "BROJ_RACUNA", 4 }, { "UVJET PRODAJE", 2 } });
        note(skladiste, godina, 2, {});
        note(skladiste + 1, godina, 5, {});
        note(skladiste, godina - 1, 6, {});
    }

    // The window is destroyed before the base fixture is torn down, the reverse of the order they
    // were set up in.
    void TearDown() override
    {
        list.reset();
        SalesFixture::TearDown();
    }

    // The four key columns are merged over the extra ones, so a key column passed in "more" would
    // be overwritten.
    void note(int s, int g, int broj, QVariantMap more)
    {
        more.insert({ { "SKLADISTE", s }, { "GODINA", g }, { "BROJ_OTPREMNICE", broj }, { "SIFRA_PARTNERA", kupac } });
        insertRow(db(), QStringLiteral("OTPREMNICE"), more);
    }

    // The fixture keeps ownership: the returned pointer is valid only until the next open() or
    // TearDown(). On a second call the new window is built before the old one is destroyed.
    DeliveryNoteListWindow *open()
    {
        list = std::make_unique<DeliveryNoteListWindow>();
        list->show();
        return list.get();
    }

    QStringList listed() const { return listedTexts(*list->numberList); }

    // An empty label leaves its side of the bar empty: a note without a date gives "|Kupac
    // d.o.o.", no note at all "|".
    std::string shown() const { return (list->dateLabel->text() + u'|' + list->customerLabel->text()).toStdString(); }

    int kupac = 0;
    std::unique_ptr<DeliveryNoteListWindow> list;
};

TEST_F(DeliveryNoteList, ListsTheNotesOfTheWarehouseAndYearAndShowsTheChosenOne)
{
    open();
    EXPECT_EQ(list->objectName(), QStringLiteral("Form153"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Otpremnice"));
    QStringList captions;
    for (QPushButton *b : { list->acceptButton, list->deleteButton, list->invoicesButton, list->tableButton })
        captions << b->text();
    EXPECT_EQ(captions, QStringList({ "Prihvati", "Izbriši", "Računi", "Tablično" }));
    EXPECT_EQ(listed(), QStringList({ "2", "8" }));

    // The order matters: "5" expects the labels left by "8" before it, and so also shows that
    // clearing the field does not empty them.
    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {
        { "8", "05.03.2026|Kupac d.o.o." },
        // A number no note of the warehouse and year has leaves the labels.
        { "5", "05.03.2026|Kupac d.o.o." },
        { "2", "|Kupac d.o.o." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the digits would add up across cases, "8" then "5" giving "85".
        list->numberEdit->clear();
        QTest::keyClicks(list->numberEdit, QLatin1String(c.typed));
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(DeliveryNoteList, TheNumberTakesDigitsOnlyAndEnterOpensTheNote)
{
    open();
    // With nothing chosen Enter, "Prihvati" and "Izbriši" do nothing.
    EXPECT_EQ(answeredMessages({},
                  [this] {
                      QTest::keyClick(list->numberEdit, Qt::Key_Return);
                      list->acceptButton->click();
                      list->deleteButton->click();
                  }),
        QStringList());
    EXPECT_TRUE(list->isVisible());
    QTest::keyClicks(list->numberEdit, QStringLiteral("8x-,2"));
    EXPECT_EQ(list->numberEdit->text(), QStringLiteral("82"));
    // Leaves "8", a listed note, for Enter to open; "82" matches none.
    QTest::keyClick(list->numberEdit, Qt::Key_Backspace);

    sales::SalesDocumentWindow *window = nullptr;
    EXPECT_EQ(
        answeredMessages({}, [&] { window = opened([this] { QTest::keyClick(list->numberEdit, Qt::Key_Return); }); }),
        QStringList());
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isCorrection());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Otpremnica br.8")));
}

// "Izbriši" asks first; a refusal is told and the note stays; a deletion
// takes the number off the list and empties the labels, the list open.
TEST_F(DeliveryNoteList, IzbrisiDeletesTheChosenNoteAfterAQuestion)
{
    open();
    const QString notes = QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE");
    list->numberEdit->setText(QStringLiteral("8"));
    EXPECT_EQ(answeredMessages({ "Ne" }, [this] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati otpremnicu!" }));
    // The second answer, "OK", is for the box that tells the refusal.
    EXPECT_EQ(answeredMessages({ "Da", "OK" }, [this] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati otpremnicu!",
            "Ovu otpremnicu nemožete izbrisati jer iz nje već napravljen račun." }));
    // Counts the notes of all warehouses and years: four before the deletion, three after it.
    EXPECT_EQ(count(notes), 4);

    list->numberEdit->setText(QStringLiteral("2"));
    EXPECT_EQ(answeredMessages({ "Da" }, [this] { list->deleteButton->click(); }),
        QStringList({ "Želite li izbrisati otpremnicu!" }));
    EXPECT_EQ(count(notes), 3);
    EXPECT_EQ(listed(), QStringList({ "8" }));
    EXPECT_EQ(list->numberEdit->text(), QString());
    EXPECT_EQ(shown(), "|");
    EXPECT_TRUE(list->isVisible());
}

// "Računi" closes the list and opens the invoicing dialog; "Tablično" the
// notes in a new document browser.
TEST_F(DeliveryNoteList, RacuniAndTablicnoOpenTheirWindowsInTheListsPlace)
{
    open();
    QString dialog;
    // Set before the click, because a modal dialog holds the click until it is closed, which this
    // handler does.
    whenModalShown([&dialog](QWidget *shown) {
        dialog = shown->objectName();
        shown->close();
    });
    list->invoicesButton->click();
    EXPECT_EQ(dialog, QStringLiteral("Form151"));
    EXPECT_FALSE(list->isVisible());

    open();
    list->tableButton->click();
    EXPECT_FALSE(list->isVisible());
    // Takes ownership, so the browser is destroyed with the test; a missing window or one of
    // another type gives null and stops at the assertion.
    std::unique_ptr<reports::DocumentBrowserWindow> browser(
        qobject_cast<reports::DocumentBrowserWindow *>(findChildWindow(QStringLiteral("Form112"))));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Tip(), QStringLiteral("Otpremnice"));
}

} // namespace
} // namespace velto::test::deliverynotelist
