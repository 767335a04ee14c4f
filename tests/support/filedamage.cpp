/*
 * Damages SQLite database files below the SQL level and fills companies with enough rows to be
 * worth damaging. The damaging routines first ask the database itself where its pages lie, through
 * sqlite_master or dbstat, then let that connection go and write to the file with QFile. Page
 * numbers start at 1, so page p begins at byte (p - 1) * pageSize. Failures to find, open or write
 * are thrown as std::runtime_error.
 */
#include "support/filedamage.h"

#include "db/database.h"
#include "db/transaction.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>

#include <stdexcept>

namespace velto::test {

// The pages after the root are taken by number, not by following the tree, so with a larger count
// they may belong to other objects.
void overwritePages(const QString &path, const QString &object, int count)
{
    qint64 first = 0;
    qint64 pageSize = 0;
    {
        db::Database db(path, db::Database::Kind::Standalone);
        first = db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {object}).toLongLong();
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        // Moves what the write-ahead log still holds into the main file and empties the log.
        // Otherwise a page there could hide the damaged one from the next reader.
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Page 1 carries the schema, and a view or trigger has root page 0, so the root page of a
    // named table or index is at least 2.
    if (first < 2)
        throw std::runtime_error("no such table or index: " + object.toStdString());
    // With pages of 4096 bytes, root page 5 is overwritten from byte 16384 on.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((first - 1) * pageSize)
        || file.write(QByteArray(pageSize * count, '\x5a')) != pageSize * count)
        throw std::runtime_error("cannot overwrite " + path.toStdString());
}

namespace {

struct Leaves
{
    qint64 pageSize = 0;
    // Runs parallel to rows: the same index in both means the same page.
    QList<qint64> pages; // in key order
    QList<int> rows;     // on each page
};

Leaves leavesOf(const QString &path, const QString &table)
{
    Leaves leaves;
    db::Database db(path, db::Database::Kind::Standalone);
    db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    leaves.pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    // Sorting by path walks the tree from left to right, which page numbers need not do. On a
    // table's leaf, ncell is its number of rows.
    auto pages = db.exec(
        QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path"), {table});
    while (pages.next()) {
        leaves.pages << pages.value(0).toLongLong();
        leaves.rows << pages.value(1).toInt();
    }
    return leaves;
}

// The bytes must be exactly one page long; a shorter array, such as one from a short read, ends in
// the exception.
void writePage(QFile &file, qint64 page, qint64 pageSize, const QByteArray &bytes)
{
    if (!file.seek((page - 1) * pageSize) || file.write(bytes) != pageSize)
        throw std::runtime_error("cannot overwrite " + file.fileName().toStdString());
}

} // namespace

int overwriteLeafPages(const QString &path, const QString &table, int count)
{
    const Leaves leaves = leavesOf(path, table);
    if (leaves.pages.size() < count + 2)
        throw std::runtime_error("too few leaf pages in " + table.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    int rows = 0;
    // With 10 leaves and a count of 3, the leaves at indexes 5, 6 and 7 go.
    for (qsizetype n = leaves.pages.size() / 2; n < leaves.pages.size() / 2 + count; ++n) {
        writePage(file, leaves.pages.at(n), leaves.pageSize, QByteArray(leaves.pageSize, '\x5a'));
        rows += leaves.rows.at(n);
    }
    return rows;
}

int repeatLeafPage(const QString &path, const QString &table)
{
    const Leaves leaves = leavesOf(path, table);
    // From three leaves on, the middle index is at least 1, so the page copied and the page lost
    // differ.
    if (leaves.pages.size() < 3)
        throw std::runtime_error("too few leaf pages in " + table.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((leaves.pages.first() - 1) * leaves.pageSize))
        throw std::runtime_error("cannot open " + path.toStdString());
    // The argument is read at the position set above, before writePage seeks to the target. The
    // rows the middle page held are lost.
    writePage(file, leaves.pages.at(leaves.pages.size() / 2), leaves.pageSize, file.read(leaves.pageSize));
    return leaves.rows.first();
}

void damagePagesAtRandom(const QString &path, quint32 seed, int count)
{
    QList<qint64> pages;
    QHash<qint64, QString> objectOf;
    QHash<QString, QList<qint64>> pagesOf;
    qint64 pageSize = 0;
    {
        db::Database db(path, db::Database::Kind::Standalone);
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        // The order by page number keeps the list, and so the choice made from a seed, the same
        // for the same file. The schema table is excluded under both names SQLite gives it.
        auto stat = db.exec(QStringLiteral("SELECT name, pageno FROM dbstat WHERE pagetype <> 'overflow' "
                                           "AND name NOT IN ('sqlite_master', 'sqlite_schema') ORDER BY pageno"));
        while (stat.next()) {
            const qint64 page = stat.value(1).toLongLong();
            pages << page;
            objectOf.insert(page, stat.value(0).toString());
            pagesOf[stat.value(0).toString()] << page;
        }
    }
    QFile file(path);
    if (pages.isEmpty() || !file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot damage " + path.toStdString());
    QRandomGenerator random(seed);
    // The same page may be drawn again, so count is the most pages damaged, not an exact number.
    for (int n = 0; n < count; ++n) {
        const qint64 page = pages.at(random.bounded(int(pages.size())));
        const QList<qint64> &siblings = pagesOf.value(objectOf.value(page));
        QByteArray bytes(pageSize, Qt::Uninitialized);
        if (siblings.size() > 1 && random.bounded(2) == 0) {
            // Ends because there are at least two siblings, each a different page. The source may
            // itself have been damaged in an earlier round.
            qint64 source = page;
            while (source == page)
                source = siblings.at(random.bounded(int(siblings.size())));
            if (!file.seek((source - 1) * pageSize) || file.read(bytes.data(), pageSize) != pageSize)
                throw std::runtime_error("cannot read " + path.toStdString());
        } else {
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), pageSize / sizeof(quint32));
        }
        writePage(file, page, pageSize, bytes);
    }
}

// The tax numbers count up from 10000000001, keeping 11 digits, and the padded address makes each
// row take more room.
void fillPartners(const QString &companyPath, int count)
{
    db::Database db(companyPath);
    db::Transaction tx(db);
    for (int n = 1; n <= count; ++n)
        db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, OIB, ADRESA, MJESTO) VALUES (?, ?, ?, ?)"),
                {QStringLiteral("Partner %1 d.o.o.").arg(n), QStringLiteral("%1").arg(10000000000LL + n),
                 QStringLiteral("Ulica %1").arg(n) + QString(60, u'x'), QStringLiteral("Zagreb")});
    tx.commit();
}

void fillArticles(const QString &companyPath, int count)
{
    db::Database db(companyPath);
    // One transaction spans all the inserts, so that they are not committed row by row.
    db::Transaction tx(db);
    for (int n = 1; n <= count; ++n)
        db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"),
                {QStringLiteral("Artikal %1 ").arg(n) + QString(120, u'x'), QString::number(n)});
    tx.commit();
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncating drops the tail of longer old content; a missing file is created.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace velto::test
