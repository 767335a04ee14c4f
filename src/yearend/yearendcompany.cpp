/*
 * Copies a whole company to a new location while no one else has it open. A server company is
 * cloned by the server within the same host and port; a file company is vacuumed into a new file
 * together with its detail database, and the copy is then linked to that new detail. Either way a
 * busy company is tried again every 200 ms until one shared deadline runs out.
 */
#include "yearend/yearendcompany.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/keptconnection.h"
#include "db/servercompany.h"
#include "state/programfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace velto::yearend {

namespace {

const QString uUpotrebi = QStringLiteral(
    "Poduzeće je otvoreno u drugom programu. Kopija sa više godina čeka da ga ostali zatvore: "
    "zatvorite ga ondje pa ponovite prijenos.");

} // namespace

void kopirajBazu(const db::CompanyLocation &stara, const db::CompanyLocation &nova, int cekanjeMs)
{
    // The deadline is looked at only after a failed attempt, so a wait of 0 still makes one try.
    QDeadlineTimer rok(cekanjeMs);
    if (stara.onServer()) {
        const std::optional<db::ServerAddress> &from = stara.serverAddress();
        const std::optional<db::ServerAddress> &to = nova.serverAddress();
        if (!from || !to || from->host != to->host || from->port != to->port)
            throw Error(QStringLiteral("Kopija sa više godina mora biti na istom poslužitelju kao poduzeće."));
        // This instance's own idle connection would keep the copy waiting.
        db::closeIdleConnection();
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
    // Declared outside the loop so that the hold lasts to the end of the function, over the
    // copying of the main and the detail database alike.
    std::optional<db::ExclusiveUse> alone;
    for (;;) {
        try {
            alone.emplace(stara.filePath(), uUpotrebi);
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
        // Read while the old company is open; the block then closes that connection before the
        // detail is copied.
        detail = db::linkedDetailPath(company);
        company.exec(QStringLiteral("VACUUM INTO ?"), {nova.filePath()});
    }
    const QString novaDetail = nova.detailFilePath();
    if (QFileInfo::exists(detail)) {
        db::Database details(detail, db::Database::Kind::Standalone);
        details.exec(QStringLiteral("VACUUM INTO ?"), {novaDetail});
    } else {
        kopirajPredlozak(QStringLiteral("det.emp"), novaDetail);
    }
    db::Database copy(nova);
    // Done last, once the detail file exists under its new name, so the copy works on its own
    // details and not on the old company's.
    db::linkDetailDatabase(copy, novaDetail);
}

} // namespace velto::yearend
