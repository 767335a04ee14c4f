// "Prijenos u novu godinu" from the main menu: the questions, the date and
// the new company's name; after a transfer the program works in the new
// company and its year, after a failure in the old one as it was.
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "app/companyroad.h"
#include "app/endprogram.h"
#include "app/installation.h"
#include "app/recentdatabases.h"
#include "app/startup.h"
#include "app/veltomain.h"
#include "db/companylocation.h"
#include "db/database.h"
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
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QUuid>

using namespace velto;

namespace {

// Each test gets a new main window over program state that has been reset, with the road from
// company to company attached to it. Locations the test may create go into m_made, from which
// TearDown drops those that are companies on a server.
class YearEndRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        // State and hooks live outside the fixture, so they are assigned anew here; otherwise a
        // company or handler left by an earlier test would reach this one.
        state() = ProgramState();
        mainWindowHooks() = MainWindowHooks();
        // QSettings outlives the process. With the list emptied, the company the test remembers
        // can be found under the menu item Baza1.
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        app::postaviLozinkuPrograma(QString());
        // Ending the program becomes an exception, so it cannot take the test process with it.
        app::setEndProgramHook([] { throw test::EndedAtOnce(); });
        window = std::make_unique<app::VeltoMain>();
        new app::CompanyRoad(*window);
        app::UcitajGlavniProzor(*window);
    }
    void TearDown() override
    {
        // The order matters: message receiving stops while the window still exists, the window
        // goes before the database it works on, and the database is closed before its server
        // company is dropped, since a server may refuse to drop one still in use.
        pos::ZaustaviPrijemPoruka();
        window.reset();
        app::zatvoriBazu();
        // A location that is a file has no server address and is skipped. The existence check
        // passes over a company that a failed transfer never left behind.
        for (const QString &made : m_made)
            if (const std::optional<db::ServerAddress> address = db::CompanyLocation::fromText(made).serverAddress();
                address && db::serverCompanyExists(*address))
                db::dropServerCompany(*address);
        mainWindowHooks() = MainWindowHooks();
        app::setEndProgramHook({});
        setProgramFolder(QString());
    }

    std::unique_ptr<app::VeltoMain> window;
    QStringList m_made;
};

bool exists(const QString &location)
{
    const std::optional<db::ServerAddress> address = db::CompanyLocation::fromText(location).serverAddress();
    return address ? db::serverCompanyExists(*address) : QFileInfo::exists(location);
}

TEST_F(YearEndRoad, GoesOnInTheNewCompanyOrStaysInTheOld)
{
    // The passes share one window, so each must leave it without an open company. viseGodina picks
    // the answer to the question about several years; fails spoils the old company's data
    // beforehand.
    const struct
    {
        const char *what;
        bool viseGodina;
        bool fails;
    } cases[] = {{"carried", false, false}, {"carried into a copy", true, false}, {"failed", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempCompany old;
        {
            // A connection of its own, closed at the end of this block, before the program opens
            // the company.
            std::unique_ptr<db::Database> db = old.openAnother();
            db->exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Glavno')"));
            db->exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = '2025' WHERE Naziv = 'Godina koja se knjiži'"));
            // Ten pieces of article 7 received in 2025 give the transfer stock to carry; a
            // successful pass then expects one receiving note in 2026.
            db->exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                    "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                    "SELECT MAX(SIFRA), 2025, 1, 7, 10, 2, 3 FROM SKLADISTA"));
            db->exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (7, 'Vijak')"));
            db->exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = -1"));
            // After the rename no partner bears the name "Prijenos iz prošle godine", and this
            // pass expects the transfer to fail.
            if (c.fails)
                db->exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Netko' WHERE NAZIV = 'Prijenos iz prošle godine'"));
        }
        app::ZapamtiZadnjuBazu(old.location());
        window->PrikaziZadnjeBaze();
        test::logOnAsAdminAndChoose(QStringLiteral("Glavno"));
        window->menuAction(QStringLiteral("Baza1"))->trigger();
        // Asserted, because the transfer below would mean nothing if run from another company or
        // year.
        ASSERT_EQ(state().PutanjaBaze.text(), old.path());
        ASSERT_EQ(state().GodinaKnjizenja, 2025);

        // Id128 is 32 hex digits without braces or hyphens; twelve of them after "nova_" make a
        // 17-character name, new on each pass.
        const QString name = QStringLiteral("nova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        const QString nova = test::onTestServer() ? test::testServerAddress(name)
                                                  : old.dir() + u'/' + name + QStringLiteral(".mdb");
        // Noted before the transfer starts, so TearDown finds the company even when an assertion
        // ends the test early.
        m_made << nova;
        const std::optional<db::ServerAddress> &server = old.location().serverAddress();
        const QString oldBackup = server ? app::weekdayServerBackupPath(dataFolder(), *server, QDate::currentDate())
                                         : app::weekdayBackupPath(old.path(), QDate::currentDate());
        // A copy already lying at this path would decide the existence checks below, whatever the
        // transfer did.
        QFile::remove(oldBackup);
        const QStringList said = test::messagesDuring(
            [&] { window->menuAction(QStringLiteral("Prijenos"))->trigger(); },
            [&](const QMessageBox &box) {
                if (box.text() == QStringLiteral("Želite li napraviti prijenos u novu godinu?"))
                    return QStringLiteral("Da");
                if (box.text() == QStringLiteral("Želite li u bazi imati podatke od više godina?"))
                    return c.viseGodina ? QStringLiteral("Da") : QStringLiteral("Ne");
                return QString();
            },
            [&](QWidget *dialog) {
                // The name is typed into the line edit of Qt's own file dialog. accept is
                // protected in QFileDialog, hence the call by name.
                if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                    auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    ASSERT_TRUE(edit);
                    edit->setText(nova);
                    QMetaObject::invokeMethod(files, "accept");
                } else if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                    // Two input dialogs come through here, told apart by their label: the one
                    // asking for the date gets 1.1.2026, the other the new company's name.
                    input->setTextValue(input->labelText().startsWith(QStringLiteral("Upišite datum"))
                                            ? QStringLiteral("1.1.2026")
                                            : name);
                    input->accept();
                }
            });
        if (c.fails) {
            // The exact count also catches an extra question or message on the way to the failure.
            ASSERT_EQ(said.size(), 4) << said.join(u'\n').toStdString();
            EXPECT_EQ(said.last(), QStringLiteral("Greška kod prijenosa."));
            EXPECT_FALSE(exists(nova));
            EXPECT_EQ(state().PutanjaBaze.text(), old.path());
            EXPECT_EQ(state().GodinaKnjizenja, 2025);
            EXPECT_FALSE(QFile::exists(oldBackup)) << "the old company goes on: its copy is taken on leaving";
        } else {
            EXPECT_TRUE(said.contains(QStringLiteral("Prijenos napravljen uspješno."))) << said.join(u'\n').toStdString();
            // The clerk is told where the work goes on, and the caption names it.
            const QString nowIn = db::CompanyLocation::fromText(nova).displayName();
            EXPECT_EQ(said.last(), QStringLiteral("Program sada radi u bazi podataka %1, godina 2026.").arg(nowIn));
            EXPECT_TRUE(window->windowTitle().startsWith(nowIn + u':')) << window->windowTitle().toStdString();
            // The closed year's last copy holds it to its last day.
            ASSERT_TRUE(QFile::exists(oldBackup));
            // Only a file copy can be opened directly; for a server company the test stops at the
            // copy's existence.
            if (!test::onTestServer()) {
                db::Database copy(oldBackup, db::Database::Kind::Standalone);
                EXPECT_EQ(copy.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija "
                                                     "WHERE Naziv = 'Godina koja se knjiži'"))
                              .toString(),
                          QStringLiteral("2025"));
            }
            // Compared both ways: the question must appear when several years are kept and must
            // not when only the new one is.
            EXPECT_EQ(said.contains(QStringLiteral("Želite li izbrisati plaćene račune iz prethodnih godina?")),
                      c.viseGodina);
            EXPECT_EQ(state().PutanjaBaze.text(), nova);
            EXPECT_EQ(state().GodinaKnjizenja, 2026);
            db::Database carried(nova);
            EXPECT_EQ(carried.scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE GODINA = 2026")).toInt(), 1);
            // Its documents are tagged with codes the new company gave.
            EXPECT_EQ(carried.scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA IN (?, ?, ?)"),
                                     {state().MultiuserSifra, state().MultiuserSifraProizvodnje,
                                      state().MultiuserSifraMeduskladisnice})
                          .toInt(),
                      3);
            // The warehouse chosen at logon in the old company is still the one selected, now read
            // from the new one.
            EXPECT_EQ(window->warehouseCombo()->currentText(), QStringLiteral("Glavno"));
        }
        // Closes the company before the old one's TempCompany goes out of scope, and leaves the
        // window free for the next pass.
        window->menuAction(QStringLiteral("Zatvori"))->trigger();
    }
}

} // namespace
