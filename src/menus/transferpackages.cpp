/*
 * Carries receiving notes or delivery notes between two company databases in a package, a
 * standalone database that travels in a cabinet. The sender fills a copy of the template with the
 * chosen notes and the rows they refer to, then packs and mails it; the receiver unpacks it and
 * posts the notes anew under its own numbers. Codes differ between the databases, so the import
 * first matches the code lists by name and keeps the pairs in Lists, through which the notes'
 * codes are turned. The import runs in one company transaction, committed after the last note and
 * the stock check.
 */
#include "menus/transferpackages.h"

#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "masterdata/dailyrates.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/posting/salesstockposting.h"
#include "state/programfolder.h"
#include "stock/articles/code128.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"
#include "stock/engine/stockcheck.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <optional>

namespace velto::menus {

namespace {

const QString primka = QStringLiteral("PRIMKA");
const QString otpremnica = QStringLiteral("OTPREMNICA");

// A column name as a statement takes it: quoted when it holds a blank or a
// sign.
QString sqlColumn(const QString &name)
{
    // KOLICINA passes the pattern and stays bare, while RABAT_% and BROJ PRIMKE come back in
    // double quotes, since the sign or the blank would end the name in a statement.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : QLatin1Char('"') + name + QLatin1Char('"');
}

// The values of one row read, by column name.
using Row = QHash<QString, QVariant>;

QList<Row> readRows(db::Database &db, const QString &sql, const QVariantList &values = {})
{
    // The result is read to its end before the caller sees a row, so callers can write to the
    // databases while they walk the list. Keys are upper case whatever the table says:
    // CijenaValuta is found as CIJENAVALUTA. A name that is not in the row gives an empty value,
    // which reads as 0 or as empty text.
    QSqlQuery q = db.exec(sql, values);
    QList<Row> rows;
    while (q.next()) {
        const QSqlRecord r = q.record();
        Row row;
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toUpper(), r.value(i));
        rows << row;
    }
    return rows;
}

// Appends a row with the columns given; returns the new row's id.
qint64 insertRow(db::Database &db, const QString &table, const QStringList &columns, const QVariantList &values)
{
    // Columns and values pair up by position, so both lists need the same length and order. Names
    // go into the text and values are bound: SIFRA and RABAT_% make (SIFRA, "RABAT_%") VALUES (?,
    // ?).
    QStringList names;
    for (const QString &c : columns)
        names << sqlColumn(c);
    const QString marks = QStringList(QList<QString>(columns.size(), QStringLiteral("?"))).join(QStringLiteral(", "));
    // One arg call takes the three texts together. With chained calls a percent sign inside a
    // column name could be read as a place marker.
    return db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks),
                     values);
}

// Copies the rows that `where` picks of a table from one database into the
// same table of another, every column as it stands.
void copyRows(db::Database &from, db::Database &to, const QString &table, const QString &where = {},
              const QVariantList &values = {})
{
    // `where` brings its own WHERE word; left empty it picks the whole table. The columns come
    // from the source, so the target table must have them too or the insert fails.
    QSqlQuery q = from.exec(QStringLiteral("SELECT * FROM %1 %2").arg(table, where), values);
    QStringList columns;
    QString sql;
    while (q.next()) {
        const QSqlRecord r = q.record();
        // The column list is known once a row has been read, so the statement is built on the
        // first row and used again for the rest. An empty selection writes nothing.
        if (sql.isEmpty()) {
            QStringList names;
            for (int i = 0; i < r.count(); ++i)
                names << sqlColumn(r.fieldName(i).toUpper());
            const QString marks
                = QStringList(QList<QString>(r.count(), QStringLiteral("?"))).join(QStringLiteral(", "));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks);
        }
        QVariantList row;
        for (int i = 0; i < r.count(); ++i)
            row << r.value(i);
        to.exec(sql, row);
    }
}

// Runs the cabinet or mail tool with its arguments while the user
// interface keeps running; a tool that cannot start or ends badly throws.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // What the tool writes to its error channel joins the output, so the text of a failure reaches
    // the user as the error's detail.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // No time limit: -1 waits until the tool has started or has failed to.
    if (!process.waitForStarted(-1))
        throw Error(QStringLiteral("Program %1 nije moguće pokrenuti.").arg(program), process.errorString());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A quick tool may have ended before the connection above was made. Its finished signal is
    // then gone, and the loop would wait for it for good, so the loop is entered just while the
    // tool still runs.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // The loop also ends when the application quits. The exit code is read below, so the tool is
    // waited for here without a loop.
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // After a crash the exit code means nothing, so the exit status is looked at first. An exit
    // code other than 0 counts as failure as well.
    if (process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0)
        throw Error(QStringLiteral("Program %1 je završio s greškom (izlazni kod %2).").arg(program).arg(process.exitCode()),
                    output);
    return output;
}

// ---------------------------------------------------------------- making

// The notes of a package and what they name, as conditions on the
// company's tables with their values.
struct PackageRows
{
    // The two tables spell the number column differently, "BROJ PRIMKE" in the headers and
    // BROJ_PRIMKE in the lines, hence a condition for each.
    QString headers;      // PRIMKE or OTPREMNICE
    QString lines;        // STAVKE_PRIMKI or STAVKE_OTPREMNICA
    QString headerWhere;  // picks the chosen headers
    QString lineWhere;    // picks their lines
    // Goes into the statement as it stands, so a name with a blank carries its quotes already.
    QString partnerColumn;
    // One list serves both conditions: they hold the same placeholders in the same order. A
    // placeholder added to one must be added to the other and here.
    QVariantList values;
};

// Receiving notes are picked by a closed range: warehouse 1 from 5 to 8 binds 1, 5, 8 and takes
// notes 5, 6, 7 and 8. Delivery notes are picked from a number upwards, so doBroja plays no part
// there and two values are bound.
PackageRows packageRows(const PackageChoice &c)
{
    PackageRows r;
    if (c.kind == PackageKind::ReceivingNotes) {
        r.headers = QStringLiteral("PRIMKE");
        r.lines = QStringLiteral("STAVKE_PRIMKI");
        r.headerWhere = QStringLiteral("SKLADISTE = ? AND \"BROJ PRIMKE\" >= ? AND \"BROJ PRIMKE\" <= ?");
        r.lineWhere = QStringLiteral("SKLADISTE = ? AND BROJ_PRIMKE >= ? AND BROJ_PRIMKE <= ?");
        r.partnerColumn = QStringLiteral("\"SIFRA DOBAVLJACA\"");
        r.values = { c.skladiste, c.od, c.doBroja };
    } else {
        r.headers = QStringLiteral("OTPREMNICE");
        r.lines = QStringLiteral("STAVKE_OTPREMNICA");
        r.headerWhere = QStringLiteral("SKLADISTE = ? AND BROJ_OTPREMNICE >= ?");
        r.lineWhere = r.headerWhere;
        r.partnerColumn = QStringLiteral("SIFRA_PARTNERA");
        r.values = { c.skladiste, c.od };
    }
    return r;
}

// The template's own rows of the tables a package fills, dependants first.
const char *const filledTables[] = { "PARTNERI", "ARTIKLI", "AMBALAZA", "CJENICI_STAVKE_CIJENA", "CJENICI_STAVKE_RABATA",
    "CJENICI", "NACINI_ISPORUKE", "GRUPE_A", "GRUPE_POREZA", "SKLADISTA", "PODACI_FIRME" };

// Copied whole: who sent the package and the code lists it names by code.
const char *const wholeTables[] = { "PODACI_FIRME", "SKLADISTA", "GRUPE_POREZA", "GRUPE_A", "NACINI_ISPORUKE",
    "CJENICI", "CJENICI_STAVKE_RABATA" };

void fillPackage(db::Database &company, db::Database &package, const PackageChoice &choice)
{
    // Clearing and filling share one transaction on the package; the company's database is just
    // read.
    const PackageRows r = packageRows(choice);
    db::Transaction transaction(package);
    // A table that names another by code is cleared before the one it names, so that no row is
    // left pointing at a deleted one.
    for (const char *table : filledTables)
        package.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    // The list runs the other way round from the clearing: CJENICI is in place before
    // CJENICI_STAVKE_RABATA, whose rows name a price list.
    for (const char *table : wholeTables)
        copyRows(company, package, QLatin1String(table));
    // TIP_STAVKE tells which table a line's SIFRA belongs to. Without that condition, article code
    // 7 on a line would also pull in packaging 7.
    const QString ofLines = QStringLiteral("WHERE SIFRA IN (SELECT SIFRA FROM %1 WHERE TIP_STAVKE = '%2' AND %3)");
    // Partners, articles and packaging are limited to those the chosen notes name, each once
    // however many lines name it, because IN tests the row and does not multiply it.
    copyRows(company, package, QStringLiteral("PARTNERI"),
             QStringLiteral("WHERE SIFRA IN (SELECT %1 FROM %2 WHERE %3)").arg(r.partnerColumn, r.headers, r.headerWhere),
             r.values);
    copyRows(company, package, QStringLiteral("ARTIKLI"), ofLines.arg(r.lines, QStringLiteral("ART"), r.lineWhere),
             r.values);
    copyRows(company, package, QStringLiteral("AMBALAZA"), ofLines.arg(r.lines, QStringLiteral("AMB"), r.lineWhere),
             r.values);
    copyRows(company, package, QStringLiteral("CJENICI_STAVKE_CIJENA"),
             QStringLiteral("WHERE SIFRA_ARTIKLA IN (SELECT SIFRA FROM %1 WHERE TIP_STAVKE = 'ART' AND %2)")
                 .arg(r.lines, r.lineWhere),
             r.values);
    // Headers and lines go last, after the rows they refer to by code.
    copyRows(company, package, r.headers, QStringLiteral("WHERE ") + r.headerWhere, r.values);
    copyRows(company, package, r.lines, QStringLiteral("WHERE ") + r.lineWhere, r.values);
    transaction.commit();
}

// ---------------------------------------------------------------- import

// A code list matched by name: the company's code of each package code.
struct NamedList
{
    // `folded` chooses how names are compared: true ignores letter case through the Croatian key,
    // false needs the same text.
    NamedList(QString t, bool folded) : table(std::move(t)), croatianKey(folded) {}

    QString table;
    bool croatianKey = true; // the name index folds letter case
    QHash<int, int> codes;   // package SIFRA -> company SIFRA
    // Package SIFRA -> NAZIV. Filled before a match is sought, so a refusal can name a row that
    // has no company code.
    QHash<int, QString> names;
};

// The folded form puts the same key on both sides, since a folded column against a raw name would
// miss. Either form has exactly one placeholder, so callers bind one value.
QString nameCondition(bool croatianKey, const QString &column = QStringLiteral("NAZIV"))
{
    return croatianKey ? db::croatianKey(column) + QStringLiteral(" = ") + db::croatianKey(QStringLiteral("?"))
                       : QStringLiteral("%1 = ?").arg(column);
}

// MIN gives one row even when nothing fits, then with NULL, which becomes nullopt. Where several
// rows bear the name, the lowest code wins: codes 7 and 12 give 7.
std::optional<int> companyCodeByName(db::Database &company, const QString &table, bool croatianKey, const QString &naziv)
{
    const QVariant found = company.scalar(
        QStringLiteral("SELECT MIN(SIFRA) FROM %1 WHERE %2").arg(table, nameCondition(croatianKey)), { naziv });
    if (found.isNull())
        return std::nullopt;
    return found.toInt();
}

// Every package row of the list finds the company's row of its name; a
// missing one is added under the company's next code with the package's
// other columns, the codes it names (`mapped`) turned into the company's.
void matchList(db::Database &company, db::Database &package, NamedList &list,
               const QHash<QString, const NamedList *> &mapped = {})
{
    // The order by SIFRA makes new rows take the company's codes in the order of the package.
    for (const Row &row : readRows(package, QStringLiteral("SELECT * FROM %1 ORDER BY SIFRA").arg(list.table))) {
        const int sifra = row.value(QStringLiteral("SIFRA")).toInt();
        const QString naziv = row.value(QStringLiteral("NAZIV")).toString();
        list.names.insert(sifra, naziv);
        // The company's own row wins as it is: only its code is noted, and the package's other
        // columns are not written over it.
        if (const std::optional<int> own = companyCodeByName(company, list.table, list.croatianKey, naziv)) {
            list.codes.insert(sifra, *own);
            continue;
        }
        QStringList columns;
        QVariantList values;
        // The hash gives its columns in no set order. Name and value are appended together, so the
        // pairs still fit.
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            // SIFRA is the sender's code and must not be written here. IZABRAN is left to the
            // company's table as well.
            if (it.key() == QLatin1String("SIFRA") || it.key() == QLatin1String("IZABRAN"))
                continue;
            QVariant value = it.value();
            // With package price list 3 matched to company list 8, a partner's CJENIK 3 is stored
            // as 8. A code without a pair becomes NULL, as the raw number could name a different
            // row here; NULL itself stays NULL. The lists in `mapped` must therefore have been
            // matched before this call.
            if (const NamedList *other = mapped.value(it.key()); other && !value.isNull())
                value = other->codes.contains(value.toInt()) ? QVariant(other->codes.value(value.toInt())) : QVariant();
            columns << it.key();
            values << value;
        }
        // A second package row of the same name finds the row added here, so both package codes
        // lead to one company row.
        list.codes.insert(sifra, int(insertRow(company, list.table, columns, values)));
    }
}

// A package code's company code, or the list's refusal by the package
// row's name.
int companyCode(const NamedList &list, const QVariant &packageCode, const QString &refusal)
{
    // NULL reads as 0 and is refused unless the list has a row 0, so callers for whom an empty
    // code is allowed test for it first. A code the package's list does not know is refused with
    // an empty name.
    const int sifra = packageCode.toInt();
    if (!list.codes.contains(sifra))
        throw Error(refusal.arg(list.names.value(sifra)));
    return list.codes.value(sifra);
}

// %1 takes the name from the package, for the user to look up or enter.
const QString partnerMissing = QStringLiteral("Partner pod nazivom '%1' nije upisan.");
const QString articleMissing = QStringLiteral("Artikal pod nazivom '%1' nije upisan.");
const QString packagingMissing = QStringLiteral("Ambalaža pod nazivom '%1' nije upisana.");

// The pairs of one import. matchList fills these lists except artikli, which matchArticles fills
// by its own rules. The flag beside a table name says whether its names are compared without
// regard to letter case.
struct Lists
{
    NamedList nacini { QStringLiteral("NACINI_ISPORUKE"), false };
    NamedList cjenici { QStringLiteral("CJENICI"), true };
    NamedList grupeA { QStringLiteral("GRUPE_A"), true };
    NamedList grupeP { QStringLiteral("GRUPE_POREZA"), false };
    NamedList ambalaza { QStringLiteral("AMBALAZA"), true };
    NamedList partneri { QStringLiteral("PARTNERI"), true };
    NamedList artikli { QStringLiteral("ARTIKLI"), true };
};

// The articles of the package: one of the same name is the company's;
// else one of the same code seen by users (OPIS) takes the package's name
// and data; else a new article.
void matchArticles(db::Database &company, db::Database &package, Lists &l)
{
    for (const Row &a : readRows(package, QStringLiteral("SELECT * FROM ARTIKLI ORDER BY SIFRA"))) {
        const int sifra = a.value(QStringLiteral("SIFRA")).toInt();
        const QString naziv = a.value(QStringLiteral("NAZIV")).toString();
        l.artikli.names.insert(sifra, naziv);
        // Same name: the company's article keeps its own price, groups and code seen by users.
        if (const std::optional<int> own = companyCodeByName(company, QStringLiteral("ARTIKLI"), true, naziv)) {
            l.artikli.codes.insert(sifra, *own);
            continue;
        }
        // Both the update and the insert below write the groups, so they are checked before
        // either. A missing group stops the import instead of leaving the article without one.
        const QVariant grupaA = a.value(QStringLiteral("GRUPA_A"));
        const QVariant grupaP = a.value(QStringLiteral("GRUPA_P"));
        if (!l.grupeA.codes.contains(grupaA.toInt()))
            throw Error(QStringLiteral("Grupa artikla pod nazivom '%1' nije upisana.").arg(l.grupeA.names.value(grupaA.toInt())));
        if (!l.grupeP.codes.contains(grupaP.toInt()))
            throw Error(QStringLiteral("Grupa poreza pod nazivom '%1' nije upisana.").arg(l.grupeP.names.value(grupaP.toInt())));
        // Pairs by position with dataColumns, and the two serve the update as well as the insert:
        // a column added to one list needs its value at the same place in the other. The groups
        // are already the company's codes.
        const QVariantList data { naziv, a.value(QStringLiteral("JED_M")), a.value(QStringLiteral("MIN_ZAL")),
            l.grupeA.codes.value(grupaA.toInt()), l.grupeP.codes.value(grupaP.toInt()), a.value(QStringLiteral("NAPOMENA")),
            a.value(QStringLiteral("PAKOVANJE")), a.value(QStringLiteral("CIJENA_U_VALUTI")), a.value(QStringLiteral("VALUTA")),
            a.value(QStringLiteral("CARINA%")) };
        const QStringList dataColumns { QStringLiteral("NAZIV"), QStringLiteral("JED_M"), QStringLiteral("MIN_ZAL"),
            QStringLiteral("GRUPA_A"), QStringLiteral("GRUPA_P"), QStringLiteral("NAPOMENA"), QStringLiteral("PAKOVANJE"),
            QStringLiteral("CIJENA_U_VALUTI"), QStringLiteral("VALUTA"), QStringLiteral("CARINA%") };
        // An empty user code names no article: it would pick any of many.
        const QString opis = a.value(QStringLiteral("OPIS")).toString();
        // The comparison ignores letter case, and of several articles with this OPIS the lowest
        // code is taken.
        const QVariant byOpis = opis.isEmpty()
            ? QVariant()
            : company.scalar(QStringLiteral("SELECT MIN(SIFRA) FROM ARTIKLI WHERE OPIS IS NOT NULL AND OPIS <> '' AND ")
                                 + nameCondition(true, QStringLiteral("OPIS")),
                             { opis });
        if (!byOpis.isNull()) {
            QStringList sets;
            for (const QString &c : dataColumns)
                sets << sqlColumn(c) + QStringLiteral(" = ?");
            // The article's code is bound last, after the ten data values, because WHERE follows
            // the SET list. OPIS and BARKOD are not in the list and stay the company's own.
            company.exec(QStringLiteral("UPDATE ARTIKLI SET %1 WHERE SIFRA = ?").arg(sets.join(QStringLiteral(", "))),
                         QVariantList(data) << byOpis);
            l.artikli.codes.insert(sifra, byOpis.toInt());
            continue;
        }
        // BarCodeString is not carried over but made again from BARKOD, so the two agree in a new
        // article. An empty bar code gives NULL.
        const QString barkod = a.value(QStringLiteral("BARKOD")).toString();
        l.artikli.codes.insert(sifra,
            int(insertRow(company, QStringLiteral("ARTIKLI"),
                QStringList(dataColumns) << QStringLiteral("OPIS") << QStringLiteral("BARKOD") << QStringLiteral("BarCodeString"),
                QVariantList(data) << a.value(QStringLiteral("OPIS")) << a.value(QStringLiteral("BARKOD"))
                                   << (barkod.isEmpty() ? QVariant() : QVariant(stock::Code128Tekst(barkod))))));
    }
}

// The price lists' rows the company lacks, their list, article and group
// matched by name; a row the company has already stays as it is.
void matchPriceListRows(db::Database &company, db::Database &package, const Lists &l)
{
    // Three outcomes: 0 or NULL stays 0, a matched code becomes the company's, and an unmatched
    // one gives nullopt, on which the caller leaves the row out. With list 3 matched to 8, the
    // pair (3, 0) turns into (8, 0).
    const auto code = [](const NamedList &list, const QVariant &packageCode) -> std::optional<int> {
        if (packageCode.toInt() == 0)
            return 0;
        if (!list.codes.contains(packageCode.toInt()))
            return std::nullopt;
        return list.codes.value(packageCode.toInt());
    };
    // Here 0 is a value like others: a row with list 0 or group 0 is looked up and added under 0.
    for (const Row &r : readRows(package, QStringLiteral("SELECT * FROM CJENICI_STAVKE_RABATA"))) {
        const auto cjenik = code(l.cjenici, r.value(QStringLiteral("SIFRA_CJENIKA")));
        const auto grupa = code(l.grupeA, r.value(QStringLiteral("SIFRA_GRUPE_ARTIKALA")));
        // The two tests on the left guard the dereferences in the lookup, so their order matters.
        if (!cjenik || !grupa
            || company.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? AND "
                                             "SIFRA_GRUPE_ARTIKALA = ?"), { *cjenik, *grupa }).isValid())
            continue;
        company.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                                    "CijenaValuta) VALUES (?, ?, ?, ?)"),
                     { *cjenik, *grupa, r.value(QStringLiteral("RABAT")), r.value(QStringLiteral("CIJENAVALUTA")) });
    }
    // A price needs a real list and a real article, so 0 on either side leaves the row out, unlike
    // the discounts above. Articles that are not in the package have no pair and drop out the same
    // way.
    for (const Row &r : readRows(package, QStringLiteral("SELECT * FROM CJENICI_STAVKE_CIJENA"))) {
        const auto cjenik = code(l.cjenici, r.value(QStringLiteral("SIFRA_CJENIKA")));
        const auto artikal = code(l.artikli, r.value(QStringLiteral("SIFRA_ARTIKLA")));
        if (!cjenik || !artikal || *cjenik == 0 || *artikal == 0
            || company.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = ? AND "
                                             "SIFRA_ARTIKLA = ?"), { *cjenik, *artikal }).isValid())
            continue;
        company.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                    "VALUES (?, ?, ?, ?)"),
                     { *cjenik, *artikal, r.value(QStringLiteral("CIJENA")), r.value(QStringLiteral("VALUTA")) });
    }
}

// Who sent a package: the sender's OIB and company name.
QString senderOf(db::Database &package)
{
    // Gives text such as OIB|NAZIV, both parts trimmed, or a bare | when the package names no
    // company. The text is stored in DONESENI_DOKUMENTI and compared whole: with another format,
    // notes brought in earlier would no longer be recognised.
    QSqlQuery q = package.exec(QStringLiteral("SELECT OIB, NAZIV FROM PODACI_FIRME"));
    if (!q.next())
        return QStringLiteral("|");
    return q.value(0).toString().trimmed() + QLatin1Char('|') + q.value(1).toString().trimmed();
}

// Where one note of a package came from.
struct Origin
{
    QString vrsta;
    QString posiljatelj;
    // The warehouse's name, which both databases share; its code may differ.
    QString skladiste;
    int godina = 0;
    // The sender's number of the note, not the one it gets here.
    int broj = 0;
};

// A note brought in before whose posted note still stands is refused; the
// record of one deleted since gives way.
void refuseTwice(db::Database &company, const Origin &o)
{
    // Asks by the sender's key and gets the company's warehouse and number of the note. Say the
    // sender's note 12 came in as 40: while 40 stands, 12 is refused; once 40 has been deleted,
    // the record is dropped and 12 can come in under a new number.
    QSqlQuery q = company.exec(
        QStringLiteral("SELECT SKLADISTE, BROJ FROM DONESENI_DOKUMENTI WHERE VRSTA = ? AND POSILJATELJ = ? AND "
                       "SKLADISTE_POSILJATELJA = ? AND GODINA = ? AND BROJ_POSILJATELJA = ?"),
        { o.vrsta, o.posiljatelj, o.skladiste, o.godina, o.broj });
    if (!q.next())
        return;
    const int skladiste = q.value(0).toInt();
    const int broj = q.value(1).toInt();
    const bool primke = o.vrsta == primka;
    // The year is the sender's too, as a note is posted in the year it came from. The warehouse
    // and number come from the record, so a note brought into another warehouse is still found.
    const bool stands = company.scalar(primke ? QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                               "AND \"BROJ PRIMKE\" = ?")
                                              : QStringLiteral("SELECT 1 FROM OTPREMNICE WHERE SKLADISTE = ? AND "
                                                               "GODINA = ? AND BROJ_OTPREMNICE = ?"),
                                       { skladiste, o.godina, broj }).isValid();
    if (stands)
        throw Error(primke ? QStringLiteral("Primka %1 već je donesena kao primka %2.").arg(o.broj).arg(broj)
                           : QStringLiteral("Otpremnica %1 već je donesena kao otpremnica %2.").arg(o.broj).arg(broj));
    // The old record has to go because recordOrigin writes a new one under the same key after
    // posting.
    company.exec(QStringLiteral("DELETE FROM DONESENI_DOKUMENTI WHERE VRSTA = ? AND POSILJATELJ = ? AND "
                                "SKLADISTE_POSILJATELJA = ? AND GODINA = ? AND BROJ_POSILJATELJA = ?"),
                 { o.vrsta, o.posiljatelj, o.skladiste, o.godina, o.broj });
}

// Called once the note is posted, since the company's number is not known earlier.
void recordOrigin(db::Database &company, const Origin &o, int skladiste, int broj)
{
    company.exec(QStringLiteral("INSERT INTO DONESENI_DOKUMENTI (VRSTA, POSILJATELJ, SKLADISTE_POSILJATELJA, GODINA, "
                                "BROJ_POSILJATELJA, SKLADISTE, BROJ) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 { o.vrsta, o.posiljatelj, o.skladiste, o.godina, o.broj, skladiste, broj });
}

// The name is the package's spelling; it may differ from the company's in letter case.
QString partnerName(const Lists &l, const QVariant &packageCode)
{
    return packageCode.isNull() || packageCode.toInt() == 0 ? QString() : l.partneri.names.value(packageCode.toInt());
}

// A note without a partner, NULL or 0, stays without one. A code that is there but has no pair is
// refused.
QVariant companyPartner(const Lists &l, const QVariant &packageCode)
{
    if (packageCode.isNull() || packageCode.toInt() == 0)
        return {};
    return companyCode(l.partneri, packageCode, partnerMissing);
}

// The columns of a receiving note's line carried as they stand.
const char *const receivingLineColumns[] = { "KOLICINA", "FAKTURNA_CIJENA", "FAKTURNA_VRIJEDNOST", "RABAT_%",
    "RABAT_IZNOS", "NETTO_FAKTURNA_CIJENA", "NETTO_FAKTURNA_VRIJEDNOST", "CARINA_%", "CARINA_IZNOS", "SPEDICIJA_%",
    "SPEDICIJA_IZNOS", "ZTR_%", "ZTR_IZNOS", "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "RUC_%", "RUC_IZNOS", "CIJENA",
    "VRIJEDNOST", "MALOPRODAJNA_MARZA", "RBR_STAVKE" };

// Lines go to the temporary table under `multiuser`, posting turns them into a note, and its new
// number is returned. Reads from the package use the sender's warehouse code, writes use
// ctx.skladiste; mixing the two would find no lines or another warehouse's.
int importReceivingNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                        int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ PRIMKE")).toInt();
    const masterdata::RatePrompt noAnswer = [](const QString &) { return std::optional<QString>(); };
    const masterdata::Notice noNotice = [](const QString &) {};
    // Done before a line is written, so that the rate of the note's date is dealt with before
    // posting.
    masterdata::ProvjeriTecaj(company, datum, QString(), ctx.askRate ? ctx.askRate : noAnswer,
                              ctx.inform ? ctx.inform : noNotice);
    const QVariant dobavljac = companyPartner(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                            "ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        const QString tip = line.value(QStringLiteral("TIP_STAVKE")).toString();
        QStringList columns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_PRIMKE"),
            QStringLiteral("TIP_STAVKE"), QStringLiteral("Multiuser_sifra") };
        // The number is 0 for now; postReceivingNote gives the real one.
        QVariantList values { ctx.skladiste, ctx.godina, 0, tip, multiuser };
        // Lines of other types get no SIFRA column at all, as there is no list to turn their code
        // through.
        if (tip == QLatin1String("ART") || tip == QLatin1String("AMB")) {
            columns << QStringLiteral("SIFRA");
            values << (tip == QLatin1String("ART") ? companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing)
                                                   : companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing));
        }
        // Prices, percents and amounts are the sender's figures, not worked out again, so the note
        // keeps the totals it was sent with.
        for (const char *c : receivingLineColumns) {
            columns << QString::fromLatin1(c);
            values << line.value(QString::fromLatin1(c));
        }
        insertRow(company, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), columns, values);
    }
    purchasing::NewReceivingNote n;
    n.skladiste = ctx.skladiste;
    n.godina = ctx.godina;
    n.datum = datum;
    // A note without a supplier has an empty value here, which gives 0.
    n.sifraDobavljaca = dobavljac.toInt();
    n.dobavljac = partnerName(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    n.dokumentDobavljaca = note.value(QStringLiteral("DOKUMENT DOBAVLJACA")).toString();
    n.datumDokumentaDobavljaca = db::dateFromIso(note.value(QStringLiteral("DATUM DOKUMENTA DOBAVLJACA")));
    n.skladisnaMetoda = ctx.skladisnaMetoda;
    n.valuta = 1;
    n.datumValute = datum;
    n.multiuser = multiuser;
    n.tipPrimke = note.value(QStringLiteral("TIP_PRIMKE")).toInt();
    const int novi = purchasing::postReceivingNote(company, n, {}, false);
    // The next note writes its lines under the same code. Lines left behind would be mixed with
    // them.
    company.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    return novi;
}

// The first lot of the article in the warehouse and year that still holds
// goods after what earlier lines of the note took of it (`taken`).
std::optional<Row> firstLotWithGoods(db::Database &company, const ImportContext &ctx, int artikal,
                                     const QHash<QPair<int, int>, double> &taken)
{
    // Lots are tried by receiving note number, lowest first. NABAVE does not yet show what this
    // note's earlier lines took, so `taken` is subtracted: with 10 in lot 4 and 6 in lot 9, and 10
    // already taken of lot 4, lot 9 is returned.
    for (const Row &lot : readRows(company,
             QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND "
                            "GODINA = ? AND SIFRA_ARTIKLA = ? AND KOLICINA > 0 ORDER BY BROJ_PRIMKE"),
             { ctx.skladiste, ctx.godina, artikal })) {
        const int broj = lot.value(QStringLiteral("BROJ_PRIMKE")).toInt();
        // Rounded before the test, so a tiny remainder of floating point subtraction does not pass
        // for goods.
        if (core::round10(lot.value(QStringLiteral("KOLICINA")).toDouble() - taken.value({ artikal, broj })) > 0)
            return lot;
    }
    return std::nullopt;
}

// NULL and a column missing from the row both read as 0. The name must be given in upper case, as
// readRows stores it.
double number(const Row &r, const char *column)
{
    return r.value(QString::fromLatin1(column)).toDouble();
}

// Works in three passes: the package's lines are read and articles assigned to lots, the temporary
// lines are written with the lots held, then stock is posted and the header inserted. A shortage
// shows in the first pass, before a line of this note is written.
int importDeliveryNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                       int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ_OTPREMNICE")).toInt();
    const QVariant partner = companyPartner(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    const stock::DocumentLines document { ctx.skladiste, 0, ctx.godina, 0, multiuser };
    // Quantity this note has taken so far, by article and lot.
    QHash<QPair<int, int>, double> taken;
    QHash<QPair<int, int>, stock::SalesLine> onLot; // one line per article and lot, as a document holds it
    // The hash keeps no order, so the keys are noted as they first appear and the lines are
    // written in that order.
    QList<QPair<int, int>> order;
    QList<stock::SalesLine> others;
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_OTPREMNICA WHERE SKLADISTE = ? AND GODINA = ? AND "
                            "BROJ_OTPREMNICE = ? ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        stock::SalesLine s;
        s.tipStavke = line.value(QStringLiteral("TIP_STAVKE")).toString();
        s.cijenaBezRabata = number(line, "CIJENA_BEZ_RABATA");
        s.vrijednostBezRabata = number(line, "VRIJEDNOST_BEZ_RABATA");
        s.rabatPosto = number(line, "RABAT_%");
        s.rabatIznos = number(line, "RABAT_IZNOS");
        s.cijena = number(line, "CIJENA_");
        s.vrijednost = number(line, "VRIJEDNOST_");
        s.grupaPoreza = line.value(QStringLiteral("GRUPA_POREZA")).toString();
        s.porezPosto = number(line, "POREZ_%");
        s.porezIznos = number(line, "POREZ_IZNOS");
        s.ukupno = number(line, "UKUPNO_");
        s.tipOporezivanja = line.value(QStringLiteral("TIP_OPOREZIVANJA")).toInt();
        s.opis = line.value(QStringLiteral("OPIS")).toString();
        s.rbr = line.value(QStringLiteral("RBR_STAVKE")).toInt();
        if (s.tipStavke == QLatin1String("ART")) {
            s.sifra = companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing);
            s.kolicina = number(line, "KOLICINA");
            const QString naziv = stock::nazivArtiklaPoSifri(company, s.sifra);
            // The lot is sought in the company's own stock; the lot number on an article's line in
            // the package belongs to the sender and is not used.
            const std::optional<Row> lot = firstLotWithGoods(company, ctx, s.sifra, taken);
            if (!lot)
                throw Error(QStringLiteral("Nedovoljna količina artikla '%1' na skladištu.").arg(naziv));
            s.brojPrimke = lot->value(QStringLiteral("BROJ_PRIMKE")).toInt();
            // Suppose lot 4 holds 10 and is the first. A line of 6 takes it down to 4; a following
            // line of 5 gets lot 4 again, as goods remain there, and is refused because 4 is less
            // than 5, even if a later lot has enough.
            const QPair<int, int> key { s.sifra, s.brojPrimke };
            // The whole line leaves that one lot.
            if (core::round10(number(*lot, "KOLICINA") - taken.value(key)) < core::round10(s.kolicina))
                throw Error(QStringLiteral("Nedovoljna količina artikla '%1' na skladištu.").arg(naziv));
            taken[key] += s.kolicina;
            // The cost is that of the lot the goods leave here, not the sender's.
            s.nabavnaCijena = number(*lot, "NABAVNA CIJENA");
            // Quantities and amounts add up, while unit prices, percents and ordinal number stay
            // those of the first line. Two pieces worth 20 and three worth 30 from the same lot
            // become one line of 5 worth 50.
            if (onLot.contains(key)) {
                stock::SalesLine &m = onLot[key];
                m.kolicina += s.kolicina;
                m.vrijednostBezRabata += s.vrijednostBezRabata;
                m.rabatIznos += s.rabatIznos;
                m.vrijednost += s.vrijednost;
                m.porezIznos += s.porezIznos;
                m.ukupno += s.ukupno;
            } else {
                onLot.insert(key, s);
                order << key;
            }
            continue;
        }
        if (s.tipStavke == QLatin1String("AMB"))
            s.sifra = companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing);
        // Packaging carries its lot number, quantity and cost over from the package, since no lot
        // is sought for it here.
        if (s.tipStavke == QLatin1String("AMB") || s.tipStavke == QLatin1String("AMP")) {
            s.brojPrimke = line.value(QStringLiteral("BROJ_PRIMKE")).toInt();
            s.kolicina = number(line, "KOLICINA");
            s.nabavnaCijena = number(line, "NABAVNA_CIJENA");
            s.nabavnaVrijednost = number(line, "NABAVNA_VRIJEDNOST");
            s.rucPosto = number(line, "RUC_%");
            s.rucIznos = number(line, "RUC_IZNOS");
        }
        others << s;
    }
    for (const QPair<int, int> &key : order) {
        stock::SalesLine s = onLot.value(key);
        // Worked out after merging, when the quantity is final: 5 pieces at a cost of 6 give 30,
        // and with a value of 50 the difference in rucIznos is 20.
        s.nabavnaVrijednost = s.kolicina * s.nabavnaCijena;
        // Goods that cost nothing leave no margin to divide by.
        s.rucPosto = core::round10(s.nabavnaVrijednost) == 0 ? 0 : s.vrijednostBezRabata / s.nabavnaVrijednost * 100;
        s.rucIznos = s.vrijednost - s.nabavnaVrijednost;
        stock::upisiPrivremenuStavku(company, document, s);
        // One hold for each article and lot, as the lines are merged by now. It comes before the
        // posting below.
        stock::holdOnLot(company, ctx.skladiste, ctx.godina, s.brojPrimke, s.sifra, s.kolicina);
    }
    // These follow the articles and take no hold on a lot.
    for (const stock::SalesLine &s : others)
        stock::upisiPrivremenuStavku(company, document, s);

    sales::SalesStockPosting posting;
    posting.vrsta = core::SalesDocument::Otpremnica;
    posting.skladiste = ctx.skladiste;
    posting.godina = ctx.godina;
    posting.skladisteZaliha = ctx.skladiste;
    posting.multiuser = multiuser;
    // Taken right before posting and used three times: for the stock documents, for the header and
    // as the return value.
    posting.broj = core::NoviBroj(company, core::Dokument::Otpremnica, ctx.skladiste, ctx.godina);
    posting.datum = datum;
    posting.kupac = partnerName(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    posting.skladisnaMetoda = ctx.skladisnaMetoda;
    // Has to run before the header is inserted, because the header stores the price change number
    // and the RBR_TK that posting returns.
    const sales::SalesStockDocuments posted = sales::postSalesStock(company, posting);
    // 21 columns, 21 placeholders and 21 values, matched by position. Texts and invoice references
    // come from the package; warehouse, number, partner, IZMJENA_CIJENA and RBR_TK are the
    // company's.
    company.exec(
        QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                       "\"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", "
                       "\"NACIN ISPORUKE\", \"ROBU PREUZEO\", NARUDZBENICA, IZMJENA_CIJENA, "
                       "MALOPRODAJNA_MEDUSKLADISNICA, MALOPRODAJNA_PRIMKA, \"DODATNI TEKST\", SKLADISTE_RACUNA, "
                       "IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA, RBR_TK) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { ctx.skladiste, ctx.godina, posting.broj, db::isoDate(datum), partner, note.value(QStringLiteral("UVJET PRODAJE")),
            note.value(QStringLiteral("ISPORUKA NAZIV")), note.value(QStringLiteral("ISPORUKA ADRESA")),
            note.value(QStringLiteral("ISPORUKA MJESTO")), note.value(QStringLiteral("NACIN ISPORUKE")),
            note.value(QStringLiteral("ROBU PREUZEO")), note.value(QStringLiteral("NARUDZBENICA")), posted.brojIzmjeneCijena,
            note.value(QStringLiteral("MALOPRODAJNA_MEDUSKLADISNICA")), note.value(QStringLiteral("MALOPRODAJNA_PRIMKA")),
            note.value(QStringLiteral("DODATNI TEKST")), note.value(QStringLiteral("SKLADISTE_RACUNA")),
            note.value(QStringLiteral("IRA_RACUNA")), note.value(QStringLiteral("GODINA_RACUNA")),
            note.value(QStringLiteral("BROJ_RACUNA")), posted.rbrTk });
    return posting.broj;
}

} // namespace

QString packageDatabaseName(PackageKind kind)
{
    return kind == PackageKind::ReceivingNotes ? QStringLiteral("primke.vlt") : QStringLiteral("otprem.vlt");
}

QString packageCabinetName(PackageKind kind)
{
    return kind == PackageKind::ReceivingNotes ? QStringLiteral("primke.cab") : QStringLiteral("otprem.cab");
}

// Blanks around the number are allowed, so " 12 " gives 12. Empty text, "12a", "1,5" and a number
// too large for an int are refused. The sign is not tested here.
int procitajBrojPaketa(const QString &text)
{
    bool ok = false;
    const int broj = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("Broj nije ispravno upisan."));
    return broj;
}

void PripremiPaket(db::Database &company, const PackageChoice &choice, const QString &target)
{
    const QString source = QDir(programFolder()).filePath(QStringLiteral("velto.emp"));
    // QFile::copy does not write over a file, so an earlier package has to go first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw Error(QStringLiteral("Datoteku %1 nije moguće kopirati u %2.").arg(source, target));
    // The copy takes over the template's permissions. If the template is read-only, the package
    // could not be filled without this.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    try {
        // Declared inside the try block so that the database is closed before the handler deletes
        // the file.
        db::Database package(target, db::Database::Kind::Standalone);
        fillPackage(company, package, choice);
    } catch (...) {
        // A half-filled package must not be left to be sent; the error itself goes on to the
        // caller.
        QFile::remove(target);
        throw;
    }
}

void SpakirajPaket(const QString &source, const QString &cabinet, const QString &tool)
{
    // With the old cabinet gone, the check at the end shows that this run made the file, not an
    // earlier one.
    QFile::remove(cabinet);
    const QFileInfo file(source);
    // Without its folder the package is stored under its bare name, which is what RaspakirajPaket
    // compares. The lone -- ends the options, so a file name that begins with a dash is still read
    // as a name.
    runTool(tool, { QStringLiteral("--create"), QStringLiteral("--zip"), QStringLiteral("--nopath"),
                    QStringLiteral("--"), cabinet, file.absoluteFilePath() });
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 nije napravljena.").arg(cabinet));
}

void RaspakirajPaket(const QString &cabinet, const QString &folder, const QString &expected, const QString &tool)
{
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 ne postoji.").arg(cabinet));
    // A cabinet holds the one package file and nothing that could land
    // elsewhere than in the folder.
    const QStringList held = runTool(tool, { QStringLiteral("--list"), QStringLiteral("--"),
                                             QFileInfo(cabinet).absoluteFilePath() })
                                 .split(u'\n', Qt::SkipEmptyParts);
    // The listing must be one line that equals the expected name, so a second file or a name with
    // a folder in front stops the work before anything is extracted. Warnings of the tool land in
    // the same text and would count as a line too.
    if (held.size() != 1 || held.first().trimmed() != expected)
        throw Error(QStringLiteral("Datoteka %1 nije datoteka donosa: treba sadržavati samo %2.").arg(cabinet, expected));
    runTool(tool, { QStringLiteral("--extract"), QStringLiteral("--directory"), folder, QStringLiteral("--"),
                    QFileInfo(cabinet).absoluteFilePath() });
}

void PosaljiPaket(const QString &cabinet, const QString &recipient, const QString &subject, const QString &body,
                  const QString &program)
{
    // Lets through a single address: a blank, comma or semicolon does not match, so a list of
    // recipients is refused. The tested text is trimmed, and so is the one handed to the tool.
    static const QRegularExpression address(QStringLiteral(R"(^[^\s@,;<>"']+@[^\s@,;<>"']+$)"));
    if (!address.match(recipient.trimmed()).hasMatch())
        throw Error(QStringLiteral("Email primatelja nije ispravno upisan."));
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 ne postoji.").arg(cabinet));
    runTool(program, { QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--body"), body,
                       QStringLiteral("--attach"), QFileInfo(cabinet).absoluteFilePath(), recipient.trimmed() });
}

ImportResult DonesiPaket(db::Database &company, PackageKind kind, const QString &packagePath, const ImportContext &ctx)
{
    if (!QFileInfo::exists(packagePath))
        throw Error(QStringLiteral("Datoteka %1 ne postoji.").arg(packagePath));
    db::Database package(packagePath, db::Database::Kind::Standalone, db::Database::Access::ReadOnly);
    const bool primke = kind == PackageKind::ReceivingNotes;
    ImportResult result;
    // The next number less one: if the next price change would be 15, this holds 14. It is read
    // before the notes are posted, because their posting can add price changes, which the caller
    // can then tell by a higher number.
    result.zadnjaIzmjenaPrije = core::NoviBroj(company, core::Dokument::IzmjenaCijena, ctx.skladiste, ctx.godina) - 1;

    db::Transaction transaction(company);
    // The warehouse is found in the package by the name it bears here, as its code there may be
    // another. From here on paketSkladiste reads the package and ctx.skladiste writes to the
    // company.
    const QString naziv = company.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"),
                                         { ctx.skladiste }).toString();
    const QVariant paketSkladiste = package.scalar(QStringLiteral("SELECT MIN(SIFRA) FROM SKLADISTA WHERE NAZIV = ?"),
                                                   { naziv });
    if (paketSkladiste.isNull())
        throw Error(QStringLiteral("Skladište pod nazivom '%1' nije upisano u bazi iz koje pokušavate prenesti %2.")
                        .arg(naziv, primke ? QStringLiteral("primke") : QStringLiteral("otpremnice")));

    // The order counts. Partners name delivery methods and price lists, articles name both kinds
    // of groups, and price rows name lists, groups and articles, so what is named is matched
    // first; otherwise the codes would find no pair.
    Lists l;
    matchList(company, package, l.nacini);
    matchList(company, package, l.cjenici);
    matchList(company, package, l.partneri,
              { { QStringLiteral("NACINISPORUKE"), &l.nacini }, { QStringLiteral("CJENIK"), &l.cjenici } });
    matchList(company, package, l.grupeA);
    matchList(company, package, l.grupeP);
    matchList(company, package, l.ambalaza);
    matchArticles(company, package, l);
    matchPriceListRows(company, package, l);

    // The same for the whole package; the loop sets just the number.
    Origin origin;
    origin.vrsta = primke ? primka : otpremnica;
    origin.posiljatelj = senderOf(package);
    origin.skladiste = naziv;
    origin.godina = ctx.godina;
    // The notes' temporary lines under a code of the import's own, so
    // that no open window's lines join them.
    const int multiuser = core::NovaMultiuserSifra(company);
    // Sorted by the sender's number, so the new numbers follow the same sequence. Notes with a
    // negative number are left out.
    const QList<Row> notes = readRows(package,
        primke ? QStringLiteral("SELECT * FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" >= 0 "
                                "ORDER BY \"BROJ PRIMKE\"")
               : QStringLiteral("SELECT * FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE >= 0 "
                                "ORDER BY BROJ_OTPREMNICE"),
        { paketSkladiste, ctx.godina });
    for (const Row &note : notes) {
        origin.broj = note.value(primke ? QStringLiteral("BROJ PRIMKE") : QStringLiteral("BROJ_OTPREMNICE")).toInt();
        // Asked before posting, so a note that already stands is not entered in stock twice.
        refuseTwice(company, origin);
        const int novi = primke ? importReceivingNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser)
                                : importDeliveryNote(company, package, ctx, l, paketSkladiste.toInt(), note, multiuser);
        recordOrigin(company, origin, ctx.skladiste, novi);
        result.brojevi << novi;
    }
    // Given back after the last note, since they share the one code for their temporary lines.
    core::VratiMultiuserSifru(company, multiuser);
    // Looks at stock and cards as the new notes leave them, while the transaction is still open
    // and nothing is final.
    stock::ProvjeriSkladisteIKartice(company, ctx.debugMode);
    transaction.commit();
    return result;
}

} // namespace velto::menus
