#include "support/filedamage.h"

#include "db/database.h"
#include "db/transaction.h"

#include <QFile>

#include <stdexcept>

namespace velto::test {

void overwritePages(const QString &path, const QString &object, int count)
{
    qint64 first = 0;
    qint64 pageSize = 0;
    {
        db::Database db(path, db::Database::Kind::Standalone);
        first = db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {object}).toLongLong();
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (first < 2)
        throw std::runtime_error("no such table or index: " + object.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((first - 1) * pageSize)
        || file.write(QByteArray(pageSize * count, '\x5a')) != pageSize * count)
        throw std::runtime_error("cannot overwrite " + path.toStdString());
}

int overwriteLeafPages(const QString &path, const QString &table, int count)
{
    QList<qint64> leaves;
    QList<int> cells;
    qint64 pageSize = 0;
    {
        db::Database db(path, db::Database::Kind::Standalone);
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        auto pages = db.exec(
            QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path"), {table});
        while (pages.next()) {
            leaves << pages.value(0).toLongLong();
            cells << pages.value(1).toInt();
        }
    }
    if (leaves.size() < count + 2)
        throw std::runtime_error("too few leaf pages in " + table.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    int rows = 0;
    for (qsizetype n = leaves.size() / 2; n < leaves.size() / 2 + count; ++n) {
        if (!file.seek((leaves.at(n) - 1) * pageSize) || file.write(QByteArray(pageSize, '\x5a')) != pageSize)
            throw std::runtime_error("cannot overwrite " + path.toStdString());
        rows += cells.at(n);
    }
    return rows;
}

void fillArticles(const QString &companyPath, int count)
{
    db::Database db(companyPath);
    db::Transaction tx(db);
    for (int n = 1; n <= count; ++n)
        db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS) VALUES (?, ?)"),
                {QStringLiteral("Artikal %1 ").arg(n) + QString(120, u'x'), QString::number(n)});
    tx.commit();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace velto::test
