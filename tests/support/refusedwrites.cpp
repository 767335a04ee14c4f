#include "support/refusedwrites.h"

#include "db/database.h"
#include "db/error.h"

#include <gtest/gtest.h>

namespace velto::test {

namespace {

// A trigger's text cannot take bound values; the message is a text of SQL.
QString sqlText(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

RefusedWrites::RefusedWrites(db::Database &db, const QString &event, const QString &table, const QString &condition,
                             const QString &message)
    : m_db(db)
    , m_table(table)
{
    if (db.onServer()) {
        // RAISE reads % as a place for a value.
        db.exec(QStringLiteral("CREATE FUNCTION velto_refuse_write() RETURNS trigger LANGUAGE plpgsql AS "
                               "$body$ BEGIN RAISE EXCEPTION %1; END $body$")
                    .arg(sqlText(QString(message).replace(u'%', QStringLiteral("%%")))));
        db.exec(QStringLiteral("CREATE TRIGGER velto_refuse BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) "
                               "EXECUTE FUNCTION velto_refuse_write()")
                    .arg(event, table, condition));
    } else {
        // In the company file, where every connection sees it; a table of
        // the attached detail file takes a trigger of this connection only.
        const QString trigger = QStringLiteral("TRIGGER velto_refuse BEFORE %1 ON %2 WHEN (%3) "
                                               "BEGIN SELECT RAISE(ABORT, %4); END")
                                    .arg(event, table, condition, sqlText(message));
        try {
            db.exec(QStringLiteral("CREATE ") + trigger);
        } catch (const Error &) {
            db.exec(QStringLiteral("CREATE TEMP ") + trigger);
        }
    }
}

RefusedWrites::~RefusedWrites()
{
    try {
        if (m_db.onServer()) {
            m_db.exec(QStringLiteral("DROP TRIGGER velto_refuse ON %1").arg(m_table));
            m_db.exec(QStringLiteral("DROP FUNCTION velto_refuse_write()"));
        } else {
            m_db.exec(QStringLiteral("DROP TRIGGER velto_refuse"));
        }
    } catch (...) {
        // The company goes with its test.
    }
}

void expectEachRefusalLeavesAllAsItWas(db::Database &db, const QList<WriteStep> &steps,
    const std::function<void()> &work, const std::function<QStringList()> &tables)
{
    const QStringList before = tables();
    for (const WriteStep &step : steps) {
        SCOPED_TRACE(step.table);
        {
            RefusedWrites refused(db, QString::fromLatin1(step.event), QString::fromLatin1(step.table),
                QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
            EXPECT_THROW(work(), Error);
        }
        EXPECT_EQ(tables(), before);
    }
}

} // namespace velto::test
