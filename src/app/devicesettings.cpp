#include "app/devicesettings.h"

#include "app/programfolder.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <optional>

namespace velto::app {

namespace {

const QString fileName = QStringLiteral("VeltoConfig.cfg");

class SettingsReader
{
public:
    explicit SettingsReader(db::Database &db)
        : m_db(db)
    {
    }

    // The stored value; nullopt when the key has no row.
    std::optional<QVariant> value(const QString &key)
    {
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
        if (!q.next())
            return std::nullopt;
        return q.value(0);
    }

    // A flag is on only for the exact text "True".
    void flag(const QString &key, bool &target)
    {
        if (const auto v = value(key))
            target = v->toString() == u"True";
    }

    void number(const QString &key, int &target, std::optional<int> absent = std::nullopt)
    {
        const auto v = value(key);
        if (!v) {
            if (absent)
                target = *absent;
            return;
        }
        bool ok = false;
        const double parsed = core::parseNumber(v->toString(), &ok);
        if (!ok || v->isNull() || std::abs(parsed) > 2147483647.0)
            throw Error(QStringLiteral("Neispravna vrijednost postavke \"%1\": %2").arg(key, v->toString()));
        target = int(std::lround(parsed));
    }

    // Text: a missing value (as opposed to an empty text) is an error.
    std::optional<QString> text(const QString &key)
    {
        const auto v = value(key);
        if (!v)
            return std::nullopt;
        if (v->isNull())
            throw Error(QStringLiteral("Postavka \"%1\" nema vrijednosti.").arg(key));
        return v->toString();
    }

    void text(const QString &key, QString &target, std::optional<QString> absent = std::nullopt)
    {
        if (const auto t = text(key))
            target = *t;
        else if (absent)
            target = *absent;
    }

private:
    db::Database &m_db;
};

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

QString settingsDatabasePath()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(dataDir).filePath(fileName);
    if (!QFile::exists(path)) {
        QDir().mkpath(dataDir);
        const QString shipped = QDir(programFolder()).filePath(fileName);
        if (QFile::copy(shipped, path))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    return path;
}

void UcitajPostavkeUredaja(const QString &path, ProgramState &s, SerialPorts &ports)
{
    db::Database db(path, db::Database::Kind::Standalone);
    SettingsReader r(db);
    r.flag(QStringLiteral("POS Printer"), s.PosPrinter);
    if (const auto port = r.text(QStringLiteral("POS Printer Port"))) {
        s.PosPrinterPort = *port;
        setUpPort(*port, ports.MSComm1);
    }
    setUpSettings(r.text(QStringLiteral("POS Printer Settings")), ports.MSComm1);
    r.text(QStringLiteral("POS Printer Initialization Hex Code"), s.PosPrinterInitHexCode, QString());
    r.number(QStringLiteral("POS Printer Line Pause"), s.PosPrinterLinePause, 0);
    r.number(QStringLiteral("POS Printer Line Feed Number"), s.PosPrinterLineFeedNumber, 5);
    r.flag(QStringLiteral("POS Printer Paper Cut"), s.PosPrinterPaperCut);
    r.flag(QStringLiteral("POS Printer Cash Drawer"), s.PosPrinterCashDrawer);
    r.flag(QStringLiteral("POS Multi Window"), s.PosMultiWindow);
    r.flag(QStringLiteral("Customer Display"), s.CustomerDisplay);
    if (const auto port = r.text(QStringLiteral("Customer Display Port")))
        setUpPort(*port, ports.MSComm2);
    setUpSettings(r.text(QStringLiteral("Customer Display Settings")), ports.MSComm2);
    r.flag(QStringLiteral("Debug Mode"), s.DebugMode);
    r.number(QStringLiteral("Report Zoom"), s.ReportZoom, 100);
    r.flag(QStringLiteral("Otvaranje zadnje baze podataka"), s.OtvaranjeZadnjeBaze);
    r.text(QStringLiteral("POS Printer Paper Cut Hex Code"), s.PosPrinterPaperCutHexCode, QStringLiteral("5"));
    r.text(QStringLiteral("POS Printer Cash Drawer Hex Code"), s.PosPrinterCashDrawerHexCode, QStringLiteral("5"));
    r.number(QStringLiteral("POS Code Page"), s.PosCodePage, 437);
    // The print choices default to on, off, off when their row is missing.
    bool racun = true, racunOtpremnica = false, otpremnica = false;
    r.flag(QStringLiteral("Ispis računa"), racun);
    s.PostavkaIspisRacuna = racun;
    r.flag(QStringLiteral("Ispis računa-otpremnice"), racunOtpremnica);
    s.PostavkaIspisRacunaOtpremnice = racunOtpremnica;
    r.flag(QStringLiteral("Ispis otpremnice"), otpremnica);
    s.PostavkaIspisOtpremnice = otpremnica;
}

} // namespace velto::app
