/*
 * Checks how the additional data of an article line, such as serial numbers, are asked for unit by
 * unit and stored in the temporary table. A test names the items of the article, enters a
 * quantity, and compares the recorded prompts and the stored rows with the expected ones. The
 * recorded prompts double as the index into the answers, so clearing them starts the answers from
 * the first again.
 */
#include "core/postingerror.h"
#include "db/database.h"
#include "sales/lines/lineadditionaldata.h"
#include "stock/engine/salesline.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace velto;

namespace {

// An invoice being entered under multiuser code 31 with an article line of
// lot 5; the questions are answered from a list and kept.
class InvoiceLineAdditionalData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) VALUES ('Mobitel', "
                                                 "'kom', ?)"),
            { test::pdv }));
    }

    db::Database &db() { return company.db(); }

    // Numbers the items from 1 in the order given, which is the order the prompts are expected in.
    // A second call in the same test would start at 1 again.
    void items(const QStringList &names)
    {
        int rbr = 1;
        for (const QString &n : names)
            db().exec(QStringLiteral("INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI (Sifra, Rbr, Naziv) "
                                     "VALUES (?, ?, ?)"),
                { artikal, rbr++, n });
    }

    void enter(double kolicina)
    {
        sales::UpisiDodatnePodatke(db(), document, artikal, 5, kolicina, [this](const QString &prompt) {
            prompts << prompt;
            // Past the end of the list the answer is a null text, so tests that only count prompts
            // need no answers at all.
            return answers.value(prompts.size() - 1);
        });
    }

    QStringList stored()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                               "BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST, Multiuser_sifra "
                                               "FROM STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO ORDER BY RBR"));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // The limit equals the number of selected columns and must change with them. An empty
            // value leaves two spaces in a row in the joined text.
            for (int c = 0; c < 11; ++c)
                values << q.value(c).toString();
            rows << values.join(u' ');
        }
        return rows;
    }

    test::TempCompany company;
    // Reappears in the stored rows as warehouse 1, book 2, year 2026, number 40 and multiuser code
    // 31.
    const stock::DocumentLines document { 1, 2, 2026, 40, 31 };
    int artikal = 0;
    QStringList answers;
    QStringList prompts;
};

TEST_F(InvoiceLineAdditionalData, EachUnitIsAskedEveryItemBelowTheAnswersSoFar)
{
    items({ QStringLiteral("Serijski broj"), QStringLiteral("IMEI") });
    // The third answer is null: its row is still stored, with an empty value, and it is still
    // listed in the next prompt.
    answers = { QStringLiteral("S1"), QStringLiteral("I1"), QString(), QStringLiteral("I2") };
    enter(2);
    EXPECT_EQ(prompts,
        QStringList({ QStringLiteral("\nUpišite 1. 'Serijski broj' :"),
            QStringLiteral("1. 'Serijski broj' : S1\n\nUpišite 1. 'IMEI' :"),
            QStringLiteral("1. 'Serijski broj' : S1\n1. 'IMEI' : I1\n\nUpišite 2. 'Serijski broj' :"),
            QStringLiteral("1. 'Serijski broj' : S1\n1. 'IMEI' : I1\n2. 'Serijski broj' : \n\nUpišite 2. 'IMEI' :") }));
    // RBR runs on across units: with two items, the first item of unit 2 gets 2 + 1 = 3.
    EXPECT_EQ(stored(),
        QStringList({ QStringLiteral("1 2 2026 40 ART %1 5 1 Serijski broj S1 31").arg(artikal),
            QStringLiteral("1 2 2026 40 ART %1 5 2 IMEI I1 31").arg(artikal),
            QStringLiteral("1 2 2026 40 ART %1 5 3 Serijski broj  31").arg(artikal),
            QStringLiteral("1 2 2026 40 ART %1 5 4 IMEI I2 31").arg(artikal) }));

    // The line grows by one unit: its data go on from 5, asked afresh.
    prompts.clear();
    answers = { QStringLiteral("S3"), QStringLiteral("I3") };
    enter(1);
    EXPECT_EQ(prompts.first(), QStringLiteral("\nUpišite 1. 'Serijski broj' :"));
    // Four rows exist already, so the two new ones get 5 and 6, although the prompts count the
    // units from 1 again.
    EXPECT_TRUE(stored().last().startsWith(QStringLiteral("1 2 2026 40 ART %1 5 6 IMEI I3").arg(artikal)));
}

TEST_F(InvoiceLineAdditionalData, UnitsAreTheQuantityRoundedHalfToEven)
{
    items({ QStringLiteral("Serijski broj") });
    // The halves show the rule: 2.5 goes down to 2 and 3.5 up to 4, both even. A negative quantity
    // gives no units.
    const std::pair<double, int> cases[] = { { 0.5, 0 }, { -1, 0 }, { 1.49, 1 }, { 2.5, 2 }, { 3.5, 4 } };
    for (const auto &[kolicina, units] : cases) {
        prompts.clear();
        enter(kolicina);
        // With a single item there is one prompt per unit. Rows pile up in the table over the
        // cases, so the prompts are counted instead.
        EXPECT_EQ(prompts.size(), units) << kolicina;
    }
}

TEST_F(InvoiceLineAdditionalData, ArticleWithoutItemsAsksNothing)
{
    enter(3);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(InvoiceLineAdditionalData, QuantityBeyondTheUnitCountFailsBeforeAnyQuestion)
{
    items({ QStringLiteral("Serijski broj") });
    try {
        enter(40000);
        ADD_FAILURE() << "asked";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod upisa dodatnih podataka artikla"));
    }
    // The quantity has to be refused up front; otherwise the user would type answers that are then
    // lost.
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
