/*
 * Numbers, stores and deletes cash vouchers and puts their amounts into words. Both kinds run
 * through the same SQL: blagajnaVrste picks the constant record with the table, the party column
 * and the texts, and the statements are built from it. A voucher is identified by its kind,
 * warehouse, year and number. UpisiBlagajnickiDokument checks the fields first, then looks for the
 * number and inserts the row inside one transaction.
 */
#include "books/cashvouchers.h"

#include "core/amountinwords.h"
#include "core/money.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

namespace velto::books {

namespace {

constexpr BlagajnaVrste receiptVouchers { "Uplatnice", "BLAGAJNA_UPLATNICE", "Od koga", "Od koga :", "Upis uplatnice",
    " Blagajničke uplatnice", "Blagajnička uplatnica pod ovim rednim brojem je već upisana !" };
constexpr BlagajnaVrste payoutVouchers { "Isplatnice", "BLAGAJNA_ISPLATNICE", "Kome", "Kome :", "Upis isplatnice",
    " Blagajničke isplatnice", "Blagajnička isplatnica pod ovim rednim brojem je već upisana !" };

QString voucherTable(VrstaBlagajne vrsta)
{
    return QLatin1String(blagajnaVrste(vrsta).table);
}

} // namespace

const BlagajnaVrste &blagajnaVrste(VrstaBlagajne vrsta)
{
    return vrsta == VrstaBlagajne::Uplatnice ? receiptVouchers : payoutVouchers;
}

// MAX over no rows is NULL, which toInt makes 0, so the first number is 1; with 1, 2 and 5 stored
// the result is 6. The number is not reserved: two users can be offered the same one, and the
// check at saving decides.
int noviBrojBlagajne(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina)
{
    return db.scalar(QStringLiteral("SELECT MAX(BROJ) FROM %1 WHERE SKLADISTE = ? AND GODINA = ?").arg(voucherTable(vrsta)),
                 { skladiste, godina })
               .toInt()
        + 1;
}

int NoviBrojUplatnice(db::Database &db, int skladiste, int godina)
{
    return noviBrojBlagajne(db, VrstaBlagajne::Uplatnice, skladiste, godina);
}

int NoviBrojIsplatnice(db::Database &db, int skladiste, int godina)
{
    return noviBrojBlagajne(db, VrstaBlagajne::Isplatnice, skladiste, godina);
}

QString slovimaBlagajne(double iznos, const QDate &datum, const QString &domacaValuta)
{
    const QString naziv = domacaValuta.trimmed();
    const bool kuna = naziv.compare(u"kn", Qt::CaseInsensitive) == 0 || naziv.compare(u"kuna", Qt::CaseInsensitive) == 0
        || naziv.compare(u"HRK", Qt::CaseInsensitive) == 0;
    QString valuta = domacaValuta;
    // A company with "kn" keeps "kn" on the last day of 2022 and gets "EUR" from the next day on;
    // one with the euro gets "kn" up to that day and its own spelling after it. The trimmed name
    // serves only the comparisons, and the domestic currency is passed on as it was given.
    if (datum.isValid() && (kuna || core::jeEuro(naziv)))
        valuta = datum < QDate(2023, 1, 1) ? (kuna ? domacaValuta : QStringLiteral("kn"))
                                           : (kuna ? QStringLiteral("EUR") : domacaValuta);
    return core::IznosSlovima(iznos, valuta);
}

bool postojiBlagajnickiDokument(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, int broj)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?").arg(voucherTable(vrsta)),
                 { skladiste, godina, broj })
        .isValid();
}

void UpisiBlagajnickiDokument(
    db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, const BlagajnickiDokument &d)
{
    const QString table = voucherTable(vrsta);
    db::checkDate(table, QStringLiteral("Datum"), d.datum);
    db::checkText(table, QLatin1String(blagajnaVrste(vrsta).partyColumn), d.osoba);
    db::checkText(table, QStringLiteral("Za"), d.za);
    db::checkNumber(table, QStringLiteral("Iznos"), d.iznos);
    // Its words are written only for a sum of at least a cent and below
    // 10^12, which they cannot hold whole.
    if (core::round2(d.iznos) <= 0)
        throw Error(QStringLiteral("Broj u polju \"Iznos\" mora biti veći od nule."));
    // Exactly 1e12 is refused and 999999999999.99 passes. The check above has already turned away
    // sums such as 0.004, which round to zero.
    if (d.iznos >= 1e12)
        throw Error(QStringLiteral("Broj u polju \"Iznos\" mora biti manji od 1.000.000.000.000."));
    db::checkText(table, QStringLiteral("Slovima"), d.slovima);
    db::Transaction transaction(db);
    // The number may have been taken since the entry window looked for it, so it is looked for
    // again here, in the transaction of the insert.
    if (postojiBlagajnickiDokument(db, vrsta, skladiste, godina, d.broj))
        throw Error(QString::fromUtf8(blagajnaVrste(vrsta).takenNumber));
    // The party column is quoted because "Od koga" holds a space. Table and column names cannot be
    // bound as parameters, so they come from the constants, while the values are bound.
    db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ, Datum, \"%2\", Za, Iznos, Slovima) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(voucherTable(vrsta), QLatin1String(blagajnaVrste(vrsta).partyColumn)),
        { skladiste, godina, d.broj, db::isoDate(d.datum), d.osoba, d.za, d.iznos, d.slovima });
    transaction.commit();
}

void ObrisiBlagajnickiDokument(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, int broj)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?").arg(voucherTable(vrsta)),
        { skladiste, godina, broj });
}

} // namespace velto::books
