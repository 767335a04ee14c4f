#include "db/error.h"
#include "pos/posdevice.h"
#include "pos/posprinter.h"
#include "reports/engine/boundedfile.h"
#include "state/devicesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

namespace {

// pos.txt in a folder of its own, sent to a plain file standing for the
// printer's port.
class PosPrinterPort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.port = dir.filePath(QStringLiteral("lp0"));
        settings.initHexCode = QStringLiteral("1B 40 00");
        settings.paperCut = true;
        settings.paperCutHexCode = QStringLiteral("1D 56 1");
    }

    QString folder() const { return dir.path(); }
    bool posFileExists() const { return QFile::exists(dir.filePath(pos::posFileName)); }

    QByteArray port() const
    {
        QFile f(settings.port);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    pos::PosPrinterSettings settings;
};

const QByteArray init = QByteArray::fromHex("1b4000") + "\r\n";
const QByteArray cut = QByteArray::fromHex("1d5601") + "\r\n";

TEST_F(PosPrinterPort, InitCodesTheLinesAndTheCutReachThePortAndPosTxtGoes)
{
    const QStringList lines { QStringLiteral("RAČUN br.:7"), QString(), QStringLiteral("Hvala") };
    const QByteArray text = QByteArray("RA") + char(0xc8) + "UN br.:7\r\n\r\nHvala\r\n";
    for (const int pause : { 0, 1 }) {
        SCOPED_TRACE(pause);
        settings.linePause = pause;
        // An older file of that name is replaced.
        {
            QFile old(settings.port);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("older print");
        }
        pos::writePosFile(folder(), lines);
        QFile written(dir.filePath(pos::posFileName));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), text);
        written.close();

        pos::posaljiPosDatoteku(folder(), settings);
        EXPECT_EQ(port(), init + text + cut);
        EXPECT_FALSE(posFileExists());
    }
}

TEST_F(PosPrinterPort, CodeSettingsDecideWhatSurroundsTheText)
{
    const struct
    {
        const char *name;
        const char *init;
        bool paperCut;
        const char *cut;
        QByteArray expected; // around the text "A\r\n"
    } cases[] = {
        { "no codes", "", false, "1D 56 1", QByteArray("A\r\n") },
        { "one cut value after three init values", "1B 40 00", true, "19", init + "A\r\n" + QByteArray("\x19\r\n") },
        { "cut on with an empty cut setting", "", true, "", QByteArray("A\r\n\r\n") },
        { "a single-digit third value", "1B 40 5", false, "", QByteArray::fromHex("1b4005") + "\r\nA\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings.initHexCode = QString::fromLatin1(c.init);
        settings.paperCut = c.paperCut;
        settings.paperCutHexCode = QString::fromLatin1(c.cut);
        pos::writePosFile(folder(), { QStringLiteral("A") });
        pos::posaljiPosDatoteku(folder(), settings);
        EXPECT_EQ(port(), c.expected);
    }

    // An empty text still gets its init and cut.
    settings.initHexCode = QStringLiteral("1B 40 00");
    settings.paperCut = true;
    settings.paperCutHexCode = QStringLiteral("1D 56 1");
    pos::writePosFile(folder(), {});
    pos::posaljiPosDatoteku(folder(), settings);
    EXPECT_EQ(port(), init + cut);
}

TEST_F(PosPrinterPort, AFailedPrintKeepsPosTxtForASecondTry)
{
    // No pos.txt at all.
    EXPECT_THROW(pos::posaljiPosDatoteku(folder(), settings), Error);

    // A wrong init code: nothing reaches the port.
    pos::writePosFile(folder(), { QStringLiteral("A") });
    settings.initHexCode = QStringLiteral("1B 1G");
    EXPECT_THROW(pos::posaljiPosDatoteku(folder(), settings), Error);
    EXPECT_FALSE(QFile::exists(settings.port));
    EXPECT_TRUE(posFileExists());

    // A wrong cut code shows only after the text is printed.
    settings.initHexCode.clear();
    settings.paperCutHexCode = QStringLiteral("100");
    EXPECT_THROW(pos::posaljiPosDatoteku(folder(), settings), Error);
    EXPECT_EQ(port(), QByteArray("A\r\n"));
    EXPECT_TRUE(posFileExists());

    // A port that cannot be opened, and none at all.
    settings.paperCutHexCode = QStringLiteral("1D 56 1");
    for (const QString &bad : { dir.filePath(QStringLiteral("no/such/port")), QString() }) {
        settings.port = bad;
        EXPECT_THROW(pos::posaljiPosDatoteku(folder(), settings), Error);
        EXPECT_TRUE(posFileExists());
    }
}

// A POS print that fails names the port, the system's reason and where
// the port is set.
TEST_F(PosPrinterPort, AFailedPrintSaysWhyAndWhereThePortIsSet)
{
    const QString missing = dir.filePath(QStringLiteral("no/such/port"));
    const struct
    {
        const char *name;
        QString port;
        QStringList said;
    } cases[] = {
        {"a port that cannot be opened", missing,
         {missing, QStringLiteral("No such file or directory"), QStringLiteral("\"POS Printer Port\""),
          QStringLiteral("Podaci poduzeća → Postavke → Konfiguracija")}},
        {"no port set", QString(),
         {QStringLiteral("POS printer nije postavljen"), QStringLiteral("\"POS Printer Port\""),
          QStringLiteral("Podaci poduzeća → Postavke → Konfiguracija")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings.port = c.port;
        pos::writePosFile(folder(), {QStringLiteral("A")});
        QString said;
        try {
            pos::posaljiPosDatoteku(folder(), settings);
        } catch (const Error &error) {
            said = error.message();
        }
        for (const QString &part : c.said)
            EXPECT_TRUE(said.contains(part)) << said.toStdString();
    }
}

// The printer's name is matched exactly: the word in other letter case is
// the name of a port or file.
TEST_F(PosPrinterPort, DefaultPrinterInOtherLettersIsAFileName)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    settings.port = QStringLiteral("defaultprinter");
    settings.paperCut = false;
    pos::writePosFile(folder(), { QStringLiteral("A") });
    pos::posaljiPosDatoteku(folder(), settings);
    QDir::setCurrent(before);
    QFile f(dir.filePath(QStringLiteral("defaultprinter")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), init + "A\r\n");
}

// One print's writes follow each other on the port; the next print
// replaces a file standing for it.
TEST_F(PosPrinterPort, AllWritesOfOnePrintReachAFileAsPort)
{
    pos::PosDevice device(settings.port);
    device.write(codeSequence(QStringLiteral("1B 70 00")));
    pos::writePosFile(folder(), { QStringLiteral("A") });
    pos::posaljiPosDatoteku(folder(), settings, &device);
    EXPECT_EQ(port(), QByteArray::fromHex("1b7000") + "\r\n" + init + "A\r\n" + cut);

    pos::PosDevice next(settings.port);
    next.write("B");
    EXPECT_EQ(port(), QByteArray("B"));
}

// A COM name as the port is the system's serial device of that number, as
// it is on the port's setting: a port the machine has not is told, the
// text never left in a file named COM9 beside the program, a print told as
// done.
TEST_F(PosPrinterPort, AComNameIsTheSerialDeviceNotAFile)
{
    if (QFile::exists(SerialPortControl::deviceOf(9)))
        GTEST_SKIP() << "this machine has the port";
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_THROW(pos::PosDevice(QStringLiteral("COM9")).write("x"), Error);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("COM9"))));
    EXPECT_FALSE(QFile::exists(SerialPortControl::deviceOf(9))) << "nor a file made where the device would be";
    QDir::setCurrent(before);
}

} // namespace

namespace {

// A pos.txt that is no regular file within the texts' bound (a device, a
// file grown past it) is refused naming it, nothing reaches the port, and
// it is left where it lies.
TEST_F(PosPrinterPort, APosFileThatMayNotBeReadIsRefused)
{
    const QString posFile = dir.filePath(pos::posFileName);
    const auto huge = [&] {
        QFile f(posFile);
        return f.open(QIODevice::WriteOnly) && f.resize(reports::maxTextBytes + 1);
    };
    const auto device = [&] { return QFile::link(QStringLiteral("/dev/zero"), posFile); };
    const struct
    {
        std::function<bool()> make;
        const char *says;
    } cases[] = {{device, "nije obična datoteka"}, {huge, "veća od 1 MB"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        QFile::remove(posFile);
        ASSERT_TRUE(c.make());
        try {
            pos::posaljiPosDatoteku(folder(), settings);
            ADD_FAILURE() << "printed";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(pos::posFileName)) << error.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(settings.port));
        EXPECT_TRUE(QFileInfo::exists(posFile) || QFileInfo(posFile).isSymLink());
    }
}

} // namespace
