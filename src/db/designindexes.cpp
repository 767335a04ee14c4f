#include "db/designindexes.h"

#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/serverdialect.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace velto::db {

const QList<DesignIndex> &designIndexes()
{
    static const QList<DesignIndex> indexes = [] {
        static const QRegularExpression create(
            QStringLiteral(R"re(^(CREATE\s+(?:UNIQUE\s+)?INDEX)\s+"?([^"\s]+)"?\s+ON\s+"?([^"\s(]+)"?)re"),
            QRegularExpression::CaseInsensitiveOption);
        QList<DesignIndex> found;
        const QDir dir(QStringLiteral(":/velto/design/velto"));
        for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                throw DbError(QStringLiteral("Nema predloška baze podataka: %1").arg(name));
            for (const QString &statement : splitStatements(QString::fromUtf8(file.readAll()))) {
                const QRegularExpressionMatch m = create.match(statement);
                // Another instance opening the company at once may make it first.
                if (m.hasMatch())
                    found.append({m.captured(2), m.captured(3),
                        withCroatianKeys(m.captured(1) + QStringLiteral(" IF NOT EXISTS ")
                                         + statement.mid(m.capturedEnd(1)).trimmed())});
            }
        }
        return found;
    }();
    return indexes;
}

void addMissingIndexes(Database &db)
{
    if (db.readOnly())
        return;
    // A server keeps unquoted names in small letters.
    QSet<QString> present;
    for (const QString &name : indexNames(db))
        present.insert(name.toLower());
    QSet<QString> tables;
    for (const QString &name : tableNames(db))
        tables.insert(name.toLower());
    QStringList failed;
    for (const DesignIndex &index : designIndexes()) {
        if (present.contains(index.name.toLower()) || !tables.contains(index.table.toLower()))
            continue;
        try {
            Transaction transaction(db);
            db.exec(index.statement);
            transaction.commit();
        } catch (const DbError &error) {
            failed << QStringLiteral("%1: %2").arg(index.name, error.message());
        }
    }
    if (!failed.isEmpty())
        throw DbError(QStringLiteral("Indeksi baze nisu dodani:\n") + failed.join(u'\n'));
}

} // namespace velto::db
