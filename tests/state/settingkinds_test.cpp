#include "db/database.h"
#include "db/error.h"
#include "state/companysettings.h"
#include "state/devicesettings.h"
#include "state/settingkinds.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace velto;

namespace {

// The settings a table holds, key and value.
QList<std::pair<QString, QString>> rowsOf(db::Database &db)
{
    QList<std::pair<QString, QString>> rows;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Naziv, Vrijednost FROM Konfiguracija"));
    while (q.next())
        rows.append({ q.value(0).toString(), q.value(1).toString() });
    return rows;
}

// Every setting a new company and a new workstation start with is
// described, and the value it ships with is one its own check lets pass:
// the configuration refuses no value nobody typed.
TEST(SettingKinds, EveryShippedSettingIsDescribedAndPassesItsOwnCheck)
{
    test::TempCompany company;
    const auto companyRows = rowsOf(company.db());
    EXPECT_FALSE(companyRows.isEmpty());
    for (const auto &[key, value] : companyRows) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(companySetting(key));
        EXPECT_NO_THROW(provjeriPostavkuTvrtke(company.db(), key, value));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VeltoConfig.cfg"));
    ASSERT_TRUE(QFile::copy(test::programDir() + QStringLiteral("/VeltoConfig.cfg"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::Database settings(path, db::Database::Kind::Standalone);
    const auto workstationRows = rowsOf(settings);
    EXPECT_FALSE(workstationRows.isEmpty());
    for (const auto &[key, value] : workstationRows) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(workstationSetting(key));
        EXPECT_NO_THROW(provjeriPostavkuUredaja(key, value));
    }
}

// A port is a COM name that means what it says or a serial device by its
// path; empty leaves the port as it was. COM0 would be no device and COM12
// would be read as COM1.
TEST(SettingKinds, APortIsAComNameOrASerialDevice)
{
    const struct
    {
        const char *value;
        bool usable;
    } cases[] = {
        { "COM1", true },
        { "COM9", true },
        { "", true },
        { "/dev/ttyS15", true },
        { "/dev/ttyUSB0", true },
        { "/dev/ttyACM2", true },
        { "COM0", false },
        { "COM12", false },
        { "com2", false },
        { "COM", false },
        { "LPT1", false },
        { "/dev/ttyUSB", false },
        { "/dev/usb/lp0", false },
        { "/dev/ttyS0 ", false },
    };
    const Setting *port = workstationSetting(QStringLiteral("Customer Display Port"));
    ASSERT_TRUE(port);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        if (c.usable)
            EXPECT_NO_THROW(checkValue(*port, QString::fromLatin1(c.value)));
        else
            EXPECT_THROW(checkValue(*port, QString::fromLatin1(c.value)), Error);
    }
}

} // namespace
