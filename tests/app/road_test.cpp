// The whole road of a working day: the program starts, a new company is
// made from the template, closed, opened again from the recent list, a
// password-protected company asks its password, and leaving gives back the
// multiuser code and leaves the weekday backup beside the database, and
// no lock file.
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "app/companyroad.h"
#include "app/endprogram.h"
#include "app/installation.h"
#include "app/recentdatabases.h"
#include "app/startup.h"
#include "app/veltomain.h"
#include "db/companylock.h"
#include "db/database.h"
#include "newcompanysteps.h"
#include "pos/messageserver.h"
#include "state/logon.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/filedamage.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QMdiArea>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace velto;

namespace {

using velto::test::EndedAtOnce;

// Walks the main window's own actions through modal dialogs. A dialog holds up the call that
// opened it, so each answer is registered with whenModalShown before the trigger or key press that
// brings its dialog up. The nested handlers therefore stand in the code ahead of the line that
// closes the dialog before them.
class Road : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's state, hooks, settings and folder are global and outlive a test, so they
        // are put back to their start before the window is built on them.
        setProgramFolder(test::programDir());
        state() = ProgramState();
        mainWindowHooks() = MainWindowHooks();
        // The recent list is kept in QSettings between tests. An entry left there would share the
        // list with the companies a test remembers and picks as "Baza1".
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        app::postaviLozinkuPrograma(QString());
        // Ending the program becomes an exception, so the test process goes on. No test here
        // catches it, so none of these roads is expected to reach it.
        app::setEndProgramHook([] { throw EndedAtOnce(); });
        window = std::make_unique<app::VeltoMain>();
        // The window's child, deleted with it: the pointer holds only until TearDown resets the
        // window.
        road = new app::CompanyRoad(*window);
        app::UcitajGlavniProzor(*window);
    }
    void TearDown() override
    {
        // Receiving of messages stops while the window still stands; the hooks and the end hook
        // are emptied only once it is gone, and the next test finds nothing of this one in them.
        pos::ZaustaviPrijemPoruka();
        window.reset();
        mainWindowHooks() = MainWindowHooks();
        app::setEndProgramHook({});
        setProgramFolder(QString());
    }

    // One menu answers for all the company's menus. QAction::isVisible is the action's own flag,
    // so the answer does not depend on the main window being on the screen.
    bool companyMenusShown() const { return window->menuAction(QStringLiteral("Knjizenje"))->isVisible(); }

    // Each test has a fixture and so a folder of its own, which is removed with its files after
    // TearDown has let the window go.
    QTemporaryDir dir;
    std::unique_ptr<app::VeltoMain> window;
    app::CompanyRoad *road = nullptr;
};

// The dialogs come in this order: the kind of place, the password twice, the file, the company's
// data, the log-on, the warehouse choice and the new warehouse. The handlers are written from the
// later steps to the earlier.
TEST_F(Road, NewCompanyCloseReopenAndLeave)
{
    EXPECT_FALSE(companyMenusShown());
    const QString path = dir.filePath(QStringLiteral("Trgovina.mdb"));

    // A new company: in a file, its data, the administrator, a first warehouse.
    const auto inFile = [path](QWidget *dialog) {
        // Readied before the file is accepted, because accepting it is what leads to the data
        // dialog.
        test::whenNewCompanyDataAsked(QStringLiteral("Glavno skladište"));
        auto *files = static_cast<QFileDialog *>(dialog);
        files->selectFile(path);
        // Called by name through the meta-object, since accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(files, "accept");
    };
    test::whenModalShown([inFile](QWidget *kind) {
        // The file dialog's handler is registered only when the second password prompt is up;
        // registered sooner it would be given that prompt instead.
        test::whenAdminPasswordAsked([inFile] { test::whenModalShown(inFile); });
        test::answer(static_cast<QMessageBox *>(kind), QStringLiteral("Datoteka"));
    });
    // Returns when the last dialog is closed, so the checks below see the finished company.
    window->menuAction(QStringLiteral("Upis_novog"))->trigger();

    // A reference and not a copy: after closing and opening again the same name reads the
    // program's current state.
    ProgramState &s = state();
    // Stops the test here on a failure, as everything below needs this company open.
    ASSERT_EQ(s.PutanjaBaze.text(), path);
    // A company in a file is two files of one base name, the second ending in .det.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Trgovina.det"))));
    EXPECT_EQ(s.Korisnik, QStringLiteral("admin"));
    EXPECT_EQ(s.NazivSkladista, QStringLiteral("Glavno skladište"));
    EXPECT_GT(s.SifraSkladista, 0);
    EXPECT_GT(s.MultiuserSifra, 0);
    // Production holds its lines under a code of its own; the leaving step below plants a line
    // under it.
    EXPECT_NE(s.MultiuserSifraProizvodnje, s.MultiuserSifra);
    EXPECT_EQ(s.GodinaKnjizenja, QDate::currentDate().year());
    EXPECT_TRUE(companyMenusShown());
    EXPECT_TRUE(window->toolbarButton(QStringLiteral("SSCommand6"))->isEnabled());
    EXPECT_EQ(window->warehouseCombo()->currentText(), QStringLiteral("Glavno skladište"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral(":Glavno skladište - Velto, UserName: admin")));
    {
        // A second connection, closed at the end of the block, before the company itself is
        // closed.
        db::Database made(path);
        EXPECT_TRUE(provjeriKorisnika(made, QStringLiteral("admin"), test::newAdminPassword));
        // The template's empty password must no longer let the administrator in.
        EXPECT_FALSE(provjeriKorisnika(made, QStringLiteral("admin"), QString()));
    }

    // Closing gives back the instance's codes and puts the company at the
    // head of the recent list.
    const QList<int> firstCodes{s.MultiuserSifra, s.MultiuserSifraProizvodnje, s.MultiuserSifraMeduskladisnice};
    // The codes are copied before this, since closing empties the state they are read from.
    window->menuAction(QStringLiteral("Zatvori"))->trigger();
    // Asked of the file through a new connection for each code, so the answer is what was really
    // written and not what the program remembers.
    for (const int code : firstCodes)
        EXPECT_EQ(
            db::Database(path).scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {code}).toInt(),
            0);
    EXPECT_TRUE(s.PutanjaBaze.isEmpty());
    EXPECT_FALSE(companyMenusShown());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velto"));
    EXPECT_EQ(app::zadnjeBaze().first().text(), path);
    EXPECT_TRUE(window->menuAction(QStringLiteral("Baza1"))->isVisible());
    EXPECT_FALSE(QFile::exists(db::lockPathFor(path))) << "no instance has it open";

    // Opened again from the recent list.
    test::logOnAsAdminAndChoose(QStringLiteral("Glavno skladište"), test::newAdminPassword);
    // Only the log-on and the warehouse are asked: this company's file has no password of its own.
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    ASSERT_EQ(s.PutanjaBaze.text(), path);
    EXPECT_TRUE(companyMenusShown());

    // Leaving: the instance's codes go back with what their lines held, the
    // weekday copy is made.
    {
        // This connection too is gone before the program leaves, so the lock check at the end is
        // about the program's own.
        db::Database db(path);
        db.exec(QStringLiteral("UPDATE PODACI_FIRME SET AutoBackup = -1"));
        // Of the 10 received, 7 are still free; the other 3 are held by the unposted line inserted
        // next. Both rows name the same warehouse, year 2026, receiving note 5 and article 100,
        // which ties the line to this purchase.
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO) VALUES (?, 2026, 5, 100, 10, 7)"),
                {s.SifraSkladista});
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                               "VALUES (?, 1, 2026, 1, 'ART', 100, 5, 3, ?)"),
                {s.SifraSkladista, s.MultiuserSifraProizvodnje});
    }
    // Taken again, as opening the company a second time gives the instance its codes anew.
    const QList<int> codes{s.MultiuserSifra, s.MultiuserSifraProizvodnje, s.MultiuserSifraMeduskladisnice};
    road->izlaz();
    db::Database after(path);
    for (const int code : codes)
        EXPECT_EQ(after.scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {code}).toInt(), 0);
    EXPECT_EQ(after.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
    // The 3 held by the deleted line are back: 7 + 3 = 10. Deleting the line without giving its
    // quantity back would leave 7.
    EXPECT_DOUBLE_EQ(after.scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE")).toDouble(), 10);
    EXPECT_TRUE(QFile::exists(app::weekdayBackupPath(path, QDate::currentDate())));
    // Nothing is left beside the company and its copy.
    EXPECT_FALSE(QFile::exists(db::lockPathFor(path)));
    // Making the copy must not leave a lock file beside the copy either.
    EXPECT_FALSE(QFile::exists(db::lockPathFor(app::weekdayBackupPath(path, QDate::currentDate()))));
}

// The new company's "admin" gets a password before anything is made: an
// empty one and two that differ are told and asked again, and giving up
// there makes no company.
TEST_F(Road, ANewCompanyAsksTheAdministratorsPasswordFirst)
{
    const QString path = dir.filePath(QStringLiteral("Nova.mdb"));
    QStringList told;
    // Checks that the prompt hides what is typed, then answers it. A failed ASSERT_TRUE leaves
    // only this lambda, not the test.
    const auto type = [](QWidget *dialog, const QString &text) {
        auto *prompt = qobject_cast<QInputDialog *>(dialog);
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->textEchoMode(), QLineEdit::Password);
        prompt->setTextValue(text);
        prompt->accept();
    };
    // The text is read before Return closes the box.
    const auto tell = [&told](QWidget *box) {
        told << static_cast<QMessageBox *>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    };
    // Empty; then two that differ; then given up at the first question.
    test::whenModalShown([&](QWidget *kind) {
        // In time the dialogs run empty, box, first, again, box2, last. Each handler first readies
        // the next and then answers its own, because the answer is what opens the next. Capturing
        // by reference holds, as the whole chain runs inside the trigger below.
        test::whenModalShown([&](QWidget *empty) {
            test::whenModalShown([&](QWidget *box) {
                test::whenModalShown([&](QWidget *first) {
                    test::whenModalShown([&](QWidget *again) {
                        test::whenModalShown([&](QWidget *box2) {
                            // Cancelled, not answered empty: an empty answer would be told and
                            // asked again. Nothing is readied after it, so the road must end here.
                            test::whenModalShown([](QWidget *last) { static_cast<QInputDialog *>(last)->reject(); });
                            tell(box2);
                        });
                        type(again, QStringLiteral("Drugi-1"));
                    });
                    type(first, QStringLiteral("Prvi-1"));
                });
                tell(box);
            });
            type(empty, QString());
        });
        test::answer(static_cast<QMessageBox *>(kind), QStringLiteral("Datoteka"));
    });
    window->menuAction(QStringLiteral("Upis_novog"))->trigger();
    // The list is compared whole, so giving up must add no message of its own.
    EXPECT_EQ(
        told, QStringList({ "Password korisnika admin ne smije biti prazan.", "Upisani passwordi nisu jednaki." }));
    EXPECT_TRUE(state().PutanjaBaze.isEmpty());
    EXPECT_FALSE(companyMenusShown());
    // Neither of the company's two files may be there, under any name.
    EXPECT_TRUE(QDir(dir.path()).entryList({ QStringLiteral("*.mdb"), QStringLiteral("*.det") }).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A new company whose name any file already holds is refused before
// anything is written: a detail file firma.det left where firma.mdb is to
// be made (its company moved elsewhere) keeps its rows.
TEST_F(Road, NewCompanyIsRefusedWhereAFileOfItsNameStands)
{
    const QString path = dir.filePath(QStringLiteral("firma.mdb"));
    const QString detail = dir.filePath(QStringLiteral("firma.det"));
    {
        // The block closes the file, so its bytes are on the disk before the program looks at the
        // folder.
        QFile standing(detail);
        ASSERT_TRUE(standing.open(QIODevice::WriteOnly));
        standing.write("nečija datoteka");
    }
    const auto inFile = [path](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
    };
    QString told;
    test::whenModalShown([inFile, &told](QWidget *kind) {
        test::whenAdminPasswordAsked([inFile, &told] {
            test::whenModalShown([inFile, &told](QWidget *files) {
                // Readied before the file is chosen, since choosing it brings up the refusal. No
                // data dialog is answered after it: the refusal ends the road.
                test::answerMessage(QStringLiteral("U redu"), &told);
                inFile(files);
            });
        });
        test::answer(static_cast<QMessageBox *>(kind), QStringLiteral("Datoteka"));
    });
    window->menuAction(QStringLiteral("Upis_novog"))->trigger();

    // Only the end is compared; what the message says before it is left open.
    EXPECT_TRUE(told.endsWith(QStringLiteral("Za novu datoteku morate izabrati novo ime !"))) << told.toStdString();
    EXPECT_TRUE(state().PutanjaBaze.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    QFile standing(detail);
    ASSERT_TRUE(standing.open(QIODevice::ReadOnly));
    EXPECT_EQ(standing.readAll(), QByteArray("nečija datoteka"));
}

// Giving up where the company is, opening or making one, leaves the keys
// in the main window, where they were.
TEST_F(Road, GivingUpWhereTheCompanyIsLeavesTheFocusInTheMainWindow)
{
    QWidget *area = window->mdiArea();
    // A widget has the application's focus only in an active window, so the window is made active
    // first.
    test::activate(window.get());
    for (const char *item : { "Otvori", "Upis_novog" }) {
        SCOPED_TRACE(item);
        area->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), area);
        // Runs the trigger, answers each message box with "Odustani" and gives back the texts that
        // were shown.
        const QStringList asked = test::messagesDuring([&] { window->menuAction(QString::fromUtf8(item))->trigger(); },
            [](const QMessageBox &) { return QStringLiteral("Odustani"); });
        // One question only: giving up at it must not lead to another.
        EXPECT_EQ(asked.size(), 1);
        EXPECT_TRUE(state().PutanjaBaze.isEmpty());
        EXPECT_EQ(test::focused(), area);
    }
}

TEST_F(Road, PasswordProtectedCompanyAsksAndRefusesAWrongPassword)
{
    test::TempCompany company;
    // The log-on ends in a choice of warehouse, so the company needs one to choose.
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Prodavaonica')"));
    app::postaviPasswordBaze(company.location(), QStringLiteral("Tajna"));
    // Remembered directly and not by opening it, so the menu has to be filled again before "Baza1"
    // leads here.
    app::ZapamtiZadnjuBazu(company.location());
    window->PrikaziZadnjeBaze();

    // Wrong, then given up: no company is opened.
    test::whenModalShown([](QWidget *prompt) {
        // A wrong password is asked for again; the empty one accepted here counts as giving up,
        // and a message closes the attempt.
        test::whenModalShown([](QWidget *again) {
            test::whenModalShown([](QWidget *told) { QTest::keyClick(told, Qt::Key_Return); });
            static_cast<QInputDialog *>(again)->setTextValue(QString());
            static_cast<QInputDialog *>(again)->accept();
        });
        static_cast<QInputDialog *>(prompt)->setTextValue(QStringLiteral("krivo"));
        static_cast<QInputDialog *>(prompt)->accept();
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_TRUE(state().PutanjaBaze.isEmpty());
    // The refused password must leave no connection text behind for the next attempt.
    EXPECT_TRUE(state().ConnectBaze.isEmpty());
    EXPECT_FALSE(companyMenusShown());

    // The right password opens it.
    test::whenModalShown([](QWidget *prompt) {
        // Two passwords are in play: "Tajna" opens the file, while the "admin" inside still has
        // the template's empty one.
        test::logOnAsAdminAndChoose(QStringLiteral("Prodavaonica"));
        static_cast<QInputDialog *>(prompt)->setTextValue(QStringLiteral("Tajna"));
        static_cast<QInputDialog *>(prompt)->accept();
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_EQ(state().PutanjaBaze.text(), company.path());
    EXPECT_EQ(state().PasswordBaze, QStringLiteral("Tajna"));
    EXPECT_TRUE(companyMenusShown());
}

// A file that is no company is said to be so and left alone; a damaged
// one is said to be damaged, repaired with the original kept, and opened.
TEST_F(Road, FaultyFileIsNamedAndOnlyDamageIsRepairedBeforeWork)
{
    // The faults below are made in the company's file itself, so the test needs a company kept in
    // a file.
    VELTO_FILE_COMPANY_ONLY();
    const auto said = [](QWidget *box) { return static_cast<QMessageBox *>(box)->text(); };

    const QString empty = dir.filePath(QStringLiteral("prazna.mdb"));
    // Opening for writing creates the file with 0 bytes, and the temporary QFile closes it at the
    // end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    app::ZapamtiZadnjuBazu(db::CompanyLocation::fromText(empty));
    window->PrikaziZadnjeBaze();
    QString first;
    test::whenModalShown([&](QWidget *box) {
        first = said(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_TRUE(first.contains(QStringLiteral("prazna.mdb je prazna"))) << first.toStdString();
    // Still 0 bytes: the refused file was not turned into a database on the way.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_TRUE(state().PutanjaBaze.isEmpty());
    EXPECT_FALSE(companyMenusShown());

    test::TempCompany company;
    db::Database(company.path()).exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Prodavaonica')"));
    // Filled first, so that the overwriting has pages of ARTIKLI_NAZIV to hit.
    test::fillArticles(company.path(), 300);
    test::overwritePages(company.path(), QStringLiteral("ARTIKLI_NAZIV"), 1);
    // Goes to the head of the list, so "Baza1" now means this company and no longer the empty
    // file.
    app::ZapamtiZadnjuBazu(company.location());
    window->PrikaziZadnjeBaze();
    QString second;
    test::whenModalShown([&](QWidget *box) {
        test::whenModalShown([&](QWidget *done) {
            second = said(done);
            // The log-on follows the second message, so it is readied before Return closes that
            // one.
            test::logOnAsAdminAndChoose(QStringLiteral("Prodavaonica"));
            QTest::keyClick(done, Qt::Key_Return);
        });
        first = said(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    window->menuAction(QStringLiteral("Baza1"))->trigger();
    EXPECT_TRUE(first.contains(QStringLiteral("firma.mdb je oštećena"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Bit će napravljen popravak datoteke."))) << first.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("firma.ostecena.mdb"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Popravak datoteke napravljen uspješno."))) << second.toStdString();
    // The repaired database stands under the company's own path; the damaged one is what got
    // another name.
    EXPECT_EQ(state().PutanjaBaze.text(), company.path());
    EXPECT_TRUE(companyMenusShown());
}

} // namespace
