#include "app/companydatabase.h"
#include "db/database.h"
#include "db/error.h"
#include "support/companyfiletest.h"
#include "support/filedamage.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <functional>
#include <optional>

using namespace velto;
using app::OpenCheck;

namespace {

// The tables the cases fill, each with unique indexes besides its key.
const QStringList filledTables = {QStringLiteral("PARTNERI"), QStringLiteral("ARTIKLI")};

// Every row of a table, each as the text of all its values.
QSet<QString> rowsOf(db::Database &db, const QString &table)
{
    QSet<QString> rows;
    auto query = db.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << (query.isNull(column) ? QStringLiteral("<null>") : query.value(column).toString());
        rows.insert(values.join(u'|'));
    }
    return rows;
}

QHash<QString, QSet<QString>> filledRows(const QString &path)
{
    db::Database db(path);
    QHash<QString, QSet<QString>> rows;
    for (const QString &table : filledTables)
        rows.insert(table, rowsOf(db, table));
    return rows;
}

// The notes of the repair, one a line; nullopt when it failed.
std::optional<QString> repair(const QString &path)
{
    try {
        return app::PopraviBazu(db::CompanyLocation::fromText(path)).join(u'\n');
    } catch (const Error &error) {
        ADD_FAILURE() << error.message().toStdString() << "\n" << error.detail().toStdString();
        return std::nullopt;
    }
}

// A damaged company file is repaired into one that opens: of every table
// the readable rows, the first of those that clash, and the user told of
// each table what it lost.
class CompanyRepair : public test::CompanyFileTest
{
protected:
    // The repaired company opens, whole, with no row it did not have.
    void expectOpensWithOnlyItsOwnRows(const QString &path, const QHash<QString, QSet<QString>> &before,
                                       const QString &notes)
    {
        EXPECT_EQ(app::ProvjeriBazu(db::CompanyLocation::fromText(path), {}), OpenCheck::Ok);
        app::zatvoriBazu();
        db::Database db(path);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString().toStdString(), "ok");
        for (const QString &table : filledTables) {
            const QSet<QString> after = rowsOf(db, table);
            const QSet<QString> foreign = after - before.value(table);
            EXPECT_TRUE(foreign.isEmpty()) << table.toStdString() << ": " << foreign.values().join(u'\n').toStdString();
            if (after.size() < before.value(table).size()) {
                EXPECT_TRUE(notes.contains(QStringLiteral("Tablica %1:").arg(table))) << notes.toStdString();
            }
        }
    }
};

// Pages damaged at random, as a failing disk leaves them: noise, or
// another page of the same table or index written in their place.
TEST_F(CompanyRepair, RandomDamageIsRepairedAndTheCompanyOpens)
{
    test::TempCompany company;
    test::fillPartners(company.path(), 2000);
    test::fillArticles(company.path(), 1500);
    const QHash<QString, QSet<QString>> before = filledRows(company.path());
    db::Database(company.path()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray filled = test::fileBytes(company.path());
    const QString kept = company.dir() + QStringLiteral("/firma.ostecena.mdb");
    for (const quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        SCOPED_TRACE(seed);
        // Each seed damages the company as it was filled.
        for (const QString &leftover :
             {company.path() + QStringLiteral("-wal"), company.path() + QStringLiteral("-shm"), kept})
            QFile::remove(leftover);
        test::writeFile(company.path(), filled);
        test::damagePagesAtRandom(company.path(), seed, 6);
        const QByteArray damaged = test::fileBytes(company.path());
        ASSERT_EQ(app::ProvjeriBazu(company.location(), {}), OpenCheck::Damaged);

        const std::optional<QString> notes = repair(company.path());
        if (!notes)
            continue;

        EXPECT_EQ(test::fileBytes(kept), damaged);
        expectOpensWithOnlyItsOwnRows(company.path(), before, *notes);
    }
}

// Rows that repeat a key or a unique value: the first is kept, the others
// are left out and counted.
TEST_F(CompanyRepair, OfRowsThatClashTheFirstIsKeptAndTheOthersNamed)
{
    struct Case
    {
        const char *fault;
        std::function<int(const QString &)> damage; // the rows that repeat
    };
    const Case cases[] = {
        {"a page of partners written over another of the table: their keys twice",
         [](const QString &path) { return test::repeatLeafPage(path, QStringLiteral("PARTNERI")); }},
        {"a partner's name twice, under an index that no longer keeps it unique",
         [](const QString &path) {
             db::Database db(path);
             const QString unique = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                              {QStringLiteral("PARTNERI_NAZIV")})
                                        .toString();
             db.exec(QStringLiteral("DROP INDEX PARTNERI_NAZIV"));
             db.exec(QString(unique).replace(QStringLiteral("UNIQUE "), QString()));
             db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), {QStringLiteral("Partner 7 d.o.o.")});
             db.exec(QStringLiteral("PRAGMA writable_schema = ON"));
             db.exec(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = ?"),
                     {unique, QStringLiteral("PARTNERI_NAZIV")});
             return 1;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempCompany company;
        test::fillPartners(company.path(), 2000);
        const QHash<QString, QSet<QString>> before = filledRows(company.path());
        const QString partner7 = QStringLiteral("Partner 7 d.o.o.");
        const qint64 itsCode = db::Database(company.path())
                                   .scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ?"), {partner7})
                                   .toLongLong();
        const int repeated = c.damage(company.path());

        const std::optional<QString> notes = repair(company.path());
        if (!notes)
            continue;

        EXPECT_TRUE(notes->contains(
            QStringLiteral("Tablica PARTNERI: izostavljeno je redaka koji ponavljaju ključ ili jedinstvenu vrijednost "
                           "već spašenog retka: %1.")
                .arg(repeated)))
            << notes->toStdString();
        expectOpensWithOnlyItsOwnRows(company.path(), before, *notes);
        db::Database db(company.path());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ?"), {partner7}).toLongLong(),
                  itsCode);
    }
}

} // namespace
