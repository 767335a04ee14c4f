/*
 * Checks how pos::UpisiUslugu writes a service onto a till's open receipt and what
 * pos::cijenaUsluge reports as its price. The tests insert service rows, write lines through the
 * fixture's helper, then read the temporary tables back through till.lines() or SQL and compare
 * amounts, numbering and employees. Cases in a table share one company within their test, so the
 * successful ones clear the receipt lines before each write, while the refused ones count on the
 * tables staying empty.
 */
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "pos/lineentry.h"
#include "pos/servicelines.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own TillCompany and
// no lines from another test.
class ServiceLines : public ::testing::Test
{
protected:
    // Returns the new row's key, which the tests pass on as the line's service. The unit is fixed
    // at 'h'; cijena is the price before tax.
    int service(const char *naziv, double cijena, int grupaP)
    {
        return int(
            till.db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES (?, 'h', ?, ?)"),
                { QString::fromUtf8(naziv), cijena, grupaP }));
    }

    // As the dialog writes: in a transaction of its own.
    void write(const pos::ServiceLine &line, int terms = test::retailTerms)
    {
        // The receipt is fetched anew for each write and only its terms of sale are replaced, so a
        // case's terms don't carry over to the next write.
        pos::TillReceipt r = till.receipt();
        r.uvjetProdajeIzbor = terms;
        db::Transaction transaction(till.db());
        pos::UpisiUslugu(till.db(), r, line);
        transaction.commit();
    }

    // A table name can't be a bound parameter, so it is pasted into the SQL; pass literals only.
    int count(const char *table)
    {
        return till.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TillCompany till;
};

// The rate needs both terms and group: under export terms the line keeps the group name PDV, yet
// its rate and tax are 0.
TEST_F(ServiceLines, ValuesFollowPriceQuantityDiscountAndTheTaxOfTermsAndGroup)
{
    const int sisanje = service("Šišanje", 100, test::pdv);
    const int savjet = service("Savjet", 100, test::untaxedGroup);
    // No tax group 777 is set up here: the line must still be written, with an empty group name
    // and rate 0.
    const int bezGrupe = service("Bez grupe", 100, 777);
    // Expected values for quantity 2 at 100. Retail with 10 % off: unit price 90, value 180,
    // discount 200 - 180 = 20, tax 25 % of 180 = 45, total 225. A discount of -10 raises the price
    // to 110, so the discount amount is -20 and the total 275.
    const struct
    {
        const char *name;
        int usluga;
        int terms;
        double popust;
        QString grupa;
        double porezPosto, cijena, vrijednost, rabat, porez, ukupno;
        int tip;
    } cases[] = {
        { "retail", sisanje, test::retailTerms, 10, "PDV", 25, 90, 180, 20, 45, 225, 12 },
        { "export taxes nothing", sisanje, test::exportTerms, 10, "PDV", 0, 90, 180, 20, 0, 180, 8 },
        { "group of rate 0", savjet, test::retailTerms, 10, "Neoporezivo", 0, 90, 180, 20, 0, 180, 13 },
        { "group not found", bezGrupe, test::retailTerms, 10, "", 0, 90, 180, 20, 0, 180, 13 },
        { "whole discount", sisanje, test::wholesaleTerms, 100, "PDV", 25, 0, 0, 200, 0, 0, 10 },
        { "negative discount", sisanje, test::retailTerms, -10, "PDV", 25, 110, 220, -20, 55, 275, 12 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find two lines, and its own would not be number 1.
        till.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        write({ c.usluga, 2, c.popust, {} }, c.terms);
        const QList<test::StoredLine> lines = till.lines();
        // Ends the test here if nothing was written, before lines[0] reads past an empty list.
        ASSERT_EQ(lines.size(), 1);
        const test::StoredLine &l = lines[0];
        EXPECT_EQ(l.tip, QStringLiteral("USL"));
        EXPECT_EQ(l.sifra, c.usluga);
        EXPECT_EQ(l.lot, 0);
        EXPECT_EQ(l.kolicina, 2);
        EXPECT_EQ(l.nabavnaCijena, 0);
        EXPECT_EQ(l.nabavnaVrijednost, 0);
        // With a purchase cost of 0 the whole price is margin. The amount is taken before the
        // discount, so it stays 2 * 100 = 200 even when the discount is 100 %.
        EXPECT_EQ(l.rucPosto, 100);
        EXPECT_DOUBLE_EQ(l.rucIznos, 200);
        EXPECT_DOUBLE_EQ(l.cijenaBezRabata, 100);
        EXPECT_DOUBLE_EQ(l.vrijednostBezRabata, 200);
        EXPECT_DOUBLE_EQ(l.rabatPosto, c.popust);
        EXPECT_DOUBLE_EQ(l.rabatIznos, c.rabat);
        EXPECT_DOUBLE_EQ(l.cijena, c.cijena);
        EXPECT_DOUBLE_EQ(l.vrijednost, c.vrijednost);
        EXPECT_EQ(l.grupaPoreza, c.grupa);
        EXPECT_DOUBLE_EQ(l.porezPosto, c.porezPosto);
        EXPECT_DOUBLE_EQ(l.porezIznos, c.porez);
        EXPECT_DOUBLE_EQ(l.ukupno, c.ukupno);
        EXPECT_EQ(l.tipOporezivanja, c.tip);
        EXPECT_EQ(l.rbr, 1);
    }
}

// A service's price with tax is in cents, as the dialog shows it; a
// discount takes the line's total down and it is rounded once, and the
// discount's amount and percent say the same.
TEST_F(ServiceLines, ChargesItsPriceWithTaxInCentsAndItsDiscountOnTheLinesTotal)
{
    const int servis = service("Servis", 10.01, test::pdv); // 12,5125 with tax, shown 12,51
    const int pranje = service("Pranje", 1.56, test::pdv); // 1,95
    const struct
    {
        int usluga;
        double kolicina, popust, ukupno;
    } cases[] = {
        { servis, 3, 0, 3 * 12.51 },
        { servis, 3, 10, 33.78 }, // 37,53 less 10 % is 33,777
        { pranje, 4, 10, 7.02 }, // 7,80 less 10 %, not 4 at 1,76
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kolicina << " less " << c.popust);
        till.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        write({ c.usluga, c.kolicina, c.popust, {} });
        const test::StoredLine l = till.lines().value(0);
        EXPECT_NEAR(l.ukupno, c.ukupno, 1e-9);
        // The rounded total leads and the other amounts must fit it: 33.78 at 25 % gives a value
        // of 27.024 and a unit price of 9.008, so neither is in whole cents. The percent is
        // compared with the stored amount, not with the one typed.
        EXPECT_NEAR(l.vrijednost + l.porezIznos, l.ukupno, 1e-9);
        EXPECT_NEAR(l.cijena * l.kolicina, l.vrijednost, 1e-9);
        EXPECT_NEAR(l.vrijednostBezRabata - l.rabatIznos, l.vrijednost, 1e-9);
        EXPECT_NEAR(l.rabatIznos, l.vrijednostBezRabata * l.rabatPosto / 100, 1e-9);
    }
}

TEST_F(ServiceLines, EachEntryIsANewLineAfterTheLastWithItsEmployees)
{
    // An article goes on the receipt first, to show that service lines continue its numbering
    // instead of starting again at 1.
    till.lot(1, till.sok, 10, 6, 10);
    pos::TillSettings settings;
    settings.skladisnaMetoda = QStringLiteral("FIFO");
    {
        db::Transaction transaction(till.db());
        pos::UpisiStavkuRacuna(till.db(), till.receipt(), settings, till.sok, pos::anyLot, 1, 0);
        transaction.commit();
    }
    const int articleLines = till.lines().size();
    const int sisanje = service("Šišanje", 40, test::pdv);
    const int ana = int(till.db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
    const int ivo = int(till.db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ivo')")));
    // The same service twice must stay two lines, with quantities 1 and 3, not merge into one of
    // 4. The second has no employees, so just two employee rows are expected.
    write({ sisanje, 1, 0, { ana, ivo } });
    write({ sisanje, 3, 0, {} });

    const QList<test::StoredLine> lines = till.lines();
    ASSERT_EQ(lines.size(), articleLines + 2);
    EXPECT_EQ(lines[articleLines].rbr, articleLines + 1);
    EXPECT_EQ(lines[articleLines].kolicina, 1);
    EXPECT_EQ(lines[articleLines + 1].rbr, articleLines + 2);
    EXPECT_EQ(lines[articleLines + 1].kolicina, 3);

    // Sorted by employee to match the expected list, which relies on Ana, inserted first, having
    // the lower key.
    QSqlQuery employees = till.db().exec(QStringLiteral(
        "SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra "
        "FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO ORDER BY DJELATNIK"));
    QStringList rows;
    while (employees.next()) {
        QStringList cells;
        for (int i = 0; i < 9; ++i)
            cells << employees.value(i).toString();
        rows << cells.join(u'|');
    }
    // The part both rows share: warehouse, IRA 1, year, receipt 1, type USL, service and lot 0. It
    // ends in a bar so that the employee and the multiuser code can follow.
    const QString key = QStringLiteral("%1|1|%2|1|USL|%3|0|").arg(test::shop).arg(test::tillYear).arg(sisanje);
    EXPECT_EQ(rows,
        (QStringList { key + QString::number(ana) + u'|' + QString::number(till.multiuser),
            key + QString::number(ivo) + u'|' + QString::number(till.multiuser) }));
}

TEST_F(ServiceLines, RefusedEntriesWriteNothing)
{
    const int sisanje = service("Šišanje", 40, test::pdv);
    const int ana = int(till.db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
    // Each case spoils one input and leaves the others valid, so the message shows which check
    // refused it.
    const struct
    {
        const char *name;
        int usluga;
        double kolicina;
        int terms;
        QString message;
    } cases[] = {
        { "quantity 0", sisanje, 0, test::retailTerms, QStringLiteral("Količina usluge ne smije biti nula.") },
        { "no service", 0, 1, test::retailTerms, QStringLiteral("Usluga nije izabrana.") },
        { "terms not found", sisanje, 1, 99, QStringLiteral("Uvjet prodaje 99 nije pronađen.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The exception leaves write() before its commit. An employee is passed so that the
            // employee table's count of 0 means something.
            write({ c.usluga, c.kolicina, 0, { ana } }, c.terms);
            ADD_FAILURE() << "not refused";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"), 0);
    }
}

// The price comes back without tax, 100, with the rate of 25 beside it. An unknown group still
// gives a price, at rate 0; an unknown service gives an empty optional.
TEST_F(ServiceLines, PriceShownCarriesTheGroupsRate)
{
    const int sisanje = service("Šišanje", 100, test::pdv);
    const int bezGrupe = service("Bez grupe", 50, 777);
    const std::optional<pos::ServicePrice> taxed = pos::cijenaUsluge(till.db(), sisanje);
    ASSERT_TRUE(taxed);
    EXPECT_EQ(taxed->cijena, 100);
    EXPECT_EQ(taxed->stopa, 25);
    const std::optional<pos::ServicePrice> ungrouped = pos::cijenaUsluge(till.db(), bezGrupe);
    ASSERT_TRUE(ungrouped);
    EXPECT_EQ(ungrouped->stopa, 0);
    EXPECT_FALSE(pos::cijenaUsluge(till.db(), 4242));
}

} // namespace
