#include "app/companydatabase.h"

#include "core/databasepassword.h"
#include "db/catalog.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/documenttaxsums.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/keptconnection.h"
#include "db/networkfs.h"
#include "db/rewrite.h"
#include "kit/busycursor.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace velto::app {

namespace {

const QString pwdPrefix = QStringLiteral(";pwd=");

// The tables without which a file is no company database, where the
// program's empty company is not at hand to name them all.
const char *const mainTables[] = {"PARTNERI", "ARTIKLI", "USLUGE", "PRIMKE", "RACUNI"};

// Every table a company needs: those of the empty company a new one is
// made from, or the main ones.
QStringList neededTables()
{
    const QStringList all = db::tablesOfUnchangingFile(QDir(programFolder()).filePath(QStringLiteral("velto.emp")));
    if (!all.isEmpty())
        return all;
    QStringList main;
    for (const char *table : mainTables)
        main << QLatin1String(table);
    return main;
}

// The company this instance has open, from a passed open check to closing.
std::unique_ptr<db::CompanyHold> &heldCompany()
{
    static std::unique_ptr<db::CompanyHold> hold;
    return hold;
}

OpenCheck refuse(QString *why, OpenCheck outcome, const QString &reason)
{
    if (why)
        *why = reason;
    return outcome;
}

// The first needed table the company lacks; empty when it has them all. A
// company without one would open and fail later, at the first use of it.
// A company made before the sums of documents by tax group were kept lacks
// their table, which it is given, summed, as it opens.
QString missingTable(db::Database &db)
{
    QSet<QString> present{QString::fromLatin1(db::documentTaxSumTable)};
    for (const QString &name : db::tableNames(db) + db::viewNames(db))
        present.insert(name.toUpper());
    for (const QString &table : neededTables())
        if (!present.contains(table.toUpper()))
            return table;
    return QString();
}

// Why the company's own tables or its detail file keep it from opening;
// empty when nothing does. A server company holds its detail tables itself.
QString companyProblem(const db::CompanyLocation &location)
{
    QString detail;
    {
        db::Database company(location, db::Database::Kind::Standalone);
        const QString missing = missingTable(company);
        if (!missing.isEmpty())
            return (location.isFile() ? QStringLiteral("U datoteci %1 nema tablice %2: nije Velto baza podataka ili "
                                                         "joj nedostaje dio.")
                                        : QStringLiteral("U bazi podataka %1 nema tablice %2: nije Velto baza podataka "
                                                         "ili joj nedostaje dio."))
                .arg(QDir::toNativeSeparators(location.displayName()), missing);
        if (location.onServer())
            return QString();
        detail = db::linkedDetailPath(company);
    }
    // A missing detail file stays missing, as the links take it.
    return QFileInfo(detail).isFile() ? db::detailFileProblem(detail) : QString();
}

} // namespace

QString passwordOf(const QString &connect)
{
    return connect.startsWith(pwdPrefix) ? connect.mid(pwdPrefix.size()) : QString();
}

OpenCheck ProvjeriBazu(const db::CompanyLocation &company, const PasswordPrompt &askPassword, QString *why)
{
    kit::BusyCursor busy;
    if (company.isEmpty())
        return refuse(why, OpenCheck::Failed, QStringLiteral("Nije izabrana datoteka baze podataka."));
    // Nothing of a company opened before reads on into this one.
    db::closeIdleConnection();
    const bool file = company.isFile();
    const QString &path = company.filePath(); // empty for a server company
    if (file && !QFileInfo(path).isFile())
        return refuse(why, OpenCheck::Failed, db::checkDatabaseFile(path).message);
    try {
        std::unique_ptr<db::CompanyHold> hold;
        if (file) {
            // Held from before the check, so that nobody compacts the file
            // between the check and the work.
            hold = std::make_unique<db::CompanyHold>(path);
            const db::FileCheck check = db::checkDatabaseFile(path);
            if (check.state == db::FileState::Damaged)
                return refuse(why, OpenCheck::Damaged, check.message);
            if (check.state != db::FileState::Sound)
                return refuse(why, OpenCheck::Failed, check.message);
        }
        const QString problem = companyProblem(company);
        if (!problem.isEmpty())
            return refuse(why, OpenCheck::Failed, problem);

        db::Database db(company);
        ProgramState &s = state();
        while (!core::passwordBazeIspravan(db, passwordOf(s.ConnectBaze))) {
            const QString answer = askPassword ? askPassword().value_or(QString()) : QString();
            s.PasswordBaze = answer;
            if (answer.isEmpty())
                return OpenCheck::WrongPassword;
            s.ConnectBaze = pwdPrefix + answer;
        }
        // A new hold of the same company comes before the old one goes:
        // the company stays held throughout.
        heldCompany() = std::move(hold);
        return OpenCheck::Ok;
    } catch (const Error &error) {
        return refuse(why, OpenCheck::Failed, error.message());
    }
}

void zadrziBazu(const db::CompanyLocation &company)
{
    if (company.onServer())
        return;
    heldCompany() = std::make_unique<db::CompanyHold>(company.filePath());
}

void zatvoriBazu()
{
    db::closeIdleConnection();
    heldCompany().reset();
}

bool samoZaCitanje(const db::CompanyLocation &company)
{
    return company.isFile() && db::isReadOnlyFile(company.filePath());
}

QString mrezniDisk(const db::CompanyLocation &company)
{
    return company.isFile() && db::isOnNetworkFileSystem(company.filePath())
        ? db::networkDriveMessage(company.filePath())
        : QString();
}

void postaviPasswordBaze(const db::CompanyLocation &company, const QString &password)
{
    db::Database db(company);
    core::postaviPasswordBaze(db, password);
}

QString ostecenaPath(const QString &path)
{
    const QFileInfo info(path);
    const QString base = info.dir().filePath(info.completeBaseName()) + QStringLiteral(".ostecena");
    const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString candidate = base + ext;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QString::number(n) + ext;
    return candidate;
}

QStringList PopraviBazu(const db::CompanyLocation &company)
{
    // Said as it is: a server company's repair is no failed file repair.
    if (company.onServer())
        throw Error(db::serverMaintenanceMessage(company));
    const QString &path = company.filePath();
    try {
        return db::rewriteDatabaseFile(
            company, path + QStringLiteral(".popravak"), QStringLiteral("baza je u upotrebi."), {}, ostecenaPath(path));
    } catch (const Error &error) {
        throw Error(QStringLiteral("Popravak datoteke nije uspio: %1").arg(error.message()), error.detail());
    }
}

} // namespace velto::app
