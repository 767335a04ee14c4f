#pragma once

#include "db/database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// The code of the template's tax group "PDV", 25 %, the group new articles
// and services start with.
inline constexpr int pdv = 880458552;

// The program folder of the build: templates and settings database.
QString programDir();

// A fresh company made from the built templates in a folder of its own,
// removed with the fixture: the company database "firma.mdb" and its
// detail database "firma.det".
class TempCompany
{
public:
    TempCompany();

    QString dir() const { return m_dir.path(); }
    QString path() const;
    QString detailPath() const;

    // The fixture's own connection, opened on first use.
    db::Database &db();
    // Another connection to the same company, as a second program instance
    // would hold.
    std::unique_ptr<db::Database> openAnother() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::test
