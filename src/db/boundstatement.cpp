#include "db/boundstatement.h"

#include "db/error.h"
#include "db/filehandle.h"
#include "db/serverdialect.h"
#include "db/statementvalues.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <libpq-fe.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace velto::db {

namespace {

// The server's numbers of the types whose values are more than text
// (pg_type's oids, fixed since the server's first versions).
enum TypeOid : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// The type a value of the column is read as, as Qt's driver reads it.
QMetaType typeOf(Oid oid)
{
    switch (oid) {
    case BoolOid:
        return QMetaType::fromType<bool>();
    case Int8Oid:
        return QMetaType::fromType<qlonglong>();
    case Int2Oid:
    case Int4Oid:
    case OidOid:
        return QMetaType::fromType<int>();
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return QMetaType::fromType<double>();
    case DateOid:
        return QMetaType::fromType<QDate>();
    case TimeOid:
        return QMetaType::fromType<QTime>();
    case TimestampOid:
    case TimestampTzOid:
        return QMetaType::fromType<QDateTime>();
    case ByteaOid:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// A value as the server's parameter takes it: text, bytes in the binary
// form, a null as no value at all.
struct Parameter
{
    QByteArray data;
    bool null = false;
    bool binary = false;
};

bool isWholeNumberType(Oid type)
{
    return type == Int2Oid || type == Int4Oid || type == Int8Oid;
}

// The value for a parameter of the given type. A fraction for a whole
// number is rounded half away from zero, as the server rounds a number
// written into the statement's text.
Parameter parameterOf(const QVariant &value, Oid type)
{
    if (value.isNull())
        return {{}, true, false};
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return {value.toByteArray(), false, true};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (isWholeNumberType(type) && std::isfinite(number))
            return {QByteArray::number(qlonglong(std::llround(number)))};
        if (std::isnan(number))
            return {QByteArrayLiteral("NaN")};
        if (std::isinf(number))
            return {number < 0 ? QByteArrayLiteral("-Infinity") : QByteArrayLiteral("Infinity")};
        return {QByteArray::number(number, 'g', QLocale::FloatingPointShortest)};
    }
    case QMetaType::Bool:
        return {value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false")};
    default:
        return {value.toString().toUtf8()};
    }
}

// A number in the server's text read without copying it; none where the
// text is not one number whole.
template <typename Number>
std::optional<Number> plainNumber(const char *text)
{
    const char *end = text + std::strlen(text);
    Number value{};
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A date as the server writes it (yyyy-mm-dd) read without a text made of
// it; any other form (a year past 9999, before Christ) as Qt reads it.
QDate serverDate(const char *text)
{
    if (std::strlen(text) == 10 && text[4] == '-' && text[7] == '-') {
        int year = 0;
        int month = 0;
        int day = 0;
        if (std::from_chars(text, text + 4, year).ptr == text + 4 && std::from_chars(text + 5, text + 7, month).ptr == text + 7
            && std::from_chars(text + 8, text + 10, day).ptr == text + 10)
            return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A number of the server's text as the column's type and the policy read it.
QVariant serverNumber(const char *text, bool numeric, QSql::NumericalPrecisionPolicy precision)
{
    if (numeric && precision == QSql::HighPrecision)
        return QString::fromLatin1(text);
    const std::optional<double> plain = plainNumber<double>(text);
    bool ok = plain.has_value();
    double value = plain.value_or(0);
    if (!ok)
        value = QByteArray(text).toDouble(&ok);
    if (!ok) {
        if (qstricmp(text, "NaN") == 0)
            value = qQNaN();
        else if (qstricmp(text, "Infinity") == 0)
            value = qInf();
        else if (qstricmp(text, "-Infinity") == 0)
            value = -qInf();
        else
            return {};
    }
    if (numeric && precision == QSql::LowPrecisionInt64)
        return qlonglong(value);
    if (numeric && precision == QSql::LowPrecisionInt32)
        return int(value);
    return value;
}

std::atomic<quint64> statementNumber{0};

class BoundResult : public QSqlResult
{
public:
    explicit BoundResult(const QSqlDriver *driver)
        : QSqlResult(driver)
    {
    }

    ~BoundResult() override
    {
        clearRows();
        deallocate();
    }

    // Takes the result of a statement sent ahead (null when another
    // statement took it first) as exec() takes its own.
    bool adopt(const QString &sql, PGresult *result)
    {
        clearRows();
        setQuery(sql);
        PGconn *connection = open();
        if (!connection) {
            PQclear(result);
            return false;
        }
        if (!result) {
            setLastError(QSqlError(QStringLiteral("QPSQL: Unable to execute statement"),
                                   QStringLiteral("Another statement took the rows of one sent ahead."),
                                   QSqlError::StatementError));
            return false;
        }
        m_rows = result;
        return took(connection, QStringLiteral("Unable to execute statement"));
    }

    // The rows held, given to the caller, who clears them; the statement
    // is left without rows.
    ServerResult take()
    {
        ServerResult taken{std::exchange(m_rows, nullptr), numericalPrecisionPolicy()};
        clearRows();
        return taken;
    }

    QVariant handle() const override { return QVariant::fromValue(const_cast<BoundResult *>(this)); }

    // Sends the statement with its bound values without waiting for its
    // rows, which the connection then gives a row at a time.
    bool send()
    {
        clearRows();
        PGconn *connection = open();
        if (!connection)
            return false;
        // As QSqlQuery::exec() leaves the values bound, the next bound anew.
        resetBindCount();
        const SentValues sent = sentValues(connection);
        if (PQsendQueryPrepared(connection, m_name.constData(), int(sent.parameters.size()), sent.data.data(),
                                sent.lengths.data(), sent.formats.data(), 0)
            != 1) {
            setLastError(errorOf(connection, nullptr, QStringLiteral("Unable to execute statement")));
            return false;
        }
        PQsetSingleRowMode(connection);
        setSelect(true);
        setActive(true);
        return true;
    }

protected:
    bool prepare(const QString &sql) override
    {
        clearRows();
        deallocate();
        PGconn *connection = open();
        if (!connection)
            return false;
        const QByteArray name = "velto_" + QByteArray::number(++statementNumber);
        PGresult *prepared = PQprepare(connection, name.constData(), numberedParameters(sql).toUtf8().constData(),
                                       0, nullptr);
        const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        if (!ok) {
            setLastError(errorOf(connection, prepared, QStringLiteral("Unable to prepare statement")));
            PQclear(prepared);
            return false;
        }
        PQclear(prepared);
        m_name = name;
        m_parameterTypes.reset();
        return true;
    }

    bool exec() override
    {
        clearRows();
        PGconn *connection = open();
        if (!connection)
            return false;
        const SentValues sent = sentValues(connection);
        m_rows = PQexecPrepared(connection, m_name.constData(), int(sent.parameters.size()), sent.data.data(),
                                sent.lengths.data(), sent.formats.data(), 0);
        return took(connection, QStringLiteral("Unable to execute statement"));
    }

    bool reset(const QString &sql) override
    {
        clearRows();
        PGconn *connection = open();
        if (!connection)
            return false;
        m_rows = PQexec(connection, sql.toUtf8().constData());
        return took(connection, QStringLiteral("Unable to create query"));
    }

    QVariant data(int field) override
    {
        if (!m_rows || field < 0 || field >= int(m_types.size()))
            return {};
        return serverValue(m_rows, at(), field, m_types[field], numericalPrecisionPolicy());
    }

    bool isNull(int field) override { return !m_rows || PQgetisnull(m_rows, at(), field); }

    bool fetch(int row) override
    {
        if (!isActive() || !isSelect() || row < 0 || row >= PQntuples(m_rows))
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return m_rows && fetch(PQntuples(m_rows) - 1); }

    int size() override { return isSelect() && m_rows ? PQntuples(m_rows) : -1; }
    int numRowsAffected() override { return m_rows ? QByteArray(PQcmdTuples(m_rows)).toInt() : -1; }

    QSqlRecord record() const override
    {
        if (!isSelect() || !m_rows)
            return {};
        return serverRecord(m_rows);
    }

    QVariant lastInsertId() const override
    {
        const Oid id = m_rows ? PQoidValue(m_rows) : InvalidOid;
        return id == InvalidOid ? QVariant() : QVariant(qlonglong(id));
    }

    void detachFromResultSet() override { clearRows(); }

private:
    // The bound values as the server takes them, and the texts pointing
    // into them.
    struct SentValues
    {
        std::vector<Parameter> parameters;
        std::vector<const char *> data;
        std::vector<int> lengths;
        std::vector<int> formats;
    };

    SentValues sentValues(PGconn *connection)
    {
        SentValues sent;
        const QVariantList values = boundValues();
        sent.parameters.reserve(values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            sent.parameters.push_back(parameterOf(value, isFraction(value) ? parameterType(connection, i) : InvalidOid));
        }
        for (const Parameter &parameter : sent.parameters) {
            sent.data.push_back(parameter.null ? nullptr : parameter.data.constData());
            sent.lengths.push_back(int(parameter.data.size()));
            sent.formats.push_back(parameter.binary ? 1 : 0);
        }
        return sent;
    }

    static bool isFraction(const QVariant &value)
    {
        if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return false;
        const double number = value.toDouble();
        return std::isfinite(number) && number != std::trunc(number);
    }

    // The type the server gave the index-th parameter, asked once and only
    // for a statement that is given a fraction.
    Oid parameterType(PGconn *connection, qsizetype index)
    {
        if (!m_parameterTypes) {
            m_parameterTypes.emplace();
            PGresult *described = PQdescribePrepared(connection, m_name.constData());
            if (PQresultStatus(described) == PGRES_COMMAND_OK)
                for (int i = 0; i < PQnparams(described); ++i)
                    m_parameterTypes->push_back(PQparamtype(described, i));
            PQclear(described);
        }
        return size_t(index) < m_parameterTypes->size() ? (*m_parameterTypes)[size_t(index)] : InvalidOid;
    }

    // The driver's connection while it is open; the driver goes with its
    // connection, the statement may outlive both.
    PGconn *open()
    {
        if (driver() && driver()->isOpen()) {
            const QVariant handle = driver()->handle();
            if (handle.isValid() && qstrcmp(handle.typeName(), "pg_conn*") == 0)
                return *static_cast<PGconn *const *>(handle.constData());
        }
        setLastError(QSqlError(QStringLiteral("Driver not loaded"), {}, QSqlError::ConnectionError));
        return nullptr;
    }

    // Whether the statement just run succeeded; its rows are kept.
    bool took(PGconn *connection, const QString &what)
    {
        switch (PQresultStatus(m_rows)) {
        case PGRES_TUPLES_OK:
            m_types = serverTypes(m_rows);
            setSelect(true);
            setActive(true);
            return true;
        case PGRES_COMMAND_OK:
            setSelect(false);
            setActive(true);
            return true;
        default:
            setLastError(errorOf(connection, m_rows, what));
            clearRows();
            return false;
        }
    }

    // The error as Qt's driver words it: the server's text, its SQLSTATE
    // after it in brackets and as the native code. The result's own text:
    // the connection's is another statement's once one was sent since (a
    // result received early, while the connection was handed on).
    static QSqlError errorOf(PGconn *connection, const PGresult *result, const QString &what)
    {
        QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : "");
        if (text.isEmpty())
            text = QString::fromUtf8(PQerrorMessage(connection));
        const QString code = QString::fromLatin1(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
        if (!code.isEmpty())
            text += u'(' + code + u')';
        return QSqlError(QStringLiteral("QPSQL: ") + what, text, QSqlError::StatementError, code);
    }

    void clearRows()
    {
        PQclear(m_rows);
        m_rows = nullptr;
        m_types.clear();
        setAt(QSql::BeforeFirstRow);
        setActive(false);
        setSelect(false);
    }

    void deallocate()
    {
        if (m_name.isEmpty())
            return;
        const QByteArray name = std::exchange(m_name, {});
        if (!driver() || !driver()->isOpen())
            return;
        const QByteArray sql = "DEALLOCATE " + name;
        PQclear(PQexec(open(), sql.constData()));
    }

    QByteArray m_name;
    std::optional<std::vector<Oid>> m_parameterTypes;
    PGresult *m_rows = nullptr;
    std::vector<QMetaType> m_types;
};

PGconn *handleOf(const QSqlDatabase &connection)
{
    PGconn *handle = serverHandleOf(connection);
    if (!handle)
        throw DbError(QStringLiteral("Veza s poslužiteljem nije otvorena."));
    return handle;
}

[[noreturn]] void throwCopyError(PGconn *connection, const QString &table)
{
    throw DbError(QStringLiteral("Poslužitelj ne prima retke tablice %1.").arg(table),
                  QString::fromUtf8(PQerrorMessage(connection)));
}

// A value in COPY's text form: \N for a null, the bound text with its
// backslashes, tabs and line ends escaped, bytes of a bytes column as
// escaped hex.
void appendCopyValue(QByteArray &out, const QVariant &value, Oid type)
{
    const Parameter parameter = parameterOf(value, type);
    if (parameter.null) {
        out += "\\N";
        return;
    }
    if (parameter.binary && type == ByteaOid) {
        out += "\\\\x";
        out += parameter.data.toHex();
        return;
    }
    for (const char c : parameter.data) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// How much is gathered before it is sent.
constexpr qsizetype copyChunk = 1 << 20;

} // namespace

ServerCopy::ServerCopy(const QSqlDatabase &connection, const QString &table, const QStringList &columns)
    : m_table(table)
{
    PGconn *pg = handleOf(connection);
    m_connection = pg;
    const QString list = columns.join(QStringLiteral(", "));
    // The columns' types, for the values that depend on them.
    PGresult *shape = PQexec(pg, toServerSql(QStringLiteral("SELECT %1 FROM %2 LIMIT 0").arg(list, table)).toUtf8().constData());
    const bool described = PQresultStatus(shape) == PGRES_TUPLES_OK;
    for (int i = 0; described && i < PQnfields(shape); ++i)
        m_types << PQftype(shape, i);
    PQclear(shape);
    if (!described)
        throwCopyError(pg, table);
    PGresult *started = PQexec(pg, toServerSql(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, list)).toUtf8().constData());
    const bool copying = PQresultStatus(started) == PGRES_COPY_IN;
    PQclear(started);
    if (!copying)
        throwCopyError(pg, table);
    m_open = true;
}

ServerCopy::~ServerCopy()
{
    if (!m_open)
        return;
    auto *pg = static_cast<PGconn *>(m_connection);
    // Given up: the server is told so and the transaction fails with it.
    PQputCopyEnd(pg, "abandoned");
    while (PGresult *result = PQgetResult(pg))
        PQclear(result);
}

template <typename Value>
void ServerCopy::addRow(const Value &value)
{
    for (qsizetype i = 0; i < m_types.size(); ++i) {
        if (i > 0)
            m_buffer += '\t';
        appendCopyValue(m_buffer, value(i), m_types[i]);
    }
    m_buffer += '\n';
    if (m_buffer.size() >= copyChunk)
        send();
}

void ServerCopy::add(const QSqlQuery &row)
{
    addRow([&](qsizetype i) { return row.value(int(i)); });
}

void ServerCopy::add(const QVariantList &row)
{
    addRow([&](qsizetype i) { return row.at(i); });
}

void ServerCopy::send()
{
    auto *pg = static_cast<PGconn *>(m_connection);
    if (PQputCopyData(pg, m_buffer.constData(), int(m_buffer.size())) != 1)
        throwCopyError(pg, m_table);
    m_buffer.clear();
}

void ServerCopy::finish()
{
    auto *pg = static_cast<PGconn *>(m_connection);
    if (!m_buffer.isEmpty())
        send();
    m_open = false;
    const bool ended = PQputCopyEnd(pg, nullptr) == 1;
    bool ok = ended;
    while (PGresult *result = PQgetResult(pg)) {
        ok = ok && PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
    }
    if (!ok)
        throwCopyError(pg, m_table);
}

QSqlQuery boundStatement(const QSqlDatabase &connection)
{
    if (!connection.driver() || connection.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return QSqlQuery(connection);
    return QSqlQuery(new BoundResult(connection.driver()));
}

QSqlQuery adoptServerResult(const QSqlDatabase &connection, const QString &sql, pg_result *result)
{
    auto *rows = new BoundResult(connection.driver());
    rows->adopt(sql, result);
    return QSqlQuery(rows);
}

bool sendServerStatement(QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    return handle.metaType() == QMetaType::fromType<BoundResult *>() && handle.value<BoundResult *>()->send();
}

ServerResult takeServerResult(QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<BoundResult *>())
        return {};
    return handle.value<BoundResult *>()->take();
}

std::vector<QMetaType> serverTypes(const pg_result *rows)
{
    std::vector<QMetaType> types;
    for (int i = 0; i < PQnfields(rows); ++i)
        types.push_back(typeOf(PQftype(rows, i)));
    return types;
}

QSqlRecord serverRecord(const pg_result *rows)
{
    QSqlRecord record;
    for (int i = 0; i < PQnfields(rows); ++i)
        record.append(QSqlField(QString::fromUtf8(PQfname(rows, i)), typeOf(PQftype(rows, i))));
    return record;
}

QVariant serverValue(const pg_result *rows, int row, int field, QMetaType type, QSql::NumericalPrecisionPolicy precision)
{
    if (PQgetisnull(rows, row, field))
        return QVariant(type);
    const char *text = PQgetvalue(rows, row, field);
    switch (type.id()) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::LongLong:
        return plainNumber<qlonglong>(text).value_or(0);
    case QMetaType::Int:
        return plainNumber<int>(text).value_or(0);
    case QMetaType::Double:
        return serverNumber(text, PQftype(rows, field) == NumericOid, precision);
    case QMetaType::QDate:
        return serverDate(text);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QDateTime:
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QByteArray: {
        size_t length = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text);
    }
}

} // namespace velto::db
