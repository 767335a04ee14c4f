#include "reports/engine/printtables.h"

#include "db/database.h"
#include "db/plannerstatistics.h"

#include <QRegularExpression>

namespace velto::reports {

namespace {

const char *const printTables[] = { "OZNAKE_ISPISA", "BLAGAJNICKI_IZVJESTAJ", "KNJIGA_POPISA",
    "KNJIGA_PRIMITAKA_I_IZDATAKA", "DEKLARACIJE", "Deklaracije1" };

bool names(const QString &query, const QString &table)
{
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(table), QRegularExpression::CaseInsensitiveOption);
    return word.match(query).hasMatch();
}

} // namespace

void gatherPrintTableStatistics(db::Database &db, const QStringList &queries)
{
    // A connection that only reads may not write what the planner learns.
    if (db.readOnly())
        return;
    QStringList read;
    for (const char *table : printTables) {
        const QString name = QLatin1String(table);
        for (const QString &query : queries)
            if (names(query, name)) {
                read << name;
                break;
            }
    }
    if (!read.isEmpty())
        db::refreshPlannerStatistics(db, read);
}

} // namespace velto::reports
