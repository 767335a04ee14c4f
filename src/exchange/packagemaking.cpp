#include "exchange/packagemaking.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "exchange/packagerows.h"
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

void fillPackage(db::Database &company, db::Database &package, const PackageChoice &choice)
{
    using packages::copyRows;
    const PackageRows r = packageRows(choice);
    db::Transaction transaction(package);
    for (const char *table : filledTables)
        package.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    for (const char *table : wholeTables)
        copyRows(company, package, QLatin1String(table));
    const QString ofLines = QStringLiteral("WHERE SIFRA IN (SELECT SIFRA FROM %1 WHERE TIP_STAVKE = '%2' AND %3)");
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
    copyRows(company, package, r.headers, QStringLiteral("WHERE ") + r.headerWhere, r.values);
    copyRows(company, package, r.lines, QStringLiteral("WHERE ") + r.lineWhere, r.values);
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
