/*
 * Drives the windows for write-offs, stock removals and supplier returns from opening to deletion,
 * against a company database with one lot of 10 pieces. The road tests run the same steps for two
 * removal kinds through a parameter table, while supplier returns have a fixture of their own on
 * the same base. Lines go through a modal line dialog into a temporary set, posting turns them
 * into a document, and the list window reopens or deletes it. After the main steps the tests
 * compare the lot's stock and free quantity, the printed text and the wholesale book. The program
 * state is shared and global, so the windows see whatever SetUp put there.
 */
#include "../reports/printfixture.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "state/childwindows.h"
#include "stock/engine/stockcheck.h"
#include "stock/stockrows.h"
#include "stock/stocktaking/lotremovallinedialog.h"
#include "stock/stocktaking/lotremovallistwindow.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/writeoffopening.h"
#include "stock/stocktaking/writeoffwindow.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace velto;

namespace {

// The road of a write-off and a stock removal through their windows: two
// lines entered in the line dialog on a note of 10 pieces of chocolate
// (purchase 4, selling 5), posted with "Ispis dokumenta" ticked, printed,
// then deleted from the list of posted documents.
struct Road
{
    const char *name;
    const stock::RemovalKind *kind;
    // A plain function pointer, so a table entry can give a function or a lambda without captures.
    void (*open)();
    const char *window;
    const stock::LotRemovalListWindow::Texts *list;
    // Handed to the list window, which needs it to build the window that "Prihvati" opens for
    // correction. It returns a new window at every call.
    std::function<stock::LotRemovalWindow *()> make;
    const char *heading;
};

// A note of 10 pieces of chocolate (purchase 4, selling 5) under FIFO.
class LotRemovalCompany : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the lines below already use its database and then overwrite
        // parts of the program state.
        PrintFixture::SetUp();
        state().SifraSkladista = test::skl;
        state().GodinaKnjizenja = test::god;
        // The tests that write temporary lines directly pass the same 41 in their key, so that the
        // windows opened under this state find those lines as their own.
        state().MultiuserSifra = 41;
        state().DebugMode = true;
        // The tests enter several lines in one dialog and go on using it after "Prihvati", so it
        // must not close after a line.
        state().ZatvaranjeProzoraNakonStavke = false;
        // Two decimals are expected in the quantity texts, such as "10,00".
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        a = test::addStockArticles(db(), test::pdv);
        // The tests look for this code and unit in the article combo and in the printed rows, so
        // changing them here means changing those expectations too.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'C-1', JED_M = 'kom' WHERE SIFRA = ?"), { a.cokolada });
        test::postNote(db(), { 1, 1, "FIFO", a.cokolada, 10, 4, 5 });
    }

    db::Database &db() { return company.db(); }

    // The deletion from the list, "Da" to its question; what it tells.
    static QString deleteAnswering(stock::LotRemovalListWindow &list)
    {
        QString told;
        // Meant for a refused deletion, which shows two boxes: the question and then the reason.
        // The handler for the second is set before "Da" is pressed, because that press may bring
        // up the next box before it returns.
        test::whenModalShown([&told](QWidget *question) {
            test::answerMessage(QStringLiteral("U redu"), &told);
            test::answer(qobject_cast<QMessageBox *>(question), QStringLiteral("Da"));
        });
        // The click returns after the boxes it raised are closed, so the local that the handlers
        // write to by reference is still alive and already filled.
        list.deleteButton->click();
        return told;
    }

    // The window a list's "Prihvati" opened for correction.
    template <typename Window> static Window *correctionWindow()
    {
        // Stays null when no such window is open, so callers assert on it. With several open the
        // last one in the list wins, hence a test should leave no correction window behind.
        Window *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<Window *>(w); candidate && candidate->isCorrection())
                window = candidate;
        return window;
    }

    test::StockArticles a;
};

class LotRemovalRoad : public LotRemovalCompany, public ::testing::WithParamInterface<Road>
{
};

TEST_P(LotRemovalRoad, PostsPrintsAndDeletesThroughItsWindows)
{
    const Road &road = GetParam();
    EXPECT_EQ(test::messagesDuring(road.open), QStringList());
    // The cast gives null both when no window has that name and when it is of another class; the
    // assertion below covers the two cases.
    auto *window = qobject_cast<stock::LotRemovalWindow *>(findChildWindow(QLatin1String(road.window)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->postButton->isEnabled());

    {
        // The optional lets the dialog be built in place inside the lambda, so that messages from
        // its constructor are caught too. The enclosing block destroys it before the window is
        // examined.
        std::optional<stock::LotRemovalLineDialog> made;
        EXPECT_EQ(test::messagesDuring([&] { made.emplace(*window); }).join(u'|').toStdString(), "");
        stock::LotRemovalLineDialog &dialog = *made;
        ASSERT_GE(dialog.articleCombo->findText(QStringLiteral("Čokolada")), 0);
        // Pause lists names first with their codes, then codes first.
        QTest::keyClick(dialog.articleCombo, Qt::Key_Pause);
        QTest::keyClick(dialog.articleCombo, Qt::Key_Pause);
        const int row = dialog.articleCombo->findText(QStringLiteral("C-1 - Čokolada"));
        ASSERT_GE(row, 0);
        dialog.articleCombo->setCurrentIndex(row);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it to make the dialog react to the article.
        emit dialog.articleCombo->activated(row);
        EXPECT_TRUE(dialog.quantityEdit->text().isEmpty());
        EXPECT_EQ(dialog.quantityEdit->placeholderText(), QStringLiteral("Zaliha: 10,00"));
        EXPECT_EQ(dialog.priceLabel->text(), QStringLiteral("5"));
        // The selling price with tax: 5 × 1,25 = 6,25.
        EXPECT_EQ(dialog.taxedPriceLabel->text(), QStringLiteral("6,25"));
        // More than the lot has free is cut back to it.
        const QStringList told
            = test::messagesDuring([&] { QTest::keyClicks(dialog.quantityEdit, QStringLiteral("12")); });
        // One message for two keys: "1" is within the 10 pieces, and "12" is the first text to
        // exceed them.
        EXPECT_EQ(told.size(), 1);
        EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("10,00"));
        // Only the quantity is set anew, so the article and lot must stay chosen after the first
        // line; otherwise the second click would tell that something is not chosen.
        for (const char *kolicina : { "3", "1,5" }) {
            dialog.quantityEdit->setText(QString::fromUtf8(kolicina));
            EXPECT_TRUE(test::messagesDuring([&] { dialog.acceptButton->click(); }).isEmpty());
        }
    }
    EXPECT_TRUE(window->postButton->isEnabled());
    // The same article from the same lot stays two rows and is not summed into one.
    EXPECT_EQ(window->grid()->model()->rowCount(), 2);
    std::optional<test::StockLot> lot = test::stockLot(db(), 1, a.cokolada);
    // Entering lines already reserves the goods: 10 - 3 - 1,5 = 5,5 remain free before anything is
    // posted.
    EXPECT_DOUBLE_EQ(lot->privremeno, 5.5);

    window->descriptionEdit->setText(QStringLiteral("Istek roka"));
    window->printCheck->setChecked(true);
    EXPECT_TRUE(test::messagesDuring([&] { window->postButton->click(); }).isEmpty());
    // Deferred deletions wait for an event loop, which the test does not run, so they are
    // delivered by hand before the lookup. The old window pointer must not be used from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findChildWindow(QLatin1String(road.window)), nullptr);

    lot = test::stockLot(db(), 1, a.cokolada);
    // Posting brings the stock down to the free quantity. That one stays at 5,5, since the lines
    // had already lowered it; taking the 4,5 pieces again would leave 1.
    EXPECT_DOUBLE_EQ(lot->kolicina, 5.5);
    EXPECT_DOUBLE_EQ(lot->privremeno, 5.5);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));

    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("dokument.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains(QString::fromUtf8(road.heading))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Istek roka"))) << text.toStdString();
    // The line of 3 pieces: 3 × 4 = 12 at purchase and 3 × 5 = 15 at selling price.
    EXPECT_TRUE(test::hasRow(text,
        { QStringLiteral("C-1"), QStringLiteral("Čokolada"), QStringLiteral("kom"), QStringLiteral("3,00"),
            QStringLiteral("4,00"), QStringLiteral("12,00"), QStringLiteral("5,00"), QStringLiteral("15,00") }))
        << text.toStdString();
    // The totals: 4,5 pieces at 4 and at 5.
    EXPECT_TRUE(test::hasRow(text, { QStringLiteral("18,00"), QStringLiteral("22,50") })) << text.toStdString();

    // Deleting from the list: the guard of a later stock-taking first.
    stock::LotRemovalListWindow list(*road.kind, *road.list, road.make);
    // Setting the number is enough to choose the document for the list's buttons.
    list.numberEdit->setText(QStringLiteral("1"));
    test::postLater(db(), test::laterKind("INVENTURE"), { 1, 3, a.cokolada, 1, 0, 4, 5 });
    // Only the end is compared, as the message may begin with other text before the reason of this
    // kind.
    EXPECT_TRUE(deleteAnswering(list).endsWith(road.kind->laterStockTaking));
    EXPECT_EQ(list.numberList->count(), 1);

    // Both the header and the lines of the stock-taking go, after which the same deletion passes
    // with the question alone.
    db().exec(QStringLiteral("DELETE FROM INVENTURE"));
    db().exec(QStringLiteral("DELETE FROM STAVKE_INVENTURA"));
    test::answerMessage(QStringLiteral("Da"));
    list.deleteButton->click();
    EXPECT_EQ(list.numberList->count(), 0);
    lot = test::stockLot(db(), 1, a.cokolada);
    // Both quantities come back: 5,5 + 4,5 = 10.
    EXPECT_DOUBLE_EQ(lot->kolicina, 10);
    EXPECT_DOUBLE_EQ(lot->privremeno, 10);
    // The stock-taking's row stays: only its document went.
    EXPECT_EQ(test::wholesaleBook(db()).join(u'|').toStdString(), "1  0 50 50|3  0 0 50");
}

// The line dialog proposes no quantity: Enter through it to "Prihvati"
// writes nothing until the clerk types the count, and a count above what
// the lot holds is cut back to it.
TEST_P(LotRemovalRoad, TheLineDialogWaitsForTheCountTyped)
{
    const Road &road = GetParam();
    EXPECT_EQ(test::messagesDuring(road.open), QStringList());
    auto *window = qobject_cast<stock::LotRemovalWindow *>(findChildWindow(QLatin1String(road.window)));
    ASSERT_NE(window, nullptr);
    // Filled inside the modal handler and checked after the dialog has closed. An ASSERT in that
    // handler leaves just the lambda, not the test, so these later checks also show whether it ran
    // to its end.
    QStringList refused, cut;
    test::whenModalShown([&](QWidget *shown) {
        auto *d = qobject_cast<stock::LotRemovalLineDialog *>(shown);
        ASSERT_NE(d, nullptr);
        // Keyboard focus needs an active window, so the dialog is activated before its focus is
        // asked for.
        test::activate(d);
        ASSERT_EQ(test::focused(), d->articleCombo);
        QTest::keyClick(d->articleCombo, Qt::Key_Down); // the one article in stock, Čokolada
        EXPECT_EQ(d->priceLabel->text(), QStringLiteral("5"));
        EXPECT_TRUE(d->quantityEdit->text().isEmpty());
        QTest::keyClick(d->articleCombo, Qt::Key_Return);
        ASSERT_EQ(test::focused(), d->lotList);
        // The lot is identified by the number of its receiving note, here 1, and is already chosen
        // once the article is.
        EXPECT_EQ(d->lotList->boundValue().toInt(), 1);
        QTest::keyClick(d->lotList, Qt::Key_Tab);
        ASSERT_EQ(test::focused(), d->quantityEdit);
        // Return on the empty quantity moves on without complaint; the refusal comes from the
        // button.
        QTest::keyClick(d->quantityEdit, Qt::Key_Return);
        ASSERT_EQ(test::focused(), d->acceptButton);
        refused = test::messagesDuring([&] { QTest::keyClick(d->acceptButton, Qt::Key_Return); });

        // The message box took the activation away, so the dialog has to get it back before the
        // focus can move.
        test::activate(d);
        d->quantityEdit->setFocus();
        cut = test::messagesDuring([&] { QTest::keyClicks(d->quantityEdit, QStringLiteral("12")); });
        EXPECT_EQ(d->quantityEdit->text(), QStringLiteral("10,00"));
        // Typed over the whole text, selected.
        EXPECT_TRUE(test::messagesDuring([&] { QTest::keyClicks(d->quantityEdit, QStringLiteral("3")); }).isEmpty());
        QTest::keyClick(d->quantityEdit, Qt::Key_Return);
        EXPECT_TRUE(test::messagesDuring([&] { QTest::keyClick(d->acceptButton, Qt::Key_Return); }).isEmpty());
        // The dialog stays open after an accepted line. Without Escape the key press that opened
        // it would not return.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window->entryButton->setFocus();
    // The handler above must be set before this press, which blocks for as long as the dialog is
    // open.
    QTest::keyClick(window->entryButton, Qt::Key_Space);
    EXPECT_EQ(refused, QStringList { QStringLiteral("Nije izabran artikal, primka ili količina.") });
    EXPECT_EQ(cut, QStringList { QStringLiteral(
                       "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.") });
    EXPECT_EQ(window->grid()->model()->rowCount(), 1);
    // Only the accepted line counts: 10 - 3 = 7. The 12 cut to 10 was typed over and never
    // written.
    EXPECT_DOUBLE_EQ(test::stockLot(db(), 1, a.cokolada)->privremeno, 7);
    window->close();
}

// A new write-off throws away the lines an earlier one left, and gives
// back what they held; the number field refuses a text and a number taken.
TEST_P(LotRemovalRoad, ANewDocumentClearsTheOldLinesAndChecksItsNumber)
{
    const Road &road = GetParam();
    // Leaves 4 pieces from lot 1 as a temporary line of user 41, without any window, as an
    // abandoned entry would. The free quantity falls from 10 to 6.
    stock::UpisiStavkuOtpisa(db(), *road.kind, { test::skl, test::god, 1, 41 }, a.cokolada, 1, 4);
    EXPECT_DOUBLE_EQ(test::stockLot(db(), 1, a.cokolada)->privremeno, 6);
    EXPECT_EQ(test::messagesDuring(road.open), QStringList());
    EXPECT_DOUBLE_EQ(test::stockLot(db(), 1, a.cokolada)->privremeno, 10);
    auto *window = qobject_cast<stock::LotRemovalWindow *>(findChildWindow(QLatin1String(road.window)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->grid()->model()->rowCount(), 0);

    // The window has already proposed number 1 when this header takes it, so the clash appears
    // while the window is open. Table and column names are put in with arg because SQL can bind
    // values but not identifiers.
    db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2) VALUES (?, ?, 1)")
                  .arg(QLatin1String(road.kind->header), QLatin1String(road.kind->numberColumn)),
        { test::skl, test::god });
    for (const char *typed : { "x", "1" }) {
        window->numberField()->setText(QString::fromUtf8(typed));
        // Left by Tab.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        // Sending the event straight to the field runs its check without needing an active window
        // or a real change of focus.
        const QStringList told = test::messagesDuring([&] { QApplication::sendEvent(window->numberField(), &left); });
        EXPECT_EQ(told,
            QStringList { *typed == 'x' ? QStringLiteral("Nije ispravno upisan broj !") : road.kind->numberTaken });
        // Either refusal replaces the typed text with the next free number, which is 2 now that 1
        // is in the table.
        EXPECT_EQ(window->numberField()->text(), QStringLiteral("2"));
    }
    window->close();
}

// A posted document opened from its list: read-only lines, the caption of
// its number and description, its date and description stored on leaving.
TEST_P(LotRemovalRoad, APostedDocumentOpensForCorrectionOfDateAndDescription)
{
    const Road &road = GetParam();
    stock::UpisiStavkuOtpisa(db(), *road.kind, { test::skl, test::god, 1, 41 }, a.cokolada, 1, 4);
    {
        // The posting is committed in its own block, so the transaction is over before the list
        // window reads the document.
        db::Transaction transaction(db());
        stock::KnjiziOtpis(
            db(), *road.kind, { { test::skl, test::god, 1, 41 }, QDate(2026, 5, 4), QStringLiteral("Lom"), 0, false });
        transaction.commit();
    }
    stock::LotRemovalListWindow list(*road.kind, *road.list, road.make);
    // Typing a number that does not exist is silent; the message comes with "Prihvati" and ends
    // with the number typed.
    EXPECT_TRUE(test::messagesDuring([&] { list.numberEdit->setText(QStringLiteral("7")); }).isEmpty());
    EXPECT_EQ(test::messagesDuring([&] { list.acceptButton->click(); }),
        QStringList { road.kind->notPosted + QStringLiteral("7") });
    list.numberEdit->setText(QStringLiteral("1"));
    EXPECT_EQ(list.dateLabel->text(), QStringLiteral("04.05.2026"));
    EXPECT_EQ(list.descriptionLabel->text(), QStringLiteral("Lom"));
    list.acceptButton->click();

    stock::LotRemovalWindow *window = correctionWindow<stock::LotRemovalWindow>();
    ASSERT_NE(window, nullptr);
    // Kinds are told apart by address, which relies on rashod() returning the same object at every
    // call.
    const QString caption = road.kind == &stock::rashod() ? QStringLiteral("Rashod") : QStringLiteral("Odjava");
    EXPECT_EQ(window->windowTitle(), caption + QStringLiteral(" br.1 - Lom"));
    EXPECT_FALSE(window->numberField()->isEnabled());
    EXPECT_FALSE(window->postButton->isEnabled());
    EXPECT_FALSE(window->entryButton->isEnabled());
    EXPECT_FALSE(window->deleteButton->isEnabled());
    // isHidden is asked instead of isVisible, because isVisible would also depend on whether the
    // window itself is shown.
    EXPECT_FALSE(window->printButton->isHidden());
    EXPECT_TRUE(window->printCheck->isHidden());
    EXPECT_EQ(window->grid()->model()->rowCount(), 1);

    window->show();
    window->activateWindow();
    // Storing hangs on fields losing focus, and focus changes reach the fields only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->dateField()->setFocus();
    window->dateField()->setText(QStringLiteral("6.5.2026"));
    window->descriptionEdit->setFocus();
    window->descriptionEdit->setText(QStringLiteral("Lom stakla"));
    // Going back to the date makes the description lose focus, which stores it. The header is read
    // before the window closes, so a value stored only on closing would fail the test.
    window->dateField()->setFocus();
    const std::optional<stock::RemovalHeader> header
        = stock::zaglavljeOtpisa(db(), *road.kind, test::skl, test::god, 1);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->datum, QDate(2026, 5, 6));
    EXPECT_EQ(header->opis, QStringLiteral("Lom stakla"));
    window->close();
}

// The name of each entry becomes the suffix of its test, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Documents, LotRemovalRoad,
    ::testing::Values(
        Road { "Rashod", &stock::rashod(), [] { stock::ZapocniRashod(); }, "Form144",
            &stock::LotRemovalListWindow::writeOffs, [] { return new stock::WriteOffWindow; }, "RASHOD br. 1" },
        Road { "Odjava", &stock::odjava(), &stock::ZapocniOdjavu, "Form154",
            &stock::LotRemovalListWindow::stockRemovals, [] { return new stock::StockRemovalWindow; },
            "ODJAVA br. 1" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A return to one of two suppliers, from the note of 10 pieces of chocolate.
class SupplierReturnRoad : public LotRemovalCompany
{
protected:
    void SetUp() override
    {
        // Runs before the partners are added, since they need the company and its database.
        LotRemovalCompany::SetUp();
        for (const char *naziv : { "Kraš d.d.", "Zvečevo d.d." })
            suppliers << int(db().insert(
                QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"), { QString::fromUtf8(naziv) }));
        // A partner who is a customer but not a supplier, there to prove that the supplier combo
        // leaves such partners out.
        db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac d.o.o.', -1)"));
    }

    // Fails the test if opening shows any message, and returns null when the window is not found,
    // so callers assert on the result.
    stock::SupplierReturnWindow *open()
    {
        EXPECT_EQ(test::messagesDuring(&stock::ZapocniPovratnicuDobavljacu), QStringList());
        return qobject_cast<stock::SupplierReturnWindow *>(findChildWindow(QStringLiteral("Form136")));
    }

    // Codes in order of insertion: the return is entered with the first and corrected to the
    // second.
    QList<int> suppliers;
};

// Entered by keys: the supplier first, then two lines from the lot, each
// proposed at the whole lot and typed over; the lot holds nothing for them.
// Posted and printed, listed, its supplier and description corrected, and
// deleted from the list once a later price change of its lot is gone.
TEST_F(SupplierReturnRoad, IsEnteredByKeysPostedPrintedCorrectedAndDeleted)
{
    stock::SupplierReturnWindow *window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->postButton->isEnabled());
    // Only suppliers are offered.
    EXPECT_GE(window->supplierCombo->findText(QStringLiteral("Kraš d.d.")), 0);
    // findText gives -1 for a text that is not in the combo.
    EXPECT_LT(window->supplierCombo->findText(QStringLiteral("Kupac d.o.o.")), 0);

    EXPECT_EQ(test::messagesDuring([&] { window->entryButton->click(); }),
        QStringList { QStringLiteral("Nije izabran dobavljač !") });
    // The click was refused for want of a supplier, yet the number can no longer be changed.
    EXPECT_FALSE(window->numberField()->isEnabled());

    test::activate(window);
    window->dateField()->setFocus();
    QTest::keyClick(window->dateField(), Qt::Key_Return);
    ASSERT_EQ(test::focused(), window->supplierCombo);
    // Two typed letters are enough for the combo to complete and choose the first supplier.
    QTest::keyClicks(window->supplierCombo, QStringLiteral("Kr"));
    EXPECT_EQ(window->supplierCombo->boundCode(), suppliers[0]);
    QTest::keyClick(window->supplierCombo, Qt::Key_Return);
    ASSERT_EQ(test::focused(), window->descriptionEdit);
    QTest::keyClicks(window->descriptionEdit, QStringLiteral("Reklamacija"));
    QTest::keyClick(window->descriptionEdit, Qt::Key_Return);
    ASSERT_EQ(test::focused(), window->entryButton);

    QStringList told;
    test::whenModalShown([&](QWidget *shown) {
        auto *d = qobject_cast<stock::LotRemovalLineDialog *>(shown);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("Form138"));
        test::activate(d);
        ASSERT_EQ(test::focused(), d->articleCombo);
        for (const char *kolicina : { "3", "1,5" }) {
            QTest::keyClick(d->articleCombo, Qt::Key_Down); // Čokolada, the one article in stock
            // The second round proposes 10,00 again and not 7,00, because a return line reserves
            // nothing in the lot.
            EXPECT_EQ(d->quantityEdit->text(), QStringLiteral("10,00"));
            EXPECT_EQ(d->taxedPriceLabel->text(), QStringLiteral("6,25"));
            QTest::keyClick(d->articleCombo, Qt::Key_Return);
            ASSERT_EQ(test::focused(), d->lotList);
            QTest::keyClick(d->lotList, Qt::Key_Tab);
            ASSERT_EQ(test::focused(), d->quantityEdit);
            // More than the lot is cut back to it; typed over the whole text.
            told << test::messagesDuring([&] { QTest::keyClicks(d->quantityEdit, QStringLiteral("12")); });
            QTest::keyClicks(d->quantityEdit, QString::fromUtf8(kolicina));
            QTest::keyClick(d->quantityEdit, Qt::Key_Return);
            // Messages of "Prihvati" are gathered in the same list, so finding exactly the two
            // cut-back messages afterwards also proves that both lines were accepted silently.
            told << test::messagesDuring([&] { QTest::keyClick(d->acceptButton, Qt::Key_Return); });
            test::activate(d);
            // Clears the choice so that Down in the next round selects the article again; with a
            // single article already chosen it would have nowhere to move.
            d->articleCombo->setCurrentIndex(-1);
        }
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::keyClick(window->entryButton, Qt::Key_Space);
    EXPECT_EQ(told,
        QStringList(2, QStringLiteral(
                           "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.")));
    EXPECT_EQ(window->grid()->model()->rowCount(), 2);
    EXPECT_TRUE(window->postButton->isEnabled());
    test::expectLot(test::stockLot(db(), 1, a.cokolada), { 10, 10, 4, 5, 17.5 });

    window->printCheck->setChecked(true);
    EXPECT_TRUE(test::messagesDuring([&] { window->postButton->click(); }).isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form136")), nullptr);
    // With nothing reserved beforehand, posting lowers both the stock and the free quantity by
    // 4,5.
    test::expectLot(test::stockLot(db(), 1, a.cokolada), { 5.5, 5.5, 4, 5, 17.5 });
    // The book is kept at selling price: 4,5 × 5 = 22,5 goes out, and 50 - 22,5 leaves 27,5.
    EXPECT_EQ(test::wholesaleBook(db()).join(u'|').toStdString(), "1  0 50 50|2 POVRATNICA DOBAVLJAČU 1 -22.5 27.5");
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));

    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("povratnica.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &shown :
        { QStringLiteral("POVRATNICA DOBAVLJAČU br. 1"), QStringLiteral("Kraš d.d."), QStringLiteral("Reklamacija") })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << '\n' << text.toStdString();
    // The line of 1,5 pieces: 1,5 × 4 = 6 and 1,5 × 5 = 7,5.
    EXPECT_TRUE(test::hasRow(text,
        { QStringLiteral("C-1"), QStringLiteral("Čokolada"), QStringLiteral("kom"), QStringLiteral("1,50"),
            QStringLiteral("4,00"), QStringLiteral("6,00"), QStringLiteral("5,00"), QStringLiteral("7,50") }))
        << text.toStdString();
    EXPECT_TRUE(test::hasRow(text, { QStringLiteral("18,00"), QStringLiteral("22,50") })) << text.toStdString();

    // Listed, and opened for correction of its header.
    {
        stock::LotRemovalListWindow list(stock::povratnicaDobavljacu(), stock::LotRemovalListWindow::supplierReturns,
            [] { return new stock::SupplierReturnWindow; });
        EXPECT_EQ(list.objectName(), QStringLiteral("Form139"));
        EXPECT_EQ(list.numberList->count(), 1);
        list.numberEdit->setText(QStringLiteral("1"));
        EXPECT_EQ(list.descriptionLabel->text(), QStringLiteral("Reklamacija"));
        ASSERT_NE(list.partnerLabel, nullptr);
        EXPECT_EQ(list.partnerLabel->text(), QStringLiteral("Kraš d.d."));
        EXPECT_EQ(list.partnerLabel->objectName(), QStringLiteral("Label4"));
        EXPECT_EQ(list.descriptionLabel->objectName(), QStringLiteral("Label5"));
        // The correction window outlives the list, which is destroyed at the end of this block.
        list.acceptButton->click();
    }
    stock::SupplierReturnWindow *posted = correctionWindow<stock::SupplierReturnWindow>();
    ASSERT_NE(posted, nullptr);
    // The caption of a return ends with its supplier, where the other two kinds show their
    // description.
    EXPECT_EQ(posted->windowTitle(), QStringLiteral("Povratnica dobavljaču br.1 - Kraš d.d."));
    EXPECT_EQ(posted->grid()->model()->rowCount(), 2);
    EXPECT_FALSE(posted->entryButton->isEnabled());
    test::activate(posted);
    posted->supplierCombo->setFocus();
    posted->supplierCombo->setBoundValue(suppliers[1]);
    // Moving on from the supplier stores it, just as leaving the description does two lines
    // further down.
    posted->descriptionEdit->setFocus();
    posted->descriptionEdit->setText(QStringLiteral("Zamjena"));
    posted->dateField()->setFocus();
    const std::optional<stock::RemovalHeader> header
        = stock::zaglavljeOtpisa(db(), stock::povratnicaDobavljacu(), test::skl, test::god, 1);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->dobavljac, suppliers[1]);
    EXPECT_EQ(header->opis, QStringLiteral("Zamjena"));
    posted->close();

    // A later price change of the lot refuses the deletion; once it is
    // gone the lot holds its goods again, exactly.
    stock::LotRemovalListWindow list(stock::povratnicaDobavljacu(), stock::LotRemovalListWindow::supplierReturns,
        [] { return new stock::SupplierReturnWindow; });
    list.numberEdit->setText(QStringLiteral("1"));
    // The price change is written straight into its tables, header and line, and gets no row in
    // the wholesale book. That is why the book checked at the end has just the row of the
    // receiving note.
    db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, RBR_TK) "
                             "VALUES (?, ?, 1, 3)"),
        { test::skl, test::god });
    db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, "
                             "ARTIKAL) VALUES (?, ?, 1, 1, ?)"),
        { test::skl, test::god, a.cokolada });
    EXPECT_TRUE(deleteAnswering(list).endsWith(stock::povratnicaDobavljacu().laterPriceChange));
    EXPECT_EQ(list.numberList->count(), 1);
    // Removing the line is enough to allow the deletion, although the header of the price change
    // stays: the guard depends on the line that names the lot.
    db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA"));
    test::answerMessage(QStringLiteral("Da"));
    list.deleteButton->click();
    EXPECT_EQ(list.numberList->count(), 0);
    test::expectLot(test::stockLot(db(), 1, a.cokolada), { 10, 10, 4, 5, 17.5 });
    EXPECT_EQ(test::wholesaleBook(db()).join(u'|').toStdString(), "1  0 50 50");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_POVRATNICA_DOBAVLJACIMA")).toInt(), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A posting the lot no longer allows (sold meanwhile by another) tells
// why and leaves the window, its lines and the stock as they were.
TEST_F(SupplierReturnRoad, ARefusedPostingKeepsTheWindowAndItsLines)
{
    stock::SupplierReturnWindow *window = open();
    ASSERT_NE(window, nullptr);
    window->supplierCombo->setBoundValue(suppliers[0]);
    // Writes a line of 8 pieces past the dialog, so the grid has to be refreshed and the post
    // button enabled by hand.
    stock::UpisiStavkuOtpisa(
        db(), stock::povratnicaDobavljacu(), { test::skl, test::god, 1, 41 }, a.cokolada, 1, 8);
    window->refreshLines();
    window->postButton->setEnabled(true);
    // Leaves 7 pieces under a line that asks for 8, so the shortage is met at posting and not at
    // entry.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 7, KOLICINA_PRIVREMENO = 7"));
    // The temporary lines are among the compared tables, because a refused posting must keep them
    // for another try.
    const QStringList tables { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
        QStringLiteral("POVRATNICE_DOBAVLJACIMA"), QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA"),
        QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO") };
    const QStringList before = test::tableDump(db(), tables);
    const QStringList told = test::messagesDuring([&] { window->postButton->click(); });
    // First the reason, then the general message that the transaction failed.
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Nedovoljna količina artikla Čokolada"))) << told[0].toStdString();
    EXPECT_EQ(told[1], db::failedTransactionMessage);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form136")), window);
    EXPECT_EQ(window->grid()->model()->rowCount(), 1);
    EXPECT_EQ(test::tableDump(db(), tables), before);
    window->close();
}

} // namespace
