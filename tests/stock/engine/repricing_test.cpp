#include "core/money.h"
#include "db/catalog.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/repricing.h"
#include "stock/engine/stockcheck.h"
#include "stock/stockrows.h"
#include "support/tempcompany.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velto::test {
namespace {

constexpr int artikal = 7;

class Repricing : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // A FIFO note 5 of 100 pieces at 4.00 purchase and 10.00 selling price,
    // and one document of each kind given that took 2 pieces from its lot,
    // each a row of the book after the note.
    void postLotAndDocuments(const QList<const LaterKind *> &kinds)
    {
        postNote(db(), { 5, 1, "FIFO", artikal, 100, 4, 10 });
        int rbr = 2;
        for (const LaterKind *kind : kinds)
            postLater(db(), *kind, { 1, rbr++, artikal, 5, 2, 4, 10 });
        stock::PreracunajKnjiguVeleprodaje(db(), skl, god);
    }

    TempCompany company;
};

QList<const LaterKind *> allKinds(bool withSold = true)
{
    QList<const LaterKind *> kinds;
    for (const LaterKind &kind : laterKinds)
        if (withSold || kind.cijena)
            kinds << &kind;
    return kinds;
}

void expectPurchasePrice(db::Database &db, const LaterKind &kind, double nabavna, double cijena)
{
    SCOPED_TRACE(kind.name);
    const LaterLine line = laterLine(db, kind, 1, artikal);
    EXPECT_DOUBLE_EQ(line.nabavnaCijena, nabavna);
    if (kind.nabavnaVrijednost) {
        EXPECT_DOUBLE_EQ(line.nabavnaVrijednost, 2 * nabavna);
    }
    if (kind.cijena) {
        EXPECT_DOUBLE_EQ(*line.cijena, cijena);
    }
    EXPECT_DOUBLE_EQ(line.vrijednost, 2 * cijena);
}

TEST_F(Repricing, LotModeCarriesThePurchasePriceIntoEveryKindAndTheLot)
{
    const QList<const LaterKind *> kinds = allKinds();
    postNote(db(), { 5, 1, "FIFO", artikal, 100, 4, 10 });
    postNote(db(), { 6, 2, "FIFO", artikal, 100, 4, 10 });
    int rbr = 3;
    for (const LaterKind *kind : kinds) {
        postLater(db(), *kind, { 1, rbr++, artikal, 5, 2, 4, 10 });
        // The same article from another lot, and another article from this
        // lot's number, keep their prices.
        postLater(db(), *kind, { 2, rbr++, artikal, 6, 2, 4, 10 });
        postLater(db(), *kind, { 3, rbr++, artikal + 1, 5, 2, 4, 10 });
    }

    stock::PrenesiCijeneNabave(db(), skl, god, 5, artikal, 4.5);

    for (const LaterKind *kind : kinds) {
        expectPurchasePrice(db(), *kind, 4.5, 10);
        EXPECT_DOUBLE_EQ(laterLine(db(), *kind, 2, artikal).nabavnaCijena, 4) << kind->name;
        EXPECT_DOUBLE_EQ(laterLine(db(), *kind, 3, artikal + 1).nabavnaCijena, 4) << kind->name;
    }
    EXPECT_DOUBLE_EQ(lotPrices(db(), 5, artikal).nabavnaCijena, 4.5);
    EXPECT_DOUBLE_EQ(lotPrices(db(), 5, artikal).prodajnaCijena, 10);
    EXPECT_DOUBLE_EQ(lotPrices(db(), 6, artikal).nabavnaCijena, 4);
}

// The margin of goods sold follows their purchase value, on the value
// after the customer's discount as the line was posted with (2 at 10 less
// 10 % makes 18); sold at a purchase value of 0 it has no percent and is
// left 0.
TEST_F(Repricing, MarginOfSoldGoodsFollowsThePurchasePrice)
{
    const struct
    {
        double nabavna;
        double rucIznos;
        double rucPosto;
    } cases[] = {
        { 4.5, 18 - 9, (18.0 - 9) / 9 * 100 },
        { 0, 18, 0 },
    };
    for (const auto &c : cases) {
        TempCompany fresh;
        postNote(fresh.db(), { 5, 1, "FIFO", artikal, 100, 4, 10 });
        postLater(fresh.db(), laterKind("RACUNI"), { 1, 2, artikal, 5, 2, 4, 10 });
        postLater(fresh.db(), laterKind("OTPREMNICE"), { 1, 3, artikal, 5, 2, 4, 10 });
        stock::PrenesiCijeneNabave(fresh.db(), skl, god, 5, artikal, c.nabavna);
        for (const char *header : { "RACUNI", "OTPREMNICE" }) {
            SCOPED_TRACE(header);
            const LaterLine line = laterLine(fresh.db(), laterKind(header), 1, artikal);
            EXPECT_DOUBLE_EQ(line.rucIznos, c.rucIznos);
            EXPECT_NEAR(line.rucPosto, c.rucPosto, 1e-9);
        }
    }
}

TEST_F(Repricing, LotModeCarriesTheSellingPriceAndKeepsTheBookWhole)
{
    const QList<const LaterKind *> kinds = allKinds(false);
    postLotAndDocuments(kinds);

    stock::PrenesiCijeneNabave(db(), skl, god, 5, artikal, 4.5, 12);

    for (const LaterKind *kind : kinds)
        expectPurchasePrice(db(), *kind, 4.5, 12);
    // Goods out at 12 instead of 10 take 2 x 2 more off the stock; the
    // stock-taking that counted what the book held still moves nothing.
    int rbr = 2;
    for (const LaterKind *kind : kinds) {
        const bool counted = QLatin1String(kind->header) == QLatin1String("INVENTURE");
        EXPECT_DOUBLE_EQ(bookRowValue(db(), rbr++), counted ? 0 : -24) << kind->name;
    }
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT STVARNO_VRIJEDNOST FROM STAVKE_INVENTURA")).toDouble(), 24);
    const BookBalances balances = bookBalances(db());
    EXPECT_EQ(balances.stored, balances.recomputed);
    EXPECT_DOUBLE_EQ(lotPrices(db(), 5, artikal).prodajnaCijena, 12);
}

// A cancelled specifikacija brought its goods back in at its own row of
// the book: that row follows the new selling value as well.
TEST_F(Repricing, CancelledSpecificationTakesTheNewSellingValueBackIn)
{
    postLotAndDocuments({ &laterKind("SPECIFIKACIJE") });
    db().exec(QStringLiteral("UPDATE SPECIFIKACIJE SET STORNO = -1, STORNO_RBR_TK = 3"));
    bookRow(db(), 3, 20, 0);
    stock::PreracunajKnjiguVeleprodaje(db(), skl, god);

    stock::PrenesiCijeneNabave(db(), skl, god, 5, artikal, 4, 12);

    EXPECT_DOUBLE_EQ(bookRowValue(db(), 2), -24);
    EXPECT_DOUBLE_EQ(bookRowValue(db(), 3), 24);
    const BookBalances balances = bookBalances(db());
    EXPECT_EQ(balances.stored, balances.recomputed);
    EXPECT_DOUBLE_EQ(balances.stored.last(), 1000);
}

// Goods already sold at a price of their own refuse a new selling price
// before any document or the lot is touched.
TEST_F(Repricing, SellingPriceOfSoldGoodsIsRefused)
{
    const struct
    {
        const char *header;
        const QString &refusal;
    } cases[] = {
        { "RACUNI", stock::refusalInvoices },
        { "OTPREMNICE", stock::refusalDeliveryNotes },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        TempCompany fresh;
        postNote(fresh.db(), { 5, 1, "FIFO", artikal, 100, 4, 10 });
        postLater(fresh.db(), laterKind("MEDUSKLADISNICE"), { 1, 2, artikal, 5, 2, 4, 10 });
        postLater(fresh.db(), laterKind(c.header), { 1, 3, artikal, 5, 2, 4, 10 });
        try {
            stock::PrenesiCijeneNabave(fresh.db(), skl, god, 5, artikal, 4.5, 12);
            ADD_FAILURE() << "not refused";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        const LaterLine transfer = laterLine(fresh.db(), laterKind("MEDUSKLADISNICE"), 1, artikal);
        EXPECT_DOUBLE_EQ(*transfer.cijena, 10);
        EXPECT_DOUBLE_EQ(transfer.nabavnaCijena, 4);
        EXPECT_DOUBLE_EQ(lotPrices(fresh.db(), 5, artikal).prodajnaCijena, 10);
    }
}

// Interval mode: lot 0 lines of the documents strictly between the two
// ordinals, of every kind.
TEST_F(Repricing, IntervalModeReachesLot0LinesStrictlyBetweenItsOrdinals)
{
    postNote(db(), { 1, 5, "Prosječna cijena", artikal, 100, 4, 10 });
    const QList<const LaterKind *> kinds = allKinds();
    int rbr = 11;
    for (const LaterKind *kind : kinds) {
        postLater(db(), *kind, { 1, rbr++, artikal, 0, 2, 4, 10 });
        // Taken from a lot of its own in the same stretch: not the single lot.
        postLater(db(), *kind, { 2, rbr++, artikal, 3, 2, 4, 10 });
    }
    // On the bounds themselves.
    const LaterKind &transfer = laterKind("MEDUSKLADISNICE");
    postLater(db(), transfer, { 8, 10, artikal, 0, 2, 4, 10 });
    postLater(db(), transfer, { 9, rbr, artikal, 0, 2, 4, 10 });

    stock::PrenesiCijeneRazdoblja(db(), skl, god, artikal, 10, rbr, 4.5);

    for (const LaterKind *kind : kinds) {
        expectPurchasePrice(db(), *kind, 4.5, 10);
        EXPECT_DOUBLE_EQ(laterLine(db(), *kind, 2, artikal).nabavnaCijena, 4) << kind->name;
    }
    EXPECT_DOUBLE_EQ(laterLine(db(), transfer, 8, artikal).nabavnaCijena, 4);
    EXPECT_DOUBLE_EQ(laterLine(db(), transfer, 9, artikal).nabavnaCijena, 4);
    EXPECT_DOUBLE_EQ(lotPrices(db(), 0, artikal).nabavnaCijena, 4) << "the walk sets the lot";
}

// In interval mode a new selling price is refused by a sale of lot 0 in the
// stretch, not by one outside it or of another lot.
TEST_F(Repricing, IntervalModeRefusesSellingPriceOfLot0SoldInTheStretch)
{
    const struct
    {
        const char *header;
        int rbr;
        int lot;
        const QString *refusal;
    } cases[] = {
        { "RACUNI", 12, 0, &stock::refusalInvoices },
        { "OTPREMNICE", 12, 0, &stock::refusalDeliveryNotes },
        { "RACUNI", 20, 0, nullptr },
        { "RACUNI", 12, 3, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.header << " " << c.rbr << " " << c.lot);
        TempCompany fresh;
        postNote(fresh.db(), { 1, 10, "Prosječna cijena", artikal, 100, 4, 10 });
        postLater(fresh.db(), laterKind(c.header), { 1, c.rbr, artikal, c.lot, 2, 4, 10 });
        postLater(fresh.db(), laterKind("RASHODI"), { 1, 13, artikal, 0, 2, 4, 10 });
        stock::PreracunajKnjiguVeleprodaje(fresh.db(), skl, god);
        try {
            stock::PrenesiCijeneRazdoblja(fresh.db(), skl, god, artikal, 10, 20, 4.5, 12);
            EXPECT_FALSE(c.refusal);
            EXPECT_DOUBLE_EQ(*laterLine(fresh.db(), laterKind("RASHODI"), 1, artikal).cijena, 12);
            EXPECT_DOUBLE_EQ(bookRowValue(fresh.db(), 13), -24);
            EXPECT_DOUBLE_EQ(laterLine(fresh.db(), laterKind(c.header), 1, artikal).nabavnaCijena,
                c.rbr < 20 && c.lot == 0 ? 4.5 : 4);
        } catch (const Error &e) {
            ASSERT_TRUE(c.refusal) << e.message().toStdString();
            EXPECT_EQ(e.message(), *c.refusal);
        }
    }
}

// The steps of SQLite's plan that read a table whole (a view's own rows
// may be read), or that walk a line table by neither its lot nor its
// article.
// A correction took nearly all the goods of three receipts on an invoice
// booked after the first: the walk's stock runs far below zero and comes
// back to a crumb that carries a large value. The lot holds what the
// postings summed in their order; the walk must leave it at the card's
// value, with decimal goods (summed as decimals, not as doubles) and with
// a third (whose last digits the two sums part in).
TEST_F(Repricing, ACrumbLeftOfLargeMovementsKeepsTheLotAtTheCardsValue)
{
    const struct
    {
        double treca; // the third receipt
        double prodano;
    } cases[] = { { 7.333, 943010.238 }, { 7 + 1.0 / 3, 943010.239 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.treca);
        TempCompany fresh;
        db::Database &db = fresh.db();
        postNote(db, { 1, 2, "Prosječna cijena", artikal, 6, 14.98, 10 });
        postLater(db, laterKind("RACUNI"), { 1, 3, artikal, 0, c.prodano, 13.55, 10 });
        postNote(db, { 2, 4, "Prosječna cijena", artikal, 942996.906, 13.55, 10 });
        postNote(db, { 3, 6, "Prosječna cijena", artikal, c.treca, 3.74, 10 });
        // In the order of the postings: the receipts, then the correction.
        const double naLotu = core::sumQuantities(
            core::sumQuantities(core::sumQuantities(6, 942996.906), c.treca), -c.prodano);
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? WHERE BROJ_PRIMKE = 0"),
            { naLotu, naLotu });

        stock::PreracunajCijeneArtikla(db, skl, god, artikal, false);
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
    }
}

std::string weakSteps(db::Database &db, const QString &sql, const QVariantList &values, const char *key)
{
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)"));
    static const QRegularExpression view(QStringLiteral("^CO-ROUTINE (\\S+)"));
    static const QRegularExpression lineSearch(QStringLiteral("^SEARCH (l|L|s|STAVKE_\\S+) "));
    QStringList views;
    QStringList weak;
    while (plan.next()) {
        const QString detail = plan.value(3).toString();
        if (const QRegularExpressionMatch m = view.match(detail); m.hasMatch())
            views << m.captured(1);
        const QRegularExpressionMatch m = scan.match(detail);
        if ((m.hasMatch() && !views.contains(m.captured(1)))
            || (lineSearch.match(detail).hasMatch() && !detail.contains(QRegularExpression(QString::fromLatin1(key)))))
            weak << detail;
    }
    return weak.join(QStringLiteral("; ")).toStdString();
}

TEST(RepricingPlans, EveryStatementOnLaterDocumentsWalksAnIndex)
{
    if (onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    TempCompany company;
    for (const stock::RepricingStatement &s : stock::repricingStatements())
        EXPECT_EQ(weakSteps(company.db(), s.sql, s.values, "BROJ_PRIMKE=\\?"), "") << s.sql.toStdString();
    // The replay reads the article's receipts and card by the article.
    for (const stock::RepricingStatement &s : stock::averagePriceStatements())
        EXPECT_EQ(weakSteps(company.db(), s.sql, s.values, "SIFRA|ARTIKAL"), "") << s.sql.toStdString();
    // So does every search for a later use of a lot; receipts, whose lines
    // name their note, by the article on the single lot.
    for (const stock::LotUseStatement &s : stock::laterUseStatements())
        EXPECT_EQ(weakSteps(company.db(), s.sql, s.values,
                      s.sql.contains(QStringLiteral("STAVKE_PRIMKI l")) ? "BROJ_PRIMKE=\\?|SIFRA=\\?"
                                                                          : "BROJ_PRIMKE=\\?"),
            "")
            << s.sql.toStdString();
}

// A lot's price changes by hand are told from the levellings of delivery
// notes by the note's index of its change, not along every note of the
// year, on a company with a year of notes and its planner statistics.
TEST(RepricingPlans, APriceChangeIsToldFromANotesLevellingByItsIndex)
{
    TempCompany company;
    db::Database &db = company.db();
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, IZMJENA_CIJENA) "
                           "SELECT 1, 2026, i, i FROM n"));
    db::refreshPlannerStatistics(db);
    int asked = 0;
    for (const stock::RepricingStatement &s : stock::averagePriceStatements()) {
        if (!s.sql.contains(QStringLiteral("FROM OTPREMNICE o")))
            continue;
        ++asked;
        EXPECT_TRUE(db::plannedIndexes(db, s.sql).contains(QStringLiteral("OTPREMNICE_IzmjenaCijena"), Qt::CaseInsensitive))
            << db::plannedIndexes(db, s.sql).join(QStringLiteral(", ")).toStdString() << "\n" << s.sql.toStdString();
    }
    EXPECT_GT(asked, 0);
}

} // namespace
} // namespace velto::test
