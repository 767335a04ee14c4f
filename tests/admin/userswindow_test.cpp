/*
 * Drives the users window over a temporary company's database with real keys and mouse clicks,
 * then checks both the grid's model and the table KORISNICI. The fixture opens and activates the
 * window; a test finds a cell by user and column name, types into the editor that opens there and
 * leaves it with a key, after which the queued commit is run. The editor is found as the
 * application's focus widget, so the window must be active and the focus inside the grid before
 * keys are sent. Results are read back by separate queries, so that a value held in the model
 * alone does not pass. The last test does without the fixture, opens the window through showUsers,
 * and has to put the shared program state and status label back itself.
 */
#include "admin/userswindow.h"
#include "db/catalog.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "state/logon.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTest>

using namespace velto;

namespace {

// Holds one open window per test, with two users whose rows the tests can tell apart: "admin",
// whom the company comes with and who has a password, and "pero", added here with an empty one.
class UsersWindowTest : public ::testing::Test
{
protected:
    // A fatal failure in here makes googletest skip the test's body, so the tests may use the grid
    // and the model without checking them again.
    void SetUp() override
    {
        // The row has to be there before the window is built, because the window's model is
        // expected to show it without another select. Racun is stored as -1, the table's yes; POS
        // is left out and reads as no.
        company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, Password, Racun) VALUES (?, ?, ?)"),
                          {QStringLiteral("pero"), QString(), -1});
        window = std::make_unique<admin::UsersWindow>(nullptr, company.location());
        window->show();
        window->activateWindow();
        // Focus can only be moved reliably inside an active window, and the tests find their
        // editors by focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid = test::child<kit::BoundGrid>(window.get(), QStringLiteral("DBGrid1"));
        model = qobject_cast<QSqlTableModel *>(grid->model());
        // The tester runs its checks on construction and goes when SetUp returns, so it covers the
        // model as first loaded and not the edits made later.
        QAbstractItemModelTester tester(model);
        grid->setFocus();
    }

    // An unknown name gives -1, which makes an invalid index in the callers, so a misspelt column
    // shows up as an empty value rather than as an error here.
    int column(const char *name) const { return model->fieldIndex(QString::fromLatin1(name)); }
    // Compares letter for letter, so "Pero" does not find "pero". The tests ask again after a
    // write instead of keeping the number, since rows can move or go when the model is read again.
    int rowOf(const QString &user) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, column("Username")).data().toString() == user)
                return row;
        }
        return -1;
    }
    // Reads the table past the model. The field is put in double quotes because some column names
    // hold a space, such as "Izmjena cijena"; the user's name is bound as a parameter. A user who
    // is not there gives a null value, which the test of deletion relies on.
    QVariant stored(const QString &user, const char *field)
    {
        return company.db().scalar(QStringLiteral("SELECT \"%1\" FROM KORISNICI WHERE Username = ?")
                                       .arg(QString::fromLatin1(field)),
                                   {user});
    }
    int users() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KORISNICI")).toInt(); }

    // Types into the cell's editor and leaves it with the key.
    void typeInto(const QModelIndex &cell, const QString &text, Qt::Key key = Qt::Key_Return)
    {
        // Opens the editor from code, so that the outcome does not hang on which keys or clicks
        // start an edit. The assertion below ends this helper but not the test that called it;
        // such a test goes on and fails at its own checks.
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid) << "no editor opened";
        QTest::keyClicks(editor, text);
        this->leave(editor, key);
    }

    // The delegate commits a finished edit by a queued call.
    static void leave(QWidget *editor, Qt::Key key)
    {
        QTest::keyClick(editor, key);
        // Runs that queued call now, so a caller can query the table on its next line.
        QCoreApplication::processEvents();
    }

    // Declared before the window, and so destroyed after it: the window's model does not outlive
    // the database it reads. The grid and the model are borrowed from the window and are valid as
    // long as it is.
    test::TempCompany company;
    std::unique_ptr<admin::UsersWindow> window;
    kit::BoundGrid *grid = nullptr;
    QSqlTableModel *model = nullptr;
};

TEST_F(UsersWindowTest, ShowsEveryColumnWithMaskedPasswordAndRightsAsChecks)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korisnici"));
    // Counted in the database rather than written here as a number, so a column added to the table
    // has to appear in the grid too.
    const int columns = int(db::columnsOf(company.db(), QStringLiteral("KORISNICI")).size());
    EXPECT_EQ(model->columnCount(), columns);
    for (int c = 0; c < columns; ++c)
        EXPECT_TRUE(grid->isColumnVisible(c)) << c;
    // Captions in the user's words, with the Croatian letters the column
    // names leave out, on either engine, also once the rows are read again.
    for (int pass = 0; pass < 2; ++pass) {
        const struct
        {
            const char *column, *caption;
        } captions[] = {{"Username", "Korisničko ime"}, {"Password", "Lozinka"},
                        {"Izmjena cijena", "Izmjena cijena"}, {"Meduskladisnica", "Međuskladišnica"},
                        {"Saldakonti dobavljaca", "Saldakonti dobavljača"}, {"Brisanje racuna", "Brisanje računa"}};
        for (const auto &c : captions)
            EXPECT_EQ(model->headerData(column(c.column), Qt::Horizontal).toString(), QString::fromUtf8(c.caption));
        // The first pass checks the captions as the window set them, the second after this reread,
        // where a model that takes its header from the query again would lose them.
        ASSERT_TRUE(model->select());
    }

    const int admin = rowOf(QStringLiteral("admin"));
    const int pero = rowOf(QStringLiteral("pero"));
    ASSERT_GE(admin, 0);
    ASSERT_GE(pero, 0);
    const QModelIndex password = model->index(admin, column("Password"));
    // The mask has six characters whatever is stored, while pero's empty password below shows as
    // empty. An administrator can thus tell who has no password without learning anything of the
    // others.
    EXPECT_EQ(password.data().toString(), QStringLiteral("******"));
    EXPECT_EQ(password.data(Qt::EditRole).toString(), QString()) << "the hash never reaches an editor";
    EXPECT_EQ(model->index(pero, column("Password")).data().toString(), QString());
    // The stored -1 reads as checked, and POS, which the insert left out, as unchecked.
    EXPECT_EQ(model->index(pero, column("Racun")).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->index(pero, column("POS")).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model->flags(model->index(pero, column("POS"))) & Qt::ItemIsUserCheckable);
}

// A user is added by Insert in the grid or by the button "Novi korisnik",
// which tells Insert in its tip: an empty row, its name in edit.
TEST_F(UsersWindowTest, InsertOrTheButtonAddsAUser)
{
    auto *button = test::child<QPushButton>(window.get(), QStringLiteral("Command1"));
    EXPECT_EQ(button->text(), QStringLiteral("&Novi korisnik"));
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Insert")));
    // Both ways of adding run through the same steps and checks, and differ in the action that
    // starts them and in the user's name, since a second "marko" would be refused.
    const struct
    {
        const char *how, *user;
        std::function<void()> add;
    } cases[] = {
        {"Insert", "marko", [this] { QTest::keyClick(grid, Qt::Key_Insert); }},
        {"Novi korisnik", "iva", [button] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        const int before = users();
        // The case before left the focus wherever its edit ended, and Insert must reach the grid.
        grid->setFocus();
        c.add();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid);
        // After the click the focus could also rest on the button, which differs from the grid as
        // well; being inside the grid is what shows that a cell's editor is open.
        ASSERT_TRUE(grid->isAncestorOf(editor)) << "the new row's name is in edit";
        QTest::keyClicks(editor, QString::fromUtf8(c.user));
        leave(editor, Qt::Key_Return);
        EXPECT_EQ(users(), before + 1);
        EXPECT_EQ(stored(QString::fromUtf8(c.user), "POS").toInt(), 0) << "new rights start as no";
    }
}

TEST_F(UsersWindowTest, AUsersTypedPasswordIsStoredHashed)
{
    QTest::keyClick(grid, Qt::Key_Insert);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, QStringLiteral("marko"));
    leave(editor, Qt::Key_Return);

    // The new user's row is looked up after the commit, because nothing promises that it keeps the
    // place where it was typed.
    const int marko = rowOf(QStringLiteral("marko"));
    ASSERT_GE(marko, 0);
    typeInto(model->index(marko, column("Password")), QStringLiteral("Tajna1"));
    const QString hash = stored(QStringLiteral("marko"), "Password").toString();
    // The prefix shows that something other than the typed text is stored; the two sign-in checks
    // below show that it still matches "Tajna1" and not "tajna1", which differs in the first
    // letter's case.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$"))) << qPrintable(hash);
    EXPECT_TRUE(provjeriKorisnika(company.db(), QStringLiteral("marko"), QStringLiteral("Tajna1")));
    EXPECT_FALSE(provjeriKorisnika(company.db(), QStringLiteral("marko"), QStringLiteral("tajna1")));

    // Passing through the cell without typing keeps the password.
    typeInto(model->index(marko, column("Password")), QString());
    // With an empty text no key but Return is sent. The whole stored string is compared, so a hash
    // made of the empty text would be noticed.
    EXPECT_EQ(stored(QStringLiteral("marko"), "Password").toString(), hash);
}

// The counterpart of passing through the cell: here the editor is empty at the end too, but it was
// changed on the way, and that has to count as clearing the password.
TEST_F(UsersWindowTest, ClearedPasswordLetsOnlyAnEmptyOneIn)
{
    const QModelIndex cell = model->index(rowOf(QStringLiteral("admin")), column("Password"));
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QWidget *editor = QApplication::focusWidget();
    // The editor opens empty because the hash is kept from it, so there is nothing to delete.
    // Typing a letter and taking it back is what marks the text as edited.
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    leave(editor, Qt::Key_Return);
    EXPECT_EQ(stored(QStringLiteral("admin"), "Password").toString(), QString());
    // The check above would also pass for a null, which turns into an empty string as well; this
    // one tells the two apart.
    EXPECT_FALSE(stored(QStringLiteral("admin"), "Password").isNull());
    EXPECT_TRUE(provjeriKorisnika(company.db(), QStringLiteral("admin"), QString()));
    EXPECT_FALSE(provjeriKorisnika(company.db(), QStringLiteral("admin"), QStringLiteral("x")));
}

TEST_F(UsersWindowTest, DuplicateUserNameIsRefusedWithTheDatabaseMessage)
{
    struct Case
    {
        const char *name;
        // True types the name into a new row, false renames the existing "admin" to it.
        bool newRow;
    };
    company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES (?)"), { QStringLiteral("Đuro") });
    // The insert above went past the model, so it is read again to have Đuro among its rows before
    // they are counted.
    model->select();
    for (const Case &c :
        { Case { "ADMIN", true }, Case { "admin", true }, Case { "Pero", false }, Case { "đuro", true } }) {
        SCOPED_TRACE(c.name);
        window->activateWindow(); // the message box of the case before took it
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const int before = users();
        const int rows = model->rowCount();
        QString told;
        // Set up before the edit, because the message box comes up while the edit is being
        // committed. Return closes it, and its text is kept for the check after it.
        test::whenModalShown([&told](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        if (c.newRow) {
            QTest::keyClick(grid, Qt::Key_Insert);
            // Typed as a keyboard would; QTest types ASCII keys only.
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_TRUE(editor);
            editor->insert(QString::fromUtf8(c.name));
            leave(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            // Renaming "admin" to a name "pero" holds in other letters.
            const QModelIndex cell = model->index(rowOf(QStringLiteral("admin")), column("Username"));
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            QWidget *editor = QApplication::focusWidget();
            // Selects the old name, so that the typing replaces it whatever the editor selected
            // when it opened.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QString::fromLatin1(c.name));
            leave(editor, Qt::Key_Return);
        }
        EXPECT_TRUE(told.contains(QStringLiteral("već postoji"))) << qPrintable(told);
        EXPECT_EQ(users(), before);
        // Together with the count in the table this shows that the refused row was taken out of
        // the grid too and is not left there as a pending insert.
        EXPECT_EQ(model->rowCount(), rows);
        EXPECT_GE(rowOf(QStringLiteral("admin")), 0) << "the grid shows the table as stored";
        // Compared here letter for letter, whatever the engine's collation.
        QSqlQuery names = company.db().exec(QStringLiteral("SELECT Username FROM KORISNICI"));
        // A WHERE clause under a collation that ignores case would count "ADMIN" as well. Exactly
        // one "admin" means that the rename was undone and that no second row came in.
        int admins = 0;
        while (names.next())
            admins += names.value(0).toString() == QLatin1String("admin") ? 1 : 0;
        EXPECT_EQ(admins, 1);
    }
}

// Goes there and back: the first Space turns an unset right into -1, the second turns that into 0.
// No other key is pressed, so the write cannot wait for the row to be left.
TEST_F(UsersWindowTest, SpaceTogglesARightStraightIntoTheTable)
{
    const QModelIndex cell = model->index(rowOf(QStringLiteral("pero")), column("POS"));
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(stored(QStringLiteral("pero"), "POS").toInt(), -1);
    // The index is made anew, since an index kept from before would be invalid if the write made
    // the model read its rows again.
    grid->setCurrentIndex(model->index(rowOf(QStringLiteral("pero")), column("POS")));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(stored(QStringLiteral("pero"), "POS").toInt(), 0);
}

TEST_F(UsersWindowTest, DeleteRemovesTheUserAfterTheQuestion)
{
    grid->selectRow(rowOf(QStringLiteral("pero")));
    // The answer is arranged before the key is sent, because the question is modal and comes up
    // while Delete is being handled.
    test::clickOnModal(QStringLiteral("Da"));
    QTest::keyClick(grid, Qt::Key_Delete);
    // A null name means that no row was found. The two checks after it show that the grid dropped
    // the row as well and that the other user stayed.
    EXPECT_TRUE(stored(QStringLiteral("pero"), "Username").isNull());
    EXPECT_EQ(rowOf(QStringLiteral("pero")), -1);
    EXPECT_GE(rowOf(QStringLiteral("admin")), 0);
}

TEST(UsersWindowMenu, OpensModalOverTheOpenCompanyOrShowsWhyNot)
{
    test::TempCompany company;
    QLabel panel;
    // The label is a local of this test, so the pointer handed over here has to be taken back
    // before the test returns.
    kit::setStatusLabel(&panel);
    struct Case
    {
        QString path;
        const char *shown;
    };
    for (const Case &c : {Case{company.path(), "Form137"}, Case{QStringLiteral("/nema/takve/baze.mdb"), "QMessageBox"}}) {
        SCOPED_TRACE(c.shown);
        // Starts from an empty state in both cases, so that the second cannot find the company
        // which the first one opened.
        state() = ProgramState();
        state().PutanjaBaze = db::CompanyLocation::fromText(c.path);
        QString shown;
        test::whenModalShown([&shown](QWidget *dialog) {
            // A message box is a QDialog too, so it has to be asked for first. Both kinds are then
            // rejected, which ends the modal loop and lets showUsers return.
            shown = qobject_cast<QMessageBox *>(dialog) ? QStringLiteral("QMessageBox") : dialog->objectName();
            if (auto *window = qobject_cast<QDialog *>(dialog))
                window->reject();
        });
        admin::UsersWindow::showUsers(nullptr);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Korisnici"));
        // Checked after success and after failure: a wait cursor set while opening must be gone on
        // both ways out.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    kit::setStatusLabel(nullptr);
    // The state is shared by the whole test program, and later tests must not find this company's
    // path in it.
    state() = ProgramState();
}

} // namespace
