#include "admin/databasemaintenancedialog.h"
#include "app/state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

class DatabaseMaintenanceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.path();
        state().MultiuserSifra = 1;
    }
    void TearDown() override { state() = ProgramState(); }

    admin::LozinkaPrograma store()
    {
        return {[this] { return !programPassword.isEmpty(); },
                [this](const QString &typed) { return typed == programPassword; },
                [this](const QString &password) { programPassword = password; }};
    }

    // Answers the masked questions in turn, then records the message box.
    void answerPasswords(QStringList answers)
    {
        test::whenModalShown([this, answers](QWidget *dialog) mutable {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                told = box->text();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            asked << dialog->findChild<QLineEdit *>()->echoMode();
            dialog->findChild<QLineEdit *>()->setText(answers.takeFirst());
            if (!answers.isEmpty() || expectMessage)
                answerPasswords(answers);
            QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        });
    }

    test::TempCompany company;
    QString programPassword;
    QString told;
    QList<QLineEdit::EchoMode> asked;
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

    test::whenModalShown([&](QWidget *box) {
        answerPasswords({}); // the next box is the report
        for (QAbstractButton *button : static_cast<QMessageBox *>(box)->buttons())
            if (button->text() == u"Da")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(compact, Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("Pakiranje datoteke napravljeno uspješno."));
}

TEST_F(DatabaseMaintenanceDialogTest, ProgramPasswordIsAskedMaskedAndAWrongOldOneChangesNothing)
{
    admin::DatabaseMaintenanceDialog window(store(), {});
    programPassword = QStringLiteral("stara");
    expectMessage = true;
    answerPasswords({QStringLiteral("krivo")});
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("Neispravan stari password! Nije Vam omogućeno mijenjanje passworda."));
    EXPECT_EQ(programPassword, QStringLiteral("stara"));

    expectMessage = false;
    answerPasswords({QStringLiteral("stara"), QStringLiteral("nova")});
    QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(programPassword, QStringLiteral("nova"));
    EXPECT_EQ(asked, QList<QLineEdit::EchoMode>(3, QLineEdit::Password));
}

} // namespace
