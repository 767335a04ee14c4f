#include "yearend/yearendcompany.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/serveraddress.h"
#include "db/servercompany.h"
#include "state/programfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace velto::yearend {

namespace {

const QString uUpotrebi = QStringLiteral(
    "Poduzeće je otvoreno u drugom programu. Kopija sa više godina čeka da ga ostali zatvore: "
    "zatvorite ga ondje pa ponovite prijenos.");

} // namespace

bool naServeru(const QString &location)
{
    return db::isServerAddress(location);
}

bool postoji(const QString &location)
{
    if (!naServeru(location))
        return QFileInfo::exists(location);
    const std::optional<db::ServerAddress> address = db::parseServerAddress(location);
    return address && db::serverCompanyExists(*address);
}

void ukloniNovuBazu(const QString &location) noexcept
{
    try {
        if (naServeru(location)) {
            if (const std::optional<db::ServerAddress> address = db::parseServerAddress(location))
                db::dropServerCompany(*address);
            return;
        }
        for (const QString &file : {location, db::detailPathFor(location)})
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                          QStringLiteral("-journal")})
                QFile::remove(file + suffix);
    } catch (...) {
        // What cannot be removed stays; the error that failed the transfer
        // is the one the user sees.
    }
}

void napraviPraznuBazu(const QString &location)
{
    if (naServeru(location)) {
        db::createServerCompany(*db::parseServerAddress(location));
        return;
    }
    kopirajPredlozak(QStringLiteral("velto.emp"), location);
    const QString detail = db::detailPathFor(location);
    kopirajPredlozak(QStringLiteral("det.emp"), detail);
    db::Database db(location);
    db::linkDetailDatabase(db, detail);
}

void kopirajBazu(const QString &stara, const QString &nova, int cekanjeMs)
{
    QDeadlineTimer rok(cekanjeMs);
    if (naServeru(stara)) {
        const std::optional<db::ServerAddress> from = db::parseServerAddress(stara);
        const std::optional<db::ServerAddress> to = db::parseServerAddress(nova);
        if (!from || !to || from->host != to->host || from->port != to->port)
            throw Error(QStringLiteral("Kopija sa više godina mora biti na istom poslužitelju kao poduzeće."));
        for (;;) {
            try {
                db::createServerCompany(*to, from->database);
                return;
            } catch (const db::DbError &error) {
                // The server copies a database nobody else is connected to.
                if (!error.detail().contains(QLatin1String("accessed by other users")))
                    throw;
                if (rok.hasExpired())
                    throw Error(uUpotrebi, error.detail());
            }
            QThread::msleep(200);
        }
    }
    std::optional<db::ExclusiveUse> alone;
    for (;;) {
        try {
            alone.emplace(stara, uUpotrebi);
            break;
        } catch (const Error &) {
            if (rok.hasExpired())
                throw;
        }
        QThread::msleep(200);
    }
    QString detail;
    {
        // VACUUM INTO takes what the journal still holds, which a plain
        // file copy would miss.
        db::Database company(stara);
        detail = db::linkedDetailPath(company);
        company.exec(QStringLiteral("VACUUM INTO ?"), {nova});
    }
    const QString novaDetail = db::detailPathFor(nova);
    if (QFileInfo::exists(detail)) {
        db::Database details(detail, db::Database::Kind::Standalone);
        details.exec(QStringLiteral("VACUUM INTO ?"), {novaDetail});
    } else {
        kopirajPredlozak(QStringLiteral("det.emp"), novaDetail);
    }
    db::Database copy(nova);
    db::linkDetailDatabase(copy, novaDetail);
}

} // namespace velto::yearend
