// A company's location read from the text the clerk chose or the recent
// list keeps, and written back to that same text.
#include "db/companylocation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::db {
namespace {

struct Location
{
    const char *text;
    bool onServer;
    // The address's parts, for a server address that reads; host nullptr
    // for one that does not.
    const char *host;
    int port;
    const char *database;
    const char *user;
    // A file's detail database.
    const char *detail;
};

TEST(CompanyLocation, TellsFilesFromServersAndGivesBackItsText)
{
    const Location cases[] = {
        {"/firme/Trgovina.mdb", false, nullptr, 0, nullptr, nullptr, "/firme/Trgovina.det"},
        {"C:/Velto/firma.mdb", false, nullptr, 0, nullptr, nullptr, "C:/Velto/firma.det"},
        {"/firme/STARA.MDB", false, nullptr, 0, nullptr, nullptr, "/firme/STARA.det"},
        // Any other name keeps its whole self: two such names never share
        // a detail file, nor meet one of a company ending in ".mdb".
        {"/firme/a.data", false, nullptr, 0, nullptr, nullptr, "/firme/a.data.det"},
        {"/firme/Trgovina", false, nullptr, 0, nullptr, nullptr, "/firme/Trgovina.det"},
        {"/firme/kcut2", false, nullptr, 0, nullptr, nullptr, "/firme/kcut2.det"},
        {"/firme/kcut3", false, nullptr, 0, nullptr, nullptr, "/firme/kcut3.det"},
        {"/firme/firma.new", false, nullptr, 0, nullptr, nullptr, "/firme/firma.new.det"},
        {"/firme/firma.mdb.novo", false, nullptr, 0, nullptr, nullptr, "/firme/firma.mdb.novo.det"},
        {"postgresql.mdb", false, nullptr, 0, nullptr, nullptr, "postgresql.det"},
        {"postgresql:/firma.mdb", false, nullptr, 0, nullptr, nullptr, "postgresql:/firma.det"},
        {"postgresql://ana@10.0.0.5/velto", true, "10.0.0.5", 5432, "velto", "ana", nullptr},
        {"postgresql://blagajna@server.firma.lan:5433/firma%202026", true, "server.firma.lan", 5433, "firma 2026",
         "blagajna", nullptr},
        // The scheme in any case; the host is read in small letters.
        {"PostgreSQL://ana@DB.Lan:5432/firma", true, "db.lan", 5432, "firma", "ana", nullptr},
        {"postgresql://db.lan/firma", true, "db.lan", 5432, "firma", "", nullptr},
        {"postgresql://ana@db.lan:5432/", true, "db.lan", 5432, "", "ana", nullptr},
        // Addresses that do not read are still no files.
        {"postgresql:///velto", true, nullptr, 0, nullptr, nullptr, nullptr},
        {"postgresql://", true, nullptr, 0, nullptr, nullptr, nullptr},
        {"postgresql://ana@db.lan:luka/firma", true, nullptr, 0, nullptr, nullptr, nullptr},
    };
    for (const Location &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const CompanyLocation location = CompanyLocation::fromText(text);
        EXPECT_EQ(location.text(), text) << c.text;
        EXPECT_FALSE(location.isEmpty()) << c.text;
        EXPECT_EQ(location.onServer(), c.onServer) << c.text;
        EXPECT_EQ(location.isFile(), !c.onServer) << c.text;
        if (!c.onServer) {
            EXPECT_FALSE(location.serverAddress().has_value()) << c.text;
            EXPECT_EQ(location.filePath(), text) << c.text;
            EXPECT_EQ(location.detailFilePath(), QString::fromUtf8(c.detail)) << c.text;
            EXPECT_EQ(location.displayName(), text) << c.text;
            EXPECT_EQ(CompanyLocation::file(text), location) << c.text;
            continue;
        }
        EXPECT_TRUE(location.filePath().isEmpty()) << c.text << ": a server company has no file";
        if (!c.host) {
            EXPECT_FALSE(location.serverAddress().has_value()) << c.text;
            EXPECT_EQ(location.displayName(), text) << c.text;
            continue;
        }
        ASSERT_TRUE(location.serverAddress().has_value()) << c.text;
        const ServerAddress expected{QString::fromUtf8(c.host), c.port, QString::fromUtf8(c.database),
                                     QString::fromUtf8(c.user)};
        EXPECT_EQ(*location.serverAddress(), expected) << c.text;
        EXPECT_EQ(location.displayName(),
                  QStringLiteral("%1 (poslužitelj %2)").arg(expected.database, expected.host))
            << c.text;
        // Made from its parts, the company is written out in full and
        // reads back the same.
        const CompanyLocation made = CompanyLocation::server(expected);
        EXPECT_EQ(made.text(), expected.toString()) << c.text;
        EXPECT_EQ(CompanyLocation::fromText(made.text()).serverAddress(), expected) << c.text;
    }
}

TEST(CompanyLocation, NoCompanyIsEmptyAndNoServer)
{
    const CompanyLocation none;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.isFile());
    EXPECT_FALSE(none.serverAddress().has_value());
    EXPECT_EQ(CompanyLocation::fromText(QString()), none);
    CompanyLocation cleared = CompanyLocation::fromText(QStringLiteral("postgresql://ana@db.lan/firma"));
    cleared.clear();
    EXPECT_EQ(cleared, none);
    EXPECT_FALSE(cleared.onServer());
}

// A name is taken by any file that would be its own: a company made under
// it would share or overwrite that file.
TEST(CompanyLocation, ANameIsTakenByEveryFileOfItsOwn)
{
    const struct
    {
        const char *name;
        const char *standing;
        bool taken;
    } cases[] = {
        {"nova.mdb", "nova.mdb", true},
        {"nova.mdb", "nova.det", true},
        {"nova.mdb", "nova.det-wal", true},
        {"nova.mdb", "nova.mdb-journal", true},
        {"nova.mdb", "nova.mdb-lock", true},
        {"nova.mdb", "nova_Četvrtak.bak", true},
        {"nova.mdb", "nova_Četvrtak.det.bak", true},
        {"nova.mdb", "nova.cab", true},
        {"nova", "nova.det", true},
        // The files of another name are no concern of this one.
        {"nova.new", "nova.det", false},
        {"kcut3", "kcut2.det", false},
        {"nova.mdb", "nova_2.det", false},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString standing = dir.filePath(QString::fromUtf8(c.standing));
        QFile file(standing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        const CompanyLocation location = CompanyLocation::file(dir.filePath(QString::fromUtf8(c.name)));
        EXPECT_EQ(location.takenFiles(), c.taken ? QStringList{standing} : QStringList()) << c.name << " " << c.standing;
    }
    EXPECT_TRUE(CompanyLocation::fromText(QStringLiteral("postgresql://ana@db.lan/firma")).filesOfName().isEmpty());
}

TEST(CompanyLocation, AServerAddressMadeFromTypedPartsReadsAsItsTextDoes)
{
    // A host typed in capitals is kept as the recent list will read it back.
    const ServerAddress typed{QStringLiteral("DB.Lan"), 5433, QStringLiteral("firma 2026"), QStringLiteral("ana")};
    const CompanyLocation made = CompanyLocation::server(typed);
    EXPECT_TRUE(made.onServer());
    EXPECT_EQ(made.text(), QStringLiteral("postgresql://ana@db.lan:5433/firma%202026"));
    EXPECT_EQ(made, CompanyLocation::fromText(made.text()));
    EXPECT_EQ(made.serverAddress(), CompanyLocation::fromText(made.text()).serverAddress());
    EXPECT_EQ(made.serverAddress()->host, QStringLiteral("db.lan"));
}

} // namespace
} // namespace velto::db
