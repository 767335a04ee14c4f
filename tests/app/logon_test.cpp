/*
 * Tests logging on at two levels: the check of a name and password against the company's KORISNIKI
 * table, and the dialog that runs it. The dialog's outcome is read from the shared program state,
 * where Korisnik holds the name logged on and is empty when nobody is. The fixture resets that
 * state before each test and replaces the ending of the program with an exception, so a refused
 * logon can be observed from within the test.
 */
#include "app/endprogram.h"
#include "app/logindialog.h"
#include "core/passwordhash.h"
#include "state/logon.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

using velto::test::EndedAtOnce;

class Logon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is global, so a name logged on by an earlier test would otherwise still stand
        // here.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, Password) VALUES (?, ?)"),
                          {QStringLiteral("Ana"), core::hashPassword(QStringLiteral("Lozinka"))});
        // A NULL password, unlike Ana's stored hash, stands for no password: "bez" gets in with an
        // empty one and with no other.
        company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, Password) VALUES (?, NULL)"),
                          {QStringLiteral("bez")});
        // The exception leaves the code that asked for the end and reaches the test, where a real
        // end would stop the whole test run.
        app::setEndProgramHook([] { throw EndedAtOnce(); });
    }
    void TearDown() override { app::setEndProgramHook({}); }

    test::TempCompany company;
};

TEST_F(Logon, NameAndPasswordMustMatchExactly)
{
    // Covers a difference in case, a trailing space, an empty name, a wrong password and an
    // unknown name.
    const struct
    {
        const char *user;
        const char *password;
        bool accepted;
    } cases[] = {
        {"admin", "", true},      {"ADMIN", "", false},         {"admin ", "", false},  {"", "", false},
        {"Ana", "Lozinka", true}, {"Ana", "lozinka", false},    {"Ana", "", false},     {"ana", "Lozinka", false},
        {"bez", "", true},        {"bez", "nešto", false},      {"Nitko", "", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(provjeriKorisnika(company.db(), QString::fromUtf8(c.user), QString::fromUtf8(c.password)),
                  c.accepted)
            << c.user << "/" << c.password;
    }
}

// One Enter on the filled fields logs on: typed in full, or opened for a
// new company with "admin" filled in, where the dialog opens on the
// password.
TEST_F(Logon, OneEnterOnTheFilledFieldsLogsOn)
{
    const struct
    {
        const char *what;
        const char *offered; // the name filled in as the dialog opens; null: none
        const char *typedName;
        const char *typedPassword;
        const char *loggedOn;
    } cases[] = {
        {"both typed", nullptr, "Ana", "Lozinka", "Ana"},
        {"a new company's admin", "admin", "", "", "admin"},
        {"a name offered, its password typed", "Ana", "", "Lozinka", "Ana"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        app::LoginDialog dialog;
        // The name has to be offered before the dialog is activated, because the field that gets
        // the focus on opening depends on it.
        if (c.offered)
            dialog.offerUserName(QString::fromUtf8(c.offered));
        test::activate(&dialog);
        EXPECT_EQ(state().Korisnik, QString());
        if (c.offered) {
            EXPECT_EQ(QApplication::focusWidget(), dialog.passwordEdit) << "it opens on the password";
        } else {
            EXPECT_EQ(QApplication::focusWidget(), dialog.userNameEdit);
            QTest::keyClicks(dialog.userNameEdit, QString::fromUtf8(c.typedName));
            QTest::keyClick(dialog.userNameEdit, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), dialog.passwordEdit) << "Enter in the name moves on";
            // Still the initial result: Enter in the name field has moved the focus but not
            // accepted the dialog.
            EXPECT_EQ(dialog.result(), 0);
        }
        // For the new company's admin the text is empty and types nothing, so the single Enter
        // below does all the work.
        QTest::keyClicks(dialog.passwordEdit, QString::fromUtf8(c.typedPassword));
        QTest::keyClick(dialog.passwordEdit, Qt::Key_Return);
        EXPECT_EQ(state().Korisnik, QString::fromUtf8(c.loggedOn));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

// "ADMIN" is refused for its case alone, as "admin" with an empty password is accepted.
TEST_F(Logon, RefusedLogonTellsAndEndsTheProgram)
{
    app::LoginDialog dialog;
    dialog.show();
    dialog.userNameEdit->setText(QStringLiteral("ADMIN"));
    QString told;
    // Has to be arranged before the click, since the message box holds up the click until it is
    // closed. The handler notes its text and closes it with Enter.
    test::whenModalShown([&told](QWidget *box) {
        told = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The exception from the end-program hook comes out through the click, which shows that the
    // refusal went on to end the program.
    EXPECT_THROW(QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("cmdOK")), Qt::LeftButton),
                 EndedAtOnce);
    EXPECT_EQ(told, QStringLiteral("Neispravan username ili password."));
    EXPECT_EQ(state().Korisnik, QString());
}

TEST_F(Logon, CancelLeavesNobodyLoggedOn)
{
    // A name left from before shows that creating the dialog clears it, and that cancelling does
    // not bring it back.
    state().Korisnik = QStringLiteral("prije");
    app::LoginDialog dialog;
    EXPECT_EQ(state().Korisnik, QString()) << "opening the dialog logs off";
    dialog.show();
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(state().Korisnik, QString());
}

} // namespace
