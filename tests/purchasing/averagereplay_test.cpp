#include "core/postingerror.h"
#include "core/receivingnotecorrection.h"
#include "db/transaction.h"
#include "postednote.h"
#include "purchasing/costspreading.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/stockrows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The replay of an article's year under "Prosječna cijena" and "Zadnja
// cijena" after a posted note changed, where the stock passes through 0:
// receipts that empty it (a cancelled note, goods that cover a negative
// stock), goods taken before the first receipt. Every step is posted with
// the check of the lots against the article cards; a change the replay
// cannot carry is refused, and the lots and the cards stay equal.
namespace velto::test {
namespace {

constexpr int replayMultiuser = 37;

// A company under one stock method whose cases each receive, write off,
// cancel and change an article of their own in four notes at most, the
// notes of each case numbered after those of the case before (a note is
// dated 2026-03-<number>); each step in a transaction of its own with the
// check of the lots against the cards.
class ReplayCompany
{
public:
    explicit ReplayCompany(const QString &metoda)
        : metoda(metoda)
        , a(addStockArticles(company.db(), pdv))
    { }

    db::Database &db() { return company.db(); }

    void nextCase()
    {
        naziv = QStringLiteral("Čokolada %1").arg(++cases);
        base = 4 * (cases - 1);
        artikal = int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES (?, ?, ?)"), { naziv, a.grupa, pdv }));
    }

    std::string article() const { return naziv.toStdString(); }
    int note(int n) const { return base + n; }

    // At 5.00 purchase and 6.00 selling price unless told.
    void receive(int n, double kolicina, double nabavna = 5, double cijena = 6)
    {
        postNote(db(), replayMultiuser, note(n), { { artikal, kolicina, nabavna, cijena } }, metoda);
    }

    // Written off the lot at its prices.
    void takeOut(double kolicina)
    {
        const StockLot lot = lotPrices(db(), 0, artikal);
        db::Transaction transaction(db());
        postLater(db(), laterKind("RASHODI"),
            { ++writeOffs, stock::NoviRbrKnjigeVeleprodaje(db(), skl, god), artikal, 0, kolicina, lot.nabavnaCijena,
                lot.prodajnaCijena });
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
    }

    // The cancellation is the next note.
    void cancel(int n)
    {
        db::Transaction transaction(db());
        purchasing::StornirajPrimku(db(), skl, god, note(n), metoda, false, true);
        transaction.commit();
    }

    // The change of a posted line of 10 pieces, as the item dialog makes
    // it.
    void changeLine(int n, double nabavna, double cijena)
    {
        const double kolicina = 10;
        purchasing::changePostedLine(db(), skl, god, note(n),
            { artikal, kolicina, nabavna, kolicina * nabavna, cijena, kolicina * cijena }, true);
    }

    void spreadCosts(int n, double iznos)
    {
        core::HeaderCosts costs = purchasing::sumsOfPostedNote(db(), skl, god, note(n));
        costs.ZAVISNI_TROSAK_IZNOS = iznos;
        costs.ZAVISNI_TROSAK_POSTO = iznos / costs.FAKTURNA_VRIJEDNOST * 100;
        purchasing::RasporediTroskoveKnjizene(db(), skl, god, note(n), costs, true);
    }

    void deleteLine(int n)
    {
        db::Transaction transaction(db());
        purchasing::ObrisiStavkuPrimke(db(), skl, god, note(n), artikal);
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
    }

    void deleteNote(int n)
    {
        db::Transaction transaction(db());
        purchasing::ObrisiPrimku(db(), skl, god, note(n), true);
        transaction.commit();
    }

    // What the step was refused with; empty when it was made.
    std::string refusalOf(const std::function<void(ReplayCompany &)> &step)
    {
        try {
            step(*this);
        } catch (const Error &e) {
            return e.message().toStdString();
        }
        return {};
    }

    // The lots against the cards, and the lot's quantity and purchase
    // price.
    void expectLot(double kolicina, double nabavnaCijena)
    {
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        const StockLot lot = lotPrices(db(), 0, artikal);
        EXPECT_NEAR(lot.kolicina, kolicina, 1e-9);
        EXPECT_NEAR(lot.nabavnaCijena, nabavnaCijena, 1e-9);
    }

private:
    TempCompany company;
    const QString metoda;
    StockArticles a;
    int writeOffs = 0;
    int cases = 0;
    int base = 0;
    int artikal = 0;
    QString naziv;
};

using Step = std::function<void(ReplayCompany &)>;
// The refusal a case expects of its company; none: the change is made.
using Refusal = std::function<std::string(const ReplayCompany &)>;

struct ReplayCase
{
    const char *name;
    Step history;
    Step change;
    Refusal refusal;
    double kolicina; // the lot's after it
    double nabavnaCijena;
};

class AverageReplay : public ::testing::TestWithParam<const QString *>
{
protected:
    const QString &metoda() const { return *GetParam(); }

    // The cases one after the other in one company.
    void run(const QList<ReplayCase> &cases)
    {
        ReplayCompany f(metoda());
        for (const ReplayCase &c : cases) {
            SCOPED_TRACE(c.name);
            f.nextCase();
            c.history(f);
            EXPECT_EQ(f.refusalOf(c.change), c.refusal ? c.refusal(f) : std::string());
            f.expectLot(c.kolicina, c.nabavnaCijena);
        }
    }
};

// The stock at price `lot` emptied by note `n` at `price`.
Refusal zeroTotal(bool purchase, const char *lot, int n, const char *price)
{
    return [=](const ReplayCompany &f) {
        return std::string(purchase ? "Nabavna" : "Prodajna") + " cijena artikla '" + f.article() + "' na zalihi ("
            + lot + ") ne bi bila ista " + (purchase ? "nabavnoj" : "prodajnoj") + " cijeni na primci broj "
            + std::to_string(f.note(n)) + " (" + price + "), a zbroj količina je nula. Promjena nije dozvoljena.";
    };
}

// A receipt that empties the stock keeps the price the stock had; at a
// price of its own it would leave a value on a lot that holds nothing, so
// a change that would give the stock another price there is refused.
TEST_P(AverageReplay, ReceiptThatEmptiesTheStockKeepsLotsAndCardsEqual)
{
    const bool average = metoda() == stock::metodaProsjecnaCijena;
    // 10 at 5 and 10 at 5, 10 taken, the second note cancelled (note 3):
    // the first note's goods are left and the cancellation empties them.
    // With the first at 6 the stock would be emptied at 5 from an average
    // of 5.5.
    const Step cancelledAfterSale
        = [](ReplayCompany &f) { f.receive(1, 10), f.receive(2, 10), f.takeOut(10), f.cancel(2); };
    // The cancellation takes the stock below 0 and note 4 covers it.
    const Step negativeStockCovered
        = [](ReplayCompany &f) { f.receive(1, 10), f.receive(2, 10), f.takeOut(20), f.cancel(2), f.receive(4, 10); };
    run({
        { "a cancelled note after a purchase price change", cancelledAfterSale,
            [](ReplayCompany &f) { f.changeLine(1, 6, 6); }, zeroTotal(true, "5,5", 3, "5"), 0, 5 },
        { "a cancelled note after costs spread", cancelledAfterSale, [](ReplayCompany &f) { f.spreadCosts(1, 10); },
            zeroTotal(true, "5,5", 3, "5"), 0, 5 },
        // Under "Prosječna cijena" the selling price is averaged too: 7
        // from 8 and 6 would be emptied at 6. Under "Zadnja cijena" the
        // receipts disagree on it.
        { "a cancelled note after a selling price change", cancelledAfterSale,
            [](ReplayCompany &f) { f.changeLine(1, 5, 8); },
            average ? zeroTotal(false, "7", 3, "6") : Refusal([](const ReplayCompany &) {
                return "Ovu stavku nije moguće promijeniti jer se mijenja prodajna cijena po primkama.";
            }),
            0, 5 },
        // The stock was empty before the cancelled note came in: each
        // stretch through 0 starts afresh, whatever the first note cost.
        { "stretches through 0 at their own prices",
            [](ReplayCompany &f) {
                f.receive(1, 10), f.takeOut(10), f.receive(2, 10), f.cancel(2), f.receive(4, 10, 7), f.takeOut(4);
            },
            [](ReplayCompany &f) { f.changeLine(1, 6, 6); }, nullptr, 6, 7 },
        { "negative stock covered at its price", negativeStockCovered, [](ReplayCompany &f) { f.changeLine(1, 6, 6); },
            nullptr, 0, 5 },
        { "negative stock covered at another price", negativeStockCovered,
            [](ReplayCompany &f) { f.changeLine(4, 6, 6); }, zeroTotal(true, "5", 4, "6"), 0, 5 },
    });
}

// Goods that left before the first receipt of the year left at a price
// that no receipt gives them: a line whose removal would leave them there
// cannot be deleted.
TEST_P(AverageReplay, GoodsTakenBeforeTheFirstReceiptRefuseItsDeletion)
{
    const Refusal takenBefore = [](const ReplayCompany &f) {
        return "Artikal '" + f.article()
            + "' izlazio bi sa skladišta prije prve primke u godini. Promjena nije dozvoljena.";
    };
    const Step takenBetween = [](ReplayCompany &f) { f.receive(1, 10), f.takeOut(5), f.receive(2, 10, 7); };
    const double average = (5 * 5 + 10 * 7) / 15.0;
    run({
        { "its line", takenBetween, [](ReplayCompany &f) { f.deleteLine(1); }, takenBefore, 15, average },
        // A whole note is held by any later use of its article's lot.
        { "its note", takenBetween, [](ReplayCompany &f) { f.deleteNote(1); },
            [](const ReplayCompany &) { return std::string("Ovu primku nemožete izbrisati jer je iz njenih nabava "
                                                           "već rađen rashod."); },
            15, average },
        { "goods taken after the next receipt",
            [](ReplayCompany &f) { f.receive(1, 10), f.receive(2, 10, 7), f.takeOut(5); },
            [](ReplayCompany &f) { f.deleteLine(1); }, nullptr, 5, 7 },
    });
}

INSTANTIATE_TEST_SUITE_P(AverageMethods, AverageReplay,
    ::testing::Values(&stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Prosjecna" : "Zadnja"; });

} // namespace
} // namespace velto::test
