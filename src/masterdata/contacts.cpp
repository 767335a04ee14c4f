/*
 * Runs the SQL on KONTAKTI for listing, adding, changing and deleting contacts, and builds the
 * request for the two contact prints. The functions keep no state: the database ones work on the
 * connection handed to them and let its errors pass to the caller, while the report ones only put
 * strings together.
 */
#include "masterdata/contacts.h"

#include "db/database.h"
#include "db/values.h"

namespace velto::masterdata {

// The aliases and column order must agree with KontaktiModel::Column and with the column names the
// grid asks for. SIFRA as second sort key gives contacts of the same day a fixed order.
const QString kontaktiPartneraSql = QStringLiteral(
    "SELECT KONTAKTI.DATUM AS Datum, KONTAKTI.NAPOMENA AS Napomena, KONTAKTI_TIPOVI_UPISA.NAZIV AS \"Tip kontakta\", "
    "KONTAKTI.SIFRA FROM KONTAKTI INNER JOIN KONTAKTI_TIPOVI_UPISA ON KONTAKTI.TIP_KONTAKTA = KONTAKTI_TIPOVI_UPISA.SIFRA "
    "WHERE KONTAKTI.PARTNER = ? ORDER BY KONTAKTI.DATUM, KONTAKTI.SIFRA");

bool postojiPartner(db::Database &db, const QString &sifra)
{
    bool number = false;
    const int code = sifra.toInt(&number);
    // Text that is not a whole number, the empty text included, gives false without a query.
    return number && db.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE SIFRA = ?"), {code}).toInt() > 0;
}

qint64 upisiKontakt(db::Database &db, int partner, const QDate &datum, const QString &napomena,
                    std::optional<int> tip)
{
    // Without a type the column is left out of the INSERT, since binding NULL would store NULL in
    // place of the column's default.
    if (tip)
        return db.insert(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA, TIP_KONTAKTA) VALUES (?, ?, ?, ?)"),
                         {partner, db::isoDate(datum), napomena, *tip});
    return db.insert(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA) VALUES (?, ?, ?)"),
                     {partner, db::isoDate(datum), napomena});
}

void promijeniDatumKontakta(db::Database &db, qint64 sifra, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE KONTAKTI SET DATUM = ? WHERE SIFRA = ?"), {db::isoDate(datum), sifra});
}

void promijeniNapomenuKontakta(db::Database &db, qint64 sifra, const QString &napomena)
{
    db.exec(QStringLiteral("UPDATE KONTAKTI SET NAPOMENA = ? WHERE SIFRA = ?"), {napomena, sifra});
}

void obrisiKontakt(db::Database &db, qint64 sifra)
{
    db.exec(QStringLiteral("DELETE FROM KONTAKTI WHERE SIFRA = ?"), {sifra});
}

reports::ReportRequest zahtjevIspisaKontakata(IspisKontakata ispis, const QString &partnerSifra,
                                              const QString &partnerNaziv, const PeriodIspisa &period)
{
    const bool popis = ispis == IspisKontakata::Popis;
    const QString naslov = popis ? QStringLiteral("Ispis kontakata") : QStringLiteral("Ispis rekapitulacije kontakata");
    const QString razdoblje = QStringLiteral("{KONTAKTI.DATUM}>=DATE(%1) AND {KONTAKTI.DATUM}<=DATE(%2)")
                                  .arg(period.odCR, period.doCR);
    // Only a code that reads as a whole number limits the print to one partner; the empty code
    // leaves this false.
    bool jedanPartner = false;
    partnerSifra.toInt(&jedanPartner);

    reports::ReportRequest request;
    request.name = popis ? QStringLiteral("kontakti") : QStringLiteral("kontakti_ukupno");
    if (jedanPartner) {
        // The arg() with several strings fills all places in one pass, so a "%1" within a
        // partner's name is not replaced in turn.
        request.formulas << QStringLiteral("NASLOV= '%1 sa %2 od %3 do %4'")
                                .arg(naslov, partnerNaziv, period.od, period.doDana);
        // Code 17 gives "{KONTAKTI.PARTNER}=17 AND " followed by the period, whose two end days
        // are both included.
        request.selection = QStringLiteral("{KONTAKTI.PARTNER}=%1 AND ").arg(partnerSifra) + razdoblje;
    } else {
        request.formulas << QStringLiteral("NASLOV= '%1 od %2 do %3'").arg(naslov, period.od, period.doDana);
        request.selection = razdoblje;
    }
    return request;
}

QString naslovIspisaKontakata(const PeriodIspisa &period)
{
    return QStringLiteral("Ispis kontakata od %1 do %2").arg(period.od, period.doDana);
}

} // namespace velto::masterdata
