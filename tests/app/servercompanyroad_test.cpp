// A company on the database server, reached as a user reaches it: made
// through the new-company questions, logged on to, closed, and opened
// again from the recent list with the server's password asked once in a
// run; a wrong password or a missing database is said and opens nothing.
#include "app/companydatabase.h"
#include "app/companyroad.h"
#include "app/endprogram.h"
#include "app/installation.h"
#include "app/recentdatabases.h"
#include "app/startup.h"
#include "app/veltomain.h"
#include "db/companylocation.h"
#include "db/database.h"
#include "db/serveraddress.h"
#include "db/servercompany.h"
#include "newcompanysteps.h"
#include "pos/messageserver.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <optional>

using namespace velto;

namespace {

void pressButtonTitled(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no button " << text.toStdString();
}

// The server form filled in as the user types it; OK is pressed.
void fillServerForm(QWidget *form, const db::ServerAddress &address, const QString &password)
{
    test::typeInto(form, "txtHost", address.host);
    auto *port = test::child<QSpinBox>(form, QStringLiteral("txtPort"));
    EXPECT_EQ(port->value(), db::ServerAddress::defaultPort);
    port->selectAll();
    QTest::keyClicks(port, QString::number(address.port));
    test::typeInto(form, "txtDatabase", address.database);
    test::typeInto(form, "txtUser", address.user);
    test::typeInto(form, "txtPassword", password);
    test::pressButtonOf(form, "cmdOK");
}

// The message box the user is shown next, answered with Enter; its text
// is kept.
void readMessage(QString *said)
{
    test::whenModalShown([said](QWidget *box) {
        *said = static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// A user without a password file or password in the environment, whom the
// server's password must be asked.
class NoClientPassword
{
public:
    NoClientPassword()
    {
        qunsetenv("PGPASSWORD");
        qputenv("PGPASSFILE", "/nonexistent/velto-pgpass");
    }
    ~NoClientPassword()
    {
        restore("PGPASSWORD", m_password);
        restore("PGPASSFILE", m_passFile);
    }

private:
    static void restore(const char *name, const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static std::optional<QByteArray> saved(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }

    std::optional<QByteArray> m_password = saved("PGPASSWORD");
    std::optional<QByteArray> m_passFile = saved("PGPASSFILE");
};

class ServerCompanyRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!test::onTestServer() || qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER"))
            GTEST_SKIP() << "belongs to the run on the tests' database server";
        address = *db::CompanyLocation::fromText(
            test::testServerAddress(QStringLiteral("velto_ui_%1").arg(QCoreApplication::applicationPid())))
                       .serverAddress();
        password = qEnvironmentVariable("VELTO_TEST_PASSWORD");
        dropCompany();
        // A new run of the program knows no password yet.
        db::forgetServerPassword(address);

        setProgramFolder(test::programDir());
        state() = ProgramState();
        mainWindowHooks() = MainWindowHooks();
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        app::postaviLozinkuPrograma(QString());
        app::setEndProgramHook([] { throw test::EndedAtOnce(); });
        window = std::make_unique<app::VeltoMain>();
        road = new app::CompanyRoad(*window);
        app::UcitajGlavniProzor(*window);
    }
    void TearDown() override
    {
        if (!window)
            return;
        pos::ZaustaviPrijemPoruka();
        window->menuAction(QStringLiteral("Zatvori"))->trigger();
        window.reset();
        mainWindowHooks() = MainWindowHooks();
        app::setEndProgramHook({});
        setProgramFolder(QString());
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        dropCompany();
        db::forgetServerPassword(address);
    }

    void dropCompany()
    {
        db::rememberServerPassword(address, password);
        if (db::serverCompanyExists(address))
            db::dropServerCompany(address);
    }

    bool companyMenusShown() const { return window->menuAction(QStringLiteral("Knjizenje"))->isVisible(); }

    db::ServerAddress address;
    QString password;
    std::unique_ptr<app::VeltoMain> window;
    app::CompanyRoad *road = nullptr;
};

TEST_F(ServerCompanyRoad, NewCompanyIsMadeOnTheServerAndReopenedFromTheRecentList)
{
    const QString location = address.toString();

    // A new company: on the server, its data, the administrator, a first
    // warehouse.
    test::whenModalShown([this](QWidget *kind) {
        test::whenAdminPasswordAsked([this] {
            test::whenModalShown([this](QWidget *form) {
                test::whenNewCompanyDataAsked(QStringLiteral("Prodavaonica"));
                EXPECT_EQ(form->objectName(), QStringLiteral("ServerCompanyDialog"));
                EXPECT_EQ(test::child<QLineEdit>(form, QStringLiteral("txtPassword"))->echoMode(), QLineEdit::Password);
                fillServerForm(form, address, password);
            });
        });
        pressButtonTitled(kind, QStringLiteral("Poslužitelj"));
    });
    window->menuAction(QStringLiteral("Upis_novog"))->trigger();

    ProgramState &s = state();
    ASSERT_EQ(s.PutanjaBaze.text(), location);
    EXPECT_EQ(s.Korisnik, QStringLiteral("admin"));
    EXPECT_EQ(s.NazivSkladista, QStringLiteral("Prodavaonica"));
    EXPECT_GT(s.MultiuserSifra, 0);
    EXPECT_EQ(s.GodinaKnjizenja, QDate::currentDate().year());
    EXPECT_TRUE(companyMenusShown());
    EXPECT_TRUE(window->windowTitle().startsWith(db::CompanyLocation::fromText(location).displayName() + u':'))
        << window->windowTitle().toStdString();
    EXPECT_EQ(db::Database(location).scalar(QStringLiteral("SELECT NAZIV FROM PODACI_FIRME")).toString(),
        QStringLiteral("Trgovina d.o.o."));

    // Closed, it heads the recent list by its address, without the password.
    window->menuAction(QStringLiteral("Zatvori"))->trigger();
    EXPECT_TRUE(s.PutanjaBaze.isEmpty());
    EXPECT_EQ(app::zadnjeBaze().first().text(), location);
    EXPECT_FALSE(app::zadnjeBaze().first().text().contains(password));
    EXPECT_EQ(window->menuAction(QStringLiteral("Baza1"))->text(),
        QStringLiteral("&1 ") + db::CompanyLocation::fromText(location).displayName());

    // In a new run the password is asked, and a wrong one opens nothing.
    const NoClientPassword noPasswordFile;
    db::forgetServerPassword(address);
    QString said;
    test::whenModalShown([&said](QWidget *form) {
        EXPECT_FALSE(test::child<QLineEdit>(form, QStringLiteral("txtHost"))->isEnabled());
        readMessage(&said);
        test::whenModalShown([](QWidget *again) { QTest::keyClick(again, Qt::Key_Escape); });
        test::typeInto(form, "txtPassword", QStringLiteral("krivo"));
        test::pressButtonOf(form, "cmdOK");
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_EQ(
        said, QStringLiteral("Poslužitelj %1 nije prihvatio korisnika %2 i lozinku.").arg(address.host, address.user));
    EXPECT_TRUE(s.PutanjaBaze.isEmpty());
    EXPECT_FALSE(companyMenusShown());

    // The right one opens it to the log-on and the warehouse choice.
    test::whenModalShown([this](QWidget *form) {
        test::logOnAsAdminAndChoose(QStringLiteral("Prodavaonica"), test::newAdminPassword);
        test::typeInto(form, "txtPassword", password);
        test::pressButtonOf(form, "cmdOK");
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    ASSERT_EQ(s.PutanjaBaze.text(), location);
    EXPECT_EQ(s.NazivSkladista, QStringLiteral("Prodavaonica"));
    EXPECT_GT(s.MultiuserSifra, 0);
    EXPECT_TRUE(companyMenusShown());

    // Once known in the run, it is not asked again: the log-on comes first.
    window->menuAction(QStringLiteral("Zatvori"))->trigger();
    test::logOnAsAdminAndChoose(QStringLiteral("Prodavaonica"), test::newAdminPassword);
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_EQ(s.PutanjaBaze.text(), location);
    EXPECT_EQ(s.Korisnik, QStringLiteral("admin"));
}

// Opening names the server company in the same form, which starts from
// the server and user last used; what keeps it from opening is said there,
// and the user tries again.
TEST_F(ServerCompanyRoad, OpeningSaysWhatIsWrongAndLetsTheUserTryAgain)
{
    test::TempCompany company;
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Prodavaonica')"));
    const db::ServerAddress existing = *company.location().serverAddress();
    db::forgetServerPassword(existing);
    app::ZapamtiZadnjuBazu(db::CompanyLocation::server(existing.withDatabase(QStringLiteral("druga"))));

    QString said;
    test::whenModalShown([&](QWidget *kind) {
        test::whenModalShown([&](QWidget *form) {
            EXPECT_EQ(test::child<QLineEdit>(form, QStringLiteral("txtHost"))->text(), existing.host);
            EXPECT_EQ(test::child<QSpinBox>(form, QStringLiteral("txtPort"))->value(), existing.port);
            EXPECT_EQ(test::child<QLineEdit>(form, QStringLiteral("txtUser"))->text(), existing.user);
            EXPECT_TRUE(test::child<QLineEdit>(form, QStringLiteral("txtDatabase"))->text().isEmpty());
            readMessage(&said);
            test::whenModalShown([&](QWidget *again) {
                test::logOnAsAdminAndChoose(QStringLiteral("Prodavaonica"));
                // The entry stays; the password is typed again.
                EXPECT_EQ(
                    test::child<QLineEdit>(again, QStringLiteral("txtDatabase"))->text(), QStringLiteral("nema_je"));
                EXPECT_TRUE(test::child<QLineEdit>(again, QStringLiteral("txtPassword"))->text().isEmpty());
                test::typeInto(again, "txtDatabase", existing.database);
                test::typeInto(again, "txtPassword", password);
                test::pressButtonOf(again, "cmdOK");
            });
            test::typeInto(form, "txtDatabase", QStringLiteral("nema_je"));
            test::typeInto(form, "txtPassword", password);
            test::pressButtonOf(form, "cmdOK");
        });
        pressButtonTitled(kind, QStringLiteral("Poslužitelj"));
    });
    window->menuAction(QStringLiteral("Otvori"))->trigger();

    EXPECT_EQ(said, QStringLiteral("Na poslužitelju %1 nema baze podataka nema_je.").arg(existing.host));
    EXPECT_EQ(state().PutanjaBaze.text(), company.path());
    EXPECT_EQ(state().NazivSkladista, QStringLiteral("Prodavaonica"));
    EXPECT_TRUE(companyMenusShown());
    // Closed while its database is still there: closing gives back what the
    // program's codes hold in it.
    window->menuAction(QStringLiteral("Zatvori"))->trigger();
}

// A database of the server that holds no company is named as such, and
// the open check leaves nothing behind for it.
TEST_F(ServerCompanyRoad, OpenCheckNamesAServerDatabaseThatIsNoCompany)
{
    const QString maintenance = address.maintenance().toString();
    QString why;
    EXPECT_EQ(app::ProvjeriBazu(db::CompanyLocation::fromText(maintenance), {}, &why), app::OpenCheck::Failed);
    EXPECT_TRUE(why.startsWith(QStringLiteral("U bazi podataka %1 nema tablice ")
                                   .arg(db::CompanyLocation::fromText(maintenance).displayName())))
        << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(maintenance + QStringLiteral("-lock")));
}

} // namespace
