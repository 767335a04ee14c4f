#pragma once

#include "db/database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// The code of the template's tax group "PDV", 25 %, the group new articles
// and services start with.
inline constexpr int pdv = 880458552;
// Its group "Neoporezivo", 0 %.
inline constexpr int neoporezivo = 1;

// The number format the tests' windows and routines show amounts in.
inline const QString formatBrojeva = QStringLiteral("#,##0.00");

// The program folder of the build: templates and settings database.
QString programDir();

// Whether this run keeps its companies on the tests' private PostgreSQL
// server (VELTO_TEST_ENGINE=postgresql) instead of in company files.
bool onTestServer();

// The tests' private server with another database name, for tests that
// make or open server companies themselves.
QString testServerAddress(const QString &database);

// A fresh company in a folder of its own, removed with the fixture: the
// company database "firma.mdb" with its detail database "firma.det" made
// from the built templates, or on a server run a database of the tests'
// server as a fresh copy of the design is (servercompanypool.h), with the
// folder for files beside it.
class TempCompany
{
public:
    // Where the company lives: as the run has it, or in a file on any run
    // (for what starts from a file, as moving a company onto a server).
    enum class Place { OfTheRun, File };

    explicit TempCompany(Place place = Place::OfTheRun);
    ~TempCompany();

    QString dir() const { return m_dir.path(); }
    const db::CompanyLocation &location() const { return m_location; }
    // The company file's path, or the server company's address.
    const QString &path() const { return m_location.text(); }
    QString detailPath() const;

    // The fixture's own connection, opened on first use.
    db::Database &db();
    // Another connection to the same company, as a second program instance
    // would hold.
    std::unique_ptr<db::Database> openAnother() const;

private:
    QTemporaryDir m_dir;
    db::CompanyLocation m_location;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::test

// For a test of what only a company file has (its journal, locks, copies
// and checks of the file): skipped on a server run.
#define VELTO_FILE_COMPANY_ONLY()                                                                                      \
    do {                                                                                                               \
        if (::velto::test::onTestServer())                                                                             \
            GTEST_SKIP() << "a company file's own behaviour";                                                         \
    } while (false)
