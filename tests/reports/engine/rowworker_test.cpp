#include "reports/engine/rowworker.h"

#include "db/error.h"

#include <QVariantList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace velto;
using reports::RowWorker;

namespace {

constexpr qsizetype chunk = RowWorker::chunkRows;
constexpr qsizetype ahead = qsizetype(RowWorker::chunksAhead);

// Rows handed to a worker are taken each once, in their order, whether the
// list settles after every row, now and then or only at its end, and
// whether it ends inside a chunk or at its edge; a row that fails is the
// last taken, and what it threw comes back to the caller at a later add or
// at the settling; what follows each chunk has run once a settling
// returns; a list shorter than a chunk is taken in the caller's
// thread, as is a list settled before a chunk is full, a longer one beside
// it.
TEST(RowWorker, RowsAreTakenInTheirOrderAndAFailureIsTheLast)
{
    const struct Case
    {
        const char *name;
        qsizetype rows;
        qsizetype settleEvery; // 0: only at the end
        std::optional<qsizetype> failsAt;
        bool beside; // rows taken outside the caller's thread
    } cases[] = {
        {"no rows", 0, 0, {}, false},
        {"one row", 1, 0, {}, false},
        {"a row short of a chunk", chunk - 1, 0, {}, false},
        {"a chunk", chunk, 0, {}, true},
        {"many chunks past those ahead", 3 * ahead * chunk + 7, 0, {}, true},
        {"settled after every row", 2 * chunk + 3, 1, {}, false},
        {"settled inside chunks", 5 * chunk + 11, 300, {}, true},
        {"a short list failing", 10, 0, 4, false},
        {"failing in the first chunk", 4 * chunk, 0, 17, true},
        {"failing far ahead of a settling", 3 * ahead * chunk, 0, ahead * chunk + 5, true},
        {"failing between settlings", 6 * chunk, 500, 2 * chunk + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<qlonglong> taken;
        bool takenBeside = false;
        // How many rows were taken each time a chunk's were; whether each
        // settling found what follows its last chunk done.
        std::vector<qsizetype> chunksTaken;
        bool settledDone = true;
        {
            RowWorker worker(
                [&](const QVariantList &row) {
                    const qlonglong n = row.at(0).toLongLong();
                    taken.push_back(n);
                    takenBeside = takenBeside || std::this_thread::get_id() != caller;
                    if (c.failsAt && n == *c.failsAt)
                        throw Error(QStringLiteral("red %1").arg(n));
                },
                [&] { chunksTaken.push_back(qsizetype(taken.size())); });
            const auto settle = [&] {
                worker.settle();
                settledDone = settledDone && (taken.empty() || chunksTaken.back() == qsizetype(taken.size()));
            };
            std::optional<QString> thrown;
            try {
                for (qsizetype n = 0; n < c.rows; ++n) {
                    worker.add({qlonglong(n), QStringLiteral("red %1").arg(n)});
                    if (c.settleEvery > 0 && (n + 1) % c.settleEvery == 0)
                        settle();
                }
                settle();
            } catch (const Error &error) {
                thrown = error.message();
            }
            if (c.failsAt)
                EXPECT_EQ(thrown, QStringLiteral("red %1").arg(*c.failsAt));
            else
                EXPECT_FALSE(thrown) << thrown->toStdString();
        }
        const qsizetype expected = c.failsAt ? *c.failsAt + 1 : c.rows;
        ASSERT_EQ(qsizetype(taken.size()), expected);
        for (qsizetype n = 0; n < expected; ++n)
            ASSERT_EQ(taken[size_t(n)], n);
        EXPECT_EQ(takenBeside, c.beside);
        EXPECT_TRUE(settledDone);
    }
}

// A worker let go while it is taking a slow row, with every chunk it takes
// ahead waiting, ends once that row is taken: the rest are not taken. The
// slow row lasts until the worker is being let go, and a moment after, so
// that the test's own thread held up on a busy machine cannot let it end
// first.
TEST(RowWorker, AWorkerLetGoEndsAfterTheRowItIsTaking)
{
    std::atomic<qsizetype> taken{0};
    std::atomic<bool> slowBegun{false};
    std::atomic<bool> lettingGo{false};
    const auto begun = std::chrono::steady_clock::now();
    {
        RowWorker worker(
            [&](const QVariantList &) {
                if (taken++ == 0) {
                    slowBegun = true;
                    while (!lettingGo && std::chrono::steady_clock::now() - begun < std::chrono::seconds(1))
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            },
            [] {});
        for (qsizetype n = 0; n < (ahead + 1) * chunk; ++n)
            worker.add({qlonglong(n)});
        while (!slowBegun)
            std::this_thread::yield();
        lettingGo = true;
    }
    EXPECT_EQ(taken.load(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
}

} // namespace
