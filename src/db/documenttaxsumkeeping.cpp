#include "db/documenttaxsumkeeping.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/documenttaxsums.h"

#include <QSet>
#include <QSqlQuery>

namespace velto::db {

namespace {

QString text(const std::string &sql)
{
    return QString::fromStdString(sql);
}

// A server keeps unquoted names in small letters.
QSet<QString> presentTriggers(Database &db)
{
    QSqlQuery names = db.exec(db.onServer()
                                  ? QStringLiteral("SELECT t.tgname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                                                   "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                   "WHERE n.nspname = 'public' AND NOT t.tgisinternal")
                                  : QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'trigger'"));
    QSet<QString> present;
    while (names.next())
        present.insert(names.value(0).toString().toLower());
    return present;
}

bool hasSumsTable(Database &db)
{
    for (const QString &table : tableNames(db))
        if (table.compare(QLatin1String(documentTaxSumTable), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool keepDocumentTaxSums(Database &db)
{
    if (!hasSumsTable(db))
        return false;
    const QString table = QLatin1String(documentTaxSumTable);
    const QString stamp = text(documentTaxSumStamp(db.onServer()));
    const QSet<QString> present = presentTriggers(db);
    const std::vector<DocumentTaxSumTrigger> triggers = documentTaxSumTriggers(db.onServer());
    bool whole = db.scalar(QStringLiteral("SELECT OTISAK FROM OTISCI_POGLEDA WHERE POGLED = ?"), {table}).toString()
                 == stamp;
    for (const DocumentTaxSumTrigger &trigger : triggers)
        whole = whole && present.contains(text(trigger.name).toLower());
    if (whole)
        return false;
    for (const DocumentTaxSumTrigger &trigger : triggers)
        db.exec(db.onServer() ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(text(trigger.name), text(trigger.table))
                              : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(text(trigger.name)));
    for (const std::string &statement : documentTaxSumStatements(db.onServer()))
        db.exec(text(statement));
    refillDocumentTaxSums(db);
    db.exec(QStringLiteral("DELETE FROM OTISCI_POGLEDA WHERE POGLED = ?"), {table});
    db.exec(QStringLiteral("INSERT INTO OTISCI_POGLEDA (POGLED, OTISAK) VALUES (?, ?)"), {table, stamp});
    return true;
}

void refillDocumentTaxSums(Database &db)
{
    if (!hasSumsTable(db))
        return;
    db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(documentTaxSumTable)));
    db.exec(text(documentTaxSumFill()));
}

void switchDocumentTaxSums(Database &server, bool on)
{
    server.exec(QStringLiteral("SELECT set_config('velto.bulk_copy', ?, true)"),
                {on ? QStringLiteral("off") : QStringLiteral("on")});
}

QStringList documentTaxSumsApart(Database &db)
{
    QStringList apart;
    QSqlQuery rows = db.exec(text(documentTaxSumDifferences()));
    while (rows.next()) {
        QStringList values;
        for (int i = 0; i < 9; ++i)
            values << rows.value(i).toString();
        apart << values.join(u' ');
    }
    return apart;
}

} // namespace velto::db
