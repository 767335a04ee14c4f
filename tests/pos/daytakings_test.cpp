#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "ledgers/customerpayments.h"
#include "pos/posturnover.h"
#include "pos/receiptpayment.h"
#include "sales/invoices/invoicecancellation.h"
#include "support/receiptpostingfixture.h"

#include <QSqlQuery>

using namespace velto;

namespace {

// A day of receipts at the till of a company taxed on what it collects:
// the takings row the payments and the cancellation book into the book of
// receipts and expenditures against the till's Z report of the day.
class DayTakings : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        auto &db = till.db();
        db.exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2', NAZIV = 'Trgovina Šipak d.o.o.', "
                               "ADRESA = 'Ilica 12', MJESTO = '10000 Zagreb'"));
        visa = db.scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'")).toInt();
        lot(1, till.sok, 100, 2.13);
        lot(2, till.kruh, 100, 1.07);
    }

    int sell(int broj, std::initializer_list<std::pair<int, double>> items)
    {
        for (const auto &[artikal, kolicina] : items)
            enter(artikal, kolicina, 0, broj);
        return post(posting(broj));
    }

    // Pays the receipt at the till: its total, the card taking `kartica`
    // of it, the rest in cash.
    void pay(int broj, double kartica = 0)
    {
        const double ukupno = ledgers::ukupnoRacuna(till.db(), { test::shop, 1, test::tillYear, broj });
        pos::Payment payment;
        payment.gotovina = ukupno - kartica;
        payment.kartica = kartica;
        if (kartica != 0)
            payment.tipKartice = visa;
        db::Transaction transaction(till.db());
        pos::KnjiziNaplatu(till.db(), { test::shop, test::tillYear, false, test::formatBrojeva },
            { broj, 1, test::tillDate, 0, ukupno, ukupno }, payment);
        transaction.commit();
    }

    void cancel(int broj)
    {
        sales::InvoiceCancellation c;
        c.racun = { test::shop, 1, test::tillYear, broj, 0 };
        c.datumStorna = test::tillDate;
        c.formatBrojeva = test::formatBrojeva;
        sales::StornirajRacun(till.db(), c);
    }

    // The tax and the total over every tax group of the day's Z report.
    std::pair<double, double> zReport()
    {
        pos::PosReportSettings settings;
        settings.skladiste = test::shop;
        settings.godina = test::tillYear;
        const QStringList lines = pos::tekstPrometaUMaloprodaji(till.db(), settings,
            pos::PosPeriod::of(test::tillDate, test::tillDate), { false, true, QStringLiteral("admin") });
        const qsizetype totals = lines.indexOf(QStringLiteral("UKUPNO PO SVIM GRUPAMA POREZA"));
        EXPECT_GT(totals, 0);
        const auto amount = [&](qsizetype line) {
            return core::readNumber(lines.value(totals + line).split(u' ', Qt::SkipEmptyParts).value(2)).value_or(-1);
        };
        return { amount(2), amount(3) };
    }

    // The day's takings row: its tax and its receipts.
    std::pair<double, double> takingsRow()
    {
        QSqlQuery q = till.db().exec(
            QStringLiteral("SELECT \"PDV U PRIMICIMA\", \"PRIMICI U GOTOVINI\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS "
                           "WHERE \"OPIS ISPRAVA\" = 'promet u gotovini' AND \"NADNEVAK PRIMITKA / IZDATKA\" = ?"),
            { db::isoDate(test::tillDate) });
        EXPECT_TRUE(q.next());
        return { core::round2(q.value(0).toDouble()), core::round2(q.value(1).toDouble()) };
    }

    // The day's row of the book of receipts by days: its tax and total.
    std::pair<double, double> bookByDays()
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT PDV, UKUPNO FROM MALOPRODAJA_IRA_PO_DANIMA "
                                                    "WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND DATUM = ?"),
            { test::shop, test::tillYear, db::isoDate(test::tillDate) });
        EXPECT_TRUE(q.next());
        return { core::round2(q.value(0).toDouble()), core::round2(q.value(1).toDouble()) };
    }

    int visa = 0;
};

// Receipts of both tax groups paid in cash, one paid in cash and by card
// and one cancelled the same day: at each step the takings row holds the
// Z report's tax and total, each receipt counted once.
TEST_F(DayTakings, TheDaysTakingsRowHoldsTheZReportsTax)
{
    pay(sell(1, { { till.sok, 2 }, { till.kruh, 3 } }));
    pay(sell(2, { { till.kruh, 7 } }));
    {
        SCOPED_TRACE("paid in cash");
        EXPECT_EQ(takingsRow(), zReport());
    }
    pay(sell(3, { { till.sok, 5 } }), 4);
    {
        SCOPED_TRACE("paid in cash and by card");
        EXPECT_EQ(takingsRow(), zReport());
    }
    const int cancelled = sell(4, { { till.sok, 3 }, { till.kruh, 1 } });
    pay(cancelled, 2);
    cancel(cancelled);
    {
        SCOPED_TRACE("cancelled the same day");
        EXPECT_EQ(takingsRow(), zReport());
    }
    EXPECT_GT(zReport().first, 0);
}

// Cheese weighed on three receipts, each line keeping its tax to the
// fraction of a cent: each receipt shows its tax and total in cents, and
// the Z report, the takings row and the book of receipts by days add
// those, not the lines beneath them.
TEST_F(DayTakings, WeighedGoodsAddTheCentsEachReceiptShows)
{
    const int sir = till.article("Sir", "3850003", test::pdv);
    lot(3, sir, 10, 7.36);
    for (int broj : { 1, 2, 3 }) {
        enter(sir, 0.45, 0, broj);
        pay(post(posting(broj)));
    }
    const double porez = till.db()
                             .scalar(QStringLiteral("SELECT POREZ_IZNOS FROM STAVKE_RACUNA WHERE BROJ_RACUNA = 1 "
                                                    "AND TIP_STAVKE = 'ART'"))
                             .toDouble();
    ASSERT_NE(core::round2(3 * porez), 3 * core::round2(porez)) << porez; // the lines would make another tax
    const std::pair<double, double> z = zReport();
    EXPECT_DOUBLE_EQ(z.first, core::round2(3 * core::round2(porez)));
    EXPECT_EQ(takingsRow(), z);
    EXPECT_EQ(bookByDays(), z);
}

} // namespace
