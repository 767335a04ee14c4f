#include "sales/posting/saleslinesposting.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/salelinelots.h"
#include "stock/engine/salesline.h"

namespace velto::sales {

namespace {

const QString extraDataColumns = QStringLiteral(
    "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST");

// The window's temporary tables, the lines last: what names a line follows
// it under the posted number.
const char *const temporaryTables[]
    = { "STAVKE_RACUNA_DJELATNICI_PRIVREMENO", "STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO", "STAVKE_RACUNA_PRIVREMENO" };

// The lines' goods: one line per article on the transfer's lot, then off
// the lots.
void takeOffLots(db::Database &db, const stock::SaleFromStock &p, bool skida, const stock::AutomaticDocuments &automatski)
{
    if (automatski.brojPrimkeMeduskladisnice != 0)
        stock::SpojiStavkePreneseneRobe(db, p, automatski);
    if (skida)
        stock::SkiniStavkeSaZaliha(db, p, automatski);
}

void numberTemporaryRows(db::Database &db, const stock::SaleFromStock &p, int ira, int broj)
{
    for (const char *table : temporaryTables)
        db.exec(QStringLiteral("UPDATE %1 SET IRA = ?, BROJ_RACUNA = ? WHERE Multiuser_sifra = ?").arg(QLatin1String(table)),
            { ira, broj, p.multiuser });
}

// Nothing of the posted document may stay behind under the window's code:
// the next document of the window would post it again.
void deleteTemporaryRows(db::Database &db, const stock::SaleFromStock &p)
{
    for (const char *table : temporaryTables)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(table)), { p.multiuser });
}

} // namespace

void KnjiziStavkeRacuna(db::Database &db, const stock::SaleFromStock &p, int ira, int broj, bool skida,
    const stock::AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"), [&] {
        takeOffLots(db, p, skida, automatski);
        numberTemporaryRows(db, p, ira, broj);
        const auto copy = [&](const char *table, const QString &columns) {
            db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1_PRIVREMENO WHERE Multiuser_sifra = ?")
                        .arg(QLatin1String(table), columns),
                { p.multiuser });
        };
        copy("STAVKE_RACUNA", stock::salesLineColumns);
        copy("STAVKE_RACUNA_DJELATNICI", stock::salesLineEmployeeColumns);
        copy("STAVKE_RACUNA_DODATNI_PODACI", extraDataColumns);
        deleteTemporaryRows(db, p);
    });
}

void KnjiziStavkeOtpremnice(
    db::Database &db, const stock::SaleFromStock &p, int broj, const stock::AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki otpremnice"), [&] {
        takeOffLots(db, p, true, automatski);
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { broj, p.multiuser });
        // A delivery note has no book: its lines are the invoice line's
        // columns from TIP_STAVKE on.
        const QString lineColumns = stock::salesLineColumns.section(QStringLiteral(", "), 4);
        db.exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, %1) "
                               "SELECT SKLADISTE, GODINA, BROJ_RACUNA, %1 FROM STAVKE_RACUNA_PRIVREMENO "
                               "WHERE Multiuser_sifra = ?")
                    .arg(lineColumns),
            { p.multiuser });
        deleteTemporaryRows(db, p);
    });
}

} // namespace velto::sales
