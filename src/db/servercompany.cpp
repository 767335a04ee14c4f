#include "db/servercompany.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/designindexes.h"
#include "db/detaillinks.h"
#include "db/documenttaxsumkeeping.h"
#include "db/documenttaxsums.h"
#include "db/error.h"
#include "db/serverdialect.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace velto::db {

namespace {

// Runs the design in order. A file's design may name a table in a foreign
// key before it makes it, which a server refuses: what fails waits, in its
// order, until a round has made what it needs.
void runDesign(Database &company, QStringList statements)
{
    while (!statements.isEmpty()) {
        QStringList waiting;
        for (const QString &statement : std::as_const(statements)) {
            Transaction attempt(company);
            try {
                company.exec(statement);
                attempt.commit();
            } catch (const DbError &) {
                waiting << statement;
            }
        }
        // A round that made nothing shows the design's own fault.
        if (waiting.size() == statements.size())
            company.exec(waiting.first());
        statements = waiting;
    }
}

// A file's AUTOINCREMENT numbers a new row past the highest number ever
// stored, also one written by hand (copies keep their codes); a server's
// identity column counts on its own. Each identity column follows the
// numbers written into it, and the design's own starting number
// (sqlite_sequence) is set on its sequence.
const QString followExplicitNumbers = QStringLiteral(R"(
CREATE FUNCTION velto_follow_explicit_number() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, public AS $body$
DECLARE
    given bigint := CAST(to_jsonb(NEW) ->> TG_ARGV[0] AS bigint);
BEGIN
    IF given > COALESCE(pg_sequence_last_value(CAST(TG_ARGV[1] AS regclass)), 0) THEN
        PERFORM setval(CAST(TG_ARGV[1] AS regclass), given);
    END IF;
    RETURN NEW;
END
$body$)");

void numberLikeAFile(Database &company)
{
    company.exec(followExplicitNumbers);
    QSqlQuery columns = company.exec(QStringLiteral(
        "SELECT table_schema, table_name, column_name FROM information_schema.columns "
        "WHERE is_identity = 'YES' AND table_schema IN ('public', 'det')"));
    while (columns.next()) {
        const QString table = quotedName(columns.value(0).toString()) + u'.'
                              + quotedName(columns.value(1).toString());
        const QString column = columns.value(2).toString();
        const QString sequence = company.scalar(QStringLiteral("SELECT pg_get_serial_sequence(?, ?)"),
                                                {table, column}).toString();
        company.exec(QStringLiteral("CREATE TRIGGER velto_numbering BEFORE INSERT ON %1 FOR EACH ROW "
                                    "EXECUTE FUNCTION velto_follow_explicit_number('%2', '%3')")
                         .arg(table, column, sequence));
        // The design's own rows came before the trigger.
        company.exec(QStringLiteral("SELECT setval(?, MAX(%1)) FROM %2 HAVING MAX(%1) > "
                                    "COALESCE(pg_sequence_last_value(CAST(? AS regclass)), 0)")
                         .arg(quotedName(column), table),
                     {sequence, sequence});
    }
}

// The design's starting numbers of a file's sequences, as the server's.
QString startingNumber(const QString &statement)
{
    static const QRegularExpression sequenceRow(
        QStringLiteral(R"(^INSERT\s+INTO\s+sqlite_sequence\s*\(\s*name\s*,\s*seq\s*\)\s*VALUES\s*\(\s*'(\w+)'\s*,\s*(\d+)\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sequenceRow.match(statement);
    if (!match.hasMatch())
        return statement;
    return QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', (SELECT column_name FROM information_schema.columns "
                          "WHERE table_name = '%1' AND is_identity = 'YES' AND table_schema = 'public')), %2)")
        .arg(match.captured(1).toLower(), match.captured(2));
}

// A company copied from another copies its files: a server from version 15
// on would otherwise write every page of it to its log, which costs a small
// company's copy several times over.
QString copiedAsFiles(Database &server)
{
    return server.scalar(QStringLiteral("SHOW server_version_num")).toInt() >= 150000
               ? QStringLiteral(" STRATEGY FILE_COPY")
               : QString();
}

} // namespace

QStringList serverDesignStatements()
{
    QStringList statements{QStringLiteral("CREATE SCHEMA det"), QStringLiteral("SET LOCAL search_path = det")};
    statements << splitStatements(withCroatianKeys(designScript(QStringLiteral("det"))));
    statements << QStringLiteral("SET LOCAL search_path = public, det");
    for (const QString &statement : splitStatements(withCroatianKeys(designScript(QStringLiteral("velto")))))
        statements << startingNumber(statement);
    // Simple views take inserts, updates and deletes through to their table.
    for (const QString &table : detailTables())
        statements << serverLinkedView(table);
    for (const std::string &statement : documentTaxSumStatements(true))
        statements << QString::fromStdString(statement);
    statements << serverPrintTableStatements();
    return statements;
}

bool serverCompanyExists(const ServerAddress &address)
{
    Database server(CompanyLocation::server(address.maintenance()), Database::Kind::Standalone);
    return server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {address.database})
               .toInt()
        > 0;
}

void createServerCompany(const ServerAddress &address, const QString &templateDatabase)
{
    Database server(CompanyLocation::server(address.maintenance()), Database::Kind::Standalone);
    createServerCompany(server, address, templateDatabase);
}

void refuseTakenServerName(Database &server, const ServerAddress &address)
{
    if (server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {address.database}).toInt()
        > 0)
        throw DbError(QStringLiteral("Na poslužitelju %1 već postoji baza podataka %2.")
                          .arg(address.host, address.database));
}

void createServerCompany(Database &server, const ServerAddress &address, const QString &templateDatabase)
{
    refuseTakenServerName(server, address);
    // A database's name cannot be a bound value; it is quoted instead.
    try {
        if (templateDatabase.isEmpty())
            server.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                       "LC_COLLATE 'C' LC_CTYPE 'C'")
                            .arg(quotedName(address.database)));
        else
            server.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3")
                            .arg(quotedName(address.database), quotedName(templateDatabase),
                                 copiedAsFiles(server)));
    } catch (const DbError &error) {
        if (!error.detail().contains(QLatin1String("permission denied"), Qt::CaseInsensitive))
            throw;
        throw DbError(QStringLiteral("Korisnik %1 nema pravo stvaranja baza podataka na poslužitelju %2.")
                          .arg(address.user, address.host),
                      error.detail());
    }
    if (!templateDatabase.isEmpty())
        return;
    try {
        Database company(CompanyLocation::server(address), Database::Kind::Standalone);
        Transaction transaction(company);
        runDesign(company, serverDesignStatements());
        stampDesignViews(company);
        stampDocumentTaxSums(company);
        numberLikeAFile(company);
        transaction.commit();
    } catch (...) {
        dropServerCompany(server, address);
        throw;
    }
}

void dropServerCompany(const ServerAddress &address)
{
    Database server(CompanyLocation::server(address.maintenance()), Database::Kind::Standalone);
    dropServerCompany(server, address);
}

void dropServerCompany(Database &server, const ServerAddress &address)
{
    server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quotedName(address.database)));
}

} // namespace velto::db
