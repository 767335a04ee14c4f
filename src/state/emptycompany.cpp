#include "state/emptycompany.h"

#include "db/database.h"
#include "db/detaillinks.h"
#include "db/servercompany.h"
#include "state/programfolder.h"

namespace velto {

void napraviPraznuBazu(const db::CompanyLocation &location)
{
    if (location.onServer()) {
        db::createServerCompany(*location.serverAddress());
        return;
    }
    kopirajPredlozak(QStringLiteral("velto.emp"), location.filePath());
    const QString detail = location.detailFilePath();
    kopirajPredlozak(QStringLiteral("det.emp"), detail);
    db::Database db(location);
    db::linkDetailDatabase(db, detail);
}

} // namespace velto
