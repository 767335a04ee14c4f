/*
 * Drives the database maintenance dialog by clicking its buttons and answering the modal windows
 * that follow, then checks the texts shown, the files on disk and the program state. A click
 * returns only after the modal windows it opened are closed, so handlers are armed before the
 * click, and a handler whose answer leads to another window arms the next one before it answers.
 * The fixture keeps the program password in a plain string that the dialog reaches through three
 * callbacks, and gathers what was asked and told in members for the tests to compare.
 */
#include "admin/databasemaintenancedialog.h"
#include "core/databasepassword.h"
#include "core/passwordhash.h"
#include "db/companylocation.h"
#include "db/database.h"
#include "db/servercompany.h"
#include "kit/statustext.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

// Makes a fresh company the current one. googletest builds a new fixture object for each test, so
// the members below start empty, but they add up within one test.
class DatabaseMaintenanceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().MultiuserSifra = 1;
    }
    void TearDown() override { state() = ProgramState(); }

    admin::LozinkaPrograma store()
    {
        // The callbacks are, in order: is a password set, does the typed one match, store a new
        // one. They capture this and read the member at call time, so a test may set
        // programPassword after the dialog is built.
        return {[this] { return !programPassword.isEmpty(); },
                [this](const QString &typed) { return typed == programPassword; },
                [this](const QString &password) { programPassword = password; }};
    }

    // Answers the masked questions in turn, then records the message box.
    void answerPasswords(QStringList answers)
    {
        // The handler is mutable because it takes answers off its own copy of the list. For
        // {stara, nova} the first window gets stara and the handler arms another with {nova}; the
        // second gets nova and, unless expectMessage is set, arms nothing more.
        test::whenModalShown([this, answers](QWidget *dialog) mutable {
            // A message box ends the chain: its text is kept and Return presses its default
            // button. Any other dialog is treated as a password question with a line edit.
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                told = box->text();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            asked << dialog->findChild<QLineEdit *>()->echoMode();
            questions << static_cast<QInputDialog *>(dialog)->labelText();
            // takeFirst needs an entry, so once the answers are used up the next window must be a
            // message box.
            dialog->findChild<QLineEdit *>()->setText(answers.takeFirst());
            // Armed before Return is pressed, since that closes this question and the next window
            // may open within the same click.
            if (!answers.isEmpty() || expectMessage)
                answerPasswords(answers);
            QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        });
    }

    test::TempCompany company;
    QString programPassword;
    QString told;
    QList<QLineEdit::EchoMode> asked;
    QStringList questions;
    bool expectMessage = false;
};

TEST_F(DatabaseMaintenanceDialogTest, CompactsOnlyAfterTheBackupWarningIsAnsweredYes)
{
    VELTO_FILE_COMPANY_ONLY();
    admin::DatabaseMaintenanceDialog window(store(), {});
    auto *compact = test::child<QPushButton>(&window, QStringLiteral("Command1"));
    EXPECT_EQ(compact->text(), QStringLiteral("Compact baze podataka"));

    QString question;
    test::whenModalShown([&](QWidget *box) {
        question = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return); // No is the default
    });
    QTest::mouseClick(compact, Qt::LeftButton);
    EXPECT_EQ(question, QStringLiteral("Prije pakiranja datoteke obavezno napravite BACKUP! Želite li nastaviti?"));

    // The report opens as a result of pressing Da, so its handler has to be armed first. With an
    // empty list answerPasswords can only read a message box into told.
    test::whenModalShown([&](QWidget *box) {
        answerPasswords({}); // the next box is the report
        test::answer(static_cast<QMessageBox *>(box), QStringLiteral("Da"));
    });
    QTest::mouseClick(compact, Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("Pakiranje datoteke napravljeno uspješno."));
}

// On a server there is no file to compact nor a backup to make first: the
// user learns at once that the server does it.
TEST_F(DatabaseMaintenanceDialogTest, CompactingAServerCompanySaysTheServerDoesIt)
{
    if (!test::onTestServer())
        GTEST_SKIP() << "a company on a server";
    admin::DatabaseMaintenanceDialog window(store(), {});
    QString shown;
    test::answerMessage(QStringLiteral("U redu"), &shown);
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton);
    // The recorded message is the title and the text joined by a bar. Taking the section from
    // field 1 on drops the title, so Velto|text is compared as text.
    EXPECT_EQ(shown.section(u'|', 1), admin::ZastoBezPakiranja(company.location()));
    EXPECT_FALSE(shown.contains(QStringLiteral("BACKUP")));
}

// The five jobs in their places, each ready to be pressed.
TEST_F(DatabaseMaintenanceDialogTest, OffersTheFiveJobsUnderTheirNames)
{
    admin::DatabaseMaintenanceDialog window(store(), {});
    const struct
    {
        const char *name;
        const char *caption;
        bool enabled;
    } buttons[] = {{"Command1", "Compact baze podataka", true},
                   {"Command2", "Backup baze podataka", true},
                   {"Command3", "Promjena passworda baze podataka", true},
                   {"Command4", "Promjena passworda za program", true},
                   {"Command5", "Prijenos podataka", true}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        auto *button = test::child<QPushButton>(&window, QString::fromUtf8(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->isEnabled(), b.enabled);
    }
}

// What a cut build left beside the open company is listed, removed once
// the clerk agrees, and gone the next time.
TEST_F(DatabaseMaintenanceDialogTest, ListsAndRemovesWhatACutBuildLeft)
{
    VELTO_FILE_COMPANY_ONLY();
    const QString left = company.dir() + QStringLiteral("/.stara.mdb.izrada");
    // Two leftovers are made, the half-built file and a companion with .det added to its name. The
    // question names only the first, yet both must be gone after Da.
    for (const QString &file : {left, left + QStringLiteral(".det")}) {
        QFile half(file);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write("pola kopije");
    }
    admin::DatabaseMaintenanceDialog window(store(), {});
    auto *button = test::child<QPushButton>(&window, QStringLiteral("cmdOstaciIzrade"));
    EXPECT_EQ(button->text(), QStringLiteral("Ostaci prekinute izrade baza"));
    const auto press = [&](const char *answer) {
        return test::messagesDuring([&] { QTest::mouseClick(button, Qt::LeftButton); },
                                    [answer](const QMessageBox &) { return QString::fromUtf8(answer); });
    };
    const QString question = QStringLiteral("Ostaci prekinute izrade baza:\n%1\nŽelite li ih obrisati?").arg(left);
    EXPECT_EQ(press("Ne"), QStringList{question});
    EXPECT_TRUE(QFile::exists(left));
    EXPECT_EQ(press("Da"), QStringList({question, QStringLiteral("Ostaci prekinute izrade baza su obrisani.")}));
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(left + QStringLiteral(".det")));
    // The open company's own file must survive the removal.
    EXPECT_TRUE(QFile::exists(company.path()));
    EXPECT_EQ(press("Da"), QStringList{QStringLiteral("Nema ostataka prekinute izrade baza.")});
}

// "Prijenos podataka" closes the dialog and leaves the transfer window to
// its opener.
TEST_F(DatabaseMaintenanceDialogTest, TransferClosesTheDialogForTheTransferWindow)
{
    QLabel panel;
    // The label lives on this test's stack while the status text is reached globally, so it is
    // detached at the end, before the label is destroyed.
    kit::setStatusLabel(&panel);
    admin::DatabaseMaintenanceDialog window(store(), {});
    window.show();
    EXPECT_FALSE(window.transferRequested());
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command5")), Qt::LeftButton);
    // The opener has two signs to go by, the flag and the Accepted result; the flag is false until
    // the button is pressed.
    EXPECT_TRUE(window.transferRequested());
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Prijenos podataka"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    kit::setStatusLabel(nullptr);
}

TEST_F(DatabaseMaintenanceDialogTest, ProgramPasswordIsAskedMaskedAndAWrongOldOneChangesNothing)
{
    admin::DatabaseMaintenanceDialog window(store(), {});
    programPassword = QStringLiteral("stara");
    expectMessage = true;
    answerPasswords({QStringLiteral("krivo")});
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("Neispravan stari password! Nije Vam omogućeno mijenjanje passworda."));
    EXPECT_EQ(programPassword, QStringLiteral("stara"));

    expectMessage = false;
    answerPasswords({QStringLiteral("stara"), QStringLiteral("nova")});
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_EQ(programPassword, QStringLiteral("nova"));
    // asked adds up over both rounds: one question in the first and two in the second make three.
    EXPECT_EQ(asked, QList<QLineEdit::EchoMode>(3, QLineEdit::Password));
}

// "Promjena passworda baze podataka" asks, masked, the password of the file
// chosen and then its new one, says that it changed it, and the open
// company is opened with the new one from then on.
TEST_F(DatabaseMaintenanceDialogTest, DatabasePasswordIsAskedForTheChosenFileAndTheChangeConfirmed)
{
    VELTO_FILE_COMPANY_ONLY();
    core::postaviPasswordBaze(company.db(), QStringLiteral("stara"));
    // The dialog leaves the actual change to this callback, which opens the chosen company by
    // itself and stores the new password in it.
    admin::DatabaseMaintenanceDialog window(store(), [](const db::CompanyLocation &chosen, const QString &password) {
        db::Database db(chosen);
        core::postaviPasswordBaze(db, password);
    });
    window.show();
    QString title;
    test::whenModalShown([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        ASSERT_TRUE(files);
        title = files->windowTitle();
        // The password questions open once the file dialog is accepted, so their answers are armed
        // before that.
        expectMessage = true;
        answerPasswords({QStringLiteral("stara"), QStringLiteral("nova")});
        files->selectFile(company.location().filePath());
        // accept is protected in QFileDialog but public in QDialog. The cast makes the call
        // compile and, as the method is virtual, the file dialog's own accept still runs.
        static_cast<QDialog *>(files)->accept();
    });
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Izaberite bazu podataka kojoj mijenjate password"));
    EXPECT_EQ(questions,
              (QStringList{QStringLiteral("Upišite password za izabranu bazu podataka."),
                           QStringLiteral("Upišite novi password:")}));
    EXPECT_EQ(asked, QList<QLineEdit::EchoMode>(2, QLineEdit::Password));
    EXPECT_EQ(told, QStringLiteral("Password je promijenjen!"));
    EXPECT_TRUE(core::verifyPassword(
        QStringLiteral("nova"), company.db().scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString()));
    // Both forms in the state have to follow the change: the bare password and the connect text
    // built from it, nova giving ;pwd=nova.
    EXPECT_EQ(state().PasswordBaze, QStringLiteral("nova"));
    EXPECT_EQ(state().ConnectBaze, QStringLiteral(";pwd=nova"));
}

// The whole way of a move: the file, the server's data, the question to
// open the moved company, which the dialog then gives its opener.
TEST(DatabaseMaintenanceMove, MovesTheChosenFileAndOffersToOpenIt)
{
    if (qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER"))
        GTEST_SKIP() << "no test server";
    test::TempCompany file{test::TempCompany::Place::File};
    // The process number in the database name keeps runs that share one server from moving into
    // the same database.
    const db::ServerAddress address = *db::CompanyLocation::fromText(
        test::testServerAddress(QStringLiteral("velto_move_dialog_%1").arg(QCoreApplication::applicationPid())))
                                           .serverAddress();
    // A plain TEST has no SetUp, so the state is prepared here and cleared again at the end.
    state() = ProgramState();
    state().PutanjaBaze = file.location();
    admin::DatabaseMaintenanceDialog window({}, {});

    QString question;
    // Three windows follow each other: the file dialog, the server form and the question. Each of
    // the first two handlers arms the next one before it closes its own window. The references
    // they capture stay valid because the click does not return until the chain is done.
    test::whenModalShown([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        ASSERT_TRUE(files);
        test::whenModalShown([&](QWidget *where) {
            EXPECT_EQ(test::child<QLineEdit>(where, QStringLiteral("txtDatabase"))->text(), QStringLiteral("firma"));
            test::child<QLineEdit>(where, QStringLiteral("txtHost"))->setText(address.host);
            test::child<QSpinBox>(where, QStringLiteral("txtPort"))->setValue(address.port);
            test::child<QLineEdit>(where, QStringLiteral("txtDatabase"))->setText(address.database);
            test::child<QLineEdit>(where, QStringLiteral("txtUser"))->setText(address.user);
            test::child<QLineEdit>(where, QStringLiteral("txtPassword"))->setText(qEnvironmentVariable("VELTO_TEST_PASSWORD"));
            test::whenMessageShown([&](QMessageBox *box) {
                question = box->text();
                test::answer(box, QStringLiteral("Da"));
            });
            QTest::mouseClick(test::child<QPushButton>(where, QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        files->selectFile(file.path());
        static_cast<QDialog *>(files)->accept();
    });
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("cmdPremjestiNaPosluzitelj")), Qt::LeftButton);

    EXPECT_TRUE(question.contains(QStringLiteral("otvoriti"))) << question.toStdString();
    EXPECT_EQ(window.companyToOpen().text(), address.toString());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(db::serverCompanyExists(address));
    // The move leaves a real database on the server, so the test removes it once its presence has
    // been checked.
    db::dropServerCompany(address);
    state() = ProgramState();
}

// "Backup baze podataka" offers the company's name with ".cab" and packs
// the archive under the name chosen; a cancelled dialog makes none.
TEST_F(DatabaseMaintenanceDialogTest, BackupPacksUnderTheChosenNameAndCancelMakesNone)
{
    admin::DatabaseMaintenanceDialog window(store(), {});
    window.show();
    const QString chosen = company.dir() + QStringLiteral("/tjedna.cab");
    // The cancelled round has to come first: the accepted one leaves tjedna.cab on disk, and the
    // file would then be found after a cancel.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        QString offered;
        test::whenModalShown([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            ASSERT_TRUE(files);
            EXPECT_EQ(files->windowTitle(), QStringLiteral("Upišite naziv arhive"));
            offered = files->selectedFiles().value(0);
            if (!accept) {
                files->reject();
                return;
            }
            files->selectFile(chosen);
            static_cast<QDialog *>(files)->accept();
        });
        QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command2")), Qt::LeftButton);
        if (!test::onTestServer()) {
            EXPECT_EQ(offered, company.dir() + QStringLiteral("/firma.cab"));
        }
        EXPECT_EQ(QFile::exists(chosen), accept);
    }
}

} // namespace
