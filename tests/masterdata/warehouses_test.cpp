/*
 * Drives the warehouse entry dialog and the warehouse list window as a user would, against a
 * temporary company database, and checks three places after each step: the SKLADISTA table, the
 * global program state and the messages shown. The fixture points the program state at that
 * database and replaces the main window's hooks with counters, so a test can tell whether the main
 * window was asked to refill its list. Message boxes are modal and would block a click, so a
 * watcher answers them while the test waits, and the test reads the noted texts afterwards. Many
 * edits are written only when a control loses focus, which is why the tests move focus explicitly
 * and need an active window.
 */
#include "codelisttesting.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/statustext.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/warehouselistwindow.h"
#include "masterdata/warehouses.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "support/enginesql.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Every message box that opens is noted and answered at once: with the
// next of `answers`, or else as Esc would (OK, or No of a question). So a
// message that a test does not expect is seen, never left waiting.
class Skladista : public ::testing::Test
{
protected:
    // The program state is one object shared by the tests in this process, so it is rebuilt from
    // defaults first; a current warehouse or flag left by an earlier test would otherwise decide
    // which messages appear.
    void SetUp() override
    {
        state() = ProgramState{};
        state().PutanjaBaze = company.location();
        state().PrikazCijenaUValuti = true;
        kit::setStatusLabel(&status);
        mainWindowHooks().refillWarehouses = [this] { ++refills; };
        mainWindowHooks().showWarehouse = [this](const QString &name) { shownInMainWindow << name; };
    }

    // The label and the hooks refer to this fixture, the hooks through a captured this. They must
    // be detached before it is destroyed, or a later window would write through dangling pointers.
    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        mainWindowHooks() = MainWindowHooks{};
    }

    // Stores a warehouse with a fixed address and phone and returns its code. With currentOne it
    // also becomes the one the program works in and the one its stock comes from, as held in the
    // state; the table row is the same either way.
    int add(const char *name, bool currentOne = false)
    {
        const int sifra = masterdata::upisiSkladiste(
            company.db(), {QString::fromUtf8(name), QStringLiteral("Ilica 1"), QStringLiteral("01 111")});
        if (currentOne) {
            state().SifraSkladista = sifra;
            state().NazivSkladista = QString::fromUtf8(name);
            state().SifraSkladistaZaliha = sifra;
        }
        return sifra;
    }

    // Reads the row afresh at each call, so a record taken before an edit has to be fetched again
    // after it. An unknown code gives an empty record, whose values read as 0 or empty text.
    QSqlRecord row(int sifra)
    {
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM SKLADISTA WHERE SIFRA = ?"), {sifra});
        return q.next() ? q.record() : QSqlRecord();
    }

    int count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt(); }

    // Shows the warehouse of this name as the user would, moving in the
    // list with the arrow keys.
    static void choose(masterdata::WarehouseListWindow &window, const QString &name)
    {
        // indexOf gives -1 for a name that is not listed. The ASSERT then leaves only this helper,
        // not the calling test, but it does so before the loop below, which could never reach row
        // -1.
        const int r = test::listed(window).indexOf(name);
        ASSERT_GE(r, 0) << qPrintable(name);
        // One key press moves one row, so going from row 0 to row 2 sends Down twice, and a row
        // already current gets no key at all. Real keys make the window leave the old row and load
        // the new one as it does in use.
        while (window.nameList->currentIndex().row() != r)
            QTest::keyClick(window.nameList, window.nameList->currentIndex().row() < r ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(window.nameEdit->text(), name);
    }

    // Gives the control the focus and takes it away again, as Tab would.
    static void visitAndLeave(QWidget *control, QWidget *next)
    {
        // After a message box the window takes a moment to become active.
        control->activateWindow();
        // Qt gives keyboard focus only within the active window. Without this wait setFocus would
        // merely be remembered, no focus-out would follow, and the edit under test would not be
        // written.
        ASSERT_TRUE(QTest::qWaitForWindowActive(control->window()));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        // This is the step that matters to the callers: the control loses focus here, and the
        // window stores its value in response.
        next->setFocus(Qt::TabFocusReason);
    }

    test::TempCompany company;
    QLabel status;
    QStringList messages; // "title|text"
    QStringList answers; // the buttons of the next boxes, in turn
    // Declared after messages and answers because its callback uses both: members are destroyed in
    // reverse order, so the watcher goes first. Dialogs that are not message boxes, such as the
    // entry dialog, pass through untouched.
    test::ModalWatch catcher{[this](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages << box->windowTitle() + QLatin1Char('|') + box->text();
            // An empty string stands for the Esc answer. The text is noted before the box is
            // answered, so it is already in the list when the click that opened the box returns.
            test::answer(box, answers.isEmpty() ? QString() : answers.takeFirst());
        }
    }};
    int refills = 0;
    QStringList shownInMainWindow;
};

// The two sides of the length limit: 25 characters are still accepted, 26 are refused.
const QString u25(25, QLatin1Char('u'));
const QString u26(26, QLatin1Char('u'));
const QString naziv = QStringLiteral("Velto|Naziv je duži od 25 znakova ili nije upisan");
const QString adresa = QStringLiteral("Velto|Adresa je duža od 25 znakova ili nije upisana");
const QString telefon = QStringLiteral("Velto|Telefon je duži od 25 znakova ili nije upisan");

// The first case leaves all three fields empty and still expects only the message about the name,
// which proves the order and that checking stops at the first fault. The last case shows that a
// single space counts as entered text.
TEST_F(Skladista, EntryDialogChecksNameAddressAndPhoneInThisOrder)
{
    const struct
    {
        QString name, address, phone;
        QString message; // empty: stored
        // Object name of the field that must have the focus after a refusal. It is null in the
        // stored cases, where the branch that reads it is not taken.
        const char *field;
    } cases[] = {
        {QString(), QString(), QString(), naziv, "Text2"},
        {u26, QStringLiteral("A"), QStringLiteral("1"), naziv, "Text2"},
        {QStringLiteral("Centar"), QString(), QString(), adresa, "Text3"},
        {QStringLiteral("Centar"), u26, QStringLiteral("1"), adresa, "Text3"},
        {QStringLiteral("Centar"), QStringLiteral("A"), QString(), telefon, "Text4"},
        {QStringLiteral("Centar"), QStringLiteral("A"), u26, telefon, "Text4"},
        {u25, u25, u25, QString(), nullptr},
        {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QString(), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name + QLatin1Char('/') + c.address + QLatin1Char('/') + c.phone));
        const int before = count();
        messages.clear();
        // The cases share one fixture, so the messages and the counter are cleared for each one,
        // while rows stay in the table and are compared with the count taken before.
        refills = 0;
        masterdata::NewWarehouseDialog dialog;
        test::showActive(dialog);
        dialog.nameEdit->setText(c.name);
        dialog.addressEdit->setText(c.address);
        dialog.phoneEdit->setText(c.phone);
        // The focus starts on the button and click() does not move it, so finding it in a text
        // field afterwards shows that the dialog put it there.
        dialog.acceptButton->setFocus();
        dialog.acceptButton->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
            EXPECT_EQ(count(), before + 1);
            EXPECT_EQ(refills, 1);
        } else {
            // The whole list is compared, so a second message after the first would fail the case
            // too.
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.field));
            EXPECT_EQ(dialog.nameEdit->text(), c.name);
            EXPECT_EQ(count(), before);
            EXPECT_EQ(refills, 0);
        }
    }
}

// Each case runs a fresh dialog and then reads back the row it wrote. The flags in ticks and
// stored, the column names and the boxes below are matched by index, so all four must keep the
// same order.
TEST_F(Skladista, NewWarehouseIsStoredWithItsFlagsAndSellsItsOwnStock)
{
    const struct
    {
        bool prikazCijenaUValuti;
        bool ticks[4];
        int stored[4]; // MALOPRODAJA, DOZVOLJENI_SVI_RACUNI, KOMISIJSKO_SKLADISTE, CijeneValuta
    } cases[] = {
        {true, {true, false, true, false}, {db::Yes, db::No, db::Yes, db::No}},
        {true, {false, true, false, true}, {db::No, db::Yes, db::No, db::Yes}},
        // Without prices in currency the last box is hidden and stays off.
        {false, {false, false, false, false}, {db::No, db::No, db::No, db::No}},
    };
    const char *columns[] = {"MALOPRODAJA", "DOZVOLJENI_SVI_RACUNI", "KOMISIJSKO_SKLADISTE", "CijeneValuta"};
    for (const auto &c : cases) {
        // Set before the dialog is built, so that the dialog can go by it when it shows or hides
        // the last box.
        state().PrikazCijenaUValuti = c.prikazCijenaUValuti;
        masterdata::NewWarehouseDialog dialog;
        dialog.show();
        // The status text begins with a space, unlike the window title with the same words.
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Upis novog skladišta"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upis novog skladišta"));
        EXPECT_EQ(dialog.pricesFromArticlesCheck->isVisible(), c.prikazCijenaUValuti);
        QCheckBox *const boxes[] = {dialog.retailCheck, dialog.allInvoicesCheck, dialog.consignmentCheck, dialog.pricesFromArticlesCheck};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(boxes[i]->isChecked());
            // Each box has just been checked to be off, so one click ticks it. The case with the
            // hidden box asks for no ticks, so nothing invisible is clicked.
            if (c.ticks[i])
                boxes[i]->click();
        }
        dialog.nameEdit->setText(QStringLiteral("Trgovina"));
        dialog.addressEdit->setText(QStringLiteral("Vukovarska 3"));
        dialog.phoneEdit->setText(QStringLiteral("021 333"));
        dialog.acceptButton->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);

        // All cases store the same name, so the name cannot identify the new row; the highest code
        // does, as long as new warehouses get rising codes.
        const int sifra = company.db().scalar(QStringLiteral("SELECT MAX(SIFRA) FROM SKLADISTA")).toInt();
        const QSqlRecord r = row(sifra);
        EXPECT_EQ(r.value("NAZIV").toString(), QStringLiteral("Trgovina"));
        EXPECT_EQ(r.value("ADRESA").toString(), QStringLiteral("Vukovarska 3"));
        EXPECT_EQ(r.value("TELEFON").toString(), QStringLiteral("021 333"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.value(columns[i]).toInt(), c.stored[i]) << columns[i];
        // A new warehouse draws stock from itself, has 0 as its source for work orders, meaning
        // none, and has no bank account, which is NULL and not an empty text.
        EXPECT_EQ(r.value("SKLADISTE_ZALIHA").toInt(), sifra);
        EXPECT_EQ(r.value("SKLADISTE_AUTOM_RN").toInt(), 0);
        EXPECT_TRUE(r.value("ZIRO_RACUN").isNull());
    }
}

// After the first Enter the keys go to whatever has the focus, not to a named field. A wrong jump
// would therefore put "A" or "1" in the wrong place, and the text checks near the end would show
// it.
TEST_F(Skladista, EnterLeadsToPrihvatiAndOdustaniWritesNothing)
{
    masterdata::NewWarehouseDialog dialog;
    test::showActive(dialog);
    dialog.nameEdit->setFocus();
    QTest::keyClicks(dialog.nameEdit, QStringLiteral("Centar"));
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Then the boxes, each once, and "Prihvati".
    for (QCheckBox *box : { dialog.retailCheck, dialog.allInvoicesCheck, dialog.consignmentCheck, dialog.pricesFromArticlesCheck }) {
        // A hidden box cannot take the focus, so the chain of Enter keys is expected to pass over
        // it.
        if (!box->isVisibleTo(&dialog))
            continue;
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    EXPECT_EQ(dialog.addressEdit->text(), QStringLiteral("A"));
    EXPECT_EQ(dialog.phoneEdit->text(), QStringLiteral("1"));
    // Cancelled only now, with name, address and phone all filled in, so the unchanged count shows
    // that cancelling itself stores nothing and not that a check refused the entry.
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(refills, 0);
}

TEST_F(Skladista, CombosShowTheStoredWarehousesAndAccountOrNothing)
{
    company.db().exec(QStringLiteral("INSERT INTO ZIRO_RACUNI (ZIRO_RACUN) VALUES ('HR11'), ('HR22')"));
    const int a = add("Alfa");
    const int b = add("Beta");
    add("Gama");
    // The values bind in the order of the question marks: Beta gets Alfa as source of both stock
    // and work orders. Alfa keeps what add() gave it, its own code for stock and 0 for work
    // orders.
    company.db().exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_ZALIHA = ?, SKLADISTE_AUTOM_RN = ?, "
                                     "ZIRO_RACUN = 'HR22' WHERE SIFRA = ?"),
                      {a, a, b});
    // Codes and an account that name nothing show empty combos.
    company.db().exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_ZALIHA = 999, SKLADISTE_AUTOM_RN = 998, "
                                     "ZIRO_RACUN = 'HR99' WHERE NAZIV = 'Gama'"));
    masterdata::WarehouseListWindow window;
    window.show();
    EXPECT_EQ(test::listed(window), (QStringList{"Alfa", "Beta", "Gama"}));

    // Beta comes twice on purpose. Gama in between empties the three combos, and the second visit
    // shows that they fill again instead of staying blank.
    const struct
    {
        QString name, zalihe, radniNalozi, racun;
    } cases[] = {
        {"Alfa", "Alfa", "", ""},
        {"Beta", "Alfa", "Alfa", "HR22"},
        {"Gama", "", "", ""},
        {"Beta", "Alfa", "Alfa", "HR22"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        choose(window, c.name);
        EXPECT_EQ(window.transferSourceCombo->currentText(), c.zalihe);
        EXPECT_EQ(window.workOrderSourceCombo->currentText(), c.radniNalozi);
        EXPECT_EQ(window.bankAccountCombo->currentText(), c.racun);
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Follows one row through three combos: a value is changed on screen, the control is left, and the
// table is read. Then the window goes to another row and back, to show that it reads the stored
// values and not what the combos last displayed.
TEST_F(Skladista, LeavingACombosWritesTheChosenCodeAndAccount)
{
    company.db().exec(QStringLiteral("INSERT INTO ZIRO_RACUNI (ZIRO_RACUN) VALUES ('HR11'), ('HR22')"));
    const int a = add("Alfa");
    const int b = add("Beta");
    const int c = add("Cetina", true); // the current warehouse is another one
    // Gives Beta a work order source and an account to start from, so that the 0 and 'HR22'
    // expected below can only come from a write.
    company.db().exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_AUTOM_RN = ?, ZIRO_RACUN = 'HR11' WHERE SIFRA = ?"),
                      {c, b});
    masterdata::WarehouseListWindow window;
    test::showActive(window);
    choose(window, QStringLiteral("Beta"));

    // Choosing by index changes only what the combo shows; the visit on the next line makes the
    // window store it.
    window.transferSourceCombo->setCurrentIndex(window.transferSourceCombo->findText(QStringLiteral("Alfa")));
    visitAndLeave(window.transferSourceCombo, window.addressEdit);
    window.workOrderSourceCombo->setEditText(QString()); // emptied: no automatic work orders
    visitAndLeave(window.workOrderSourceCombo, window.addressEdit);
    window.bankAccountCombo->setCurrentIndex(window.bankAccountCombo->findText(QStringLiteral("HR22")));
    visitAndLeave(window.bankAccountCombo, window.addressEdit);

    QSqlRecord r = row(b);
    EXPECT_EQ(r.value("SKLADISTE_ZALIHA").toInt(), a);
    EXPECT_EQ(r.value("SKLADISTE_AUTOM_RN").toInt(), 0);
    EXPECT_EQ(r.value("ZIRO_RACUN").toString(), QStringLiteral("HR22"));

    // A stock warehouse that shows nothing is left as it was; a typed name
    // chooses its warehouse.
    window.transferSourceCombo->setEditText(QString());
    visitAndLeave(window.transferSourceCombo, window.addressEdit);
    window.workOrderSourceCombo->setEditText(QStringLiteral("Cetina"));
    visitAndLeave(window.workOrderSourceCombo, window.addressEdit);
    // The record read earlier is a copy of the old row, so it is fetched again. The stock source
    // is still Alfa although its combo was emptied, whereas emptying the work order combo above
    // had stored 0: the two treat an empty text differently.
    r = row(b);
    EXPECT_EQ(r.value("SKLADISTE_ZALIHA").toInt(), a);
    EXPECT_EQ(r.value("SKLADISTE_AUTOM_RN").toInt(), c);

    // Back on the row after another one, the combos show what was stored.
    choose(window, QStringLiteral("Alfa"));
    choose(window, QStringLiteral("Beta"));
    EXPECT_EQ(window.transferSourceCombo->currentText(), QStringLiteral("Alfa"));
    EXPECT_EQ(window.workOrderSourceCombo->currentText(), QStringLiteral("Cetina"));
    EXPECT_EQ(window.bankAccountCombo->currentText(), QStringLiteral("HR22"));
    // Another warehouse than the current one: no restart message.
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
    EXPECT_EQ(state().SifraSkladistaZaliha, c);
}

// The message depends on comparing the stored code with the one the running program holds, not on
// whether the combo was touched. Alfa starts as its own stock source in both places, so the first
// visit is silent.
TEST_F(Skladista, ChangingTheCurrentWarehousesSourcesAsksForARestart)
{
    const int a = add("Alfa", true);
    const int b = add("Beta");
    masterdata::WarehouseListWindow window;
    test::showActive(window);
    ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Alfa"));

    const QString zalihe = QStringLiteral("Velto|Za aktivaciju novog skladišta sa kojeg želite automatske "
                                          "međuskladišnice morate program zatvoriti i ponovno otvoriti.");
    const QString nalozi = QStringLiteral("Velto|Za aktivaciju novog skladišta sa kojeg želite automatske radne "
                                          "naloge morate program zatvoriti i ponovno otvoriti.");
    // Leaving without a change says nothing; once the stored code differs,
    // every leaving says it again.
    visitAndLeave(window.transferSourceCombo, window.addressEdit);
    EXPECT_TRUE(messages.isEmpty());
    window.transferSourceCombo->setCurrentIndex(window.transferSourceCombo->findText(QStringLiteral("Beta")));
    visitAndLeave(window.transferSourceCombo, window.addressEdit);
    // Nothing changes between these two visits, yet the table holds Beta's code and the state
    // still Alfa's, so the message comes a second time.
    visitAndLeave(window.transferSourceCombo, window.addressEdit);
    EXPECT_EQ(messages, (QStringList{zalihe, zalihe}));

    messages.clear();
    // Here the stored code goes from 0 to Beta's while the state stays at 0, so one visit gives
    // one message.
    window.workOrderSourceCombo->setCurrentIndex(window.workOrderSourceCombo->findText(QStringLiteral("Beta")));
    visitAndLeave(window.workOrderSourceCombo, window.addressEdit);
    EXPECT_EQ(messages, QStringList{nalozi});

    EXPECT_EQ(row(a).value("SKLADISTE_ZALIHA").toInt(), b);
    EXPECT_EQ(row(a).value("SKLADISTE_AUTOM_RN").toInt(), b);
    // The running program keeps its codes until it is started again.
    EXPECT_EQ(state().SifraSkladistaZaliha, a);
    EXPECT_EQ(state().SifraSkladistaRadnihNaloga, 0);
}

// Goes through the four flags twice, first on a warehouse that is not current and then on the
// current one, because only the second may change the running program. When the state follows
// differs by flag: at the click, on leaving the box, or not before the next choice of warehouse.
TEST_F(Skladista, FlagsReachTheTableAndTwoOfThemTheCurrentWarehouseAtOnce)
{
    const int a = add("Alfa", true);
    const int b = add("Beta");
    masterdata::WarehouseListWindow window;
    test::showActive(window);

    // Another warehouse: stored, the running program untouched.
    choose(window, QStringLiteral("Beta"));
    window.retailCheck->click();
    window.allInvoicesCheck->click();
    window.consignmentCheck->click();
    window.pricesFromArticlesCheck->click();
    visitAndLeave(window.pricesFromArticlesCheck, window.addressEdit);
    EXPECT_FALSE(state().DozvoljeniSviRacuni);
    EXPECT_FALSE(state().CijeneIzArtikala);
    // Moving to another row makes the window write Beta before the table is read; a flag that is
    // stored only on leaving the row would not be there yet.
    choose(window, QStringLiteral("Alfa"));
    QSqlRecord r = row(b);
    for (const char *column : {"MALOPRODAJA", "DOZVOLJENI_SVI_RACUNI", "KOMISIJSKO_SKLADISTE", "CijeneValuta"})
        EXPECT_EQ(r.value(column).toInt(), db::Yes) << column;

    // The current warehouse: "Dozvoljeni ..." at its click, "Cijene iz artikala" when left.
    window.allInvoicesCheck->click();
    EXPECT_EQ(row(a).value("DOZVOLJENI_SVI_RACUNI").toInt(), db::Yes);
    EXPECT_TRUE(state().DozvoljeniSviRacuni);
    // click() alone does not give the box the focus, so it is set first. Otherwise there would be
    // no focus to lose below, and the step that stores the flag would not run.
    window.pricesFromArticlesCheck->setFocus(Qt::TabFocusReason);
    window.pricesFromArticlesCheck->click();
    EXPECT_FALSE(state().CijeneIzArtikala);
    window.addressEdit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(row(a).value("CijeneValuta").toInt(), db::Yes);
    EXPECT_TRUE(state().CijeneIzArtikala);
    window.retailCheck->click(); // reaches the program at the next choice of warehouse
    EXPECT_FALSE(state().MaloprodajnoSkladiste);

    // Closing writes the shown row and takes its prices-from-articles flag.
    window.pricesFromArticlesCheck->click();
    state().CijeneIzArtikala = true;
    window.close();
    EXPECT_EQ(row(a).value("MALOPRODAJA").toInt(), db::Yes);
    EXPECT_EQ(row(a).value("CijeneValuta").toInt(), db::No);
    EXPECT_FALSE(state().CijeneIzArtikala);
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
}

// The list is sorted by name, so Alfa is shown first although Beta is current. All rows carry the
// flag, so if closing copied it from the shown row, the state would turn true.
TEST_F(Skladista, ClosingWhileAnotherWarehouseIsShownLeavesThePricesFlag)
{
    add("Beta", true);
    add("Alfa");
    company.db().exec(QStringLiteral("UPDATE SKLADISTA SET CijeneValuta = -1"));
    masterdata::WarehouseListWindow window;
    window.show();
    ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Alfa"));
    window.close();
    EXPECT_FALSE(state().CijeneIzArtikala);
}

TEST_F(Skladista, WithoutPricesInCurrencyThePricesBoxIsHidden)
{
    add("Alfa");
    state().PrikazCijenaUValuti = false;
    masterdata::WarehouseListWindow window;
    window.show();
    // A box in a window that is not shown also counts as invisible, so show() has to come first.
    // The visible consignment box below confirms that only this one is hidden.
    EXPECT_FALSE(window.pricesFromArticlesCheck->isVisible());
    EXPECT_TRUE(window.consignmentCheck->isVisible());
}

// The name is written at each keystroke, so the list and the table already have "Alfax" while the
// field still has the focus. The address is written only when Enter takes the focus on to the next
// field.
TEST_F(Skladista, NameTypedShowsInTheListAndOtherFieldsWriteWhenLeft)
{
    const int a = add("Alfa");
    add("Beta");
    masterdata::WarehouseListWindow window;
    test::showActive(window);
    window.nameEdit->setFocus();
    QTest::keyClicks(window.nameEdit, QStringLiteral("x"));
    EXPECT_EQ(test::listed(window), (QStringList{"Alfax", "Beta"}));
    EXPECT_EQ(row(a).value("NAZIV").toString(), QStringLiteral("Alfax"));

    // Enter goes name, address, phone, "Izbriši".
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.addressEdit);
    // Entering a field may select its text; End clears the selection, so " 5" is added to "Ilica
    // 1" and does not replace it.
    QTest::keyClick(window.addressEdit, Qt::Key_End);
    QTest::keyClicks(window.addressEdit, QStringLiteral(" 5"));
    QTest::keyClick(window.addressEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.phoneEdit);
    EXPECT_EQ(row(a).value("ADRESA").toString(), QStringLiteral("Ilica 1 5"));
    QTest::keyClick(window.phoneEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.deleteButton);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Skladista, NamePastedBeyondTheReceiptsWidthIsRefusedAndTheStoredOneShown)
{
    const int a = add("Alfa");
    masterdata::WarehouseListWindow window;
    test::showActive(window);
    window.nameEdit->setFocus();
    window.nameEdit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral(" - glavno skladište u centru")); // 32 with "Alfa"
    QTest::keyClick(window.nameEdit, Qt::Key_V, Qt::ControlModifier);
    // Waits with the event loop running, because the message may open only after the key press has
    // returned. Reading the list at once could find it still empty.
    QTRY_COMPARE(messages.size(), 1);
    EXPECT_TRUE(messages.value(0).contains(QStringLiteral("duži od 25 znakova"))) << qPrintable(messages.value(0));
    EXPECT_EQ(row(a).value("NAZIV").toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Alfa"));
    EXPECT_EQ(test::listed(window), (QStringList{"Alfa"}));
}

// The new warehouse is shown in the list window, but the main window is told to show Beta again,
// since refilling its list must not change the warehouse the program works in.
TEST_F(Skladista, DodajListsTheNewWarehouseEverywhereAndKeepsTheCurrentShown)
{
    add("Beta", true);
    masterdata::WarehouseListWindow window;
    window.show();
    // Has to be set up before the click, which does not return until the entry dialog is closed.
    // The fixture's watcher leaves this dialog alone because it is not a message box.
    test::whenModalShown([](QWidget *dialog) {
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("Alfa"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(QStringLiteral("A"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text4"))->setText(QStringLiteral("1"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window.addButton->click();
    EXPECT_EQ(test::listed(window), (QStringList{"Alfa", "Beta"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Alfa"));
    EXPECT_EQ(window.transferSourceCombo->currentText(), QStringLiteral("Alfa"));
    EXPECT_EQ(window.transferSourceCombo->count(), 2);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(shownInMainWindow, QStringList{"Beta"});
}

TEST_F(Skladista, DeletionRefillsTheMainWindowsListOfWarehouses)
{
    add("Alfa", true);
    add("Beta");
    masterdata::WarehouseListWindow window;
    window.show();
    // Counts on Beta, added second to an empty table, having code 2.
    test::chooseCode(window, 2);
    answers << QStringLiteral("Da");
    window.deleteButton->click();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(refills, 1);

    // Refused by the user: nothing to follow.
    window.deleteButton->click();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(refills, 1);
}

// Runs three deletions in a row on the same window: one declined, one carried out and one refused
// by the database. After each the table, and after the last two the list, must still agree.
TEST_F(Skladista, DeletionAsksAndTheDatabaseMayRefuse)
{
    add("Alfa");
    add("Beta");
    add("Gama", true);
    masterdata::WarehouseListWindow window;
    window.show();
    window.nameList->setFocus();

    // Backspace asks; the default answer deletes nothing.
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(messages, QStringList{"BRISANJE|Sigurno želite izbrisati skladište Alfa ?"});
    EXPECT_EQ(count(), 3);

    // A warehouse nothing names goes when the user says so.
    messages.clear();
    answers << QStringLiteral("Da");
    window.deleteButton->click();
    EXPECT_EQ(messages, QStringList{"BRISANJE|Sigurno želite izbrisati skladište Alfa ?"});
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(test::listed(window), (QStringList{"Beta", "Gama"}));

    // A deletion the database refuses is reported; the row stays.
    test::refuseAlways(company.db(), QStringLiteral("zadrzi"), QStringLiteral("DELETE"), QStringLiteral("SKLADISTA"),
                       QStringLiteral("skladište je u upotrebi"));
    messages.clear();
    answers << QStringLiteral("Da");
    window.deleteButton->click();
    // The question comes first and the database's refusal second. The size is asserted because the
    // next line reads the second entry, which would be out of range if only the question had
    // appeared.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QStringLiteral("skladište je u upotrebi"))) << qPrintable(messages[1]);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(test::listed(window), (QStringList{"Beta", "Gama"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Beta"));
}

TEST_F(Skladista, TheCurrentWarehouseAndOneThatRecordsNameStay)
{
    add("Alfa", true);
    const int beta = add("Beta");
    add("Gama");
    company.db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (?, 2026, 1)"),
                      {beta});
    masterdata::WarehouseListWindow window;
    window.show();

    // The warehouse the program works in is refused before any question.
    window.deleteButton->click();
    EXPECT_EQ(messages.size(), 1);
    // Only the end of the noted text is compared, from the separator on, so the title of the box
    // is left open.
    EXPECT_TRUE(messages.value(0).endsWith(
        QStringLiteral("|Skladište Alfa je skladište u kojem radite i ne možete ga izbrisati.")))
        << qPrintable(messages.value(0));

    // One that a receiving note names is refused after the question.
    choose(window, QStringLiteral("Beta"));
    messages.clear();
    answers << QStringLiteral("Da");
    window.deleteButton->click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].endsWith(QStringLiteral("|Ovaj zapis nije moguće izbrisati jer ga još koriste primke.")))
        << qPrintable(messages[1]);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(test::listed(window), (QStringList{"Alfa", "Beta", "Gama"}));
}

} // namespace
