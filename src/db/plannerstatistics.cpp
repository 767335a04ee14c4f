#include "db/plannerstatistics.h"

#include "db/database.h"

namespace velto::db {

void refreshPlannerStatistics(Database &db, const QStringList &tables)
{
    // The names are the program's own tables, never typed by a user.
    if (db.onServer())
        db.exec(QStringLiteral("ANALYZE %1").arg(tables.join(QStringLiteral(", "))));
}

void refreshPlannerStatistics(Database &db)
{
    if (db.onServer())
        db.exec(QStringLiteral("ANALYZE"));
}

} // namespace velto::db
