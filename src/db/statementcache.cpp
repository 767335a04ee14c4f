#include "db/statementcache.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

namespace velto::db {

namespace {

// The result a leased query reads: every row and value comes from the kept
// statement, whose use ends with the last copy of the query.
class LeasedResult : public QSqlResult
{
public:
    LeasedResult(std::shared_ptr<QSqlQuery> statement, std::function<void()> beforeUse)
        : QSqlResult(statement->driver())
        , m_statement(std::move(statement))
        , m_beforeUse(std::move(beforeUse))
    {
        setQuery(m_statement->lastQuery());
        setForwardOnly(m_statement->isForwardOnly());
        setSelect(m_statement->isSelect());
        setActive(m_statement->isActive());
        setAt(m_statement->at());
    }

    ~LeasedResult() override
    {
        // The last lease of a statement the cache let go finalizes it: that
        // goes over the connection too.
        use();
        if (m_statement->isActive())
            m_statement->finish();
    }

    QVariant handle() const override { return m_statement->result()->handle(); }

protected:
    QVariant data(int i) override { return m_statement->value(i); }
    bool isNull(int i) override { return m_statement->isNull(i); }
    bool fetch(int i) override { return use(), follow(m_statement->seek(i)); }
    bool fetchNext() override { return use(), follow(m_statement->next()); }
    bool fetchPrevious() override { return use(), follow(m_statement->previous()); }
    bool fetchFirst() override { return use(), follow(m_statement->first()); }
    bool fetchLast() override { return use(), follow(m_statement->last()); }
    int size() override { return m_statement->size(); }
    int numRowsAffected() override { return m_statement->numRowsAffected(); }
    QSqlRecord record() const override { return m_statement->record(); }
    QVariant lastInsertId() const override { return m_statement->lastInsertId(); }
    void detachFromResultSet() override
    {
        use();
        m_statement->finish();
    }

    // The holder may run its statement again with the values it was run
    // with (as a model read anew does), but not make it another one.
    bool exec() override
    {
        use();
        const bool ran = m_statement->exec();
        setLastError(m_statement->lastError());
        setSelect(m_statement->isSelect());
        setActive(m_statement->isActive());
        setAt(m_statement->at());
        return ran;
    }
    bool reset(const QString &) override { return refuse(); }
    bool prepare(const QString &) override { return refuse(); }

private:
    void use() const
    {
        if (m_beforeUse)
            m_beforeUse();
    }
    // A move that failed in the engine says why, so that a reader tells
    // the failure from the end of the rows.
    bool follow(bool moved)
    {
        setAt(m_statement->at());
        if (!moved)
            setLastError(m_statement->lastError());
        return moved;
    }
    bool refuse()
    {
        setLastError(QSqlError(QString(), QStringLiteral("a statement of the connection's cache is not made another one"),
                               QSqlError::StatementError));
        return false;
    }

    std::shared_ptr<QSqlQuery> m_statement;
    std::function<void()> m_beforeUse;
};

} // namespace

StatementCache::StatementCache()
    : m_statements(capacity)
{
}

std::shared_ptr<QSqlQuery> StatementCache::idle(const QString &sql, bool forwardOnly)
{
    const std::shared_ptr<QSqlQuery> *kept = m_statements.object(Key{sql, forwardOnly});
    // Held by the cache alone: no caller is reading it.
    return kept && kept->use_count() == 1 ? *kept : nullptr;
}

void StatementCache::keep(const QString &sql, bool forwardOnly, std::shared_ptr<QSqlQuery> statement)
{
    m_statements.insert(Key{sql, forwardOnly}, new std::shared_ptr<QSqlQuery>(std::move(statement)));
}

void StatementCache::clear()
{
    m_statements.clear();
}

void StatementCache::clearAfter(const QString &sql)
{
    static const QRegularExpression designChange(QStringLiteral(R"(^\s*(ALTER|CREATE|DROP)\s)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (designChange.match(sql).hasMatch())
        clear();
}

QSqlQuery StatementCache::lease(const std::shared_ptr<QSqlQuery> &statement, std::function<void()> beforeUse)
{
    return QSqlQuery(new LeasedResult(statement, std::move(beforeUse)));
}

} // namespace velto::db
