/*
 * Asks the engine how it would run a statement and returns the unwanted steps of that plan as
 * text, so that a test can expect an empty string and print the reason otherwise. SQLite gives a
 * step's text in column 3 of its plan, a server in column 0. Two of the checks plan on the server
 * with changed planner settings, the others with the planner as it stands. The last function goes
 * past Qt to SQLite's own interface, because it counts what happens while the statement runs.
 */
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

// The server's plan of the statement with whole-table reads, bitmap scans
// and sorts made dear, as a large table makes them: it would read a small
// test table whole otherwise. Made dear, not forbidden: a plan that cannot
// do without them still shows them.
QStringList serverPlan(db::Database &db, const QString &sql, const QVariantList &values)
{
    const QStringList dear { QStringLiteral("enable_seqscan"), QStringLiteral("enable_bitmapscan"),
        QStringLiteral("enable_sort") };
    const auto set = [&db, &dear](const char *how) {
        for (const QString &setting : dear)
            db.exec(QString::fromLatin1(how).arg(setting));
    };
    set("SET %1 = off");
    QStringList steps;
    // The settings hold for the whole session, so they are put back on failure too; otherwise
    // later statements on this connection would be planned with them off.
    try {
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN ") + sql, values);
        while (plan.next())
            steps << plan.value(0).toString().trimmed();
    } catch (...) {
        set("RESET %1");
        throw;
    }
    set("RESET %1");
    return steps;
}

const QRegularExpression &serverSeqScan()
{
    // Unanchored, so a "Parallel Seq Scan on" counts as well. It captures the table's name, not
    // its alias, and a server writes unquoted names in small letters, hence the comparisons that
    // ignore case.
    static const QRegularExpression seqScan(QStringLiteral("Seq Scan on (\\w+)"));
    return seqScan;
}

} // namespace

std::string fullScans(db::Database &db, const QString &sql, const QVariantList &values, bool wholeList)
{
    if (db.onServer()) {
        QStringList scans;
        const QStringList steps = serverPlan(db, sql, values);
        for (const QString &step : steps)
            if (const QRegularExpressionMatch m = serverSeqScan().match(step);
                m.hasMatch() && !smallTables.contains(m.captured(1), Qt::CaseInsensitive))
                scans << step;
        // Added only beside a fault, since an empty result is what tells the caller that the plan
        // is good.
        if (!scans.isEmpty())
            scans << u'\n' + steps.join(u'\n');
        return scans.join(QStringLiteral("; ")).toStdString();
    }
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    // The second group tells an index walk from a plain read: it is empty for "SCAN ARTIKLI" and
    // filled for "SCAN ARTIKLI USING INDEX X".
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    static const QRegularExpression subquery(QStringLiteral("^(?:MATERIALIZE|CO-ROUTINE) (\\S+)$"));
    // Names that may be read whole: the small tables, then each subquery as its step turns up. One
    // pass is enough because that step comes before the scan of the subquery's rows.
    QStringList subqueries = smallTables;
    QStringList scans;
    while (plan.next()) {
        const QString detail = plan.value(3).toString();
        if (const QRegularExpressionMatch m = subquery.match(detail); m.hasMatch())
            subqueries << m.captured(1);
        const QRegularExpressionMatch m = scan.match(detail);
        // With wholeList, "SCAN ARTIKLI USING INDEX X" passes, while a bare "SCAN ARTIKLI" is
        // reported either way.
        if (m.hasMatch() && !subqueries.contains(m.captured(1)) && !(wholeList && m.capturedLength(2) > 0))
            scans << detail;
    }
    return scans.join(QStringLiteral("; ")).toStdString();
}

std::string pageFaults(db::Database &db, const QString &sql, const QVariantList &values)
{
    QStringList faults;
    if (!db.onServer()) {
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
        while (plan.next())
            if (const QString step = plan.value(3).toString(); step.contains(QStringLiteral("TEMP B-TREE")))
                faults << step;
        // An index walked in the list's order is how a page should be read, so it is allowed here;
        // the limit ends the walk early.
        if (const std::string scans = fullScans(db, sql, values, true); !scans.empty())
            faults << QString::fromStdString(scans);
        // SQLite's plan does not mention a limit, so the statement's text is searched: capitals,
        // with a blank on either side.
        if (!sql.contains(QStringLiteral(" LIMIT ")))
            faults << QStringLiteral("no LIMIT");
        return faults.join(QStringLiteral("; ")).toStdString();
    }
    const QStringList steps = serverPlan(db, sql, values);
    // A server prints the outermost step first, so a limit that sits only inside a subquery does
    // not count.
    if (steps.isEmpty() || !steps.first().startsWith(QStringLiteral("Limit")))
        faults << QStringLiteral("no Limit at the top");
    for (const QString &step : steps) {
        // A sort prints its own step and a "Sort Key" line below it; leaving out the second
        // reports each sort once.
        if (step.contains(QStringLiteral("Sort ")) && !step.contains(QStringLiteral("Sort Key")))
            faults << step;
        if (const QRegularExpressionMatch m = serverSeqScan().match(step);
            m.hasMatch() && !smallTables.contains(m.captured(1), Qt::CaseInsensitive))
            faults << step;
    }
    // The whole plan beside what is wrong with it.
    if (!faults.isEmpty())
        faults << u'\n' + steps.join(u'\n');
    return faults.join(QStringLiteral("; ")).toStdString();
}

std::string tableScans(db::Database &db, const QString &sql, const QVariantList &values, const QStringList &tables)
{
    const bool server = db.onServer();
    QSqlQuery plan
        = db.exec(QStringLiteral("EXPLAIN ") + (server ? QString() : QStringLiteral("QUERY PLAN ")) + sql, values);
    // Open at the end, unlike the pattern in fullScans, so that a walk along an index matches too.
    // SQLite names a table by its alias where it has one, a server by its own name, and the
    // caller's list must cover both.
    static const QRegularExpression sqliteScan(QStringLiteral("^SCAN (\\S+)"));
    static const QRegularExpression serverScan(QStringLiteral("Seq Scan on (\\w+)"));
    QStringList steps;
    QStringList scans;
    while (plan.next()) {
        const QString step = plan.value(server ? 0 : 3).toString().trimmed();
        steps << step;
        const QRegularExpressionMatch m = (server ? serverScan : sqliteScan).match(step);
        if (m.hasMatch() && tables.contains(m.captured(1), Qt::CaseInsensitive))
            scans << step;
    }
    // The whole plan beside what is wrong with it.
    if (!scans.isEmpty())
        scans << u'\n' + steps.join(u'\n');
    return scans.join(QStringLiteral("; ")).toStdString();
}

std::string hashedSubqueries(db::Database &db, const QString &sql, const QVariantList &values)
{
    if (!db.onServer())
        return {};
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN ") + sql, values);
    QStringList steps;
    QStringList hashed;
    while (plan.next()) {
        steps << plan.value(0).toString().trimmed();
        if (steps.last().contains(QStringLiteral("hashed SubPlan")))
            hashed << steps.last();
    }
    if (!hashed.isEmpty())
        hashed << u'\n' + steps.join(u'\n');
    return hashed.join(QStringLiteral("; ")).toStdString();
}

int recompilations(db::Database &db, const QString &sql, const QVariantList &values)
{
    // The driver's handle is a QVariant holding the connection pointer, so its data is a pointer
    // to that pointer. This holds for Qt's SQLite driver only: call it on a file, not on a server.
    auto *connection = *static_cast<sqlite3 *const *>(db.connection().driver()->handle().constData());
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // Statements prepared with the v2 call keep their text, which lets SQLite compile them anew by
    // itself while stepping.
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        return -1;
    // The first run binds the values as given, the second changed ones: 5 becomes 6, "AB" becomes
    // "ABx".
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            if (value.typeId() == QMetaType::QString) {
                const QByteArray utf8 = (value.toString() + (run ? QStringLiteral("x") : QString())).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, as the array is gone before the
                // statement is stepped.
                sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(statement, i + 1, value.toLongLong() + run);
            }
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
        }
        // A statement must be reset before it takes new values; binding to one still under way is
        // refused.
        sqlite3_reset(statement);
    }
    // Read before the statement is finalized, since the counter goes with it.
    const int count = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    sqlite3_finalize(statement);
    return count;
}

} // namespace velto::test
