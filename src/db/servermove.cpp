#include "db/servermove.h"

#include "db/catalog.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/documenttaxsumkeeping.h"
#include "db/documenttaxsums.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/servercompany.h"
#include "db/stagedcompany.h"
#include "db/serverdialect.h"
#include "db/boundstatement.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <QHash>

#include <memory>
#include <optional>

namespace velto::db {

namespace {

// One table of a file and where its rows go on the server.
struct MovedTable
{
    Database *file;
    QString name;
    QString schema; // "public" or "det"
    qint64 rows = 0;
};

// From how many rows a table's keys and indexes are built after its rows.
constexpr qint64 largeTable = 10000;

QString serverTableName(const MovedTable &table)
{
    return table.schema + u'.' + quotedName(table.name);
}

// Every file is read as it stands at one moment, while other instances
// may go on writing it; what they write afterwards is theirs to redo.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(Database &file)
        : m_file(file)
    {
        m_file.exec(QStringLiteral("BEGIN"));
        m_file.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    }
    ~ReadSnapshot()
    {
        try {
            m_file.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError &) {
            // Only read; nothing to keep or lose.
        }
    }
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

private:
    Database &m_file;
};

// The file's AUTOINCREMENT numbers, by table name in small letters: a new
// row is numbered past them even when the rows that had them are gone.
QHash<QString, qint64> fileSequences(Database &file)
{
    QHash<QString, qint64> numbers;
    if (file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")).toInt() == 0)
        return numbers;
    QSqlQuery query = file.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
    while (query.next())
        numbers.insert(query.value(0).toString().toLower(), query.value(1).toLongLong());
    return numbers;
}

bool serverHasTable(Database &server, const MovedTable &table)
{
    return server
               .scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                      "WHERE table_schema = ? AND table_name = ? AND table_type = 'BASE TABLE'"),
                       {table.schema, table.name.toLower()})
               .toInt()
        > 0;
}

bool isNumberType(const QString &declared)
{
    for (const char *word : {"INT", "REAL", "FLOA", "DOUB", "NUM"})
        if (declared.contains(QLatin1String(word)))
            return true;
    return false;
}

// Which row the server refused, by its key, and why in the user's words
// where the file's value shows it.
[[noreturn]] void throwRefusedRow(const MovedTable &table, const QList<CatalogColumn> &columns, const QSqlQuery &row,
                                  const QSqlQuery &insert)
{
    QStringList key;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].key)
            key << QStringLiteral("%1 = %2").arg(columns[i].name, row.value(i).toString());
    const QString which = key.isEmpty() ? QStringLiteral("%1. redak").arg(table.rows + 1) : key.join(QStringLiteral(", "));
    QString why = insert.lastError().databaseText();
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant value = row.value(i);
        if (value.typeId() == QMetaType::QString && !storableText(value.toString())) {
            why = characterRefusal(table.name, columns[i].name);
            why.chop(1); // its full stop: the sentence goes on
            break;
        }
        if (isNumberType(columns[i].type.toUpper()) && value.typeId() == QMetaType::QString) {
            bool number = false;
            value.toString().trimmed().toDouble(&number);
            if (!number) {
                why = QStringLiteral("u stupcu %1 je tekst \"%2\" umjesto broja").arg(columns[i].name, value.toString());
                break;
            }
        }
    }
    throw DbError(QStringLiteral("Poslužitelj ne prima redak tablice %1 (%2): %3. Baza nije premještena; "
                                 "ispravite taj podatak u datoteci pa pokušajte ponovo.")
                      .arg(table.name, which, why),
                  insert.lastError().databaseText());
}

// Row by row, each bound: slow, but a refused row is told by its key.
void insertRows(MovedTable &table, const QList<CatalogColumn> &columns, const QString &list, Database &server,
                QSqlQuery &insert)
{
    QStringList marks(columns.size(), QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(serverTableName(table), list, marks.join(QStringLiteral(", ")));
    // Prepared once for all the table's rows.
    if (!insert.prepare(toServerSql(sql)))
        throwQueryError(insert, sql, server.location());
    QSqlQuery rows = table.file->exec(QStringLiteral("SELECT %1 FROM %2").arg(list, quotedName(table.name)));
    table.rows = 0;
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, rows.value(i));
        if (!insert.exec())
            throwRefusedRow(table, columns, rows, insert);
        ++table.rows;
    }
}

// The rows go in one COPY stream; when the server refuses it, they are
// sent again one by one from where the table began, to find the row.
void copyTable(MovedTable &table, Database &server, QSqlQuery &insert)
{
    const QList<CatalogColumn> columns = columnsOf(*table.file, table.name);
    QStringList names;
    for (const CatalogColumn &column : columns)
        names << quotedName(column.name);
    const QString list = names.join(QStringLiteral(", "));
    server.exec(QStringLiteral("SAVEPOINT velto_moved_table"));
    try {
        ServerCopy copy(server.connection(), serverTableName(table), names);
        QSqlQuery rows = table.file->exec(QStringLiteral("SELECT %1 FROM %2").arg(list, quotedName(table.name)));
        while (rows.next()) {
            copy.add(rows);
            ++table.rows;
        }
        copy.finish();
    } catch (const DbError &) {
        server.exec(QStringLiteral("ROLLBACK TO SAVEPOINT velto_moved_table"));
        insertRows(table, columns, list, server, insert);
    }
    server.exec(QStringLiteral("RELEASE SAVEPOINT velto_moved_table"));
}

// The keys, links and indexes of the design on the large tables, set aside
// while the rows arrive and built once over them, as a restore builds
// them: kept up row by row they cost many times the copy itself. On the
// small tables building them anew would cost more than it saves.
class StructureAside
{
public:
    StructureAside(Database &server, const QList<MovedTable> &tables)
        : m_server(server)
    {
        QStringList large;
        for (const MovedTable &table : tables)
            if (table.file->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName(table.name))).toLongLong()
                >= largeTable)
                large << table.schema + u'.' + quotedName(table.name.toLower());
        if (large.isEmpty())
            return;
        const QString among = QStringLiteral("IN (SELECT CAST(name AS regclass) FROM unnest(string_to_array(?, '|')) name)");
        const QVariantList names { large.join(u'|') };
        // Links first: they lean on the keys.
        QSqlQuery constraints = server.exec(
            QStringLiteral("SELECT quote_ident(n.nspname) || '.' || quote_ident(t.relname), quote_ident(c.conname), "
                           "pg_get_constraintdef(c.oid), c.contype FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                           "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE c.contype IN ('f', 'p', 'u') "
                           "AND (c.conrelid %1 OR c.confrelid %1) ORDER BY c.contype = 'f' DESC, t.relname, c.conname")
                .arg(among),
            names + names);
        QStringList drop;
        QStringList links;
        QStringList keys;
        while (constraints.next()) {
            const QString table = constraints.value(0).toString();
            const QString name = constraints.value(1).toString();
            drop << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table, name);
            (constraints.value(3).toString() == u"f" ? links : keys)
                << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3").arg(table, name, constraints.value(2).toString());
        }
        QSqlQuery indexes = server.exec(
            QStringLiteral("SELECT quote_ident(n.nspname) || '.' || quote_ident(c.relname), pg_get_indexdef(i.indexrelid) "
                           "FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE i.indrelid %1 AND NOT EXISTS (SELECT 1 FROM pg_constraint k "
                           "WHERE k.conindid = i.indexrelid AND k.contype IN ('p', 'u', 'x')) ORDER BY c.relname")
                .arg(among),
            names);
        QStringList built;
        while (indexes.next()) {
            drop << QStringLiteral("DROP INDEX %1").arg(indexes.value(0).toString());
            built << indexes.value(1).toString();
        }
        for (const QString &statement : std::as_const(drop))
            server.exec(statement);
        m_build = keys + built + links;
    }

    // Builds them over the rows; a row against a key or link fails here.
    void build()
    {
        for (const QString &statement : std::as_const(m_build))
            m_server.exec(statement);
    }

private:
    Database &m_server;
    QStringList m_build;
};

void checkCounts(const QList<MovedTable> &tables, Database &server)
{
    for (const MovedTable &table : tables) {
        const qint64 onServer =
            server.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(serverTableName(table))).toLongLong();
        if (onServer != table.rows)
            throw DbError(QStringLiteral("Tablica %1 na poslužitelju ima %2 redaka, a u datoteci %3. "
                                         "Baza nije premještena.")
                              .arg(table.name)
                              .arg(onServer)
                              .arg(table.rows));
    }
}

// The server numbers each identity column's copied rows past their
// highest number by itself; the file may have numbered past rows since
// deleted too.
void continueNumbering(Database &server, const QString &schema, const QHash<QString, qint64> &numbers)
{
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        const QString column = server
                                   .scalar(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                          "WHERE table_schema = ? AND table_name = ? AND is_identity = 'YES'"),
                                           {schema, it.key()})
                                   .toString();
        if (column.isEmpty() || it.value() <= 0)
            continue;
        const QString sequence = server
                                     .scalar(QStringLiteral("SELECT pg_get_serial_sequence(?, ?)"),
                                             {schema + u'.' + quotedName(it.key()), column})
                                     .toString();
        server.exec(QStringLiteral("SELECT setval(CAST(? AS regclass), ?) WHERE ? > "
                                   "COALESCE(pg_sequence_last_value(CAST(? AS regclass)), 0)"),
                    {sequence, it.value(), it.value(), sequence});
    }
}

void copyCompany(Database &company, Database *detail, Database &server, Progress &progress)
{
    // The kept sums are summed anew from the moved lines, whatever the file
    // kept, with the server's triggers off while the lines arrive.
    QList<MovedTable> tables;
    for (const QString &name : tableNames(company))
        if (name.compare(QLatin1String(documentTaxSumTable), Qt::CaseInsensitive) != 0)
            tables.append({&company, name, QStringLiteral("public")});
    if (detail)
        for (const QString &name : tableNames(*detail))
            tables.append({detail, name, QStringLiteral("det")});
    for (const MovedTable &table : std::as_const(tables))
        if (!serverHasTable(server, table))
            throw DbError(QStringLiteral("Baza na poslužitelju nema tablicu %1 iz datoteke. Baza nije premještena.")
                              .arg(table.name));

    // Made before the transaction, so that a refused row's statement is let
    // go only after the rollback, when the server takes commands again.
    QSqlQuery insert = boundStatement(server.connection());
    Transaction transaction(server);
    switchDocumentTaxSums(server, false);
    // The file's rows take the place of the design's; the links between
    // tables are checked at the end, when every row is there.
    for (const MovedTable &table : std::as_const(tables))
        server.exec(QStringLiteral("DELETE FROM %1").arg(serverTableName(table)));
    StructureAside structure(server, tables);
    for (int i = 0; i < tables.size(); ++i) {
        progress.step(QStringLiteral("Premještanje baze na poslužitelj: %1").arg(tables[i].name));
        progress.count(i, tables.size());
        copyTable(tables[i], server, insert);
    }
    progress.count(tables.size(), tables.size());
    structure.build();
    refillDocumentTaxSums(server);
    stampDocumentTaxSums(server); // the file's came with its stamps of views
    switchDocumentTaxSums(server, true);
    checkCounts(tables, server);
    continueNumbering(server, QStringLiteral("public"), fileSequences(company));
    if (detail)
        continueNumbering(server, QStringLiteral("det"), fileSequences(*detail));
    transaction.commit();
    // A bulk copy leaves the server nothing to plan the moved rows by.
    refreshPlannerStatistics(server);
}

} // namespace

QStringList moveCompanyToServer(const QString &companyPath, const ServerAddress &address, Progress &progress)
{
    QStringList notes;
    Database company(companyPath, Database::Kind::Standalone);
    const ReadSnapshot companyAsItIs(company);
    const QString detailPath = linkedDetailPath(company);
    std::unique_ptr<Database> detail;
    std::optional<ReadSnapshot> detailAsItIs;
    if (QFileInfo(detailPath).isFile()) {
        detail = std::make_unique<Database>(detailPath, Database::Kind::Standalone);
        detailAsItIs.emplace(*detail);
    } else {
        notes << QStringLiteral("Nema datoteke detalja %1: detaljni podaci maloprodaje nisu premješteni.")
                     .arg(detailPath);
    }

    {
        Database server(CompanyLocation::server(address.maintenance()), Database::Kind::Standalone);
        refuseTakenServerName(server, address);
    }
    StagedCompany staged(CompanyLocation::server(address));
    createServerCompany(*staged.building().serverAddress());
    {
        Database server(staged.building(), Database::Kind::Standalone);
        copyCompany(company, detail.get(), server, progress);
    }
    staged.publish();
    return notes;
}

QString serverDatabaseNameFor(const QString &companyPath)
{
    // Letters with marks lose them; đ has none to lose.
    const QString plain = QFileInfo(companyPath).completeBaseName().toLower().replace(u'đ', u'd')
                              .normalized(QString::NormalizationForm_D);
    QString name;
    for (const QChar c : plain) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += c;
        else if (c.category() != QChar::Mark_NonSpacing && !name.endsWith(u'_'))
            name += u'_';
    }
    while (name.endsWith(u'_'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("velto") : name;
}

} // namespace velto::db
