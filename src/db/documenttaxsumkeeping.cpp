/*
 * Keeps the stored tax sums of documents, and the triggers that maintain them, as the design has
 * them. The SQL comes from the documentTaxSum functions; this code decides when to run it and in
 * what order. keepDocumentTaxSums compares the stamp, the contents and the triggers, and when one
 * of them is off it drops the triggers, makes them anew, refills the table and stamps it in
 * OTISCI_POGLEDA, where the design's views have their stamps too.
 */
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

// The company's triggers, each with its table; a server keeps unquoted
// names in small letters.
QList<DocumentTaxSumTrigger> presentTriggers(Database &db)
{
    // On a server, tgisinternal leaves out the triggers PostgreSQL makes itself for foreign keys.
    // In a file only main is read, so the temporary triggers of the linked detail tables do not
    // appear.
    QSqlQuery names = db.exec(db.onServer()
                                  ? QStringLiteral("SELECT t.tgname, c.relname FROM pg_trigger t JOIN pg_class c "
                                                   "ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                   "WHERE n.nspname = 'public' AND NOT t.tgisinternal")
                                  : QStringLiteral("SELECT name, tbl_name FROM main.sqlite_master WHERE type = 'trigger'"));
    QList<DocumentTaxSumTrigger> present;
    while (names.next())
        present.append({ names.value(0).toString().toLower().toStdString(), names.value(1).toString().toStdString() });
    return present;
}

// A trigger of the sums by its name, whatever design made it: those of a
// design before may be named otherwise than today's.
bool keepsTheSums(const DocumentTaxSumTrigger &trigger)
{
    // Only the table names are used here, so the file's list serves a server too. For a table T,
    // both T_grupeporeza and t_grupeporeza_old match.
    for (const DocumentTaxSumTrigger &kept : documentTaxSumTriggers(false))
        if (text(trigger.name).startsWith(text(kept.table) + QStringLiteral("_grupeporeza"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Returns true only when the sums were made again; a company without the table is left alone.
bool keepDocumentTaxSums(Database &db)
{
    const QString table = QLatin1String(documentTaxSumTable);
    if (!hasTable(db, table))
        return false;
    const QString stamp = text(documentTaxSumStamp(db.onServer()));
    QSet<QString> presentNames;
    for (const DocumentTaxSumTrigger &trigger : presentTriggers(db))
        presentNames.insert(text(trigger.name));
    const std::vector<DocumentTaxSumTrigger> triggers = documentTaxSumTriggers(db.onServer());
    // A table made anew beside triggers that stayed is empty while its
    // lines are not.
    bool whole = db.scalar(QStringLiteral("SELECT OTISAK FROM OTISCI_POGLEDA WHERE POGLED = ?"), {table}).toString()
                     == stamp
                 && db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1) OR NOT (EXISTS (SELECT 1 FROM STAVKE_PRIMKI "
                                             "WHERE TIP_STAVKE = 'ART') OR EXISTS (SELECT 1 FROM STAVKE_RACUNA "
                                             "WHERE TIP_STAVKE = 'ART'))")
                                  .arg(table))
                        .toBool();
    // One missing trigger is enough to make everything again, even under the right stamp, as lines
    // written without it would not have been counted.
    for (const DocumentTaxSumTrigger &trigger : triggers)
        whole = whole && presentNames.contains(text(trigger.name).toLower());
    if (whole)
        return false;
    // Old triggers go first, including those under names the design no longer uses, which would
    // otherwise go on working beside the new ones. The stamp comes last, so it is written only
    // after the refill has succeeded.
    dropDocumentTaxSumTriggers(db);
    for (const std::string &statement : documentTaxSumStatements(db.onServer()))
        db.exec(text(statement));
    refillDocumentTaxSums(db);
    stampDocumentTaxSums(db);
    return true;
}

void dropDocumentTaxSumTriggers(Database &db)
{
    // The list is read in full before the first DROP, so no query is open on the catalogue while
    // it changes. PostgreSQL names a trigger within its table and needs ON; SQLite needs the name
    // alone.
    for (const DocumentTaxSumTrigger &trigger : presentTriggers(db))
        if (keepsTheSums(trigger))
            db.exec(db.onServer()
                        ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(text(trigger.name), text(trigger.table))
                        : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(text(trigger.name)));
}

void stampDocumentTaxSums(Database &db)
{
    db.exec(QStringLiteral("DELETE FROM OTISCI_POGLEDA WHERE POGLED = ?"), {QLatin1String(documentTaxSumTable)});
    db.exec(text(documentTaxSumStampRow(db.onServer())));
}

void refillDocumentTaxSums(Database &db)
{
    if (!hasTable(db, QLatin1String(documentTaxSumTable)))
        return;
    // Emptied first, so that filling again does not meet or double the rows already there.
    db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(documentTaxSumTable)));
    db.exec(text(documentTaxSumFill()));
}

// For a server only. Rows written while the triggers are off do not reach the sums, so
// refillDocumentTaxSums is needed afterwards. SET CONSTRAINTS works only inside a transaction,
// which the caller must have open.
void switchDocumentTaxSums(Database &server, bool on)
{
    // A table with the checks of deferred links still waiting takes no
    // change of its triggers: they are made now, every row being there.
    if (on)
        server.exec(QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
    for (const DocumentTaxSumTrigger &trigger : documentTaxSumTriggers(true))
        server.exec(QStringLiteral("ALTER TABLE %1 %2 TRIGGER %3")
                        .arg(text(trigger.table), on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"),
                             text(trigger.name)));
}

QList<DocumentTaxSumsApart> documentTaxSumsApart(Database &db)
{
    QList<DocumentTaxSumsApart> apart;
    QSqlQuery rows = db.exec(text(documentTaxSumDifferences()));
    // Columns are taken by position, so their order in the query must follow the fields of
    // DocumentTaxSumsApart. An empty list means the query found no differences.
    while (rows.next())
        apart.append({ rows.value(0).toString(), rows.value(1).toInt(), rows.value(2).toInt(), rows.value(3).toInt(),
                       rows.value(4).toInt(), rows.value(5).toInt(), rows.value(6).toLongLong(), rows.value(7).toDouble(),
                       rows.value(8).toDouble() });
    return apart;
}

} // namespace velto::db
