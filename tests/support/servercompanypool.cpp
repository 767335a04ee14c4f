#include "support/servercompanypool.h"

#include "db/codeowners.h"
#include "db/database.h"
#include "db/servercompany.h"
#include "db/serverdialect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace velto::test::servercompanypool {

namespace {

// The schemas of a company's own objects: all but the server's and the
// sessions' temporary ones.
#define OWN_SCHEMA(column) "(" column " NOT LIKE 'pg\\_%' AND " column " <> 'information_schema')"

// Whether anything but rows changed in a company since the transaction
// given (:since): a catalog row written after it, or a
// relation's name, owner, rights or kind. The relations are compared whole,
// since emptying a table writes its catalog row anew.
const QString designChangedSince = QStringLiteral(
    "SELECT EXISTS (SELECT FROM pg_attribute WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_depend WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_shdepend WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_namespace WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_sequence WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_trigger WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_description WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_statistic WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_db_role_setting WHERE age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_database WHERE datname = current_database()"
    "  AND age(xmin) < age(CAST(:since AS xid)))"
    " OR EXISTS (SELECT FROM pg_prepared_xacts WHERE database = current_database())");
const QString describeRelations = QStringLiteral(
    "SELECT md5(string_agg(concat_ws(' ', oid, relname, relnamespace, relowner, relacl, reloptions, relkind,"
    " relnatts, relchecks, relhasrules, relhastriggers, relrowsecurity, relforcerowsecurity, relreplident), ','"
    " ORDER BY oid)) FROM pg_class WHERE relnamespace IN (SELECT oid FROM pg_namespace WHERE " OWN_SCHEMA("nspname") ")");

// The tables a test wrote into: a table never written has an empty file.
const QString writtenTables = QStringLiteral(
    "SELECT string_agg(format('%I.%I', n.nspname, c.relname), ', ') FROM pg_class c"
    " JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND " OWN_SCHEMA("n.nspname")
    " AND (pg_stat_file(pg_relation_filepath(c.oid), true)).size > 0");

void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw std::runtime_error(("the tests' server refused " + sql.left(200) + ": " + query.lastError().text())
                                     .toStdString());
}

QVariant valueOf(QSqlQuery &query, const QString &sql, const QVariantMap &values = {})
{
    if (!query.prepare(sql))
        throw std::runtime_error(("the tests' server refused " + sql.left(200) + ": " + query.lastError().text())
                                     .toStdString());
    for (auto value = values.begin(); value != values.end(); ++value)
        query.bindValue(u':' + value.key(), value.value());
    if (!query.exec() || !query.next())
        throw std::runtime_error(("the tests' server refused " + sql.left(200) + ": " + query.lastError().text())
                                     .toStdString());
    return query.value(0);
}

QString literal(QString text)
{
    return u'\'' + text.replace(u'\'', QLatin1String("''")) + u'\'';
}

class Pool
{
public:
    static Pool &instance()
    {
        static Pool pool;
        return pool;
    }

    db::ServerAddress take()
    {
        if (!m_free.isEmpty())
            return m_free.takeLast();
        const db::ServerAddress company = m_server.withDatabase(
            QStringLiteral("velto_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_made));
        db::createServerCompany(maintenance(), company, templateName());
        m_held << company.database;
        // Every catalog row of the copy is older than this transaction.
        m_emptiedIn[company.database] = maintenance().scalar(QStringLiteral("SELECT txid_current()")).toString();
        if (m_relations.isEmpty())
            learnTemplate(company);
        return company;
    }

    void giveBack(const db::ServerAddress &company, db::Database *own)
    {
        try {
            std::unique_ptr<db::Database> opened;
            if (!own) {
                opened = std::make_unique<db::Database>(company.toString(), db::Database::Kind::Standalone);
                own = opened.get();
            }
            // The codes this process drew in the company go with its rows:
            // the next test's company is new to the process.
            db::forgetCodes(*own, db::codesHeldHere(*own));
            db::letGoHoldingSession(own->location());
            QSqlQuery query(own->connection());
            // Whatever the test left this session in.
            query.exec(QStringLiteral("ROLLBACK"));
            run(query, QStringLiteral("RESET SESSION AUTHORIZATION"));
            run(query, QStringLiteral("RESET ALL"));
            // As dropping would: what a test left connected (a window, a
            // helper process) must not reach the next test.
            const QVariantList others = {company.database, valueOf(query, QStringLiteral("SELECT pg_backend_pid()"))};
            maintenance().exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                              "WHERE datname = ? AND pid <> ?"),
                               others);
            awaitEnd(others);
            if (empty(query, company.database)) {
                m_free << company;
                return;
            }
        } catch (const std::exception &) {
            // Dropped below, as a company the test itself dropped or renamed.
        }
        drop(company);
    }

    // At the end of the program: the server may live on for the next run.
    void dropAll()
    {
        for (const QString &database : QStringList(m_held))
            drop(m_server.withDatabase(database));
        m_free.clear();
        m_maintenance.reset();
    }

private:
    Pool() : m_server(server()) {}

    db::Database &maintenance()
    {
        if (!m_maintenance)
            m_maintenance = std::make_unique<db::Database>(m_server.maintenance().toString(),
                                                           db::Database::Kind::Standalone);
        return *m_maintenance;
    }

    void drop(const db::ServerAddress &company)
    {
        m_held.removeOne(company.database);
        m_emptiedIn.remove(company.database);
        try {
            db::dropServerCompany(maintenance(), company);
        } catch (const std::exception &) {
            // The server goes with the run; a database left on it harms nothing.
        }
    }

    // Until the sessions terminated (the company's but ours) have ended and
    // let go of their locks. The server's own wait for that
    // (pg_terminate_backend's timeout) looks only every 100 ms, which every
    // test that left a window open would pay; a session ends in a
    // millisecond or two.
    void awaitEnd(const QVariantList &others)
    {
        const QDeadlineTimer deadline(10000);
        while (maintenance()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ? AND pid <> ?"), others)
                   .toInt()
               > 0) {
            if (deadline.hasExpired())
                throw std::runtime_error("a terminated session of the company lives on");
            QThread::msleep(1);
        }
    }

    // The design's database on the tests' server, made once by whichever
    // test program comes first and copied for every company after that.
    // Its name carries the design's fingerprint, so a changed design gets
    // a new one.
    const QString &templateName()
    {
        if (!m_template.isEmpty())
            return m_template;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString &statement : db::serverDesignStatements())
            hash.addData(db::toServerSql(statement).toUtf8());
        const QString name = QStringLiteral("velto_template_") + QString::fromLatin1(hash.result().toHex().left(12));
        db::Database &server = maintenance();
        // Test programs run side by side: one makes it, the others wait.
        server.exec(QStringLiteral("SET lock_timeout = 0"));
        server.exec(QStringLiteral("SELECT pg_advisory_lock(4711)"));
        try {
            if (server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {name}).toInt() == 0)
                db::createServerCompany(server, m_server.withDatabase(name));
        } catch (...) {
            server.exec(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
            throw;
        }
        server.exec(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
        m_template = name;
        return m_template;
    }

    // From a fresh copy: its relations as they are, and the statements that
    // put its rows and sequence numbers back into an emptied copy.
    void learnTemplate(const db::ServerAddress &company)
    {
        db::Database fresh(company.toString(), db::Database::Kind::Standalone);
        QSqlQuery query(fresh.connection());
        const QString relations = valueOf(query, describeRelations).toString();
        run(query, QStringLiteral("SELECT format('%I.%I', n.nspname, c.relname) FROM pg_class c "
                                  "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                  "WHERE c.relkind = 'r' AND " OWN_SCHEMA("n.nspname") " ORDER BY 1"));
        QStringList tables;
        while (query.next())
            tables << query.value(0).toString();
        QStringList refill;
        for (const QString &table : std::as_const(tables)) {
            // In the order the copy holds them, so that they lie as they lay.
            run(query, QStringLiteral("SELECT json_agg(t)::text FROM %1 t").arg(table));
            if (query.next() && !query.isNull(0))
                refill << QStringLiteral("INSERT INTO %1 OVERRIDING SYSTEM VALUE "
                                         "SELECT * FROM json_populate_recordset(NULL::%1, %2)")
                              .arg(table, literal(query.value(0).toString()));
        }
        // All sequences in one statement: one round trip instead of dozens.
        const QString sequences = valueOf(query, QStringLiteral("SELECT 'SELECT ' || string_agg(format('setval(%L, %s, %L)', "
                                                "format('%I.%I', schemaname, sequencename), "
                                                "COALESCE(last_value, start_value), last_value IS NOT NULL), ', ') "
                                                "FROM pg_sequences WHERE " OWN_SCHEMA("schemaname")))
                                      .toString();
        if (!sequences.isEmpty())
            refill << sequences;
        m_refill = refill;
        m_relations = relations;
    }

    // Brings a used company back to the template's rows and sequence
    // numbers; false when the test changed more than that.
    bool empty(QSqlQuery &query, const QString &database)
    {
        if (valueOf(query, designChangedSince, {{QStringLiteral("since"), m_emptiedIn.value(database)}}).toBool()
            || valueOf(query, describeRelations).toString() != m_relations)
            return false;
        run(query, QStringLiteral("BEGIN"));
        // The template's rows go back as they were, without the triggers
        // that number or check new ones.
        run(query, QStringLiteral("SET LOCAL session_replication_role = replica"));
        if (const QString written = valueOf(query, writtenTables).toString(); !written.isEmpty())
            run(query, QStringLiteral("TRUNCATE %1 CASCADE").arg(written));
        for (const QString &statement : std::as_const(m_refill))
            run(query, statement);
        const QString emptiedIn = valueOf(query, QStringLiteral("SELECT txid_current()")).toString();
        run(query, QStringLiteral("COMMIT"));
        m_emptiedIn[database] = emptiedIn;
        return true;
    }

    db::ServerAddress m_server;
    std::unique_ptr<db::Database> m_maintenance;
    QString m_template;
    // The template's relations (describeRelations) and what refills a copy.
    QString m_relations;
    QStringList m_refill;
    QList<db::ServerAddress> m_free;
    QStringList m_held;
    // Per company, the transaction after which its design is the template's.
    QHash<QString, QString> m_emptiedIn;
    int m_made = 0;
};

// Drops the program's companies before the program (and its connections)
// ends.
class DropAtTheEnd : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (m_used)
            Pool::instance().dropAll();
    }
    static inline bool m_used = false;
};

[[maybe_unused]] const ::testing::Environment *const dropAtTheEnd =
    ::testing::AddGlobalTestEnvironment(new DropAtTheEnd);

} // namespace

db::ServerAddress server()
{
    const std::optional<db::ServerAddress> address
        = db::CompanyLocation::fromText(qEnvironmentVariable("VELTO_TEST_SERVER")).serverAddress();
    if (!address)
        throw std::runtime_error("VELTO_TEST_SERVER names no server: scripts/test.sh starts one");
    return *address;
}

db::ServerAddress take()
{
    DropAtTheEnd::m_used = true;
    return Pool::instance().take();
}

void giveBack(const db::ServerAddress &company, db::Database *own)
{
    Pool::instance().giveBack(company, own);
}

} // namespace velto::test::servercompanypool
