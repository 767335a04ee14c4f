#include "support/queryplans.h"

#include "db/database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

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

} // namespace velto::test
