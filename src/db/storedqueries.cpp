/*
 * Reads the SQL files built into the program under :/velto/queries into one map from name to
 * statement. The map is filled through parse() at the first lookup, and the lookups after it only
 * read it.
 */
#include "db/storedqueries.h"

#include "db/croatian.h"
#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace velto::db {

namespace {

using QueryMap = QHash<QString, QString>;

void parse(const QString &text, const QString &file, QueryMap &queries)
{
    static const QRegularExpression marker(QStringLiteral("^--\\s*query:\\s*(\\S.*?)\\s*$"),
                                           QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = marker.globalMatch(text);
    QRegularExpressionMatch current;
    // A statement's end is known only at the next marker or the end of the text, so each call
    // stores the query whose marker came before. At the first marker current holds no match yet,
    // and whatever stands above it is dropped.
    auto close = [&](qsizetype end) {
        if (!current.hasMatch())
            return;
        // Comment lines go: Qt's binding of named values would read a quote
        // in them as the start of a text.
        QStringList lines = text.mid(current.capturedEnd(), end - current.capturedEnd()).split(u'\n');
        lines.removeIf([](const QString &line) { return line.trimmed().startsWith(QStringLiteral("--")); });
        QString sql = lines.join(u'\n').trimmed();
        if (sql.endsWith(u';'))
            sql.chop(1);
        const QString name = current.captured(1);
        // All files share one map, so a name must be unique across them, not just within its file.
        Q_ASSERT_X(!queries.contains(name), "storedQuery", qPrintable(u"twice: " + name + u" in " + file));
        queries.insert(name, withCroatianKeys(sql));
    };
    while (it.hasNext()) {
        const QRegularExpressionMatch next = it.next();
        close(next.capturedStart());
        current = next;
    }
    close(text.size());
}

const QueryMap &allQueries()
{
    static const QueryMap queries = [] {
        QueryMap map;
        const QDir dir(QStringLiteral(":/velto/queries"));
        for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                parse(QString::fromUtf8(file.readAll()), name, map);
        }
        return map;
    }();
    return queries;
}

} // namespace

const QString &storedQuery(const QString &name)
{
    const QueryMap &queries = allQueries();
    const auto it = queries.constFind(name);
    if (it == queries.constEnd())
        throw DbError(QStringLiteral("Nema upita %1").arg(name));
    // The reference points into the static map, which nothing changes once it is built, so it
    // outlives the call.
    return *it;
}

QStringList storedQueryNames()
{
    QStringList names = allQueries().keys();
    // QHash gives its keys in no fixed order.
    names.sort();
    return names;
}

} // namespace velto::db
