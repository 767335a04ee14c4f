#include "support/queryplans.h"

#include "db/database.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

namespace velto::test {

namespace {

// The small code lists, which a statement may read whole.
const QStringList smallTables { QStringLiteral("SKLADISTA"), QStringLiteral("GRUPE_A"), QStringLiteral("GRUPE_POREZA"),
    QStringLiteral("VALUTE") };

} // namespace

std::string fullScans(db::Database &db, const QString &sql, const QVariantList &values, bool wholeList)
{
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    static const QRegularExpression subquery(QStringLiteral("^(?:MATERIALIZE|CO-ROUTINE) (\\S+)$"));
    QStringList subqueries = smallTables;
    QStringList scans;
    while (plan.next()) {
        const QString detail = plan.value(3).toString();
        if (const QRegularExpressionMatch m = subquery.match(detail); m.hasMatch())
            subqueries << m.captured(1);
        const QRegularExpressionMatch m = scan.match(detail);
        if (m.hasMatch() && !subqueries.contains(m.captured(1)) && !(wholeList && m.capturedLength(2) > 0))
            scans << detail;
    }
    return scans.join(QStringLiteral("; ")).toStdString();
}

int recompilations(db::Database &db, const QString &sql, const QVariantList &values)
{
    auto *connection = *static_cast<sqlite3 *const *>(db.connection().driver()->handle().constData());
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        return -1;
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            if (value.typeId() == QMetaType::QString) {
                const QByteArray utf8 = (value.toString() + (run ? QStringLiteral("x") : QString())).toUtf8();
                sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(statement, i + 1, value.toLongLong() + run);
            }
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
        }
        sqlite3_reset(statement);
    }
    const int count = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    sqlite3_finalize(statement);
    return count;
}

} // namespace velto::test
