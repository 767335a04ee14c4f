#include "db/database.h"
#include "db/error.h"
#include "support/filedamage.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace velto {
namespace {

// What the engine says in English reaches the user in Croatian, with the
// name of the file it concerns; opening a file that is no database leaves
// it as it was.
TEST(EngineText, FailuresOfAFileAreSaidInCroatianWithItsName)
{
    VELTO_FILE_COMPANY_ONLY();
    struct Case
    {
        const char *fault;
        std::function<QString(test::TempCompany &)> make;
        const char *query;
        const char *says;
    };
    const Case cases[] = {
        {"a text file",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/cjenik.mdb");
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("Cjenik za 2026. godinu\n").repeated(200));
             return path;
         },
         "SELECT COUNT(*) FROM sqlite_master", "nije baza podataka"},
        {"zero bytes",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/nova.mdb");
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return path;
         },
         "SELECT COUNT(*) FROM sqlite_master", "je prazna"},
        {"broken table pages",
         [](test::TempCompany &c) {
             test::fillArticles(c.path(), 300);
             test::overwritePages(c.path(), QStringLiteral("ARTIKLI"), 3);
             return c.path();
         },
         "SELECT SUM(LENGTH(NAZIV)) FROM ARTIKLI", "je oštećena"},
        {"a table missing",
         [](test::TempCompany &c) {
             db::Database(c.path()).exec(QStringLiteral("DROP TABLE SKLADISTA"));
             return c.path();
         },
         "SELECT COUNT(*) FROM SKLADISTA", "nema tablice SKLADISTA"},
        {"a column missing",
         [](test::TempCompany &c) { return c.path(); }, "SELECT STARI_NAZIV FROM ARTIKLI", "nema stupca STARI_NAZIV"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempCompany company;
        const QString path = c.make(company);
        const QString name = path.section(u'/', -1);
        const QByteArray before = test::fileBytes(path);
        try {
            db::Database db(path, db::Database::Kind::Standalone);
            db.scalar(QString::fromUtf8(c.query));
            ADD_FAILURE() << "read";
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(name)) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("database"))) << error.message().toStdString();
        }
        EXPECT_EQ(test::fileBytes(path), before) << "opening changes nothing, an empty file stays empty";
    }
}

} // namespace
} // namespace velto
