/*
 * Drives the company data window with clicks and typed values, then reads PODACI_FIRME and
 * ZIRO_RACUNI to see what was stored. The fixture gives each test a fresh state and company and
 * records which menu items the window shows or hides through the main window's hook. Message boxes
 * are modal, so the handler that answers one is set before the action that opens it. A second
 * connection to the same company plays another user where a write must be visible at once or must
 * leave that user's change alone.
 */
#include "admin/companydatadialog.h"
#include "db/database.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;

namespace {

class CompanyDataDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The whole state is replaced first; done after the next line, it would wipe the company's
        // location again.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // Keeps the last visibility told for each item. An item never told is absent and reads as
        // false, so a true found later proves that the hook was called.
        mainWindowHooks().setMenuItemVisible = [this](const QString &item, bool visible) { items[item] = visible; };
    }
    // The hook captures the fixture, so it has to go before the fixture does.
    void TearDown() override { mainWindowHooks() = MainWindowHooks(); }

    // For clicks that end in a message: the click returns once Return has closed the box, so
    // `told` is already filled when it is handed back. The cast relies on the modal window being a
    // message box.
    QString accept(admin::CompanyDataDialog &dialog)
    {
        QString told;
        test::whenModalShown([&told](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);
        return told;
    }
    QLineEdit *field(admin::CompanyDataDialog &dialog, const char *name)
    {
        return test::child<QLineEdit>(&dialog, QLatin1String(name));
    }

    test::TempCompany company;
    QHash<QString, bool> items;
};

TEST_F(CompanyDataDialogTest, NameComesBeforeTheBankAccount)
{
    admin::CompanyDataDialog dialog;
    dialog.show();
    field(dialog, "Text1")->clear();
    // Both fields are empty at the first attempt, so the message that comes shows which check runs
    // first.
    field(dialog, "Text8")->clear();
    EXPECT_EQ(accept(dialog), QStringLiteral("Naziv mora biti upisan."));
    field(dialog, "Text1")->setText(QStringLiteral("   "));
    EXPECT_EQ(accept(dialog), QStringLiteral("Žiro račun mora biti upisan.")) << "blanks are a name";
    EXPECT_TRUE(dialog.isVisible());
}

// The firm's OIB and registration number stand in one row under one
// label, the OIB first.
TEST_F(CompanyDataDialogTest, OibAndRegistrationNumberShareOneLabel)
{
    admin::CompanyDataDialog dialog;
    dialog.show();
    QStringList texts;
    // Every label of the window is gathered, so separate "OIB :" or "MB :" labels would be found
    // wherever they stood.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_EQ(texts.count(QStringLiteral("OIB      MB :")), 1) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("OIB :")));
    EXPECT_FALSE(texts.contains(QStringLiteral("MB :")));
    const QLineEdit *oib = field(dialog, "Text12");
    const QLineEdit *mb = field(dialog, "Text10");
    EXPECT_EQ(oib->geometry().top(), mb->geometry().top());
    // With equal tops, the right edge of one field lying before the left edge of the other gives
    // one row without overlap.
    EXPECT_LT(oib->geometry().right(), mb->geometry().left());
}

TEST_F(CompanyDataDialogTest, AcceptingSavesTheRowAndAppliesMarkAndPickLists)
{
    admin::CompanyDataDialog dialog;
    dialog.show();
    field(dialog, "Text1")->setText(QStringLiteral("Trgovina d.o.o."));
    field(dialog, "Text8")->setText(QStringLiteral("HR1210010051863000160"));
    field(dialog, "Text10")->setText(QStringLiteral("0123456"));
    test::child<QComboBox>(&dialog, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("R-2"));
    test::child<QComboBox>(&dialog, QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("po šifri i nazivu"));
    // Clicked directly and not through accept(), as no message is expected here.
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QSqlQuery row = company.db().exec(QStringLiteral("SELECT NAZIV, ZIRO_RACUN, \"MB/JMBG\", OZNAKA_NA_RACUNU, ARTIKLI FROM PODACI_FIRME"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Trgovina d.o.o."));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("HR1210010051863000160"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("0123456"));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("R-2"));
    // Both menu items follow from the mark "R-2" chosen above.
    EXPECT_TRUE(items.value(QStringLiteral("KPI")));
    EXPECT_TRUE(items.value(QStringLiteral("Knjiga_prometa")));
    // The choice "po šifri i nazivu" reaches the state as an SQL expression over OPIS and then
    // NAZIV, with a null OPIS taken as empty text.
    EXPECT_EQ(state().PrikazArtikalaRaspored, QStringLiteral("CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV)"));
}

} // namespace

namespace {

// Types the account into the grid's new row and leaves the cell.
void typeNewAccount(kit::BoundGrid *grid, const QString &account)
{
    // The editor of the row before goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(grid->addRow());
    // Takes the first line edit under the viewport, so an editor left from an earlier row would be
    // mistaken for the new one; the deferred deletions are carried out above for that reason.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->setText(account);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate writes after the key
}

// "..." beside the main account opens the further accounts; each one is
// written as it is typed, so that another user's windows offer it while
// this window is still open, and an account stands once.
TEST_F(CompanyDataDialogTest, BankAccountsAreWrittenAtOnceAndStandOnce)
{
    QLabel panel;
    kit::setStatusLabel(&panel);
    admin::CompanyDataDialog dialog;
    auto *button = test::child<QPushButton>(&dialog, QStringLiteral("Command3"));
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    // Reads over its own connection, so an account found there has really been written and is not
    // just held by the window.
    std::unique_ptr<db::Database> other = company.openAnother();
    const auto accounts = [&other] {
        QStringList listed;
        QSqlQuery q = other->exec(QStringLiteral("SELECT ZIRO_RACUN FROM ZIRO_RACUNI ORDER BY ZIRO_RACUN"));
        while (q.next())
            listed << q.value(0).toString();
        return listed;
    };
    QStringList told;
    // Runs inside the click below, while the accounts window is open; that click returns only
    // after the reject() at the end of this handler.
    test::whenModalShown([&](QWidget *window) {
        EXPECT_EQ(window->objectName(), QStringLiteral("Form72"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Žiro računi"));
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Žiro računi"));
        auto *grid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Žiro račun"));
        typeNewAccount(grid, QStringLiteral("HR2323600001101234567"));
        typeNewAccount(grid, QStringLiteral("HR1210010051863000160"));
        // Listed by account and not by order of typing: HR12 was typed second and comes first.
        EXPECT_EQ(accounts(), (QStringList{QStringLiteral("HR1210010051863000160"),
                                           QStringLiteral("HR2323600001101234567")}));
        // The second callable picks the button that answers each message, here the first one of
        // the box.
        told = test::messagesDuring(
            [grid] { typeNewAccount(grid, QStringLiteral("HR2323600001101234567")); }, [](const QMessageBox &box) {
                return box.buttons().first()->text();
            });
        static_cast<QDialog *>(window)->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(told.size(), 1) << "the duplicate is refused with a message";
    // Read after the window has closed, so the refused row was not written on the way out either.
    EXPECT_EQ(accounts().size(), 2);
}

// The close box keeps what was typed and puts it in force at once, as
// "Prihvati" does; only the fields the user changed are written, so that
// another user's change of the others, made meanwhile, stays.
TEST_F(CompanyDataDialogTest, ClosingKeepsOnlyWhatWasTypedAndAppliesIt)
{
    // The name and the account are both filled, so closing meets neither refusal, and the mark
    // starts at "R-1" so that "R-2" is a real change.
    company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?, ZIRO_RACUN = ?, OZNAKA_NA_RACUNU = ?"),
                      {QStringLiteral("Stara d.o.o."), QStringLiteral("HR1210010051863000160"), QStringLiteral("R-1")});
    admin::CompanyDataDialog dialog;
    dialog.show();
    // Written after the dialog was built. Saving every field would put the director the dialog had
    // read back over "Ana Šimić".
    company.openAnother()->exec(QStringLiteral("UPDATE PODACI_FIRME SET DIREKTOR = ?"), {QStringLiteral("Ana Šimić")});
    field(dialog, "Text1")->setText(QStringLiteral("Nova d.o.o."));
    test::child<QComboBox>(&dialog, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("R-2"));

    dialog.close();

    EXPECT_FALSE(dialog.isVisible());
    QSqlQuery row = company.db().exec(QStringLiteral("SELECT NAZIV, DIREKTOR, OZNAKA_NA_RACUNU FROM PODACI_FIRME"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Nova d.o.o."));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("Ana Šimić"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("R-2"));
    // Shows that the new mark was applied to the menu and not only stored.
    EXPECT_TRUE(items.value(QStringLiteral("KPI")));
}

// A name emptied and closed is refused as by "Prihvati": the window stays
// and nothing is written.
TEST_F(CompanyDataDialogTest, ClosingWithTheNameEmptiedKeepsTheWindow)
{
    // A known name is stored first, so the last check can tell an untouched row from one
    // overwritten with an empty name.
    company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?"), {QStringLiteral("Stara d.o.o.")});
    admin::CompanyDataDialog dialog;
    dialog.show();
    field(dialog, "Text1")->clear();
    QString told;
    // Set before close(), because the refusal opens its box from within that call.
    test::whenModalShown([&told](QWidget *box) {
        told = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    dialog.close();
    EXPECT_EQ(told, QStringLiteral("Naziv mora biti upisan."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT NAZIV FROM PODACI_FIRME")).toString(),
              QStringLiteral("Stara d.o.o."));
}

} // namespace
