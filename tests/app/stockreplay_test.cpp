#include "stockoperations.h"

#include "db/documenttaxsumkeeping.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

// Random sequences of legal stock postings, each on the company as it was
// made (brought back rather than made again: that is cheaper), each step
// followed by the check of the lots against the article cards and the
// trade book and of their free quantities against a fresh recount. The
// postings run as shops run them, "Debug Mode" off: their own guards alone
// must keep the books together, and the replay checks after them. A run
// with it on shows that its check refuses nothing the guards let through.
// A step the program refuses must leave the stock as it was. A failing
// sequence is shrunk to the fewest steps that still fail and printed step
// by step.
//
// The suite replays one fixed seed, so that every run judges a change by
// the same sequences; VELTO_REPLAY_SEED=random explores new ones and
// VELTO_REPLAY_SEED=<seed> repeats a run (its seed is printed on failure),
// VELTO_REPLAY_SEQUENCES sets the number of sequences per stock method
// (a fifth of them with "Debug Mode" on) and VELTO_REPLAY_STEPS the
// longest sequence.
namespace velto::test::replay {
namespace {

struct Operation
{
    const char *name;
    int weight;
    std::function<Done(Shop &, Draws &)> run;
};

// Receiving-note operations first, then the till's, then invoices and
// delivery notes with their deletions and cancellations, then the stock-taking, transfers, write-offs, stock
// removals, returns to suppliers, work orders made by hand, issue and return notes, and
// specifikacije with their line deletion, cancellation and deletion,
// packages of another installation's receiving and delivery notes brought
// in, invoices made from the open delivery notes, and the later levelling
// of the invoices.
const Operation operations[] = {
    { "primka", 4, [](Shop &s, Draws &d) { return s.receivingNote(d, false); } },
    { "primka s troškovima", 2, [](Shop &s, Draws &d) { return s.receivingNote(d, true); } },
    { "primka velikih količina", 1, [](Shop &s, Draws &d) { return s.receivingNote(d, false, true); } },
    { "stavka dodana knjiženoj primci", 2, [](Shop &s, Draws &d) { return s.addedLine(d, false); } },
    { "stavka dodana storniranoj primci", 1, [](Shop &s, Draws &d) { return s.addedLine(d, true); } },
    { "promjena cijena stavke", 2, [](Shop &s, Draws &d) { return s.changedItem(d, Shop::NewPrices::Both, false); } },
    { "promjena nabavne cijene stavke", 1,
        [](Shop &s, Draws &d) { return s.changedItem(d, Shop::NewPrices::Purchase, false); } },
    { "promjena prodajne cijene stavke", 1,
        [](Shop &s, Draws &d) { return s.changedItem(d, Shop::NewPrices::Selling, false); } },
    { "promjena nabavne cijene stavke na 0", 1,
        [](Shop &s, Draws &d) { return s.changedItem(d, Shop::NewPrices::ZeroPurchase, false); } },
    { "promjena stavke stornirane primke", 1,
        [](Shop &s, Draws &d) { return s.changedItem(d, Shop::NewPrices::Both, true); } },
    { "raspored troškova knjižene primke", 2, [](Shop &s, Draws &d) { return s.spreadOnPosted(d, false); } },
    { "raspored troškova stornirane primke", 1, [](Shop &s, Draws &d) { return s.spreadOnPosted(d, true); } },
    { "storno primke", 2, [](Shop &s, Draws &d) { return s.cancelled(d); } },
    { "brisanje primke", 1, [](Shop &s, Draws &d) { return s.deletedReceivingNote(d); } },
    { "brisanje stavke primke", 1, [](Shop &s, Draws &d) { return s.deletedItem(d); } },
    { "marža grupe", 1, [](Shop &s, Draws &d) { return s.groupMargin(d); } },
    { "izmjena cijena", 2, [](Shop &s, Draws &d) { return s.priceChange(d); } },
    { "brisanje izmjene cijena", 1, [](Shop &s, Draws &d) { return s.deletedPriceChange(d); } },
    { "izmjena cijena, izdatnica ili povratnica, pa brisanje izmjene", 1,
        [](Shop &s, Draws &d) { return s.priceChangeDeletedAfterNote(d); } },
    { "stavka dodana knjiženom računu", 2, [](Shop &s, Draws &d) { return s.correctedLine(d, false); } },
    { "stavka dodana knjiženoj otpremnici", 2, [](Shop &s, Draws &d) { return s.correctedLine(d, true); } },
    { "račun", 3, [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Store); } },
    { "račun s međuskladišnicom", 2, [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Shop); } },
    { "račun s radnim nalogom", 2, [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::WorkOrder); } },
    { "račun s naknadnim skidanjem", 2,
        [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Store, Shop::Later::Deferred); } },
    { "račun prodavaonice s naknadnim skidanjem", 2,
        [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Shop, Shop::Later::Deferred); } },
    { "račun s radnim nalogom i naknadnim skidanjem", 1,
        [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::WorkOrder, Shop::Later::Deferred); } },
    { "naknadno skidanje", 2, [](Shop &s, Draws &d) { return s.deferredDeduction(d); } },
    { "račun uz sumiranje", 2, [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Store, Shop::Later::Summed); } },
    { "račun prodavaonice uz sumiranje", 2,
        [](Shop &s, Draws &d) { return s.receipt(d, Shop::Till::Shop, Shop::Later::Summed); } },
    { "račun po drugim uvjetima uz sumiranje", 2,
        [](Shop &s, Draws &d) {
            return s.receipt(d, d.pick(2) == 0 ? Shop::Till::Store : Shop::Till::Shop, Shop::Later::Summed, 2);
        } },
    { "sumiranje", 2, [](Shop &s, Draws &d) { return s.summing(d); } },
    { "faktura", 2, [](Shop &s, Draws &d) { return s.salesDocument(d, core::SalesDocument::Racun, false); } },
    { "otpremnica", 1, [](Shop &s, Draws &d) { return s.salesDocument(d, core::SalesDocument::Otpremnica, false); } },
    { "složeni artikal na fakturi", 2, [](Shop &s, Draws &d) { return s.compositeSale(d); } },
    { "faktura prodavaonice", 2,
        [](Shop &s, Draws &d) { return s.salesDocument(d, core::SalesDocument::Racun, true); } },
    { "faktura iz ponude", 1,
        [](Shop &s, Draws &d) { return s.fromSourceDocument(d, core::SalesDocument::Ponuda); } },
    { "faktura iz predračuna", 1,
        [](Shop &s, Draws &d) { return s.fromSourceDocument(d, core::SalesDocument::Predracun); } },
    { "brisanje računa", 2, [](Shop &s, Draws &d) { return s.deletedInvoice(d); } },
    { "storno računa", 2, [](Shop &s, Draws &d) { return s.cancelledInvoice(d); } },
    { "brisanje stavke računa", 1, [](Shop &s, Draws &d) { return s.deletedSalesLine(d, false); } },
    { "brisanje otpremnice", 1, [](Shop &s, Draws &d) { return s.deletedDeliveryNote(d); } },
    { "brisanje stavke otpremnice", 1, [](Shop &s, Draws &d) { return s.deletedSalesLine(d, true); } },
    { "račun iz otpremnice, primka, pa brisanje računa", 1,
        [](Shop &s, Draws &d) { return s.invoicedDeliveryNoteDeleted(d); } },
    { "stavka dodana primci prije izdatnice ili međuskladišnice, pa brisanje stavke kasnije primke", 1,
        [](Shop &s, Draws &d) { return s.itemDeletedAfterAddedLine(d); } },
    { "rasprodan lot, primka izbrisana, pa brisanje računa", 1,
        [](Shop &s, Draws &d) { return s.soldOutThenDeleted(d, false); } },
    { "rasprodan lot, primka izbrisana, pa brisanje otpremnice", 1,
        [](Shop &s, Draws &d) { return s.soldOutThenDeleted(d, true); } },
    { "inventura", 2, [](Shop &s, Draws &d) { return s.stocktaking(d); } },
    { "brisanje inventure", 1, [](Shop &s, Draws &) { return s.deletedStocktaking(); } },
    { "međuskladišnica", 2, [](Shop &s, Draws &d) { return s.transfer(d); } },
    { "rashod", 2, [](Shop &s, Draws &d) { return s.lotRemoval(d, stock::rashod()); } },
    { "odjava", 1, [](Shop &s, Draws &d) { return s.lotRemoval(d, stock::odjava()); } },
    { "brisanje rashoda", 1, [](Shop &s, Draws &d) { return s.deletedLotRemoval(d, stock::rashod()); } },
    { "brisanje odjave", 1, [](Shop &s, Draws &d) { return s.deletedLotRemoval(d, stock::odjava()); } },
    { "povratnica dobavljaču", 2, [](Shop &s, Draws &d) { return s.lotRemoval(d, stock::povratnicaDobavljacu()); } },
    { "brisanje povratnice dobavljaču", 1,
        [](Shop &s, Draws &d) { return s.deletedLotRemoval(d, stock::povratnicaDobavljacu()); } },
    { "radni nalog", 3, [](Shop &s, Draws &d) { return s.handMadeWorkOrder(d); } },
    { "storno radnog naloga", 6, [](Shop &s, Draws &d) { return s.cancelledWorkOrder(d); } },
    { "radni nalog dorade", 3, [](Shop &s, Draws &d) { return s.reworkOrder(d); } },
    { "storno radnog naloga dorade", 6, [](Shop &s, Draws &d) { return s.reversedReworkOrder(d); } },
    { "izdatnica", 2, [](Shop &s, Draws &d) { return s.stockNote(d, stock::StockNote::Izdatnica); } },
    { "povratnica", 2, [](Shop &s, Draws &d) { return s.stockNote(d, stock::StockNote::Povratnica); } },
    { "brisanje izdatnice", 1, [](Shop &s, Draws &d) { return s.deletedNote(d, stock::StockNote::Izdatnica); } },
    { "brisanje povratnice", 1, [](Shop &s, Draws &d) { return s.deletedNote(d, stock::StockNote::Povratnica); } },
    { "specifikacija", 2, [](Shop &s, Draws &d) { return s.itemisation(d); } },
    { "brisanje stavke specifikacije", 1, [](Shop &s, Draws &d) { return s.deletedItemisationLine(d); } },
    { "storno specifikacije", 2, [](Shop &s, Draws &d) { return s.reversedItemisation(d, false); } },
    { "brisanje specifikacije", 2, [](Shop &s, Draws &d) { return s.reversedItemisation(d, true); } },
    { "donos primki", 2, [](Shop &s, Draws &d) { return s.importedPackage(d, exchange::PackageKind::ReceivingNotes); } },
    { "donos otpremnica", 2, [](Shop &s, Draws &d) { return s.importedPackage(d, exchange::PackageKind::DeliveryNotes); } },
    { "računi iz otpremnica", 2, [](Shop &s, Draws &) { return s.invoicedDeliveryNotes(); } },
    { "naknadne izmjene cijena", 2, [](Shop &s, Draws &d) { return s.laterLevelling(d); } },
    { "izmjena cijena prodanog lota, pa naknadne izmjene cijena", 8,
        [](Shop &s, Draws &d) { return s.repricedThenLevelled(d); } },
};

struct Step
{
    int operation = 0;
    std::array<std::uint32_t, 12> draws {};
};

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::uint32_t replaySeed()
{
    if (qEnvironmentVariable("VELTO_REPLAY_SEED") == QLatin1String("random"))
        return std::random_device {}() & 0x7fffffff;
    return std::uint32_t(setting("VELTO_REPLAY_SEED", 20261219));
}

// Each sequence starts with a note: without goods the rest has nothing to do.
QList<Step> sequence(std::mt19937 &random, int longest)
{
    std::vector<int> weights;
    for (const Operation &o : operations)
        weights.push_back(o.weight);
    std::discrete_distribution<int> choice(weights.begin(), weights.end());
    QList<Step> steps;
    const int length = 2 + int(random() % std::uint32_t(longest - 1));
    for (int i = 0; i < length; ++i) {
        Step s;
        s.operation = i == 0 ? 0 : choice(random);
        for (std::uint32_t &d : s.draws)
            d = random();
        steps << s;
    }
    return steps;
}

// A run of steps: the failure, if any, and what each step did.
struct Replayed
{
    QString failure;
    QStringList log;
    bool failed() const { return !failure.isEmpty(); }
    // What went wrong without the figures, for the shrinking to keep.
    QString kind() const { return failure.section(u':', 0, 0); }
};

Replayed replay(Shop &shop, const QList<Step> &steps)
{
    Replayed run;
    shop.reset();
    for (const Step &step : steps) {
        const Operation &o = operations[step.operation];
        Draws draws(step.draws);
        const QStringList before = tableDump(shop.db(), Shop::stockTables());
        QString line;
        try {
            const Done done = o.run(shop, draws);
            if (done.skipped)
                continue;
            line = done.text;
        } catch (const Error &e) {
            line = QStringLiteral("%1 — odbijeno: %2").arg(QString::fromUtf8(o.name), e.message());
            run.log << line;
            if (isCheckRefusal(e)) {
                run.failure = QStringLiteral("the posting's own check found lots and cards apart");
                return run;
            }
            if (!e.detail().isEmpty()) {
                run.failure = QStringLiteral("a database error: %1").arg(e.detail());
                return run;
            }
            if (tableDump(shop.db(), Shop::stockTables()) != before) {
                run.failure = QStringLiteral("the refusal left the stock changed");
                return run;
            }
        } catch (const std::exception &e) {
            run.log << QStringLiteral("%1 — %2").arg(QString::fromUtf8(o.name), QString::fromUtf8(e.what()));
            run.failure = QStringLiteral("the step failed");
            return run;
        }
        if (!line.isEmpty())
            run.log << line;
        try {
            stock::ProvjeriSkladisteIKartice(shop.db(), true);
        } catch (const Error &e) {
            run.failure = QStringLiteral("lots and cards apart: %1").arg(e.message());
            return run;
        }
        // The kept sums by document and tax group are those of the lines.
        if (const QList<db::DocumentTaxSumsApart> sums = db::documentTaxSumsApart(shop.db()); !sums.isEmpty()) {
            const db::DocumentTaxSumsApart &first = sums.first();
            run.failure = QStringLiteral("kept tax-group sums apart from the lines: %1 %2/%3/%4/%5 group %6 by %7 lines")
                              .arg(first.stavke)
                              .arg(first.skladiste)
                              .arg(first.knjiga)
                              .arg(first.godina)
                              .arg(first.broj)
                              .arg(first.grupa)
                              .arg(first.stavki);
            return run;
        }
        // The trade book's running stock value is what its rows make.
        if (const QString row = shop.bookApartFromRecount(); !row.isEmpty()) {
            run.failure = QStringLiteral("a trade-book balance apart from the recount: %1").arg(row);
            return run;
        }
        // Goods that should be gone must be gone to the last digit: a
        // remainder of noise carries its value into the next receipt.
        if (const QString lot = shop.lotWithNoise(); !lot.isEmpty()) {
            run.failure = QStringLiteral("a lot left with noise: %1").arg(lot);
            return run;
        }
        // What the postings hold of the lots is what a recount finds.
        if (const QString lot = shop.lotApartFromRecount(); !lot.isEmpty()) {
            run.failure = QStringLiteral("a free quantity apart from the recount: %1").arg(lot);
            return run;
        }
    }
    return run;
}

// Drops steps, longest stretches first, while the sequence still fails
// the same way.
QList<Step> shrink(Shop &shop, QList<Step> steps, const QString &kind)
{
    int tries = 0;
    for (qsizetype chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (qsizetype at = 0; at + chunk <= steps.size() && tries < 150;) {
            QList<Step> shorter = steps;
            shorter.remove(at, chunk);
            ++tries;
            if (!shorter.isEmpty() && replay(shop, shorter).kind() == kind)
                steps = shorter;
            else
                at += chunk;
        }
    }
    return steps;
}

struct Method
{
    const QString *metoda;
    bool debugMode;
};

class StockReplay : public ::testing::TestWithParam<Method>
{
};

TEST_P(StockReplay, EveryStepKeepsTheLotsTheArticleCardsAndTheTradeBookTogether)
{
    const QString &metoda = *GetParam().metoda;
    const bool debugMode = GetParam().debugMode;
    const std::uint32_t seed = replaySeed();
    const int all = setting("VELTO_REPLAY_SEQUENCES", onTestServer() ? 8 : 150);
    // The guarded run replays the first of the same sequences: it shows
    // that the check refuses nothing the guards let through.
    const int sequences = debugMode ? std::max(1, all / 5) : all;
    const int longest = std::max(2, setting("VELTO_REPLAY_STEPS", 8));
    std::seed_seq seeds { seed, std::uint32_t(qHash(metoda)) };
    std::mt19937 random(seeds);
    QElapsedTimer clock;
    clock.start();
    Shop shop(metoda, debugMode);
    for (int i = 0; i < sequences; ++i) {
        const QList<Step> steps = sequence(random, longest);
        const Replayed first = replay(shop, steps);
        if (!first.failed())
            continue;
        const QList<Step> shortest = shrink(shop, steps, first.kind());
        const Replayed run = replay(shop, shortest);
        std::ostringstream out;
        out << "VELTO_REPLAY_SEED=" << seed << ", sequence " << i + 1 << " of " << metoda.toStdString()
            << (debugMode ? " with \"Debug Mode\" on" : "") << ": "
            << run.failure.toStdString() << " after\n";
        for (const QString &line : run.log)
            out << "  " << line.toStdString() << '\n';
        FAIL() << out.str();
    }
    RecordProperty("milliseconds", int(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(Methods, StockReplay,
    ::testing::Values(Method { &stock::metodaFifo, false }, Method { &stock::metodaProsjecnaCijena, false },
        Method { &stock::metodaZadnjaCijena, false }, Method { &stock::metodaFifo, true },
        Method { &stock::metodaProsjecnaCijena, true }, Method { &stock::metodaZadnjaCijena, true }),
    [](const auto &info) {
        const QString &m = *info.param.metoda;
        const std::string name = &m == &stock::metodaFifo ? "Fifo" : &m == &stock::metodaProsjecnaCijena ? "Prosjecna" : "Zadnja";
        return info.param.debugMode ? name + "DebugMode" : name;
    });

} // namespace
} // namespace velto::test::replay
