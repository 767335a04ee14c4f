#include "db/rewrite.h"

#include "db/companylock.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"
#include "db/enginetext.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/filehandle.h"
#include "db/filemode.h"
#include "db/keptconnection.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace velto::db {

namespace {

// A journal left beside a copy would be read into the next copy of that name.
void removeWithJournal(const QString &path)
{
    for (const char *suffix : {"-wal", "-shm", ""})
        QFile::remove(path + QLatin1String(suffix));
}

// Only a database, sound or damaged, is rewritten: an empty or foreign
// file must never come back as an empty database.
void checkRewritable(const QString &path, const QString &inUseMessage)
{
    const FileCheck check = checkDatabaseFile(path);
    switch (check.state) {
    case FileState::Sound:
    case FileState::Damaged:
        break;
    case FileState::InUse:
        throw Error(inUseMessage, check.detail);
    default:
        throw Error(check.message, check.detail);
    }
}

// Takes the file alone for this connection until it closes: every other
// connection holds a lock on the journal while it is open, so taking the
// exclusive one at once fails while any is there.
void takeAlone(Database &original, const QString &inUseMessage)
{
    original.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    original.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    try {
        original.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        original.exec(QStringLiteral("COMMIT"));
    } catch (const DbError &error) {
        if (error.detail().contains(QStringLiteral("locked")))
            throw Error(inUseMessage, error.detail());
        throw;
    }
}

void checkCopy(const QString &copyPath, const std::function<void(Database &)> &prepare, bool salvaged)
{
    Database copy(copyPath, Database::Kind::Standalone);
    if (prepare)
        prepare(copy);
    // The lines of broken pages are gone, and the kept sums may have lost
    // rows of their own.
    if (salvaged) {
        Transaction transaction(copy);
        refillDocumentTaxSums(copy);
        transaction.commit();
    }
    // A copy built table by table has none, and the rewrite is the moment
    // to read every row anyway.
    refreshPlannerStatistics(copy);
    const QString verdict = copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (verdict != u"ok")
        throw DbError(QStringLiteral("Kopija datoteke nije ispravna: %1").arg(verdict));
}

struct Statement
{
    QString sql;
    bool unique = false; // a unique index
};

// The statements that made the file's own objects of one type, each made
// to create its object in the given schema: the engine keeps them as
// "CREATE [UNIQUE] TYPE name ...", without a schema.
QList<Statement> statementsOf(Database &db, const QString &type, const QString &schema)
{
    static const QRegularExpression head(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?(TABLE|INDEX|VIEW|TRIGGER)\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<Statement> result;
    auto query = db.exec(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = ? AND sql IS NOT NULL "
                                        "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY rowid"),
                         {type});
    while (query.next()) {
        QString sql = query.value(0).toString();
        const QRegularExpressionMatch match = head.match(sql);
        if (!match.hasMatch())
            throw DbError(QStringLiteral("Nepoznat oblik zapisa u datoteci: %1").arg(sql.left(80)));
        sql.insert(match.capturedEnd(), schema + u'.');
        result.append({sql, match.hasCaptured(1)});
    }
    return result;
}

QStringList fileTableNames(Database &db)
{
    QStringList names;
    auto query = db.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY rowid"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// True when the engine failed for a page it could not read, as opposed
// to a failure of the disk or of the copy.
bool unreadablePage(const DbError &error)
{
    return error.detail().contains(QStringLiteral("malformed"), Qt::CaseInsensitive)
           || error.detail().contains(QStringLiteral("corrupt"), Qt::CaseInsensitive);
}

// Rows of a table read from the damaged file, the keys among them (a page
// written twice gives its rows twice), and the rows written into the copy.
struct Copied
{
    qint64 read = 0;
    qint64 keys = 0;
    qint64 saved = 0;
};

// Copies the rows of a key range of a table on their own: when a page it
// reads is broken, whatever it copied is undone and the answer is false.
// Each statement is its own transaction: within a longer one the engine
// refuses every later write once it has met a broken page. A row that
// repeats the key or a unique value of a row already copied, or that the
// table's rules refuse, is read but left out: of rows that clash, the
// first in key order stays.
bool copyRange(Database &db, const QString &copy, const QString &table, qint64 from, qint64 to, Copied &copied)
{
    const QString name = quotedName(table);
    // A range is read up to the first row past its end: the last row
    // before a broken page is read alone.
    const QString where = QStringLiteral(" FROM main.%1 NOT INDEXED WHERE ").arg(name)
                          + (from == to ? QStringLiteral("rowid = ?") : QStringLiteral("rowid BETWEEN ? AND ?"));
    const QVariantList range = from == to ? QVariantList{from} : QVariantList{from, to};
    try {
        // Counted first: a range whose rows cannot all be read copies nothing.
        auto counts = db.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT rowid)") + where, range);
        counts.next();
        const qint64 read = counts.value(0).toLongLong();
        const qint64 keys = counts.value(1).toLongLong();
        const int saved =
            db.exec(QStringLiteral("INSERT OR IGNORE INTO %1.%2 SELECT *").arg(copy, name) + where, range)
                .numRowsAffected();
        copied.read += read;
        copied.keys += keys;
        copied.saved += qMax(0, saved);
        return true;
    } catch (const DbError &error) {
        if (!unreadablePage(error))
            throw;
        return false;
    }
}

// How many rows a table had, as the best of its readable indexes over all
// its rows says, counting each key once; nullopt without such an index. A
// broken page that the table's pages lead around is seen only here.
std::optional<qint64> rowsByIndexes(Database &db, const QString &table)
{
    std::optional<qint64> best;
    auto indexes =
        db.exec(QStringLiteral("SELECT name FROM pragma_index_list(?, 'main') WHERE partial = 0"), {table});
    while (indexes.next()) {
        try {
            const qint64 rows = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT rowid) FROM main.%1 INDEXED BY %2")
                                              .arg(quotedName(table), quotedName(indexes.value(0).toString())))
                                    .toLongLong();
            best = qMax(best.value_or(0), rows);
        } catch (const DbError &error) {
            if (!unreadablePage(error))
                throw;
        }
    }
    return best;
}

// Reads that fail before a broken table is given up: a table whose every
// page is lost would otherwise be searched key by key.
constexpr int failedReadsPerTable = 5000;

// What the user is told of a table: how many of its rows could not be
// read, and how many that were read clashed with others and were left out;
// nothing when all were saved.
QStringList lossOf(const QString &table, std::optional<qint64> rows, const Copied &copied, bool whole)
{
    QStringList said;
    if (rows && *rows > copied.keys)
        said << QStringLiteral("Tablica %1: nije bilo moguće pročitati redaka: %2 od %3 (spašeno: %4).")
                    .arg(table)
                    .arg(*rows - copied.keys)
                    .arg(*rows)
                    .arg(copied.saved);
    else if (!whole)
        said << QStringLiteral("Tablica %1: dio redaka nije bilo moguće pročitati, koliko ih je bilo ne zna se "
                               "(spašeno: %2).")
                    .arg(table)
                    .arg(copied.saved);
    if (copied.read > copied.saved)
        said << QStringLiteral("Tablica %1: izostavljeno je redaka koji ponavljaju ključ ili jedinstvenu vrijednost "
                               "već spašenog retka: %2.")
                    .arg(table)
                    .arg(copied.read - copied.saved);
    return said;
}

// Copies a table whole or, when pages of it are broken, the rows of its
// readable pages: the key range is halved wherever a read fails, down to
// single keys, so that every row on a readable page is saved. Says what
// was lost.
QStringList copyTable(Database &db, const QString &copy, const QString &table)
{
    const std::optional<qint64> rows = rowsByIndexes(db, table);
    Copied copied;
    if (copyRange(db, copy, table, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), copied))
        return lossOf(table, rows, copied, true);

    qint64 low = std::numeric_limits<qint64>::min();
    qint64 high = std::numeric_limits<qint64>::max();
    try {
        auto bounds = db.exec(QStringLiteral("SELECT MIN(rowid), MAX(rowid) FROM main.%1").arg(quotedName(table)));
        if (bounds.next() && !bounds.value(0).isNull()) {
            low = bounds.value(0).toLongLong();
            high = bounds.value(1).toLongLong();
        }
    } catch (const DbError &error) {
        if (!unreadablePage(error))
            throw;
    }
    int failures = 0;
    std::vector<std::pair<qint64, qint64>> ranges{{low, high}};
    while (!ranges.empty() && failures < failedReadsPerTable) {
        const auto [from, to] = ranges.back();
        ranges.pop_back();
        if (copyRange(db, copy, table, from, to, copied))
            continue;
        ++failures;
        if (from == to)
            continue;
        const qint64 middle = qint64(quint64(from) + (quint64(to) - quint64(from)) / 2);
        ranges.emplace_back(middle + 1, to); // the lower half first, in key order
        ranges.emplace_back(from, middle);
    }
    return lossOf(table, rows, copied, false);
}

// The copy of a damaged file, built as VACUUM builds it but table by table:
// the unique indexes are made before the rows, so that of rows that clash
// the first is kept and the others left out, and the other indexes are
// made anew from the rows afterwards; a broken index, which VACUUM would
// read and stop at, costs nothing, and of a table with broken pages the
// rows on the others are saved. Returns what was lost.
QStringList salvageInto(Database &original, const QString &copyPath)
{
    const QString copy = QStringLiteral("popravak");
    QStringList lost;
    original.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    original.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(copy), {copyPath});
    try {
        original.exec(QStringLiteral("PRAGMA %1.page_size = %2")
                          .arg(copy)
                          .arg(original.scalar(QStringLiteral("PRAGMA main.page_size")).toInt()));
        // Statement by statement, as the copy must be built: a copy cut
        // short by a crash is checked and never used, so it waits for no disk.
        original.exec(QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(copy));
        original.exec(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(copy));
        for (const Statement &create : statementsOf(original, QStringLiteral("table"), copy))
            original.exec(create.sql);
        const QList<Statement> indexes = statementsOf(original, QStringLiteral("index"), copy);
        for (const Statement &index : indexes)
            if (index.unique)
                original.exec(index.sql);
        for (const QString &table : fileTableNames(original))
            lost << copyTable(original, copy, table);
        if (original.scalar(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence'"))
                .toInt()
            > 0) {
            original.exec(QStringLiteral("DELETE FROM %1.sqlite_sequence").arg(copy));
            lost << copyTable(original, copy, QStringLiteral("sqlite_sequence"));
        }
        for (const Statement &index : indexes)
            if (!index.unique)
                original.exec(index.sql);
        for (const char *type : {"view", "trigger"})
            for (const Statement &create : statementsOf(original, QLatin1String(type), copy))
                original.exec(create.sql);
        for (const char *pragma : {"user_version", "application_id"})
            original.exec(QStringLiteral("PRAGMA %1.%2 = %3")
                              .arg(copy, QLatin1String(pragma))
                              .arg(original.scalar(QStringLiteral("PRAGMA main.%1").arg(QLatin1String(pragma))).toLongLong()));
    } catch (...) {
        original.exec(QStringLiteral("DETACH DATABASE %1").arg(copy));
        throw;
    }
    original.exec(QStringLiteral("DETACH DATABASE %1").arg(copy));
    return lost;
}

sqlite3 *handleOf(Database &db)
{
    sqlite3 *handle = fileHandleOf(db.connection());
    if (!handle)
        throw DbError(QStringLiteral("Nije moguće pisati u datoteku %1.").arg(db.path()));
    return handle;
}

// Writes the copy's pages into the original within one transaction of the
// original's connection: an interruption leaves the original as it was.
void writeBack(Database &original, const QString &copyPath)
{
    sqlite3 *source = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    const auto fail = [&original](const QString &engineText) {
        const QString said = engineMessage(engineText, original.location());
        throw DbError(said.isEmpty() ? QStringLiteral("Nije moguće pisati u datoteku %1.").arg(original.path()) : said,
                      engineText);
    };
    if (opened != SQLITE_OK) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(source));
        sqlite3_close_v2(source);
        fail(text);
    }
    sqlite3 *target = handleOf(original);
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(target));
        sqlite3_close_v2(source);
        fail(text);
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    const QString text = QString::fromUtf8(sqlite3_errmsg(target));
    sqlite3_close_v2(source);
    if (stepped != SQLITE_DONE)
        fail(text);
    // The new content moves from the journal into the file, which shrinks.
    original.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The file as it is, with the part of it still in its journal.
void keepOriginal(const QString &path, const QString &keepAs)
{
    copyFileLike(path, keepAs);
    const QString journal = path + QStringLiteral("-wal");
    QFile::remove(keepAs + QStringLiteral("-wal"));
    if (QFileInfo(journal).size() > 0)
        copyFileLike(journal, keepAs + QStringLiteral("-wal"));
}

} // namespace

QStringList rewriteDatabaseFile(const CompanyLocation &location, const QString &copyPath, const QString &inUseMessage,
                                const std::function<void(Database &copy)> &prepare, const QString &keepOriginalAs)
{
    if (location.onServer())
        throw Error(serverMaintenanceMessage(location));
    const QString &path = location.filePath();
    if (isReadOnlyFile(path))
        throw Error(readOnlyMessage(path));
    ExclusiveUse alone(path, inUseMessage);
    // The connection a report let go would hold the file against the
    // rewrite, and read the old one after it.
    closeIdleConnection();
    checkRewritable(path, inUseMessage);
    QStringList notes;
    // Nobody else can be making a copy now: one that is there was left by
    // an interrupted run.
    if (QFileInfo::exists(copyPath) || QFileInfo::exists(copyPath + QStringLiteral("-wal"))) {
        removeWithJournal(copyPath);
        notes << QStringLiteral("Uklonjena je datoteka %1 koju je ostavio prekinuti posao.")
                     .arg(QDir::toNativeSeparators(copyPath));
    }
    Database original(location, Database::Kind::Standalone);
    takeAlone(original, inUseMessage);
    QStringList lost;
    try {
        createLike(copyPath, path);
        const bool salvaged = !keepOriginalAs.isEmpty();
        if (salvaged)
            lost = salvageInto(original, copyPath);
        else
            original.exec(QStringLiteral("VACUUM INTO ?"), {copyPath});
        checkCopy(copyPath, prepare, salvaged);
        if (salvaged) {
            keepOriginal(path, keepOriginalAs);
            notes << QStringLiteral("Datoteka kakva je bila sačuvana je kao %1.")
                         .arg(QDir::toNativeSeparators(keepOriginalAs));
        }
        writeBack(original, copyPath);
    } catch (...) {
        removeWithJournal(copyPath);
        throw;
    }
    removeWithJournal(copyPath);
    return notes + lost;
}

QString serverMaintenanceMessage(const CompanyLocation &location)
{
    return QStringLiteral("Baza %1 je na poslužitelju baze podataka. Njezino pakiranje i popravak obavlja sam "
                          "poslužitelj (PostgreSQL), a ne program.")
        .arg(location.displayName());
}

} // namespace velto::db
