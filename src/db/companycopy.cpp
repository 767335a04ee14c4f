#include "db/companycopy.h"

#include "db/companylocation.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/filemode.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <optional>

namespace velto::db {

bool copyCompanyFiles(const CompanyLocation &company, const QString &copyPath, const QString &detailCopyPath)
{
    const QString &path = company.filePath();
    // VACUUM INTO reads one database at a time, outside any transaction of
    // its connection: a second connection holds the write lock of both
    // files meanwhile, so that nobody commits between the two copies. A
    // user who may only read the file takes no lock and copies as it is.
    Database reader(company);
    const bool withDetail = detailTablesAttached(reader);
    Database writers(company);
    std::optional<Transaction> writersWait;
    if (!writers.readOnly())
        writersWait.emplace(writers);
    createPrivate(copyPath);
    reader.exec(QStringLiteral("VACUUM main INTO ?"), { copyPath });
    if (withDetail) {
        createPrivate(detailCopyPath);
        copyAttachedDetailDatabase(reader, detailCopyPath);
    }
    writersWait.reset();
    {
        Database copy(CompanyLocation::file(copyPath), Database::Kind::Standalone);
        forgetDetailLink(copy);
    }
    // Only now as readable as the company: its maker wrote the link out.
    for (const QString &made : withDetail ? QStringList { copyPath, detailCopyPath } : QStringList { copyPath }) {
        QFile file(made);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Nije moguće otvoriti kopiju %1.").arg(QDir::toNativeSeparators(made)));
        giveModeOf(file.handle(), path);
    }
    return withDetail;
}

} // namespace velto::db
