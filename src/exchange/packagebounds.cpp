/*
 * Refuses a package by throwing Error at the first rule it breaks, going from cheap checks to
 * costly ones: the file, then the kind of each table, the total of rows, and last the values. The
 * order matters, as each step relies on the one before it. The values are judged by the company's
 * column types and widths, not by those the package declares, and SQLite does the scanning, so no
 * row is carried into the program.
 */
#include "exchange/packagebounds.h"

#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace velto::exchange::packages {

namespace {

// A name of the package as a statement takes it, whatever it holds.
QString quoted(const QString &name)
{
    // Column names come from the package itself and may hold a quote: a"b is written "a""b" and
    // stays one name.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Asked of the company's column, as the package could declare any type for its own.
bool keepsNumbers(const QSqlField &field)
{
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

void checkPlainTable(db::Database &package, const QString &table)
{
    // NOCASE because SQLite matches table names in any case.
    QSqlQuery kind = package.exec(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
                                  { table });
    if (!kind.next())
        throw Error(QStringLiteral("Paket nije ispravan: nema tablice %1.").arg(table));
    // SQLite lists a virtual table with the type 'table' too, so only the text of its CREATE
    // statement tells it apart.
    if (kind.value(0).toString() != QLatin1String("table")
        || kind.value(1).toString().trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        throw Error(QStringLiteral("%1 u paketu nije tablica: paket se ne donosi.").arg(table));
}

// The package's columns of the table; a computed or hidden one refuses it.
QStringList packageColumns(db::Database &package, const QString &table)
{
    QStringList columns;
    // table_xinfo also lists generated and hidden columns, with a non-zero mark, where table_info
    // would leave them out. As a table-valued function it takes the table name as a bound value.
    QSqlQuery q = package.exec(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?)"), { table });
    while (q.next()) {
        if (q.value(1).toInt() != 0)
            throw Error(QStringLiteral("Tablica %1 paketa ima izračunate stupce: paket se ne donosi.").arg(table));
        columns << q.value(0).toString();
    }
    return columns;
}

// One pass over the table: the first value that breaks its column's rule,
// as the column's place (a text too long, not a number, a number too
// large), or none.
void checkValues(db::Database &company, db::Database &package, const QString &table)
{
    const QStringList columns = packageColumns(package, table);
    // No row matches, but the record still carries the name and type of each company column.
    const QSqlRecord designed = company.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).record();
    // Faults is the number of kinds and packs column and kind into one number: column 2 out of
    // range is 2 * 3 + 2 = 8, and later 8 / 3 = 2 and 8 % 3 = 2 give both back.
    enum Fault { TooLong, NotANumber, OutOfRange, Faults };
    QStringList cases;
    for (int i = 0; i < columns.size(); ++i) {
        const QString c = quoted(columns[i]);
        // A column the company lacks gives -1 and is checked as text.
        const int at = designed.indexOf(columns[i]);
        // Bytes (the sender's logo) are never read: the file's bound is theirs.
        if (at >= 0 && designed.field(at).metaType().id() == QMetaType::QByteArray)
            continue;
        if (at >= 0 && keepsNumbers(designed.field(at))) {
            // CASE takes the first branch that holds, so the type test must come first: SQLite
            // sorts text above numbers, and a word would otherwise be reported as a number too
            // large. A null passes both.
            cases << QStringLiteral("WHEN typeof(%1) NOT IN ('integer', 'real', 'null') THEN %2").arg(c).arg(i * Faults + NotANumber)
                  << QStringLiteral("WHEN %1 > %3 OR %1 < -%3 THEN %2")
                         .arg(c)
                         .arg(i * Faults + OutOfRange)
                         .arg(QString::number(db::maxStoredNumber, 'f', 0));
            continue;
        }
        const std::optional<db::TextLimit> limit = db::textLimit(table, columns[i]);
        const int width = limit && limit->maxLength > 0 ? limit->maxLength : maxFreeText;
        cases << QStringLiteral("WHEN length(%1) > %2 THEN %3").arg(c).arg(width).arg(i * Faults + TooLong);
    }
    // A CASE without branches is no valid SQL; it would arise when every column holds bytes.
    if (cases.isEmpty())
        return;
    // A row without a fault gives null, as the CASE has no ELSE, and LIMIT 1 ends the scan at the
    // first bad row.
    QSqlQuery q = package.exec(QStringLiteral("SELECT fault FROM (SELECT CASE %1 END AS fault FROM %2) F "
                                              "WHERE fault IS NOT NULL LIMIT 1")
                                   .arg(cases.join(QLatin1Char(' ')), quoted(table)));
    if (!q.next())
        return;
    const int fault = q.value(0).toInt();
    const QString column = columns.value(fault / Faults);
    const QString field = QStringLiteral("\"%1\" (%2)").arg(db::columnCaption(table, column), table);
    switch (fault % Faults) {
    case TooLong: {
        const std::optional<db::TextLimit> limit = db::textLimit(table, column);
        throw Error(QStringLiteral("Tekst u polju %1 paketa duži je od %2 znakova: paket se ne donosi.")
                        .arg(field)
                        .arg(limit && limit->maxLength > 0 ? limit->maxLength : maxFreeText));
    }
    case NotANumber:
        throw Error(QStringLiteral("Vrijednost u polju %1 paketa nije broj: paket se ne donosi.").arg(field));
    default:
        throw Error(QStringLiteral("Broj u polju %1 paketa izvan je dopuštenog raspona: paket se ne donosi.").arg(field));
    }
}

} // namespace

void checkPackageFile(const QString &path)
{
    reports::checkBoundedFile(path, maxPackageBytes);
}

void checkPackageTables(db::Database &company, db::Database &package, const QStringList &tables)
{
    // A loop of its own, finished before the first count: counting a view would already run its
    // query.
    for (const QString &table : tables)
        checkPlainTable(package, table);
    qint64 rows = 0;
    for (const QString &table : tables) {
        rows += package.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table))).toLongLong();
        // The total runs across the tables: 150000 rows and then 60000 make 210000, refused at the
        // second table without counting the rest.
        if (rows > maxPackageRows)
            throw Error(QStringLiteral("Paket ima više od %1 redaka: ne donosi se.")
                            .arg(core::formatNumber(double(maxPackageRows), QStringLiteral("#,##0"))));
    }
    for (const QString &table : tables)
        checkValues(company, package, table);
}

} // namespace velto::exchange::packages
