#include "core/postingerror.h"
#include "db/transaction.h"
#include "postednote.h"
#include "purchasing/costspreading.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotechanges.h"
#include "stock/engine/cancellednotes.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "support/queryplans.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

// A cancelled receiving note and its storno note under each stock method:
// the storno's lines keep the prices the note had, so neither note's items
// nor costs may change any more, and a refused change leaves the company
// as it was with its lots equal to the article cards.
namespace velto::test {
namespace {

constexpr int cancelledNotesMultiuser = 33;

class CancelledNoteChanges : public ::testing::TestWithParam<const QString *>
{
protected:
    void SetUp() override
    {
        a = addStockArticles(db(), pdv);
        postNote(db(), cancelledNotesMultiuser, 1, { { a.cokolada, 10, 4, 6 }, { a.secer, 5, 2, 3 } }, metoda());
        postNote(db(), cancelledNotesMultiuser, 2, { { a.cokolada, 10, 5, 7 } }, metoda());
        db::Transaction transaction(db());
        storno = purchasing::StornirajPrimku(db(), lotWarehouse, lotYear, 1, metoda(), false, true);
        transaction.commit();
    }

    db::Database &db() { return company.db(); }
    const QString &metoda() const { return *GetParam(); }

    QStringList everything()
    {
        return tableDump(db(),
            { QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                QStringLiteral("KARTICA_ARTIKLA") });
    }

    TempCompany company;
    StockArticles a;
    int storno = 0;
};

TEST_P(CancelledNoteChanges, ItemsAndCostsOfTheNoteAndOfItsStornoAreRefused)
{
    ASSERT_EQ(storno, 3);
    const struct
    {
        int broj;
        double kolicina; // the item's own, so that only the cancellation refuses
        QString message;
    } notes[] = {
        { 1, 10, QStringLiteral("Primka broj 1 je stornirana: njezine stavke i troškovi ne mogu se mijenjati.") },
        { 3, -10, QStringLiteral("Primka broj 3 je storno primke: njezine stavke i troškovi ne mogu se mijenjati.") },
    };
    const QStringList before = everything();
    for (const auto &n : notes) {
        SCOPED_TRACE(n.broj);
        EXPECT_EQ(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, n.broj), n.message);
        const std::function<void()> changes[] = {
            [&] {
                purchasing::changePostedLine(db(), lotWarehouse, lotYear, n.broj,
                    { a.cokolada, n.kolicina, 4.5, n.kolicina * 4.5, 6, n.kolicina * 6 }, true);
            },
            [&] {
                core::HeaderCosts costs = purchasing::sumsOfPostedNote(db(), lotWarehouse, lotYear, n.broj);
                costs.CARINA_IZNOS = costs.FAKTURNA_VRIJEDNOST / 10;
                costs.CARINA_POSTO = 10;
                purchasing::RasporediTroskoveKnjizene(db(), lotWarehouse, lotYear, n.broj, costs, true);
            },
        };
        for (const auto &change : changes) {
            try {
                change();
                ADD_FAILURE() << "changed";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.message(), n.message);
            }
            EXPECT_EQ(everything(), before);
            EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        }
    }
    // A note that was not cancelled still changes, its lots following.
    EXPECT_EQ(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 2), QString());
    purchasing::changePostedLine(db(), lotWarehouse, lotYear, 2, { a.cokolada, 10, 5.5, 55, 7, 70 }, true);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// The storno's document begins with the cancelled note's number and a
// hyphen: note 1's storno does not lock note 12, nor a storno of note 12
// note 1; a supplier's document of the note's own is no storno.
TEST_P(CancelledNoteChanges, OnlyTheNotesOwnStornoLocksIt)
{
    postNote(db(), cancelledNotesMultiuser, 12, { { a.dzem, 4, 3, 5 } }, metoda());
    EXPECT_EQ(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 12), QString());
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"DOKUMENT DOBAVLJACA\" = ? WHERE \"BROJ PRIMKE\" = 2"),
        { stock::stornoDocument(12, QStringLiteral("R-12")) });
    EXPECT_NE(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 12), QString());
    EXPECT_NE(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 2), QString()) << "2 now reads as a storno";
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"DOKUMENT DOBAVLJACA\" = 'Storno primke' WHERE \"BROJ PRIMKE\" = 2"));
    EXPECT_EQ(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 2), QString());
    EXPECT_EQ(stock::cancelledNoteLock(db(), lotWarehouse, lotYear, 12), QString());
}

// Whether a note was cancelled is asked at every change: a search on the
// supplier's document, not a walk over the year's notes.
TEST(CancelledNoteLookup, SearchesTheSuppliersDocument)
{
    if (onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    TempCompany company;
    const stock::StornoLookup lookup = stock::stornoLookup(lotWarehouse, lotYear, 5);
    EXPECT_EQ(fullScans(company.db(), lookup.sql, lookup.values), "") << lookup.sql.toStdString();
    QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + lookup.sql, lookup.values);
    QStringList details;
    while (plan.next())
        details << plan.value(3).toString();
    EXPECT_TRUE(details.join(u';').contains(QLatin1String("DOKUMENT DOBAVLJACA>?")))
        << details.join(u';').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Methods, CancelledNoteChanges,
    ::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : info.index == 1 ? "Prosjecna" : "Zadnja"; });

} // namespace
} // namespace velto::test
