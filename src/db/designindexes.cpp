#include "db/designindexes.h"

#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/serverdialect.h"
#include "db/transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace velto::db {

QString designScript(const QString &folder)
{
    const QDir dir(QStringLiteral(":/velto/design/") + folder);
    QString script;
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Nema predloška baze podataka: %1").arg(name));
        script += QString::fromUtf8(file.readAll()) + u'\n';
    }
    return script;
}

namespace {

// The statements of a design folder, Croatian keys written out, in the
// design's order.
QStringList statementsOf(const QString &folder)
{
    return splitStatements(withCroatianKeys(designScript(folder)));
}

const QStringList &designStatements()
{
    static const QStringList statements = statementsOf(QStringLiteral("velto"));
    return statements;
}

QList<DesignIndex> indexesOf(const QStringList &statements)
{
    static const QRegularExpression create(
        QStringLiteral(R"re(^(CREATE\s+(?:UNIQUE\s+)?INDEX)\s+"?([^"\s]+)"?\s+ON\s+"?([^"\s(]+)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QList<DesignIndex> found;
    for (const QString &statement : statements) {
        const QRegularExpressionMatch m = create.match(statement);
        // Another instance opening the company at once may make it first.
        if (m.hasMatch())
            found.append({m.captured(2), m.captured(3),
                m.captured(1) + QStringLiteral(" IF NOT EXISTS ") + statement.mid(m.capturedEnd(1)).trimmed()});
    }
    return found;
}

const QRegularExpression &createTableOrView()
{
    static const QRegularExpression create(QStringLiteral(R"re(^CREATE\s+(TABLE|VIEW)\s+(?:"([^"]+)"|([^\s(]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    return create;
}

QSet<QString> tablesAndViews(Database &db)
{
    QSet<QString> present;
    for (const QString &name : tableNames(db) + viewNames(db))
        present.insert(name.toLower());
    return present;
}

// A view of the design: its name as the company keeps it in the stamps,
// as a statement names it, its statement and the query of its rows.
struct DesignView
{
    QString name;
    QString quotedName;
    QString statement;
    QString select;
};

std::optional<DesignView> designView(const QString &statement)
{
    static const QRegularExpression body(QStringLiteral(R"re(^CREATE\s+VIEW\s+(?:"([^"]+)"|(\S+))\s+AS\s+)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = body.match(statement);
    if (!m.hasMatch())
        return std::nullopt;
    const bool quoted = !m.captured(1).isEmpty();
    const QString name = quoted ? m.captured(1) : m.captured(2);
    return DesignView{name, quoted ? u'"' + name + u'"' : name, statement, statement.mid(m.capturedEnd())};
}

// The stamp of a view's statement: any change of the design's text of it
// changes it.
QString stampOf(const QString &statement)
{
    return QString::fromLatin1(QCryptographicHash::hash(statement.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The stamp of a view's statement the company could not run: the view is
// not the design's, yet it is tried again only once the design changes it,
// not at every opening.
QString failedStampOf(const QString &statement)
{
    return u'-' + stampOf(statement);
}

void writeStamp(Database &db, const DesignView &view, const QString &stamp)
{
    db.exec(QStringLiteral("DELETE FROM OTISCI_POGLEDA WHERE POGLED = ?"), {view.name});
    db.exec(QStringLiteral("INSERT INTO OTISCI_POGLEDA (POGLED, OTISAK) VALUES (?, ?)"), {view.name, stamp});
}

void writeStamp(Database &db, const DesignView &view)
{
    writeStamp(db, view, stampOf(view.statement));
}

// Makes the tables and views of the design the company lacks, a view with
// its stamp; true when it made any.
bool makeMissingTablesAndViews(Database &db)
{
    const QSet<QString> present = tablesAndViews(db);
    bool made = false;
    for (const QString &statement : designStatements()) {
        const QRegularExpressionMatch m = createTableOrView().match(statement);
        if (m.hasMatch() && !present.contains((m.captured(2) + m.captured(3)).toLower())) {
            db.exec(statement);
            if (const std::optional<DesignView> view = designView(statement))
                writeStamp(db, *view);
            made = true;
        }
    }
    return made;
}

// The names of the columns of a query's rows; none when the company
// cannot run it. Asked inside a savepoint, so that a failure leaves the
// step able to go on. A lock, a clash or a lost connection says nothing
// of the statement, and is not taken for a view the company cannot run.
std::optional<QStringList> columnsOfRows(Database &db, const QString &select)
{
    Transaction probe(db);
    try {
        const QSqlRecord record = db.exec(QStringLiteral("SELECT * FROM (%1) D WHERE 1 = 0").arg(select)).record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i).toLower();
        return names;
    } catch (const DbError &error) {
        if (error.cause() != DbError::Cause::Other)
            throw;
        return std::nullopt;
    }
}

QHash<QString, QString> viewStamps(Database &db)
{
    QHash<QString, QString> stamps;
    QSqlQuery q = db.select(QStringLiteral("SELECT POGLED, OTISAK FROM OTISCI_POGLEDA"));
    while (q.next())
        stamps.insert(q.value(0).toString(), q.value(1).toString());
    return stamps;
}

// Makes again each view of the design whose stamp in the company is not
// the design's: a view the design has changed since the company made it,
// or one a company made before the stamps has as it then was. A view whose
// stamp is the design's is not read at all, so that opening costs one
// look at the stamps. In the design's order, so that a view over another
// is made once the other is as the design makes it; a server drops the
// views over a view with it, made again after. A view the design makes but
// the company cannot run is left as it is, stamped as tried, until the
// design changes it again. True when it made any.
bool remakeChangedViews(Database &db)
{
    const QSet<QString> present = tablesAndViews(db);
    const QHash<QString, QString> stamps = viewStamps(db);
    bool made = false;
    for (const QString &statement : designStatements()) {
        const std::optional<DesignView> view = designView(statement);
        if (!view || !present.contains(view->name.toLower()))
            continue;
        const QString stamp = stamps.value(view->name);
        if (stamp == stampOf(statement) || stamp == failedStampOf(statement))
            continue;
        if (!columnsOfRows(db, view->select)) {
            writeStamp(db, *view, failedStampOf(statement));
            continue;
        }
        db.exec(QStringLiteral("DROP VIEW IF EXISTS %1%2")
                    .arg(view->quotedName, db.onServer() ? QStringLiteral(" CASCADE") : QString()));
        db.exec(statement);
        writeStamp(db, *view);
        made = true;
    }
    return made;
}

// Makes the tables and views of the design the company lacks and again the
// views the design has changed; true when it made any.
bool addMissingTablesAndViews(Database &db)
{
    Transaction transaction(db);
    bool made = makeMissingTablesAndViews(db);
    if (remakeChangedViews(db)) {
        makeMissingTablesAndViews(db); // those a server dropped with them
        made = true;
    }
    // With the views that read them.
    made = keepDocumentTaxSums(db) || made;
    // A server company reaches its detail tables through views of the
    // linked names, as a file does through the attached detail database.
    if (db.onServer()) {
        const QSet<QString> present = tablesAndViews(db);
        for (const QString &table : detailTables()) {
            if (present.contains(linkedName(table).toLower()) || !present.contains(table.toLower()))
                continue;
            db.exec(serverLinkedView(table));
            made = true;
        }
    }
    transaction.commit();
    return made;
}

// Indexes the design once had and has replaced under another name, with
// their tables: a company made before has them dropped before the design's
// indexes are made, as a name left as it is would keep what they refused.
struct RetiredIndex
{
    const char *name;
    const char *table;
};

const RetiredIndex retiredIndexes[] = {
    // one line per article and lot whatever its place: STAVKE_RACUNA_Stavka
    {"STAVKE_RACUNA_PrimaryKey", "STAVKE_RACUNA"},
    // every row of the inventory book's print: KNJIGA_POPISA_Veze
    {"KNJIGA_POPISA_ISPRAVA", "KNJIGA_POPISA"},
    // the marks of a print by its code alone: OZNAKE_ISPISA_Ispis
    {"OZNAKE_ISPISA_Multiuser", "OZNAKE_ISPISA"},
};

void dropRetiredIndexes(Database &db, const QSet<QString> &present)
{
    for (const RetiredIndex &index : retiredIndexes) {
        if (!present.contains(QString::fromLatin1(index.name).toLower()))
            continue;
        Transaction transaction(db);
        db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index.name)));
        transaction.commit();
    }
}

// A print's marks are written and deleted around every report that reads
// them, 100 000 rows for "all articles". A server keeps them out of its
// write-ahead log, which halves what writing and deleting them costs and
// lets their commit go without waiting for the disk: the rows matter only
// to the connection that wrote them, and a crash, which ends that
// connection, empties the table. Their statistics are gathered before
// every such report, and a sample of a few thousand rows tells the planner
// all it asks of them (how many rows, under how many codes), where the
// default reads 30 000.
const char *const printTableSample = "10";

bool keepsPrintTablesAsDesigned(Database &db)
{
    return db
               .scalar(QStringLiteral(
                           "SELECT COUNT(*) FROM pg_class C JOIN pg_attribute A ON A.attrelid = C.oid "
                           "WHERE C.relname = 'oznake_ispisa' AND C.relnamespace = 'public'::regnamespace "
                           "AND A.attnum > 0 AND NOT A.attisdropped "
                           "AND (C.relpersistence <> 'u' OR COALESCE(A.attstattarget, -1) <> %1)")
                           .arg(QLatin1String(printTableSample)))
               .toInt()
        == 0;
}

// Another instance may be reading its marks; the change waits for it a
// moment at most, or is tried again at the next opening.
void keepPrintTablesAsDesigned(Database &db)
{
    if (keepsPrintTablesAsDesigned(db))
        return;
    try {
        Transaction transaction(db);
        db.exec(QStringLiteral("SET LOCAL lock_timeout = '2s'"));
        for (const QString &statement : serverPrintTableStatements())
            db.exec(statement);
        transaction.commit();
    } catch (const DbError &) {
    }
}

} // namespace

QStringList serverPrintTableStatements()
{
    const QString sample = QLatin1String(printTableSample);
    return {QStringLiteral("ALTER TABLE OZNAKE_ISPISA SET UNLOGGED"),
            QStringLiteral("ALTER TABLE OZNAKE_ISPISA ALTER COLUMN Multiuser_sifra SET STATISTICS %1, "
                           "ALTER COLUMN TABLICA SET STATISTICS %1, ALTER COLUMN SIFRA SET STATISTICS %1")
                .arg(sample)};
}

const QList<DesignIndex> &designIndexes()
{
    static const QList<DesignIndex> indexes = indexesOf(designStatements());
    return indexes;
}

const QList<DesignIndex> &detailIndexes()
{
    static const QList<DesignIndex> indexes = indexesOf(statementsOf(QStringLiteral("det")));
    return indexes;
}

void stampDesignViews(Database &db)
{
    for (const QString &statement : designStatements())
        if (const std::optional<DesignView> view = designView(statement))
            writeStamp(db, *view);
}

void addMissingDesign(Database &db)
{
    if (db.readOnly())
        return;
    bool made = addMissingTablesAndViews(db);
    // A server keeps unquoted names in small letters.
    QSet<QString> present;
    for (const QString &name : indexNames(db))
        present.insert(name.toLower());
    dropRetiredIndexes(db, present);
    QSet<QString> tables;
    for (const QString &name : tableNames(db))
        tables.insert(name.toLower());
    QStringList failed;
    const auto make = [&](const DesignIndex &index, const QString &statement) {
        try {
            Transaction transaction(db);
            db.exec(statement);
            transaction.commit();
            made = true;
        } catch (const DbError &error) {
            failed << QStringLiteral("%1: %2").arg(index.name, error.message());
        }
    };
    for (const DesignIndex &index : designIndexes())
        if (!present.contains(index.name.toLower()) && tables.contains(index.table.toLower()))
            make(index, index.statement);
    // A server company holds the detail tables itself; a file holds them in
    // its attached detail database, whose indexes are its own.
    if (db.onServer()) {
        keepPrintTablesAsDesigned(db);
        for (const DesignIndex &index : detailIndexes())
            if (!present.contains(index.name.toLower()) && tables.contains(index.table.toLower()))
                make(index, index.statement);
    } else if (detailTablesAttached(db)) {
        const QStringList detailPresent = detailIndexNames(db);
        for (const DesignIndex &index : detailIndexes())
            if (!detailPresent.contains(index.name, Qt::CaseInsensitive))
                make(index, inDetailDatabase(index));
    }
    // A new index has no statistics, and a file from before they were kept
    // has none at all: planned without them, a posting may read a whole
    // year where an index bounds it to one article.
    if (made || !hasPlannerStatistics(db)) {
        Transaction transaction(db);
        refreshPlannerStatistics(db);
        transaction.commit();
    }
    if (!failed.isEmpty())
        throw DbError(QStringLiteral("Indeksi baze nisu dodani:\n") + failed.join(u'\n'));
}

} // namespace velto::db
