#include "exchange/packagemaking.h"

#include "db/database.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/tablerows.h"
#include "db/transaction.h"
#include "state/programfolder.h"

#include <QDir>
#include <QFile>

namespace velto::exchange {

namespace {

// The notes of a package and what they name, as conditions on the
// company's tables with their values.
struct PackageRows
{
    QString headers;      // PRIMKE or OTPREMNICE
    QString lines;        // STAVKE_PRIMKI or STAVKE_OTPREMNICA
    QString headerWhere;  // picks the chosen headers
    QString lineWhere;    // picks their lines
    QString partnerColumn;
    QVariantList values;
};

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

// Where a package's rows come from. A company file is attached to the
// package's connection, read only, and each table copied by one statement;
// a server company's rows are streamed over.
class PackageSource
{
public:
    PackageSource(db::Database &company, db::Database &package)
        : m_company(company)
        , m_package(package)
    {
        if (company.onServer())
            return;
        package.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema),
                     { db::readingOpenName(company.location().filePath()) });
        m_attached = true;
    }

    ~PackageSource()
    {
        if (!m_attached)
            return;
        try {
            m_package.exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
        } catch (const db::DbError &) {
            // The package's connection closes next and lets it go.
        }
    }

    PackageSource(const PackageSource &) = delete;
    PackageSource &operator=(const PackageSource &) = delete;

    // A table of the company as a condition of the copy names it.
    QString table(const QString &name) const
    {
        return m_attached ? QStringLiteral("%1.%2").arg(schema, name) : name;
    }

    // The rows that the condition picks of the company's table into the
    // package's, by the columns both have.
    void copy(const QString &name, const QString &where = {}, const QVariantList &values = {})
    {
        if (!m_attached) {
            db::copyTable(m_company, m_package, name, where, values);
            return;
        }
        const QString columns = db::sharedColumns(m_company, m_package, name).join(QStringLiteral(", "));
        m_package.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3%4")
                           .arg(name, columns, table(name), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                       values);
    }

private:
    static constexpr const char *schema = "paket_izvor";

    db::Database &m_company;
    db::Database &m_package;
    bool m_attached = false;
};

void fillPackage(db::Database &company, db::Database &package, const PackageChoice &choice)
{
    const PackageRows r = packageRows(choice);
    // The import reads no kept sum of the package: written row by row they
    // would cost the package more than its rows.
    db::dropDocumentTaxSumTriggers(package);
    PackageSource source(company, package);
    db::Transaction transaction(package);
    for (const char *table : filledTables)
        package.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    for (const char *table : wholeTables)
        source.copy(QLatin1String(table));
    const QString ofLines = QStringLiteral("SIFRA IN (SELECT SIFRA FROM %1 WHERE TIP_STAVKE = '%2' AND %3)");
    const QString headers = source.table(r.headers);
    const QString lines = source.table(r.lines);
    source.copy(QStringLiteral("PARTNERI"),
                QStringLiteral("SIFRA IN (SELECT %1 FROM %2 WHERE %3)").arg(r.partnerColumn, headers, r.headerWhere),
                r.values);
    source.copy(QStringLiteral("ARTIKLI"), ofLines.arg(lines, QStringLiteral("ART"), r.lineWhere), r.values);
    source.copy(QStringLiteral("AMBALAZA"), ofLines.arg(lines, QStringLiteral("AMB"), r.lineWhere), r.values);
    source.copy(QStringLiteral("CJENICI_STAVKE_CIJENA"),
                QStringLiteral("SIFRA_ARTIKLA IN (SELECT SIFRA FROM %1 WHERE TIP_STAVKE = 'ART' AND %2)")
                    .arg(lines, r.lineWhere),
                r.values);
    source.copy(r.headers, r.headerWhere, r.values);
    source.copy(r.lines, r.lineWhere, r.values);
    transaction.commit();
}

} // namespace

void PripremiPaket(db::Database &company, const PackageChoice &choice, const QString &target)
{
    QFile::remove(target);
    kopirajPredlozak(QStringLiteral("velto.emp"), target);
    try {
        db::Database package(target, db::Database::Kind::Standalone);
        fillPackage(company, package, choice);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

} // namespace velto::exchange
