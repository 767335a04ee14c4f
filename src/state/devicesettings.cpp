#include "state/devicesettings.h"

#include "db/database.h"
#include "db/error.h"
#include "state/configurationtable.h"
#include "state/programstate.h"
#include "state/settingkinds.h"

#include <QPrinterInfo>

#include <algorithm>
#include <optional>

namespace velto {

namespace {

constexpr int codePositions = 3;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

Setting workstationFlag(const char *key)
{
    return Setting::yesNo(key, QStringLiteral("True"), QStringLiteral("False"));
}

// The usual line settings of a POS printer or a customer display.
Setting lineSettings(const char *key)
{
    QStringList usual;
    for (const char *baud : { "9600", "19200", "38400", "57600", "115200", "4800", "2400" })
        usual << QStringLiteral("%1,n,8,1").arg(QLatin1String(baud));
    return { .key = QString::fromUtf8(key), .values = usual, .check = &SerialPortControl::checkSettings };
}

Setting controlCodes(const char *key)
{
    return { .key = QString::fromUtf8(key), .check = [](const QString &codes) { codeSequence(codes); } };
}

void checkPosPrinterPort(const QString &port)
{
    if (port.isEmpty())
        throw Error(
            QStringLiteral("Upišite ime instaliranog pisača, \"%1\" za zadani pisač ili port POS printera (npr. "
                           "/dev/usb/lp0).")
                .arg(defaultPrinterName));
    if (port.startsWith(u"COM") && !SerialPortControl::isComName(port))
        throw Error(QStringLiteral("Serijski port je COM1 do COM9 ili serijski uređaj računala (npr. /dev/ttyUSB0)."));
}

QStringList printersAndPorts()
{
    return QPrinterInfo::availablePrinterNames() + SerialPortControl::machinePorts();
}

const Setting posPrinter = workstationFlag("POS Printer");
const Setting posPrinterPort { .key = QStringLiteral("POS Printer Port"),
    .values = { defaultPrinterName },
    .check = &checkPosPrinterPort,
    .offered = &printersAndPorts };
const Setting posPrinterSettings = lineSettings("POS Printer Settings");
const Setting posPrinterInitHexCode = controlCodes("POS Printer Initialization Hex Code");
// Milliseconds after each line: more would hold the till for minutes.
const Setting posPrinterLinePause = Setting::wholeNumber("POS Printer Line Pause", 0, 1000);
const Setting posPrinterLineFeedNumber = Setting::wholeNumber("POS Printer Line Feed Number", 0, 99);
const Setting posPrinterPaperCut = workstationFlag("POS Printer Paper Cut");
const Setting posPrinterCashDrawer = workstationFlag("POS Printer Cash Drawer");
const Setting posMultiWindow = workstationFlag("POS Multi Window");
const Setting customerDisplay = workstationFlag("Customer Display");
const Setting customerDisplayPort { .key = QStringLiteral("Customer Display Port"), .kind = Setting::Kind::SerialPort };
const Setting customerDisplaySettings = lineSettings("Customer Display Settings");
const Setting debugMode = workstationFlag("Debug Mode");
const Setting reportZoom = Setting::wholeNumber("Report Zoom", reportZoomMinimum, reportZoomMaximum);
const Setting otvaranjeZadnjeBaze = workstationFlag("Otvaranje zadnje baze podataka");
const Setting paperCutHexCode = controlCodes("POS Printer Paper Cut Hex Code");
const Setting cashDrawerHexCode = controlCodes("POS Printer Cash Drawer Hex Code");
// The code pages the POS text has a conversion for.
const Setting posCodePage { .key = QStringLiteral("POS Code Page"),
    .kind = Setting::Kind::OneOf,
    .values = { QStringLiteral("437"), QStringLiteral("852"), QStringLiteral("1250") } };
const Setting podnozjePosRacuna = Setting::text("Podnožje POS računa");
const Setting ispisRacuna = workstationFlag("Ispis računa");
const Setting ispisRacunaOtpremnice = workstationFlag("Ispis računa-otpremnice");
const Setting ispisOtpremnice = workstationFlag("Ispis otpremnice");
const Setting skladistaPosebnePonude = Setting::text("Skladišta posebne ponude");
const Setting reportPosebnePonude = Setting::text("Report posebne ponude");
const Setting datotekaPredanogRacuna = Setting::text("Datoteka predanog računa");

const QList<const Setting *> &workstationTable()
{
    static const QList<const Setting *> table { &posPrinter, &posPrinterPort, &posPrinterSettings,
        &posPrinterInitHexCode, &posPrinterLinePause, &posPrinterLineFeedNumber, &posPrinterPaperCut,
        &posPrinterCashDrawer, &posMultiWindow, &customerDisplay, &customerDisplayPort, &customerDisplaySettings,
        &debugMode, &reportZoom, &otvaranjeZadnjeBaze, &paperCutHexCode, &cashDrawerHexCode, &posCodePage,
        &podnozjePosRacuna, &ispisRacuna, &ispisRacunaOtpremnice, &ispisOtpremnice, &skladistaPosebnePonude,
        &reportPosebnePonude, &datotekaPredanogRacuna };
    return table;
}

// A port the setting names ("COMn", or a serial device by its path) is set
// up and checked that it opens; any other text leaves the port as it is.
void setUpPort(const QString &value, SerialPortControl &port)
{
    if (value.startsWith(u"COM")) {
        const std::optional<int> number = SerialPortControl::comPortNumber(value);
        if (!number)
            throw Error(QStringLiteral("Neispravan serijski port: %1").arg(value));
        port.CommPort = *number;
        port.DevicePath.clear();
    } else if (SerialPortControl::isDevicePath(value)) {
        port.DevicePath = value;
    } else {
        return;
    }
    port.openAndClose();
}

void setUpSettings(const std::optional<QString> &settings, SerialPortControl &port)
{
    if (!settings)
        return;
    SerialPortControl::checkSettings(*settings);
    port.Settings = *settings;
}

} // namespace

QByteArray codeSequence(const QString &setting)
{
    const QStringList values = setting.split(u' ', Qt::SkipEmptyParts);
    QByteArray bytes;
    for (int i = 0; i < values.size() && i < codePositions; ++i) {
        const QString &value = values.at(i);
        const bool digits = std::all_of(value.cbegin(), value.cend(), isHexDigit);
        const uint number = digits ? value.toUInt(nullptr, 16) : 0;
        if (!digits || number > 0xFF)
            throw Error(QStringLiteral("Kod \"%1\" u postavci \"%2\" nije heksadecimalni broj od 0 do FF.")
                            .arg(value, setting));
        bytes.append(char(number));
    }
    bytes.append("\r\n");
    return bytes;
}

const Setting *workstationSetting(const QString &key)
{
    return findSetting(workstationTable(), key);
}

void provjeriPostavkuUredaja(const QString &naziv, const QString &vrijednost)
{
    if (const Setting *setting = workstationSetting(naziv))
        checkValue(*setting, vrijednost);
}

SerialPorts &serialPorts()
{
    static SerialPorts ports;
    return ports;
}

void UcitajPostavkeUredaja(const QString &path, ProgramState &s, SerialPorts &ports)
{
    db::Database db(path, db::Database::Kind::Standalone);
    const Konfiguracija r(db);
    // Each key keeps the state's value when it has no row, unless a
    // default is given here.
    auto flag = [&r](const Setting &setting, bool &target) { target = r.flag(setting).value_or(target); };
    auto number
        = [&r](const Setting &setting, int &target, int absent) { target = r.number(setting).value_or(absent); };
    auto text = [&r](const Setting &setting, QString &target, const QString &absent) {
        target = r.text(setting).value_or(absent);
    };
    flag(posPrinter, s.PosPrinter);
    if (const auto port = r.text(posPrinterPort)) {
        s.PosPrinterPort = *port;
        setUpPort(*port, ports.MSComm1);
    }
    setUpSettings(r.text(posPrinterSettings), ports.MSComm1);
    text(posPrinterInitHexCode, s.PosPrinterInitHexCode, QString());
    number(posPrinterLinePause, s.PosPrinterLinePause, 0);
    number(posPrinterLineFeedNumber, s.PosPrinterLineFeedNumber, 5);
    flag(posPrinterPaperCut, s.PosPrinterPaperCut);
    flag(posPrinterCashDrawer, s.PosPrinterCashDrawer);
    flag(posMultiWindow, s.PosMultiWindow);
    flag(customerDisplay, s.CustomerDisplay);
    if (const auto port = r.text(customerDisplayPort))
        setUpPort(*port, ports.MSComm2);
    setUpSettings(r.text(customerDisplaySettings), ports.MSComm2);
    flag(debugMode, s.DebugMode);
    number(reportZoom, s.ReportZoom, 100);
    flag(otvaranjeZadnjeBaze, s.OtvaranjeZadnjeBaze);
    text(paperCutHexCode, s.PosPrinterPaperCutHexCode, QStringLiteral("5"));
    text(cashDrawerHexCode, s.PosPrinterCashDrawerHexCode, QStringLiteral("5"));
    number(posCodePage, s.PosCodePage, 437);
    text(podnozjePosRacuna, s.PodnozjePosRacuna, QString());
    // The print choices default to on, off, off when their row is missing.
    s.PostavkaIspisRacuna = r.flag(ispisRacuna).value_or(true);
    s.PostavkaIspisRacunaOtpremnice = r.flag(ispisRacunaOtpremnice).value_or(false);
    s.PostavkaIspisOtpremnice = r.flag(ispisOtpremnice).value_or(false);
    text(datotekaPredanogRacuna, s.DatotekaPredanogRacuna, QString());
    // Names separated by ";", each taken whole: a warehouse name may hold
    // blanks and commas.
    s.SkladistaPosebnePonude = r.text(skladistaPosebnePonude).value_or(QString()).split(u';', Qt::SkipEmptyParts);
    text(reportPosebnePonude, s.ReportPosebnePonude, QString());
    // The till writes to the customer display without reaching the main
    // window's ports.
    s.CustomerDisplayPort = ports.MSComm2.deviceName();
    s.CustomerDisplaySettings = ports.MSComm2.Settings;
}

} // namespace velto
