/*
 * Tests the configuration window, whose upper grid edits the company's settings and whose lower
 * grid edits those of the workstation, each stored in a Konfiguracija table of its own database.
 * Values are typed through the grids and then compared with the stored row, the cell shown and the
 * messages that appeared. A value is written as its cell is left but reaches the program state
 * only when the window closes, through the hook that the fixture installs. Several tests are
 * tables of cases run in order on one window, where a case starts from what the earlier ones left
 * stored.
 */
#include "admin/configurationwindow.h"
#include "admin/settingswindow.h"
#include "db/database.h"
#include "kit/boundgrid.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "state/settingsreading.h"
#include "support/configurationcells.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTest>

using namespace velto;

namespace {

// The configuration over a fresh company and the run's own settings
// database, closed as the main window would have it: both settings read
// again.
class ConfigurationWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        // A settings file left by an earlier run would bring its values along. When there is none,
        // remove() just returns false, which is ignored.
        QFile::remove(settingsDatabasePath());
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // Without this hook, closing the window would leave the state as it was, and the checks
        // made after close() would fail.
        mainWindowHooks().readSettingsAgain = &ponovoUcitajPostavke;
    }
    void TearDown() override
    {
        // The hooks are dropped first. The settings file is then removed while the program folder
        // is still the one SetUp chose, so both removals mean the same file.
        mainWindowHooks() = MainWindowHooks();
        // The next test starts from the shipped settings again.
        QFile::remove(settingsDatabasePath());
        setProgramFolder(QString());
    }

    // Works on either database, since the company and the workstation keep their settings in a
    // table of the same name and columns.
    QVariant stored(db::Database &db, const QString &key)
    {
        return db.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
    }

    test::TempCompany company;
};

TEST_F(ConfigurationWindowTest, ShowsTheCompanysAndTheWorkstationsSettings)
{
    admin::ConfigurationWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("Form141"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Konfiguracija"));
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    // A row number of 0 or more means that the key was found. One key from each database shows
    // which grid belongs to which.
    EXPECT_GE(test::rowOf(upper, QStringLiteral("Godina koja se knjiži")), 0);
    EXPECT_GE(test::rowOf(lower, QStringLiteral("POS Printer Port")), 0);
    for (kit::BoundGrid *grid : {upper, lower}) {
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vrijednost"));
    }
}

// A changed value is written alone, as its cell is left, and is in force
// once the window closes: a value another user changed meanwhile stays.
TEST_F(ConfigurationWindowTest, ChangedValuesTakeEffectWhenTheWindowCloses)
{
    // Lies within the years the setting accepts, 1990 to 2100, so the value is written and not
    // refused.
    const int year = 2031;
    admin::ConfigurationWindow window;
    window.show();
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    std::unique_ptr<db::Database> other = company.openAnother();
    // Changed after the window was built and in a row the test does not type into. Writing all the
    // rows back would undo it.
    other->exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = 'DA' WHERE Naziv = 'Ambalaža'"));

    test::typeValue(upper, QStringLiteral("Godina koja se knjiži"), QString::number(year));
    test::typeValue(lower, QStringLiteral("POS Printer Port"), QStringLiteral("/dev/usb/lp0"));
    // Read over the other connection while the window is still open, so the write did not wait for
    // closing.
    EXPECT_EQ(stored(*other, QStringLiteral("Godina koja se knjiži")).toString(), QString::number(year));
    EXPECT_EQ(stored(*other, QStringLiteral("Ambalaža")).toString(), QStringLiteral("DA"));
    EXPECT_NE(state().GodinaKnjizenja, year) << "read only when the window closes";

    window.close();
    EXPECT_EQ(state().GodinaKnjizenja, year);
    // The other user's change comes into force here too, as closing reads the settings again and
    // does not just copy what was typed.
    EXPECT_TRUE(state().KoristenjeAmbalaze);
    EXPECT_EQ(state().PosPrinterPort, QStringLiteral("/dev/usb/lp0"));
    // Opened by its path as a database of its own, so the port is read from the workstation's file
    // and not from the company.
    db::Database settings(settingsDatabasePath(), db::Database::Kind::Standalone);
    EXPECT_EQ(stored(settings, QStringLiteral("POS Printer Port")).toString(), QStringLiteral("/dev/usb/lp0"));
}

// Switching the employees on tells that their menu items come with the
// next start of the program, where they are hidden in this run; switching
// them off, or on where they show, tells nothing.
TEST_F(ConfigurationWindowTest, SwitchingTheEmployeesOnTellsThatTheirMenuComesAfterARestart)
{
    const QString key = QStringLiteral("Djelatnici i trajanje usluga");
    const QString told = QStringLiteral("Djelatnici će se pokazati u izborniku \"Osnovni podaci\" i rekapitulacija "
                                        "vremena po djelatnicima u \"Rekapitulacijama\" nakon ponovnog pokretanja "
                                        "programa.");
    // The message needs both conditions, items hidden in this run and "DA" typed, so one case of
    // the four tells.
    const struct
    {
        bool shownNow; // the setting as the program read it
        const char *value;
        bool tells;
    } cases[] = {{false, "DA", true}, {false, "NE", false}, {true, "NE", false}, {true, "DA", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.shownNow ? "shown, " : "hidden, ") + c.value);
        // Stores the opposite value first, so that typing is a real change: for "DA" the row
        // starts at "NE".
        company.db().exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"),
                          {qstrcmp(c.value, "DA") == 0 ? QStringLiteral("NE") : QStringLiteral("DA"), key});
        // Set apart from the stored value on purpose. In the last case the row says "NE" while the
        // items are shown in this run, and switching on tells nothing.
        state().DjelatniciITrajanjeUsluga = c.shownNow;
        // Built anew for each case, after the row and the state have been prepared, so it opens on
        // that case's values.
        admin::ConfigurationWindow window;
        window.show();
        test::activate(&window);
        auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
        ASSERT_GE(test::rowOf(upper, key), 0);
        const QStringList messages
            = test::messagesDuring([&] { test::typeValue(upper, key, QString::fromUtf8(c.value)); });
        EXPECT_EQ(stored(company.db(), key).toString(), QString::fromUtf8(c.value));
        EXPECT_EQ(messages, c.tells ? QStringList{told} : QStringList());
        window.reject();
    }
}

// A value the company's stock method cannot run is refused as its cell is
// left, with the reason, and nothing is written; the user types on in the
// grid. What the method allows is written and in force once the window
// closes, the summing with the deferred deduction it needs.
TEST_F(ConfigurationWindowTest, SettingsTheStockMethodCannotRunAreRefusedWhereTheyAreTyped)
{
    const QString metoda = QStringLiteral("Vođenje skladišta");
    const QString sumiranje = QStringLiteral("Sumiranje maloprodajnih računa");
    const QString naknadno = QStringLiteral("Naknadno skidanje artikala POS");
    admin::ConfigurationWindow window;
    window.show();
    test::activate(&window);
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    // The row is looked up by its key at each call, so the check does not rely on a fixed position
    // in the grid.
    const auto shown
        = [&](const QString &key) { return upper->model()->index(test::rowOf(upper, key), 1).data().toString(); };
    // Returns the messages that came up while typing; an empty list means that the value was taken
    // without a word.
    const auto typed = [&](const QString &key, const QString &value) {
        return test::messagesDuring([&] { test::typeValue(upper, key, value); });
    };
    // The first two refusals hold only under FIFO, so the test stops here if a new company starts
    // with another method.
    ASSERT_EQ(stored(company.db(), metoda).toString(), QStringLiteral("FIFO"));

    // The order carries the test. Summing and deferred deduction are refused under FIFO, the
    // method is changed to the average price, summing is then accepted, and going back to FIFO is
    // refused because summing is now on.
    const struct
    {
        // A reference is enough, as the three names it can point to are locals declared before the
        // array.
        const QString &key;
        const char *value;
        QString refused; // empty: written
    } steps[] = {
        { sumiranje, "DA",
            QStringLiteral("\"Sumiranje maloprodajnih računa\" nije moguće uključiti: naknadno sumiranje "
                           "maloprodajnih računa nije podržano ako se skladište vodi po FIFO metodi.") },
        { naknadno, "DA",
            QStringLiteral("\"Naknadno skidanje artikala POS\" nije moguće uključiti: naknadno skidanje artikala "
                           "nije podržano ako se skladište vodi po FIFO metodi.") },
        { metoda, "Prosječna cijena", {} },
        { sumiranje, "DA", {} },
        { metoda, "FIFO",
            QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno \"Sumiranje maloprodajnih "
                           "računa\": naknadno sumiranje maloprodajnih računa nije podržano ako se skladište vodi "
                           "po FIFO metodi.") },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key.toStdString() + " " + step.value);
        // Read anew at each step, because a refused value must leave what the step before it left.
        // At the last step that is "Prosječna cijena", and it has to stand after "FIFO" is
        // refused.
        const QString before = stored(company.db(), step.key).toString();
        const QStringList told = typed(step.key, QString::fromUtf8(step.value));
        const QString stands = step.refused.isEmpty() ? QString::fromUtf8(step.value) : before;
        EXPECT_EQ(told, step.refused.isEmpty() ? QStringList() : QStringList { step.refused });
        EXPECT_EQ(stored(company.db(), step.key).toString(), stands);
        // The cell has to agree with the table, so a refused text may not stay on view in the
        // grid.
        EXPECT_EQ(shown(step.key), stands);
        // Focus is back on the grid after a refusal as well, so the user can go on typing without
        // the mouse.
        EXPECT_EQ(test::focused(&window), upper);
    }

    window.close();
    EXPECT_EQ(state().SkladisnaMetoda, QStringLiteral("Prosječna cijena"));
    EXPECT_TRUE(state().SumiranjeMaloprodajnihRacuna);
    // No step managed to switch this on, as the one attempt was refused under FIFO. It is true
    // because summing brings it along.
    EXPECT_TRUE(state().NaknadnoSkidanjeArtikalaPos);
}

// What is typed into a value is refused at once, naming the setting, when
// the program cannot use it, and nothing is written; what it can use is
// written in the form the readers read (a number in plain digits, the
// value a list's first letters pick).
TEST_F(ConfigurationWindowTest, ValuesTheProgramCannotUseAreRefusedWhenTyped)
{
    admin::ConfigurationWindow window;
    window.show();
    test::activate(&window);
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    // A connection of the test's own to the workstation's file, used to read back what the lower
    // grid writes.
    db::Database settings(settingsDatabasePath(), db::Database::Kind::Standalone);
    const QString notAPort = QStringLiteral("Postavka \"Customer Display Port\" mora biti serijski port: COM1 do "
                                            "COM9 ili serijski uređaj računala (npr. /dev/ttyUSB0).");
    // In numbers the point groups thousands and the comma starts decimals: "2.031" is stored as
    // 2031, "20,31" is not whole, "9.999" is above 2100 and "1.000" is above the zoom's 400. In
    // lists the first letters are enough: "Zad" gives "Zadnja cijena", and "8" gives "852", the
    // one code page of the three that starts so.
    const struct
    {
        bool company; // else the workstation's
        const char *key;
        const char *typed;
        const char *written; // none: refused with the message
        // Defaults to empty, so the accepted cases can leave it out.
        QString refused = {};
    } cases[] = {
        { true, "Godina koja se knjiži", "2.031", "2031" },
        { true, "Godina koja se knjiži", "20,31", nullptr,
            QStringLiteral("Postavka \"Godina koja se knjiži\" mora biti cijeli broj od 1.990 do 2.100.") },
        { true, "Godina koja se knjiži", "dvije tisuće", nullptr,
            QStringLiteral("Postavka \"Godina koja se knjiži\" mora biti cijeli broj od 1.990 do 2.100.") },
        { true, "Godina koja se knjiži", "9.999", nullptr,
            QStringLiteral("Postavka \"Godina koja se knjiži\" mora biti cijeli broj od 1.990 do 2.100.") },
        { true, "Vanjski izvor artikala - šifra skladišta", "-1", nullptr,
            QStringLiteral("Postavka \"Vanjski izvor artikala - šifra skladišta\" mora biti cijeli broj od 0 do "
                           "2.147.483.647.") },
        { true, "Prodaja vozila", "da", "DA" },
        { true, "Vođenje skladišta", "Zad", "Zadnja cijena" },
        { true, "Fiksni dodatni tekst", "Hvala, dođite opet!", "Hvala, dođite opet!" },
        { false, "Report Zoom", "1.000", nullptr,
            QStringLiteral("Postavka \"Report Zoom\" mora biti cijeli broj od 10 do 400.") },
        { false, "Report Zoom", "150", "150" },
        { false, "POS Printer Line Feed Number", "2,5", nullptr,
            QStringLiteral("Postavka \"POS Printer Line Feed Number\" mora biti cijeli broj od 0 do 99.") },
        { false, "Debug Mode", "T", "True" },
        { false, "POS Code Page", "8", "852" },
        { false, "Customer Display Port", "COM12", nullptr, notAPort },
        { false, "Customer Display Port", "/dev/usb/lp0", nullptr, notAPort },
        { false, "Customer Display Port", "/dev/ttyUSB0", "/dev/ttyUSB0" },
        { false, "Customer Display Port", "COM3", "COM3" },
        { false, "Customer Display Port", "", "" },
        { false, "POS Printer Port", "", nullptr,
            QStringLiteral("Postavka \"POS Printer Port\" nije ispravna. Upišite ime instaliranog pisača, "
                           "\"DefaultPrinter\" za zadani pisač ili port POS printera (npr. /dev/usb/lp0).") },
        { false, "POS Printer Port", "COM", nullptr,
            QStringLiteral("Postavka \"POS Printer Port\" nije ispravna. Serijski port je COM1 do COM9 ili serijski "
                           "uređaj računala (npr. /dev/ttyUSB0).") },
        { false, "POS Printer Port", "/dev/usb/lp0", "/dev/usb/lp0" },
        { false, "POS Printer Settings", "9600,x,8,1", nullptr,
            QStringLiteral("Postavka \"POS Printer Settings\" nije ispravna. Neispravne postavke serijskog porta: "
                           "9600,x,8,1") },
        { false, "Customer Display Settings", "19200,e,7,2", "19200,e,7,2" },
        { false, "POS Printer Cash Drawer Hex Code", "1B ZZ", nullptr,
            QStringLiteral("Postavka \"POS Printer Cash Drawer Hex Code\" nije ispravna. Kod \"ZZ\" u postavci "
                           "\"1B ZZ\" nije heksadecimalni broj od 0 do FF.") },
        { false, "POS Printer Cash Drawer Hex Code", "1B 70 00", "1B 70 00" },
    };
    for (const auto &c : cases) {
        const QString key = QString::fromUtf8(c.key);
        SCOPED_TRACE(std::string(c.key) + " " + c.typed);
        kit::BoundGrid *grid = c.company ? upper : lower;
        db::Database &db = c.company ? company.db() : settings;
        // Cases on the same key build on each other: after "2.031" was accepted, the refused
        // "20,31" must leave 2031. In the same way the display's port is "COM3" when the empty
        // text is typed, so emptying it is a real change.
        const QString before = stored(db, key).toString();
        const QStringList told = test::messagesDuring([&] { test::typeValue(grid, key, QString::fromUtf8(c.typed)); });
        // For an accepted value this is the stored form, which can differ from the typed one, as
        // "T" becomes "True".
        const QString stands = c.written ? QString::fromUtf8(c.written) : before;
        EXPECT_EQ(told, c.written ? QStringList() : QStringList { c.refused });
        EXPECT_EQ(stored(db, key).toString(), stands);
        // The grid shows the stored form too and not the text as it was typed.
        EXPECT_EQ(grid->model()->index(test::rowOf(grid, key), 1).data().toString(), stands);
        EXPECT_EQ(test::focused(&window), grid);
    }
}

// Each value opens in the control of its setting's kind: a list of the
// yes/no texts or of the values the program knows, a number field, a
// list of the machine's serial ports or its printers and ports that takes
// any other text too, a plain field where any text goes.
TEST_F(ConfigurationWindowTest, EachValueIsTypedInTheControlOfItsKind)
{
    admin::ConfigurationWindow window;
    window.show();
    test::activate(&window);
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    // The expected lists are built from the ports and printers of the machine that runs the test,
    // so they hold on one with none as well as on one with several.
    QStringList serialPorts;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        serialPorts << port.systemLocation();
    // Sorted because the window lists the ports in order, while the system may report them in
    // another.
    serialPorts.sort();
    QStringList ports;
    // COM1 to COM9 are offered whether or not the machine has them, and its own devices follow.
    for (int n = 1; n <= 9; ++n)
        ports << QStringLiteral("COM%1").arg(n);
    ports << serialPorts;
    QStringList printers
        = QStringList { QStringLiteral("DefaultPrinter") } + QPrinterInfo::availablePrinterNames() + serialPorts;
    // removeDuplicates() keeps the first of equal entries, so "DefaultPrinter" stays at the head
    // of the list.
    printers.removeDuplicates();

    // ListOrText is a combo box that can be edited and so takes a text outside its list; List
    // takes only its own entries.
    enum class Control { List, ListOrText, NumberField, Field };
    const struct
    {
        bool company;
        const char *key;
        Control control;
        QStringList values = {}; // of a list
        const char *opensOn = nullptr; // a list's value as it opens
    } cases[] = {
        { true, "Prodaja vozila", Control::List, { "DA", "NE" }, "NE" },
        { true, "Vođenje skladišta", Control::List,
            { QStringLiteral("Prosječna cijena"), QStringLiteral("Zadnja cijena"), QStringLiteral("FIFO") }, "FIFO" },
        { true, "Godina koja se knjiži", Control::NumberField },
        { true, "Fiksni dodatni tekst", Control::Field },
        { false, "POS Printer", Control::List, { "True", "False" }, "False" },
        { false, "POS Code Page", Control::List, { "437", "852", "1250" }, "437" },
        { false, "Report Zoom", Control::NumberField },
        { false, "Customer Display Port", Control::ListOrText, ports, "" },
        { false, "POS Printer Port", Control::ListOrText, printers, "DefaultPrinter" },
        { false, "Podnožje POS računa", Control::Field },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        kit::BoundGrid *grid = c.company ? upper : lower;
        QWidget *editor = test::openValue(grid, QString::fromUtf8(c.key));
        ASSERT_TRUE(editor);
        // At most one of the two casts succeeds, and the ASSERT in each branch below turns a
        // control of the wrong kind into a failure and not a crash.
        auto *list = qobject_cast<QComboBox *>(editor);
        auto *field = qobject_cast<QLineEdit *>(editor);
        switch (c.control) {
        case Control::List:
        case Control::ListOrText: {
            ASSERT_TRUE(list);
            // The one difference between the two kinds of list; their entries and opening value
            // are checked alike.
            EXPECT_EQ(list->isEditable(), c.control == Control::ListOrText);
            QStringList values;
            for (int i = 0; i < list->count(); ++i)
                values << list->itemText(i);
            EXPECT_EQ(values, c.values);
            // These are the values of a new company and of fresh workstation settings, as nothing
            // has been stored before.
            EXPECT_EQ(list->currentText(), QString::fromUtf8(c.opensOn));
            break;
        }
        case Control::NumberField:
        case Control::Field:
            ASSERT_TRUE(field);
            // The keypad's decimal key types the decimal comma in a number
            // field only.
            field->clear();
            // The modifier marks the key as the keypad's. The number field turns it into a comma,
            // while the plain field keeps the point.
            QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
            EXPECT_EQ(field->text(), c.control == Control::NumberField ? QStringLiteral(",") : QStringLiteral("."));
            break;
        }
        // Gives up the edit, so the comma or point just typed is not written and the next case can
        // open an editor of its own.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Keys are neither changed nor deleted, nor rows added.
TEST_F(ConfigurationWindowTest, OnlyValuesCanBeChanged)
{
    admin::ConfigurationWindow window;
    window.show();
    for (const char *name : {"DBGrid1", "DBGrid2"}) {
        SCOPED_TRACE(name);
        auto *grid = test::child<kit::BoundGrid>(&window, QLatin1String(name));
        const int rows = grid->model()->rowCount();
        // Column 0 holds the setting's name and column 1 its value, so this cell is one that may
        // not be edited.
        const QModelIndex key = grid->model()->index(0, 0);
        const QString before = key.data().toString();
        grid->setCurrentIndex(key);
        // Declared inside the loop, so each grid has to bring up its own message and cannot pass
        // on the text of the one before.
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        QTest::keyClicks(grid, QStringLiteral("X"));
        // Waits while events are processed, as the message need not have been answered by the time
        // keyClicks() returns.
        QTRY_COMPARE(told, QStringLiteral("Velto|Mijenjati možete samo polje vrijednosti."));
        EXPECT_EQ(grid->model()->index(0, 0).data().toString(), before);

        QTest::keyClick(grid, Qt::Key_Delete);
        QTest::keyClick(grid, Qt::Key_Insert);
        // Compared after both keys, with the count taken before anything was typed.
        EXPECT_EQ(grid->model()->rowCount(), rows);
    }
    // Had the typed letter replaced a name in the company's table, a row called "X" would be
    // found.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Konfiguracija WHERE Naziv = ?"),
                                  {QStringLiteral("X")}).toInt(), 0);
}

// A company without its settings table is told as the window opens; the
// rest of the opening is skipped, so neither grid offers a row to edit, and
// the window still closes, reading the settings again.
TEST_F(ConfigurationWindowTest, ACompanyWithoutItsSettingsIsToldAndLeavesBothGridsEmpty)
{
    // Dropped before the window is built, because its opening is what reads the table.
    company.db().exec(QStringLiteral("DROP TABLE Konfiguracija"));
    // Held by pointer so that the window can be built inside the watched call and still be there
    // afterwards.
    std::unique_ptr<admin::ConfigurationWindow> window;
    const QStringList told = test::messagesDuring([&] { window = std::make_unique<admin::ConfigurationWindow>(); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Konfiguracija se ne može pročitati"))) << told.front().toStdString();
    for (const char *name : {"DBGrid1", "DBGrid2"}) {
        auto *grid = test::child<kit::BoundGrid>(window.get(), QLatin1String(name));
        // Accepts a grid that never got a model as well as one whose model has no rows; asking a
        // null model for its count would crash.
        EXPECT_TRUE(!grid->model() || grid->model()->rowCount() == 0) << name;
    }
    window->show();
    // Emptied first, so a port found after closing can only come from the settings having been
    // read again.
    state().PosPrinterPort.clear();
    const QStringList atClosing = test::messagesDuring([&] { window->close(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(state().PosPrinterPort.isEmpty()) << "the workstation's settings are read again";
    // The failure is told once, and it stops neither the closing nor the reading of the
    // workstation's settings.
    EXPECT_EQ(atClosing.size(), 1) << "the company's settings cannot be read: " << atClosing.join('|').toStdString();
}

// The settings window opens the configuration, as the company data window
// opens the settings window.
TEST_F(ConfigurationWindowTest, IsOpenedFromTheSettingsWindow)
{
    admin::SettingsWindow settings;
    bool opened = false;
    // The dialog is closed from inside the handler, since the click below waits until it is gone.
    test::whenModalShown([&opened](QWidget *dialog) {
        opened = dialog->objectName() == u"Form141";
        dialog->close();
    });
    QTest::mouseClick(test::child<QPushButton>(&settings, QStringLiteral("Command4")), Qt::LeftButton);
    // If no dialog came up, or one with another object name, the flag is still false.
    EXPECT_TRUE(opened);
}

} // namespace
