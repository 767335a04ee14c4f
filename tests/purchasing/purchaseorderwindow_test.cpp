/*
 * Drives the purchase order windows with key presses and clicks, then compares widget texts,
 * database rows and captured printouts with what is expected. A typical test opens a new order,
 * picks the supplier, enters lines in a modal dialog and posts. A modal dialog holds up the call
 * that opens it, so the work to do inside is registered with whenModalShown before the opening
 * click. Lines being entered are read back with openLines and those of posted orders with
 * postedLines. SetUp changes program-wide state, which TearDown puts back for the next test.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "purchasing/purchaseorderfixture.h"
#include "purchasing/purchaseorderitemdialog.h"
#include "purchasing/purchaseorderlistwindow.h"
#include "purchasing/purchaseorders.h"
#include "purchasing/purchaseorderwindow.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace velto::test::purchaseorderwindow {
namespace {

// The purchase order window, its line dialog and its list in warehouse 1
// of 2024, with the program's own report layouts; what goes to the printer
// is kept in printed.
class PurchaseOrderWindowTest : public ::testing::Test, public PurchaseOrderCompany
{
protected:
    void SetUp() override
    {
        // The log on comes before the fields of state() are set, and the tests then rely on these
        // values: formatBrojeva gives the quantities their form, such as "12,50".
        logOn(company.path());
        state().FormatBrojeva = formatBrojeva;
        state().ReportZoom = 100;
        setProgramFolder(programDir());
        // The fresh control has to be in place before the printer output is set, since assigning
        // it afterwards would drop the callback.
        reports::reportControl() = reports::ReportControl();
        // The callback holds this, so it must not outlive the fixture; TearDown replaces the
        // control and with it the callback.
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
        // The status label is a member of the fixture, so TearDown takes the pointer back before
        // the label is destroyed.
        kit::setStatusLabel(&status);
    }

    void TearDown() override
    {
        // Windows are closed first, while the state, the program folder and the status label they
        // may still use are in place.
        closeDocumentWindows();
        // Previews are picked by class from the top-level widgets. The list is a copy, so closing
        // a widget inside the loop does not disturb the iteration.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportPreviewWindow *>(widget))
                widget->close();
        // Objects given to deleteLater wait for an event loop that does not run here. Sending the
        // deferred deletes by hand destroys them now, before the state they may use is reset
        // below.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::setStatusLabel(nullptr);
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
        state() = ProgramState();
    }

    // Finds an open window by its object name: "Form42" is an order being entered,
    // "Form42_ISPRAVAK" a posted one opened for change. The result is null when the window found
    // is of another class, so tests assert it before use.
    static purchasing::PurchaseOrderWindow *window(const char *name = "Form42")
    {
        return qobject_cast<purchasing::PurchaseOrderWindow *>(documentWindow(QLatin1String(name)));
    }

    // Opens the order through the program's own entry function, which hands back no window here,
    // and then looks the window up by name.
    static purchasing::PurchaseOrderWindow *openNew()
    {
        purchasing::ZapocniNarudzbenicu();
        return window();
    }

    static QPushButton *button(QWidget *w, const char *name) { return child<QPushButton>(w, QLatin1String(name)); }
    static QLineEdit *field(QWidget *w, const char *name) { return child<QLineEdit>(w, QLatin1String(name)); }
    static QString label(QWidget *w, const char *name) { return child<QLabel>(w, QLatin1String(name))->text(); }
    // The keys go to the widget that has the focus inside w, not to w itself, so the focus must be
    // set before this or enter is called.
    static void type(QWidget *w, const QString &text) { QTest::keyClicks(focused(w), text); }
    static void enter(QWidget *w) { QTest::keyClick(focused(w), Qt::Key_Return); }

    // In the line dialog: the article by its text (a name or a barcode),
    // Enter, the quantity when one is given over the proposed, Enter and
    // Enter on "Prihvati"; the messages that shows.
    static QStringList typeLine(QWidget *dialog, const QString &article, const QString &kolicina = {})
    {
        QLineEdit *articleText = child<kit::BoundCombo>(dialog, QStringLiteral("DBCombo1"))->lineEdit();
        articleText->setFocus();
        // The text left from the line before is selected so that typing replaces it; this lets one
        // dialog take several lines in a row.
        articleText->selectAll();
        type(dialog, article);
        enter(dialog);
        // An empty kolicina types nothing and so accepts the quantity the dialog proposes.
        if (!kolicina.isEmpty())
            type(dialog, kolicina);
        enter(dialog);
        // Just the last Enter, the one on "Prihvati", is watched, so the returned list holds the
        // refusal of the whole line, or is empty when the line is accepted.
        return messagesDuring([&] { enter(dialog); });
    }

    // "Upis" (or "Rezervirano") on the window, the dialog handed to the
    // action and closed by Esc after it.
    static void inDialog(QWidget *w, const char *opener, std::function<void(QWidget *)> action)
    {
        // Registered before the click below, because the click does not return until the dialog is
        // closed.
        whenModalShown([action](QWidget *dialog) {
            ASSERT_NE(qobject_cast<purchasing::PurchaseOrderItemDialog *>(dialog), nullptr);
            activate(dialog);
            action(dialog);
            // Esc goes to the dialog itself, wherever the action left the focus; closing it lets
            // the click on the opener return.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        button(w, opener)->click();
    }

    // The list, the action run on it while it is shown.
    static void inList(std::function<void(QWidget *)> action)
    {
        whenModalShown([action](QWidget *dialog) {
            ASSERT_EQ(dialog->objectName(), QStringLiteral("Form45"));
            activate(dialog);
            // The number field gets the focus so that an action can type a number at once.
            field(dialog, "DBList1Broj")->setFocus();
            action(dialog);
            // An action may have closed the list already, as Enter on an order does when it opens
            // the order; otherwise it is closed here so that showList returns.
            if (dialog->isVisible())
                dialog->close();
        });
        purchasing::PurchaseOrderListWindow::showList();
    }

    // The header by Enter in the order of its fields: the date, the
    // supplier, "Način pl." and "Upotreba" (left as they are), then "Upis".
    void chooseSupplierByKeys(QWidget *w)
    {
        // Leaves the focus on "Upis", which the first test uses: its next Enter opens the line
        // dialog. A failed ASSERT ends this helper alone and the calling test runs on.
        activate(w);
        field(w, "Text2")->setFocus();
        enter(w);
        // The first letters are enough: Enter completes "Mli" to the supplier Mlinar d.o.o.
        type(w, QStringLiteral("Mli"));
        enter(w);
        ASSERT_EQ(focused(w), field(w, "Text4")) << "Enter in the supplier list goes on to \"Način pl.\"";
        enter(w);
        ASSERT_EQ(focused(w), field(w, "Text5")) << "and on to \"Upotreba\"";
        enter(w);
        ASSERT_EQ(focused(w), button(w, "Command2")) << "before \"Upis\"";
    }

    QString paper(int index)
    {
        // The index is part of the file name, so each printout gets its own PDF in the temporary
        // folder. The index must be within printed, which is why the tests assert its size first.
        return pdfText(printed.at(index), folder.filePath(QStringLiteral("narudzba%1.pdf").arg(index)));
    }

    QLabel status;
    QTemporaryDir folder;
    // Filled by the callback set in SetUp, in the order of printing.
    QList<reports::Report> printed;
};

// The steps build on each other: order 1 is entered, posted, changed and copied to order 2, and
// then deleted, so a step moved or removed changes the numbers and lines expected further down.
TEST_F(PurchaseOrderWindowTest, AnOrderIsWrittenByKeysPostedPrintedChangedCopiedAndDeleted)
{
    purchasing::PurchaseOrderWindow *w = openNew();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(status.text(), QStringLiteral(" Izrada narudžbenice"));
    EXPECT_EQ(field(w, "Text1")->text(), QStringLiteral("1"));
    EXPECT_EQ(field(w, "Text2")->text(), core::formatDate(QDate::currentDate()));
    EXPECT_FALSE(button(w, "Command1")->isEnabled()) << "nothing to post before a line";
    // isVisibleTo asks whether the button would show along with its window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(button(w, "Command3")->isVisibleTo(w));
    // The click is refused for want of a supplier, yet it is enough to lock the number field
    // checked next.
    EXPECT_EQ(messagesDuring([&] { button(w, "Command2")->click(); }),
        QStringList { QStringLiteral("Nije izabran dobavljač !") });
    EXPECT_FALSE(field(w, "Text1")->isEnabled()) << "the number is fixed once lines are entered";

    chooseSupplierByKeys(w);
    QStringList told;
    whenModalShown([&](QWidget *dialog) {
        activate(dialog);
        // A barcode finds the article as the list is left, with its figures.
        told << typeLine(dialog, QStringLiteral("3850001000011"), QStringLiteral("12,5"));
        // The article has no lots and no reservations in this test, so both figures beside the
        // unit are zero.
        EXPECT_EQ(label(dialog, "Label4"), QStringLiteral("kg"));
        EXPECT_EQ(label(dialog, "Label6"), QStringLiteral("0,00 kg"));
        EXPECT_EQ(label(dialog, "Label7"), QStringLiteral("0,00 kg"));
        told << typeLine(dialog, QStringLiteral("Kvasac"), QStringLiteral("3"));
        // The same article a second time is refused and not added up: the order keeps 3 of it, not
        // 4 or 7, and two rows in all.
        told << typeLine(dialog, QStringLiteral("Kvasac"), QStringLiteral("4"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The focus is still on "Upis" from chooseSupplierByKeys, so this Enter opens the dialog
    // handled above.
    enter(w);
    EXPECT_EQ(told, QStringList { QStringLiteral("Ovaj artikal je već upisan.") });
    EXPECT_EQ(rows(w, "Data1"), 2);
    // The lines are kept under the user's multiuserSifra until posting. The quantity typed as
    // "12,5" with a decimal comma is stored as 12.5.
    EXPECT_EQ(openLines(multiuserSifra), (QStringList { line(1, brasno, 12.5), line(1, kvasac, 3) }));
    ASSERT_TRUE(button(w, "Command1")->isEnabled());

    field(w, "Text4")->setText(QStringLiteral("virman"));
    field(w, "Text5")->setText(QStringLiteral("za pekaru"));
    field(w, "Text3")->setText(QStringLiteral("Dostava do petka"));
    child<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(true);
    told = messagesDuring([&] { button(w, "Command1")->click(); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    // Posting closes the window, so w must not be used from here on.
    EXPECT_EQ(documentWindowCount(QStringLiteral("Form42")), 0);
    EXPECT_TRUE(openLines(multiuserSifra).isEmpty());
    ASSERT_EQ(printed.size(), 1);
    const QString printedOrder = paper(0);
    EXPECT_TRUE(printedOrder.contains(QStringLiteral("NARUDŽBENICA br. 1"))) << printedOrder.toStdString();
    EXPECT_TRUE(hasRow(printedOrder, { QStringLiteral("Brašno T-550"), QStringLiteral("kg"), QStringLiteral("12,50") }))
        << printedOrder.toStdString();
    EXPECT_TRUE(hasRow(printedOrder, { QStringLiteral("Kvasac"), QStringLiteral("3,00") }));
    // The total is 12,5 + 3 = 15,50, printed with two decimals.
    EXPECT_TRUE(hasRow(printedOrder, { QStringLiteral("15,50") })) << "the total of the quantities";
    EXPECT_TRUE(printedOrder.contains(QStringLiteral("Mlinar d.o.o.")));

    // The list shows the header and opens the order for change.
    const QString today = core::formatDate(QDate::currentDate());
    inList([&](QWidget *list) {
        // The x is dropped and the 1 stays, which is a whole order number, so the labels below
        // show the header of order 1.
        type(list, QStringLiteral("x1"));
        EXPECT_EQ(field(list, "DBList1Broj")->text(), QStringLiteral("1")) << "a letter is refused";
        EXPECT_EQ(label(list, "Label3"), today);
        EXPECT_EQ(label(list, "Label4"), QStringLiteral("Mlinar d.o.o."));
        EXPECT_EQ(label(list, "Label6"), QStringLiteral("virman"));
        EXPECT_EQ(label(list, "Label5"), QStringLiteral("za pekaru"));
        enter(list);
    });
    purchasing::PurchaseOrderWindow *posted = window("Form42_ISPRAVAK");
    ASSERT_NE(posted, nullptr);
    EXPECT_TRUE(posted->isCorrection());
    EXPECT_EQ(posted->windowTitle(), QStringLiteral("Narudžbenica br.1 - Mlinar d.o.o."));
    EXPECT_EQ(rows(posted, "Data1"), 2);
    EXPECT_EQ(field(posted, "Text3")->text(), QStringLiteral("Dostava do petka"));
    // The order already has its number and is already posted, so the number field, the posting
    // button and "Rezervirano" are disabled.
    for (const char *locked : { "Text1", "Command1", "Command5" })
        EXPECT_FALSE(child<QWidget>(posted, QLatin1String(locked))->isEnabled()) << locked;
    EXPECT_TRUE(button(posted, "Command3")->isVisibleTo(posted));
    EXPECT_FALSE(child<QCheckBox>(posted, QStringLiteral("Check1"))->isVisibleTo(posted));

    // A field is written as it is left; a line goes straight into the order.
    activate(posted);
    field(posted, "Text4")->setFocus();
    field(posted, "Text4")->selectAll();
    type(posted, QStringLiteral("gotovina"));
    // Tab takes the focus out of the field, and that is what writes it; the value is then read
    // from the database and not from the window.
    QTest::keyClick(focused(posted), Qt::Key_Tab);
    EXPECT_EQ(purchasing::zaglavljeNarudzbenice(db(), skladiste, godina, 1)->nacinPlacanja, QStringLiteral("gotovina"));
    inDialog(posted, "Command2", [&](QWidget *dialog) {
        EXPECT_TRUE(typeLine(dialog, QStringLiteral("Sol morska"), QStringLiteral("2")).isEmpty());
    });
    EXPECT_EQ(rows(posted, "Data1"), 3);
    EXPECT_FALSE(button(posted, "Command1")->isEnabled());
    // The delete button works on the grid's current row. Row 0 is the flour, so the yeast and the
    // salt remain.
    posted->grid()->setCurrentIndex(posted->grid()->model()->index(0, 0));
    button(posted, "Command6")->click();
    EXPECT_EQ(postedLines(), (QStringList { line(1, kvasac, 3), line(1, sol, 2) }));

    button(posted, "Command3")->click();
    bool previewed = false;
    // The flag is collected with |= so that one matching preview among all the top-level widgets
    // is enough.
    for (QWidget *widget : QApplication::topLevelWidgets())
        previewed |= widget->isVisible() && widget->windowTitle() == QStringLiteral("Ispis narudžbenice br. 1");
    EXPECT_TRUE(previewed);

    // A date typed and left by closing the window is stored.
    activate(posted);
    field(posted, "Text2")->setFocus();
    field(posted, "Text2")->selectAll();
    type(posted, QStringLiteral("4.3.2024"));
    // No Tab is sent: the date field still has the focus, so closing the window has to store it.
    // The text is read day first, giving 4 March.
    posted->close();
    EXPECT_EQ(purchasing::zaglavljeNarudzbenice(db(), skladiste, godina, 1)->datum, QDate(2024, 3, 4));

    // "Nova": the lines and the supplier in a new order under the next number.
    inList([&](QWidget *list) {
        type(list, QStringLiteral("1"));
        button(list, "Command3")->click();
    });
    purchasing::PurchaseOrderWindow *copy = window();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(field(copy, "Text1")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<kit::BoundCombo>(copy, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("Mlinar d.o.o."));
    // The copy takes the lines as they are after the changes: yeast and salt, without the deleted
    // flour.
    EXPECT_EQ(rows(copy, "Data1"), 2);
    ASSERT_TRUE(button(copy, "Command1")->isEnabled());
    EXPECT_TRUE(messagesDuring([&] { button(copy, "Command1")->click(); }).isEmpty());
    // The copy adds its own lines under order 2 and leaves those of order 1 as they were.
    EXPECT_EQ(
        postedLines(), (QStringList { line(1, kvasac, 3), line(1, sol, 2), line(2, kvasac, 3), line(2, sol, 2) }));
    EXPECT_EQ(purchasing::zaglavljeNarudzbenice(db(), skladiste, godina, 2)->dobavljac.toInt(), dobavljac);

    // "Izbriši" after Yes: the order and its lines go.
    inList([&](QWidget *list) {
        type(list, QStringLiteral("1"));
        // The second argument chooses the answer by the text of its button, here "Da".
        EXPECT_EQ(messagesDuring([&] { button(list, "Command2")->click(); },
                      [](const QMessageBox &) { return QStringLiteral("Da"); }),
            QStringList { QStringLiteral("Želite li izbrisati narudžbenicu!") });
        // The list stays open after the deletion and is refreshed: the number is gone and the
        // header labels are cleared.
        EXPECT_EQ(listedTexts(*child<QListWidget>(list, QStringLiteral("DBList1Lista"))),
            QStringList { QStringLiteral("2") });
        EXPECT_TRUE(label(list, "Label3").isEmpty());
        EXPECT_TRUE(label(list, "Label4").isEmpty());
    });
    EXPECT_EQ(postedLines(), (QStringList { line(2, kvasac, 3), line(2, sol, 2) }));
}

// An order posted meanwhile under the proposed number: the window's order
// goes under the next, says so and prints under it.
TEST_F(PurchaseOrderWindowTest, ANumberTakenMeanwhileIsPostedAndPrintedUnderTheNext)
{
    purchasing::PurchaseOrderWindow *w = openNew();
    ASSERT_NE(w, nullptr);
    // A number field left with no number takes the next free one.
    activate(w);
    field(w, "Text1")->setFocus();
    field(w, "Text1")->selectAll();
    type(w, QStringLiteral("x"));
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(focused(w), Qt::Key_Tab); }),
        QStringList { QStringLiteral("Nije ispravno upisan broj !") });
    // Nothing has been posted yet, so the next free number is 1.
    EXPECT_EQ(field(w, "Text1")->text(), QStringLiteral("1"));
    chooseSupplierByKeys(w);
    inDialog(
        w, "Command2", [](QWidget *dialog) { typeLine(dialog, QStringLiteral("Sol morska"), QStringLiteral("1")); });
    // A second user, 99, enters and posts order 1 directly through the program's functions while
    // the window still proposes 1. The different user code keeps this line apart from the window's
    // own.
    purchasing::UpisiStavkuNarudzbenicePrivremeno(db(), { skladiste, godina, 1, kvasac, 5 }, 99);
    purchasing::KnjiziNarudzbenicu(
        db(), { skladiste, godina, QStringLiteral("1"), QDate(2024, 3, 1), dobavljac, {}, {}, {}, 99 });

    child<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(true);
    EXPECT_EQ(messagesDuring([&] { button(w, "Command1")->click(); }),
        QStringList { QStringLiteral("Narudžbenica je proknjižena pod brojem 2") });
    // The window's line was entered under number 1 and has to move to 2 with its order, while
    // order 1 keeps just the yeast.
    EXPECT_EQ(postedLines(), (QStringList { line(1, kvasac, 5), line(2, sol, 1) }));
    ASSERT_EQ(printed.size(), 1);
    const QString printedOrder = paper(0);
    EXPECT_TRUE(printedOrder.contains(QStringLiteral("NARUDŽBENICA br. 2"))) << printedOrder.toStdString();
    EXPECT_FALSE(printedOrder.contains(QStringLiteral("Kvasac")));
}

// "Rezervirano" lists the articles reserved beyond the stock of the
// warehouse and year and proposes what is missing.
TEST_F(PurchaseOrderWindowTest, RezerviranoOrdersTheReservedArticlesShortInStock)
{
    // The flour is short by 10 - 4 = 6. Of the yeast 3 are reserved and 5 in stock, so nothing is
    // missing and it must not be listed.
    reserve(brasno, 10);
    lot(brasno, 4);
    reserve(kvasac, 3);
    lot(kvasac, 5);
    purchasing::PurchaseOrderWindow *w = openNew();
    ASSERT_NE(w, nullptr);
    chooseSupplierByKeys(w);
    inDialog(w, "Command5", [&](QWidget *dialog) {
        auto *articles = child<kit::BoundCombo>(dialog, QStringLiteral("DBCombo1"));
        ASSERT_EQ(articles->count(), 1);
        EXPECT_EQ(articles->itemText(0), QStringLiteral("Brašno T-550"));
        EXPECT_FALSE(button(dialog, "Command3")->isVisibleTo(dialog)) << "no new article among the reserved";
        articles->setFocus();
        QTest::keyClick(articles, Qt::Key_Down);
        // The signal is emitted by hand with the chosen index, standing for the user's choice that
        // fills in the quantity and the labels.
        emit articles->activated(articles->currentIndex());
        EXPECT_EQ(field(dialog, "Text2")->text(), QStringLiteral("6,00"));
        EXPECT_EQ(label(dialog, "Label7"), QStringLiteral("10,00 kg"));
        EXPECT_EQ(label(dialog, "Label6"), QStringLiteral("4,00 kg"));
        field(dialog, "Text2")->setFocus();
        // The proposed 6,00 is kept: this Enter leaves the quantity and the next one accepts the
        // line. typeLine is not used, as it would type the article anew.
        enter(dialog);
        EXPECT_TRUE(messagesDuring([&] { enter(dialog); }).isEmpty());
    });
    EXPECT_EQ(openLines(multiuserSifra), QStringList { line(1, brasno, 6) });
    EXPECT_TRUE(button(w, "Command1")->isEnabled());
}

TEST_F(PurchaseOrderWindowTest, TheLineDialogRefusesNoArticleAndAQuantityOfZeroOrLess)
{
    purchasing::PurchaseOrderWindow *w = openNew();
    ASSERT_NE(w, nullptr);
    chooseSupplierByKeys(w);
    struct Case
    {
        const char *article;
        const char *kolicina;
        const char *told;
    };
    // Each case has one thing wrong: the unknown article comes with a valid quantity, and the bad
    // quantities with a known article, so the message shows which check refused it.
    const Case cases[] = {
        { "nema takvog", "2", "Nije izabran artikal !" },
        { "Kvasac", "0", "Količina nesmije biti nula !" },
        { "Kvasac", "-2", "Količina ne može biti negativna !" },
    };
    inDialog(w, "Command2", [&](QWidget *dialog) {
        // All cases run in one dialog, so a refused line must leave it open and ready for the
        // next.
        for (const Case &c : cases)
            EXPECT_EQ(typeLine(dialog, QString::fromUtf8(c.article), QLatin1String(c.kolicina)),
                QStringList { QString::fromUtf8(c.told) })
                << c.article << " " << c.kolicina;
    });
    EXPECT_TRUE(openLines(multiuserSifra).isEmpty());
    EXPECT_FALSE(button(w, "Command1")->isEnabled());
    // The grid is empty, so there is no marked row to delete.
    EXPECT_EQ(messagesDuring([&] { button(w, "Command6")->click(); }),
        QStringList { QStringLiteral("Nema označenog artikla za brisanje.") });
}

// The list holds the orders of the working warehouse and year alone; "Nova"
// on a number that names no order tells so and keeps the lines being
// entered.
TEST_F(PurchaseOrderWindowTest, TheListShowsTheWarehousesOrdersOfTheYearAndNovaWithoutOneKeepsTheLines)
{
    // Posts an order with one line as user 99, without a window. The line is entered under number
    // 1 whatever broj is; the test looks at the order numbers in the list and not at these lines.
    const auto postOrder = [this](int naSkladistu, int uGodini, const char *broj) {
        purchasing::UpisiStavkuNarudzbenicePrivremeno(db(), { naSkladistu, uGodini, 1, sol, 1 }, 99);
        purchasing::KnjiziNarudzbenicu(
            db(), { naSkladistu, uGodini, QLatin1String(broj), QDate(2024, 1, 2), dobavljac, {}, {}, {}, 99 });
    };
    // Order 3 is posted before order 1, so the expected 1, 3 shows that the list goes by number
    // and not by the order of posting.
    postOrder(skladiste, godina, "3");
    postOrder(skladiste, godina, "1");
    postOrder(2, godina, "2");
    postOrder(skladiste, godina - 1, "4");
    purchasing::PurchaseOrderWindow *w = openNew();
    ASSERT_NE(w, nullptr);
    chooseSupplierByKeys(w);
    inDialog(w, "Command2", [](QWidget *dialog) { typeLine(dialog, QStringLiteral("Kvasac"), QStringLiteral("2")); });
    ASSERT_EQ(rows(w, "Data1"), 1);

    inList([&](QWidget *list) {
        EXPECT_EQ(listedTexts(*child<QListWidget>(list, QStringLiteral("DBList1Lista"))),
            (QStringList { QStringLiteral("1"), QStringLiteral("3") }));
        EXPECT_TRUE(messagesDuring([&] { button(list, "Command1")->click(); }).isEmpty()) << "nothing chosen";
        // The number field is empty, so the message ends right after the space.
        EXPECT_EQ(messagesDuring([&] { button(list, "Command3")->click(); }),
            QStringList { QStringLiteral("Ne postoji proknjižena narudžbenica broj ") });
        // Order 2 exists, but in another warehouse, so here it counts as missing both for "Nova"
        // and for Enter.
        type(list, QStringLiteral("2"));
        EXPECT_EQ(messagesDuring([&] { button(list, "Command3")->click(); }),
            QStringList { QStringLiteral("Ne postoji proknjižena narudžbenica broj 2") });
        EXPECT_EQ(messagesDuring([&] { enter(list); }),
            QStringList { QStringLiteral("Ne postoji proknjižena narudžbenica broj 2") });
        EXPECT_TRUE(list->isVisible());
    });
    EXPECT_EQ(openLines(multiuserSifra), QStringList { line(4, kvasac, 2) });
    EXPECT_EQ(rows(w, "Data1"), 1);
    // The highest number of this warehouse and year is 3, so 4 is proposed: the gap at 2 is not
    // filled, and last year's order 4 does not push it to 5.
    EXPECT_EQ(field(w, "Text1")->text(), QStringLiteral("4"));

    // The Delete key in the grid asks first; No keeps the line.
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    activate(w);
    // The key is handled by the grid, so the grid needs both the focus and a current row.
    w->grid()->setFocus();
    EXPECT_EQ(messagesDuring([&] { QTest::keyClick(w->grid(), Qt::Key_Delete); }),
        QStringList { QStringLiteral("Želite li izbrisati stavku ?") });
    EXPECT_EQ(rows(w, "Data1"), 1);
}

} // namespace
} // namespace velto::test::purchaseorderwindow
