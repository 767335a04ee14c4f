// The payments of both sides and the opening balances are dated only in a
// company's years, called from their windows or without them: a date
// past them is refused naming its field, and nothing is written.
#include "db/database.h"
#include "db/error.h"
#include "ledgers/customerpayments.h"
#include "ledgers/supplierpayments.h"
#include "support/companyyears.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace velto::ledgers::paymentdatestest {
namespace {

constexpr int godina = 2026;
constexpr int skladiste = 1;
const QString format = QStringLiteral("#,##0.00");

class PaymentDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        partner = int(
            db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Mlin Žitar d.o.o.', -1)")));
        // An entry of the supplier's for the payments of an entry.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", \"Iznos računa sa porezom\") "
                                 "VALUES (1, ?, 1, 'R-7', '2026-01-05', ?, 'R-1', 1000)"),
            { godina, partner });
    }

    db::Database &db() { return company.db(); }

    int rows(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    int partner = 0;
};

TEST_F(PaymentDates, EveryPaymentAndBalanceTakesOnlyTheCompanysYears)
{
    const struct
    {
        const char *routine;
        const char *table;
        const char *caption;
        std::function<void(db::Database &, int, const QDate &)> write;
    } routines[] = {
        { "a customer's payment", "UPLATE", "Datum",
            [](db::Database &db, int partner, const QDate &datum) {
                UpisiUplatuKupca(db, skladiste, godina, partner,
                    { QStringLiteral("gotovina"), datum, QStringLiteral("1"), 10, {} }, format);
            } },
        { "a customer's opening balance", "PARTNERI POCETNO STANJE", "Datum",
            [](db::Database &db, int partner, const QDate &datum) {
                UpisiPocetnoStanjeKupca(db, skladiste, godina, partner, datum, QStringLiteral("Prijenos"), 10, true);
            } },
        { "a payment to a supplier", "UPLATE_URA", "Datum",
            [](db::Database &db, int partner, const QDate &datum) {
                UpisiUplatuDobavljacu(
                    db, godina, partner, { QStringLiteral("gotovina"), datum, QStringLiteral("1"), 10 }, format);
            } },
        { "a supplier's opening balance", "DOBAVLJACI POCETNO STANJE", "Datum",
            [](db::Database &db, int partner, const QDate &datum) {
                UpisiPocetnoStanjeDobavljaca(db, godina, partner, datum, QStringLiteral("Prijenos"), 10, false);
            } },
        { "a payment of an incoming invoice", "PLACANJA", "Datum",
            [](db::Database &db, int, const QDate &datum) {
                UpisiPlacanjeUlaznogRacuna(db,
                    { 1, godina, 1, QStringLiteral("žiro račun"), datum, QStringLiteral("izvod 3"), 10, QString() });
            } },
    };
    for (const auto &routine : routines) {
        SCOPED_TRACE(routine.routine);
        test::expectEachYearTakenOrRefused(
            routine.caption, 12, 31, [&] { return rows(routine.table); },
            [&](const QDate &datum) { routine.write(db(), partner, datum); });
    }
}

} // namespace
} // namespace velto::ledgers::paymentdatestest
