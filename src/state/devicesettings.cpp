#include "state/devicesettings.h"

#include "db/database.h"
#include "db/error.h"
#include "state/configurationtable.h"
#include "state/programstate.h"

#include <optional>

namespace velto {

namespace {

// "COMn..." sets up the port with the single digit n and checks it opens.
void setUpPort(const QString &value, SerialPortControl &port)
{
    if (!value.startsWith(u"COM"))
        return;
    const QChar digit = value.size() > 3 ? value[3] : QChar();
    if (!digit.isDigit())
        throw Error(QStringLiteral("Neispravan serijski port: %1").arg(value));
    port.CommPort = digit.digitValue();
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

SerialPorts &serialPorts()
{
    static SerialPorts ports;
    return ports;
}

void UcitajPostavkeUredaja(const QString &path, ProgramState &s, SerialPorts &ports)
{
    db::Database db(path, db::Database::Kind::Standalone);
    const Konfiguracija r(db, QStringLiteral("True"));
    // Each key keeps the state's value when it has no row, unless a
    // default is given here.
    auto flag = [&r](const char *key, bool &target) { target = r.flag(QString::fromUtf8(key)).value_or(target); };
    auto number = [&r](const char *key, int &target, int absent) {
        target = r.number(QString::fromUtf8(key)).value_or(absent);
    };
    auto text = [&r](const char *key, QString &target, const QString &absent) {
        target = r.text(QString::fromUtf8(key)).value_or(absent);
    };
    flag("POS Printer", s.PosPrinter);
    if (const auto port = r.text(QStringLiteral("POS Printer Port"))) {
        s.PosPrinterPort = *port;
        setUpPort(*port, ports.MSComm1);
    }
    setUpSettings(r.text(QStringLiteral("POS Printer Settings")), ports.MSComm1);
    text("POS Printer Initialization Hex Code", s.PosPrinterInitHexCode, QString());
    number("POS Printer Line Pause", s.PosPrinterLinePause, 0);
    number("POS Printer Line Feed Number", s.PosPrinterLineFeedNumber, 5);
    flag("POS Printer Paper Cut", s.PosPrinterPaperCut);
    flag("POS Printer Cash Drawer", s.PosPrinterCashDrawer);
    flag("POS Multi Window", s.PosMultiWindow);
    flag("Customer Display", s.CustomerDisplay);
    if (const auto port = r.text(QStringLiteral("Customer Display Port")))
        setUpPort(*port, ports.MSComm2);
    setUpSettings(r.text(QStringLiteral("Customer Display Settings")), ports.MSComm2);
    flag("Debug Mode", s.DebugMode);
    number("Report Zoom", s.ReportZoom, 100);
    flag("Otvaranje zadnje baze podataka", s.OtvaranjeZadnjeBaze);
    text("POS Printer Paper Cut Hex Code", s.PosPrinterPaperCutHexCode, QStringLiteral("5"));
    text("POS Printer Cash Drawer Hex Code", s.PosPrinterCashDrawerHexCode, QStringLiteral("5"));
    number("POS Code Page", s.PosCodePage, 437);
    text("Podnožje POS računa", s.PodnozjePosRacuna, QString());
    // The print choices default to on, off, off when their row is missing.
    s.PostavkaIspisRacuna = r.flag(QStringLiteral("Ispis računa")).value_or(true);
    s.PostavkaIspisRacunaOtpremnice = r.flag(QStringLiteral("Ispis računa-otpremnice")).value_or(false);
    s.PostavkaIspisOtpremnice = r.flag(QStringLiteral("Ispis otpremnice")).value_or(false);
    text("Datoteka predanog računa", s.DatotekaPredanogRacuna, QString());
    // Names separated by ";", each taken whole: a warehouse name may hold
    // blanks and commas.
    s.SkladistaPosebnePonude = r.text(QStringLiteral("Skladišta posebne ponude"))
                                   .value_or(QString())
                                   .split(u';', Qt::SkipEmptyParts);
    text("Report posebne ponude", s.ReportPosebnePonude, QString());
    // The till writes to the customer display without reaching the main
    // window's ports.
    s.CustomerDisplayPort = ports.MSComm2.deviceName();
    s.CustomerDisplaySettings = ports.MSComm2.Settings;
}

} // namespace velto
