/*
 * Tests the settings window and what its buttons open: the logo, the report names, the detail
 * database, the additional texts and the statement text. The fixture owns one settings window and
 * a temporary company, and results are mostly read back from the company's tables. A click returns
 * only after the modal dialogs it opens are closed, so a test registers its answers with
 * whenModalShown first and clicks afterwards. The reading of a logo file is also tested on its
 * own, without window or company.
 */
#include "admin/additionaltextswindow.h"
#include "admin/companydatadialog.h"
#include "admin/firmsettings.h"
#include "admin/settingswindow.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "reports/engine/boundedfile.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace velto;

namespace {

// The window is a member and so exists before SetUp fills the state. A test may therefore change
// the state freely up to the moment it clicks.
class SettingsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset first, location second: the state is global, and the reset would clear a location
        // set before it.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
    }

    // Sends the click straight to the named button; the tests never show the window for it.
    // Handlers for the dialogs that follow must already be in place.
    void click(const char *button)
    {
        QTest::mouseClick(test::child<QPushButton>(&window, QLatin1String(button)), Qt::LeftButton);
    }

    // Chooses the file in the next file dialog; an empty path cancels it.
    static void chooseFile(const QString &path)
    {
        // The path is captured by value, because the handler runs after chooseFile has returned.
        test::whenModalShown([path](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            ASSERT_TRUE(files);
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            // QFileDialog declares accept as protected, while QDialog has it public; the cast
            // reaches the same virtual function.
            static_cast<QDialog *>(files)->accept();
        });
    }

    // The message shown next, answered with its one button.
    static void noteMessage(QString *told)
    {
        // Holds only the pointer, so the string must live until the click that brings the message
        // has returned.
        test::whenModalShown([told](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_TRUE(box);
            *told = box->text();
            box->buttons().first()->click();
        });
    }

    // Writes a small one-colour picture into the company's folder. Two colours give files with
    // different bytes, which is how a replaced logo is told from a kept one. The check on saving
    // is non-fatal because the function returns a value, which GoogleTest's fatal checks do not
    // allow.
    QString bitmap(const QString &name, Qt::GlobalColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = company.dir() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    // Gives the bytes as the column holds them, undecoded, so a test can compare them with the
    // file.
    QByteArray storedLogo() { return company.db().scalar(QStringLiteral("SELECT Logo FROM PODACI_FIRME")).toByteArray(); }

    test::TempCompany company;
    // Declared after the company and therefore destroyed before it, so the company outlasts the
    // window.
    admin::SettingsWindow window;
};

TEST_F(SettingsWindowTest, ButtonsAreThoseOfTheSettings)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("Form69"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Postavke"));
    // Ties each object name to its caption and tip. The other tests click by these names alone, so
    // a name moved to another button would send them to the wrong action.
    const struct
    {
        const char *name;
        QString caption;
        QString tip;
    } buttons[] = {
        {"Command1", QStringLiteral("Logo"), QStringLiteral("Kliknite ovdje za postavljanje logotipa (BMP 350x350 pixela 300 dpi)")},
        {"Command2", QStringLiteral("Reporti"),
         QStringLiteral("Kliknite ovdje za definiranje reporta veleprodajnog i maloprodajnog računa")},
        {"Command3", QStringLiteral("Dodatni tekstovi"), QStringLiteral("Kliknite ovdje za definiranje dodatnih tekstova na računu")},
        {"Command4", QStringLiteral("Konfiguracija"), QStringLiteral("Kliknite ovdje za promjenu dodatnih postavki")},
        {"Command5", QStringLiteral("Detaljna baza"),
         QStringLiteral("Kliknite ovdje za postavljanje baze detaljnih računa (bitno kod maloprodaje gdje se svi "
                        "dnevni računi sumiraju u jedan sumarni)")},
        {"Command6", QStringLiteral("Tekst izjave"),
         QStringLiteral("Kliknite ovdje za upis teksta izjave koji se ispisuje na dokumentima")},
    };
    for (const auto &b : buttons) {
        auto *button = test::child<QPushButton>(&window, QLatin1String(b.name));
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.tip);
    }
}

// A chosen picture is the logo, a second one replaces it; what is no
// picture, or no choice, leaves the logo as it was.
TEST_F(SettingsWindowTest, LogoIsStoredAndReplaced)
{
    // The second round runs against the logo stored by the first, so it tests replacing. The
    // number in the file name is Qt's value for the colour: red is 7 and gives logo7.bmp, blue is
    // 9 and gives logo9.bmp.
    for (const auto colour : {Qt::red, Qt::blue}) {
        const QString path = bitmap(QStringLiteral("logo%1.bmp").arg(int(colour)), colour);
        chooseFile(path);
        QString told;
        // Both answers are registered before the click, as the file dialog and the message follow
        // one another inside it.
        noteMessage(&told);
        click("Command1");
        EXPECT_EQ(told, QStringLiteral("Logo je unesen u bazu podataka."));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Byte for byte: the file is stored as it is and not encoded again.
        EXPECT_EQ(storedLogo(), file.readAll());
    }
    const QByteArray kept = storedLogo();

    const QString text = company.dir() + QStringLiteral("/logo.bmp");
    // Has the extension of a picture but holds plain text, so the refusal must come from the
    // content and not from the name.
    QFile notAPicture(text);
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("tekst");
    notAPicture.close();
    chooseFile(text);
    QString told;
    noteMessage(&told);
    click("Command1");
    EXPECT_TRUE(told.contains(QStringLiteral("nije slika"))) << told.toStdString();
    EXPECT_EQ(storedLogo(), kept);

    // A cancelled choice: no answer for a message is registered, as none is expected.
    chooseFile(QString());
    click("Command1");
    EXPECT_EQ(storedLogo(), kept);
}

// A logo file is read only as a regular file within the pictures' bound,
// its size checked before anything is read; each refusal names the file.
TEST(LogoFile, OnlyARegularFileWithinTheBoundIsRead)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.bmp"));
    QImage own(40, 20, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(picture));
    const QString huge = dir.filePath(QStringLiteral("golemi.bmp"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the bound, the smallest size that must be refused.
    ASSERT_TRUE(file.resize(reports::maxPictureBytes + 1)); // sparse: nothing written
    file.close();
    const QString pipe = dir.filePath(QStringLiteral("cijev.bmp"));
    // Opening a pipe for reading waits until someone writes to it, so a reader that did not look
    // at the file's type first would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // Decoding the returned bytes to the 40 by 20 size shows that the whole picture was read and
    // not only its start.
    EXPECT_EQ(QImage::fromData(admin::procitajLogo(picture)).size(), QSize(40, 20));
    // /dev/zero reports no size and never ends, so a size check alone would let it through; like
    // the pipe and the folder it must be refused by type. The missing file has a message of its
    // own.
    const struct
    {
        QString path;
        const char *says;
    } refused[] = {
        {QStringLiteral("/dev/zero"), "nije obična datoteka"},
        {pipe, "nije obična datoteka"},
        {dir.path(), "nije obična datoteka"},
        {huge, "veća od 16 MB"},
        {dir.filePath(QStringLiteral("nema.bmp")), "Nema datoteke"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            admin::procitajLogo(c.path);
            // Reached only if the call returned instead of throwing.
            ADD_FAILURE() << "read";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.path)) << error.message().toStdString();
        }
    }
}

// The four answers are in force at once; only the changed ones are
// written, the POS printer's port always; Cancel keeps a value.
TEST_F(SettingsWindowTest, ReportsWriteTheChangedAnswersAndThePosPort)
{
    ProgramState &s = state();
    // These are the values the boxes start from and the answers are compared with. They are set in
    // memory only; the company's row does not hold them.
    s.ReportVeleprodajnogRacuna = QStringLiteral("vracun");
    s.ReportMaloprodajnogRacuna = QStringLiteral("mracun");
    s.ReportRacunaZaVozilo = QStringLiteral("vozilo");
    s.FormatBrojeva = QStringLiteral("#,##0.00");
    s.PosPrinterPort = QStringLiteral("/dev/usb/lp0");
    // Another user's report file, which this user does not change.
    company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET \"REPORT MRACUNA\" = 'drugi'"));

    // nullopt cancels the box.
    const std::optional<QString> answers[] = {QStringLiteral("racun_v"), QStringLiteral("mracun"), std::nullopt,
                                              QString()};
    QStringList prompts;
    // A std::function, because the lambda has to call itself. It registers the answer for box `i`
    // and, from inside that box, for the next one.
    std::function<void(int)> answer = [&](int i) {
        test::whenModalShown([&, i](QWidget *dialog) {
            auto *box = qobject_cast<QInputDialog *>(dialog);
            ASSERT_TRUE(box);
            prompts << box->labelText();
            // The next answer is registered before this box is closed, since the next box opens as
            // soon as it is. The bound stops the chain after the last of the four.
            if (i + 1 < int(std::size(answers)))
                answer(i + 1);
            // Boxes in turn: "racun_v" is a change, "mracun" equals the value in force, the third
            // is cancelled, and the fourth is accepted with its text cleared, which counts as an
            // answer and not as a cancel.
            if (answers[i]) {
                box->setTextValue(*answers[i]);
                box->accept();
            } else {
                box->reject();
            }
        });
    };
    answer(0);
    click("Command2");

    EXPECT_EQ(prompts, (QStringList{QStringLiteral("Upišite report veleprodajnog računa."),
                                    QStringLiteral("Upišite report maloprodajnog računa."),
                                    QStringLiteral("Upišite report računa za vozilo."),
                                    QStringLiteral("Upišite format brojeva.")}));
    EXPECT_EQ(s.ReportVeleprodajnogRacuna, QStringLiteral("racun_v"));
    EXPECT_EQ(s.ReportRacunaZaVozilo, QStringLiteral("vozilo"));
    EXPECT_EQ(s.FormatBrojeva, QString());
    QSqlQuery row = company.db().exec(QStringLiteral(
        "SELECT \"REPORT VRACUNA\", \"REPORT MRACUNA\", \"REPORT RACUNA VOZILA\", FormatBroj, \"POS PORT\" FROM PODACI_FIRME"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("racun_v"));
    // The answer "mracun" was no change for this user, so the column keeps "drugi"; writing all
    // the answers would have overwritten it.
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("drugi"));
    // Tests against the value in memory: "vozilo" could have reached the column only if the
    // cancelled box had been written.
    EXPECT_NE(row.value(2).toString(), QStringLiteral("vozilo")) << "a cancelled box writes nothing";
    EXPECT_EQ(row.value(3).toString(), QString());
    // No box asks for the port, yet it must reach the row from the state along with the answers.
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("/dev/usb/lp0"));
}

// The linked detail tables follow the chosen detail database; a file
// without them is refused and the link stays.
TEST_F(SettingsWindowTest, DetailDatabaseIsRelinked)
{
    // The rest of the test opens the company and its detail database by file path.
    VELTO_FILE_COMPANY_ONLY();
    const QString other = company.dir() + QStringLiteral("/druga.det");
    ASSERT_TRUE(QFile::copy(company.detailPath(), other));
    // QFile::copy carries the source's permissions over, so the copy is made writable for the
    // insert below.
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The row is what the count through the link finds later. The block closes this connection
        // before the window is asked to link the file.
        db::Database detail(other, db::Database::Kind::Standalone);
        detail.exec(QStringLiteral("INSERT INTO NAPLATA_DETALJNO DEFAULT VALUES"));
    }
    chooseFile(other);
    click("Command5");
    {
        // A connection of its own, opened after the click, so it reads the link as stored and not
        // one remembered by the window. It is closed again before the second relinking.
        db::Database db(company.path());
        EXPECT_EQ(db::linkedDetailPath(db), other);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA_DETALJNO_LINKED")).toInt(), 1);
    }

    chooseFile(company.path()); // a company, not a detail database
    QString told;
    noteMessage(&told);
    click("Command5");
    EXPECT_TRUE(told.contains(QStringLiteral("nije baza detaljnih računa"))) << told.toStdString();
    db::Database db(company.path());
    // Still the file chosen first, so a refused file must not leave the link changed or removed.
    EXPECT_EQ(db::linkedDetailPath(db), other);
}

// Texts are added and changed in place; none is deleted here.
TEST_F(SettingsWindowTest, AdditionalTextsAreAddedButNotDeleted)
{
    admin::AdditionalTextsWindow texts;
    texts.show();
    EXPECT_EQ(texts.objectName(), QStringLiteral("Form71"));
    EXPECT_EQ(texts.windowTitle(), QStringLiteral("Dodatni tekstovi za račune"));
    kit::BoundGrid *grid = test::child<kit::BoundGrid>(&texts, QStringLiteral("DBGrid1"));
    // Taken before adding, for two uses: the new row gets this index, and the table must end with
    // one row more.
    const int before = grid->model()->rowCount();
    ASSERT_TRUE(grid->addRow());
    // Adding a row opens its editor at once, as a child of the grid's viewport.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Plaćanje u roku 8 dana"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate writes after the key
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DODATNI_TEKSTOVI_ZA_RACUNE WHERE TEKST = ?"),
                                  {QStringLiteral("Plaćanje u roku 8 dana")}).toInt(), 1);

    // Rows count from 0, so with `before` rows in place the added one is at index `before`.
    grid->setCurrentIndex(grid->model()->index(before, 0));
    // Tries both ways to delete, the key and the direct call, which must answer false; the count
    // then shows that neither took a row.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_FALSE(grid->deleteSelectedRows());
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DODATNI_TEKSTOVI_ZA_RACUNE")).toInt(), before + 1);
}

// The statement text is written as its window closes, by "Prihvati" or by
// the close box alike; reports read it from the row at once.
TEST_F(SettingsWindowTest, StatementTextIsWrittenAsItsWindowCloses)
{
    // The first text is closed by the button and has a line break that must survive, the second by
    // closing the window. As both run on one company, the second also has to replace the first.
    const struct
    {
        const char *text;
        bool byButton;
    } closings[] = {{"Roba ostaje vlasništvo prodavatelja\ndo potpune isplate.", true},
                    {"Reklamacije u roku 8 dana.", false}};
    for (const auto &c : closings) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        bool shown = false;
        test::whenModalShown([&](QWidget *editor) {
            // Only recorded here and checked after the click, which also reveals the case that no
            // window came up at all.
            shown = editor->objectName() == u"Form48" && editor->windowTitle() == u"Tekst izjave";
            test::child<QPlainTextEdit>(editor, QStringLiteral("Text1"))->setPlainText(text);
            if (c.byButton)
                QTest::mouseClick(test::child<QPushButton>(editor, QStringLiteral("Command1")), Qt::LeftButton);
            else
                editor->close();
        });
        click("Command6");
        EXPECT_TRUE(shown);
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT TEKST_IZJAVE FROM IZJAVA")).toString(), text);
        // Still one row after the second round, so the text is updated in place and not added as a
        // further row.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM IZJAVA")).toInt(), 1);
    }
}

// The company data window opens the settings.
TEST_F(SettingsWindowTest, CompanyDataOpensTheSettings)
{
    admin::CompanyDataDialog data;
    auto *button = test::child<QPushButton>(&data, QStringLiteral("Command2"));
    EXPECT_EQ(button->text(), QStringLiteral("Postavke"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Kliknite ovdje za promjenu dodatnih postavki"));
    bool opened = false;
    // The settings must open as a modal window from the company data. The handler notes its object
    // name and closes it, without which the click below would not return.
    test::whenModalShown([&opened](QWidget *dialog) {
        opened = dialog->objectName() == u"Form69";
        dialog->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

} // namespace
