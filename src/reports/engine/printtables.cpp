#include "reports/engine/printtables.h"

#include "db/database.h"
#include "db/plannerstatistics.h"

#include <QRegularExpression>

#include <utility>

namespace velto::reports {

namespace {

const char *const printTables[] = { "OZNAKE_ISPISA", "BLAGAJNICKI_IZVJESTAJ", "KNJIGA_POPISA",
    "KNJIGA_PRIMITAKA_I_IZDATAKA", "DEKLARACIJE", "Deklaracije1" };

// Each table's name as a word, compiled once: every report asks.
const QList<std::pair<QString, QRegularExpression>> &printTableWords()
{
    static const QList<std::pair<QString, QRegularExpression>> words = [] {
        QList<std::pair<QString, QRegularExpression>> made;
        for (const char *table : printTables) {
            const QString name = QLatin1String(table);
            QRegularExpression word(QStringLiteral("\\b%1\\b").arg(name), QRegularExpression::CaseInsensitiveOption);
            word.optimize();
            made.append({name, word});
        }
        return made;
    }();
    return words;
}

// Whether the query names the table: most name none of them, which a
// plain search tells before the word is matched.
bool names(const QString &query, const std::pair<QString, QRegularExpression> &table)
{
    return query.contains(table.first, Qt::CaseInsensitive) && table.second.match(query).hasMatch();
}

} // namespace

void gatherPrintTableStatistics(db::Database &db, const QStringList &queries)
{
    // A connection that only reads may not write what the planner learns.
    if (db.readOnly())
        return;
    QStringList read;
    for (const auto &table : printTableWords())
        for (const QString &query : queries)
            if (names(query, table)) {
                read << table.first;
                break;
            }
    if (!read.isEmpty())
        db::refreshPlannerStatistics(db, read);
}

} // namespace velto::reports
