/*
 * Checks how workstation settings are read from a copy of the shipped VeltoConfig.cfg into the
 * program state and two serial port controls, and which serial line settings are accepted. Each
 * fixture test changes rows in its own copy and calls read(), which is given the path and not the
 * open connection. Reading goes in a fixed order and stops at a bad value, so what came before it
 * stays in the state. Several tests put marks into the state first, to tell a kept value from one
 * that was read.
 */
#include "db/database.h"
#include "db/error.h"
#include "state/devicesettings.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velto;

namespace {

class DeviceSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("VeltoConfig.cfg"));
        ASSERT_TRUE(QFile::copy(test::programDir() + QStringLiteral("/VeltoConfig.cfg"), path));
        // QFile::copy takes over the permissions of the source, so a read-only shipped file would
        // give a copy the tests could not update.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        settings = std::make_unique<db::Database>(path, db::Database::Kind::Standalone);
    }

    // Changes only keys the shipped file has. No row is inserted, so a misspelt key would quietly
    // leave the shipped value in force.
    void set(const QString &key, const QVariant &value)
    {
        settings->exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"), {value, key});
    }
    void remove(const QString &key)
    {
        settings->exec(QStringLiteral("DELETE FROM Konfiguracija WHERE Naziv = ?"), {key});
    }
    void read() { UcitajPostavkeUredaja(path, s, ports); }

    // Declared before the connection so that it is destroyed after it: the database is closed
    // before its folder is deleted.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> settings;
    ProgramState s;
    SerialPorts ports;
};

// The settings a test writes go into the run's own data folder, never into
// the user's.
TEST(DeviceSettingsFolder, ATestRunKeepsItsSettingsInAFolderOfItsOwn)
{
    const QString runData = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    // With an empty value the prefix below would be just "/", which every absolute path starts
    // with, and the check would prove nothing.
    ASSERT_FALSE(runData.isEmpty());
    const QString path = settingsDatabasePath();
    // The slash is added so that a folder whose name merely begins the same, such as run10 beside
    // run1, does not pass.
    EXPECT_TRUE(path.startsWith(runData + QLatin1Char('/'))) << path.toStdString();
    EXPECT_FALSE(path.startsWith(QDir::homePath() + QLatin1Char('/'))) << path.toStdString();
}

TEST_F(DeviceSettings, ShippedValuesAreRead)
{
    read();
    EXPECT_FALSE(s.PosPrinter);
    EXPECT_EQ(s.PosPrinterPort, QStringLiteral("DefaultPrinter"));
    EXPECT_EQ(s.PosPrinterLineFeedNumber, 5);
    EXPECT_EQ(s.ReportZoom, 100);
    EXPECT_EQ(s.PosCodePage, 437);
    EXPECT_TRUE(s.PostavkaIspisRacuna);
    EXPECT_FALSE(s.PostavkaIspisOtpremnice);
}

// The hand-over file ships empty (the program's data folder) and is read
// under the key it ships with.
TEST_F(DeviceSettings, TheHandOverFileIsAWorkstationSetting)
{
    // The mark differs from the empty shipped value, so an empty text afterwards shows that the
    // setting was really assigned.
    s.DatotekaPredanogRacuna = QStringLiteral("prije");
    read();
    EXPECT_EQ(s.DatotekaPredanogRacuna, QString());
    set(QStringLiteral("Datoteka predanog računa"), QStringLiteral("/srv/razmjena/racun.xml"));
    read();
    EXPECT_EQ(s.DatotekaPredanogRacuna, QStringLiteral("/srv/razmjena/racun.xml"));
}

// The warehouses of the alternative offer layout: whole names between ";",
// blanks and commas kept; none when the setting is empty.
TEST_F(DeviceSettings, TheAlternativeOfferLayoutNamesWarehousesWhole)
{
    read();
    // An empty setting has to give no names at all; a plain split of an empty text would give one
    // empty name.
    EXPECT_TRUE(s.SkladistaPosebnePonude.isEmpty());
    EXPECT_EQ(s.ReportPosebnePonude, QString());
    set(QStringLiteral("Skladišta posebne ponude"), QStringLiteral("Veleprodaja Split, Poljud;Trgovina 2"));
    set(QStringLiteral("Report posebne ponude"), QStringLiteral("ponuda_split.rpt"));
    read();
    EXPECT_EQ(s.SkladistaPosebnePonude,
              (QStringList{QStringLiteral("Veleprodaja Split, Poljud"), QStringLiteral("Trgovina 2")}));
    EXPECT_EQ(s.ReportPosebnePonude, QStringLiteral("ponuda_split.rpt"));
}

// Missing rows act in two ways: the printer flag and the port name keep what the state held, while
// the values such as line feeds and zoom fall back to fixed defaults, here 5 and 100.
TEST_F(DeviceSettings, EmptyTableGivesDefaultsAndKeepsTheRest)
{
    s.PosPrinter = true;
    s.PosPrinterPort = QStringLiteral("prije");
    settings->exec(QStringLiteral("DELETE FROM Konfiguracija"));
    read();
    EXPECT_TRUE(s.PosPrinter) << "a missing flag keeps its value";
    EXPECT_EQ(s.PosPrinterPort, QStringLiteral("prije"));
    EXPECT_EQ(s.PosPrinterInitHexCode, QString());
    EXPECT_EQ(s.PosPrinterLinePause, 0);
    EXPECT_EQ(s.PosPrinterLineFeedNumber, 5);
    EXPECT_EQ(s.ReportZoom, 100);
    EXPECT_EQ(s.PosPrinterPaperCutHexCode, QStringLiteral("5"));
    EXPECT_EQ(s.PosPrinterCashDrawerHexCode, QStringLiteral("5"));
    EXPECT_EQ(s.PosCodePage, 437);
    EXPECT_TRUE(s.PostavkaIspisRacuna);
    EXPECT_FALSE(s.PostavkaIspisRacunaOtpremnice);
    EXPECT_EQ(ports.MSComm1.CommPort, 1);
    EXPECT_EQ(ports.MSComm2.CommPort, 2);
}

TEST_F(DeviceSettings, FlagIsOnOnlyForExactTrue)
{
    const struct
    {
        const char *value;
        bool on;
    } cases[] = {{"True", true}, {"true", false}, {"TRUE", false}, {" True", false}, {"", false}, {"DA", false}};
    for (const auto &c : cases) {
        // Preset to the opposite of the expected value, so that a reading which leaves the flag
        // alone fails in every case.
        s.DebugMode = !c.on;
        set(QStringLiteral("Debug Mode"), QString::fromLatin1(c.value));
        read();
        EXPECT_EQ(s.DebugMode, c.on) << c.value;
    }
}

TEST_F(DeviceSettings, BadValueStopsTheReadingWhereItIs)
{
    s.OtvaranjeZadnjeBaze = true; // after "Report Zoom": keeps its value
    set(QStringLiteral("Debug Mode"), QStringLiteral("True"));
    set(QStringLiteral("Otvaranje zadnje baze podataka"), QStringLiteral("False"));
    set(QStringLiteral("Report Zoom"), QStringLiteral("abc"));
    EXPECT_THROW(read(), Error);
    EXPECT_TRUE(s.DebugMode) << "read before the bad key";
    // The failed conversion is stored before the error is raised: the zoom is 0, not the 100 that
    // a missing row gives.
    EXPECT_EQ(s.ReportZoom, 0);
    // The table says "False" but the state still holds true, so the reading never reached this
    // key.
    EXPECT_TRUE(s.OtvaranjeZadnjeBaze);
}

// "COM" is stored as the port name first, and the missing number then stops the reading. The
// "4800,n,8,1" row is not applied, so the control keeps its "9600,n,8,1".
TEST_F(DeviceSettings, PortWithoutDigitStopsAfterStoringIt)
{
    set(QStringLiteral("POS Printer Port"), QStringLiteral("COM"));
    set(QStringLiteral("POS Printer Settings"), QStringLiteral("4800,n,8,1"));
    EXPECT_THROW(read(), Error);
    EXPECT_EQ(s.PosPrinterPort, QStringLiteral("COM"));
    EXPECT_EQ(ports.MSComm1.Settings, QStringLiteral("9600,n,8,1"));
}

// The COM prefix counts only in capitals: "com2" is stored as a name but does not move the control
// from port 1 to 2. A parallel port and a printer's device path leave it alone too.
TEST_F(DeviceSettings, OtherPortNamesLeaveTheSerialPortAlone)
{
    for (const char *value : {"com2", "LPT1", "/dev/usb/lp0"}) {
        set(QStringLiteral("POS Printer Port"), QString::fromLatin1(value));
        read();
        EXPECT_EQ(s.PosPrinterPort, QString::fromLatin1(value));
        EXPECT_EQ(ports.MSComm1.CommPort, 1);
    }
}

// A port setting naming a serial device by its path sets up that device
// and checks that it opens, as a COM name does: the customer display
// writes to it.
TEST_F(DeviceSettings, ASerialDeviceNamedByItsPathIsThePortsDevice)
{
    set(QStringLiteral("Customer Display Port"), QStringLiteral("/dev/ttyUSB9"));
    try {
        read();
        ADD_FAILURE() << "no such device here";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Serijski port /dev/ttyUSB9 nije moguće otvoriti")))
            << error.message().toStdString();
    }
    // The device name is set before the port is opened, so it stays in the control although the
    // opening failed.
    EXPECT_EQ(ports.MSComm2.deviceName(), QStringLiteral("/dev/ttyUSB9"));

    // A COM name afterwards is its port number's device again.
    set(QStringLiteral("Customer Display Port"), QStringLiteral("COM4"));
    try {
        read();
    } catch (const Error &) {
        // whether the machine has it or not
    }
    EXPECT_EQ(ports.MSComm2.deviceName(), SerialPortControl::deviceOf(4));
}

// A missing file is an error, unlike a file whose table is empty, which gives the defaults.
TEST_F(DeviceSettings, MissingFileIsAnError)
{
    EXPECT_THROW(UcitajPostavkeUredaja(dir.filePath(QStringLiteral("nema.cfg")), s, ports), Error);
}

// The four parts are speed, parity, data bits and stop bits. Parity is taken in either case and
// 1.5 stop bits are allowed; the refused texts are empty, lack parts or have one wrong part each,
// such as parity "x" or 9 data bits.
TEST(SerialPortSettings, AcceptsTheUsualNotationOnly)
{
    for (const char *ok : {"9600,n,8,1", "19200,E,7,2", "4800,o,8,1.5"})
        EXPECT_NO_THROW(SerialPortControl::checkSettings(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"", "9600", "abc,n,8,1", "9600,x,8,1", "9600,n,9,1", "9600,n,8,3"})
        EXPECT_THROW(SerialPortControl::checkSettings(QString::fromLatin1(bad)), Error) << bad;
}

} // namespace
