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
constexpr int makers = 3;

// Rows handed to a worker are taken each once, in their order, one chunk
// at a time, whether the list settles after every row, now and then or
// only at its end, and whether it ends inside a chunk or at its edge; each
// maker makes in one thread at a time, with the row's values as added. A
// row that fails ends the rows taken before its chunk, and what it threw
// comes back to the caller at a later add or at the settling: where a
// later chunk fails too, made before it or not, the earlier row's failure.
// Once a settling returns every row made is taken, and after a failure
// every later row is refused. A list shorter than a chunk is made in the
// caller's thread, as is a list settled before a chunk is full, a longer
// one beside it.
TEST(RowWorker, RowsAreTakenInTheirOrderAndTheFirstFailureEndsThem)
{
    const struct Case
    {
        const char *name;
        qsizetype rows;
        qsizetype settleEvery; // 0: only at the end
        std::optional<qsizetype> failsAt;
        std::optional<qsizetype> failsAlsoAt; // later, and fast
        bool beside; // rows made outside the caller's thread
    } cases[] = {
        {"no rows", 0, 0, {}, {}, false},
        {"one row", 1, 0, {}, {}, false},
        {"a row short of a chunk", chunk - 1, 0, {}, {}, false},
        {"a chunk", chunk, 0, {}, {}, true},
        {"many chunks past those ahead", 3 * ahead * chunk + 7, 0, {}, {}, true},
        {"settled after every row", 2 * chunk + 3, 1, {}, {}, false},
        {"settled inside chunks", 5 * chunk + 11, 300, {}, {}, true},
        {"a short list failing", 10, 0, 4, {}, false},
        {"failing in the first chunk", 4 * chunk, 0, 17, {}, true},
        {"failing far ahead of a settling", 3 * ahead * chunk, 0, ahead * chunk + 5, {}, true},
        {"failing between settlings", 6 * chunk, 500, 2 * chunk + 1, {}, true},
        {"failing slowly before a chunk failing fast", 6 * chunk, 0, chunk + 3, 2 * chunk + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::thread::id caller = std::this_thread::get_id();
        // Of each maker, the rows it made since its chunk began.
        std::vector<std::vector<qlonglong>> making(makers);
        std::vector<std::atomic<int>> makerBusy(makers);
        std::atomic<bool> overlapped{false};
        std::atomic<bool> madeBeside{false};
        std::atomic<bool> rowsWhole{true};
        std::atomic<qsizetype> made{0};
        std::vector<qlonglong> taken;
        std::atomic<int> taking{0};
        bool settledDone = true;
        {
            RowWorker worker(
                makers,
                [&](RowWorker::Row row, int maker) {
                    overlapped = overlapped || makerBusy[size_t(maker)]++ > 0;
                    const qlonglong n = row[0].toLongLong();
                    if (row.size() != 2 || row[1].toString() != QStringLiteral("red %1").arg(n))
                        rowsWhole = false;
                    making[size_t(maker)].push_back(n);
                    madeBeside = madeBeside || std::this_thread::get_id() != caller;
                    --makerBusy[size_t(maker)];
                    if (c.failsAt && n == *c.failsAt) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        throw Error(QStringLiteral("red %1").arg(n));
                    }
                    if (c.failsAlsoAt && n == *c.failsAlsoAt)
                        throw Error(QStringLiteral("red %1").arg(n));
                    ++made;
                },
                [&](int maker) -> RowWorker::Taking {
                    return [&, rows = std::exchange(making[size_t(maker)], {})] {
                        overlapped = overlapped || taking++ > 0;
                        taken.insert(taken.end(), rows.cbegin(), rows.cend());
                        --taking;
                    };
                });
            const auto settle = [&] {
                worker.settle();
                settledDone = settledDone && made == qsizetype(taken.size());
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
            if (c.failsAt) {
                EXPECT_EQ(thrown, QStringLiteral("red %1").arg(*c.failsAt));
                // Rows added after a failure are refused, and nothing more is taken.
                EXPECT_THROW(
                    {
                        worker.add({qlonglong(-1)});
                        worker.settle();
                    },
                    Error);
            } else {
                EXPECT_FALSE(thrown) << thrown->toStdString();
            }
        }
        for (size_t n = 0; n < taken.size(); ++n)
            ASSERT_EQ(taken[n], qlonglong(n));
        if (c.failsAt) {
            EXPECT_LE(qsizetype(taken.size()), *c.failsAt);
            EXPECT_GT(qsizetype(taken.size()), *c.failsAt - chunk);
        } else {
            EXPECT_EQ(qsizetype(taken.size()), c.rows);
            EXPECT_TRUE(settledDone);
        }
        EXPECT_EQ(madeBeside.load(), c.beside);
        EXPECT_TRUE(rowsWhole.load());
        EXPECT_FALSE(overlapped.load());
    }
}

// A worker let go while it makes a slow row, with every chunk it takes
// ahead waiting, ends once that row is made: no chunk is taken, and no
// chunk is made past those the other makers had begun. The slow row lasts
// until the worker is being let go, and a moment after, so that the test's
// own thread held up on a busy machine cannot let it end first.
TEST(RowWorker, AWorkerLetGoEndsAfterTheRowItIsMaking)
{
    std::atomic<qsizetype> madeRows{0};
    std::atomic<int> chunksTaken{0};
    std::atomic<bool> slowBegun{false};
    std::atomic<bool> lettingGo{false};
    const auto begun = std::chrono::steady_clock::now();
    {
        RowWorker worker(
            makers,
            [&](RowWorker::Row row, int) {
                ++madeRows;
                if (row[0].toLongLong() == 0) {
                    slowBegun = true;
                    while (!lettingGo && std::chrono::steady_clock::now() - begun < std::chrono::seconds(1))
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                }
            },
            [&](int) -> RowWorker::Taking { return [&] { ++chunksTaken; }; });
        for (qsizetype n = 0; n < (ahead + makers) * chunk; ++n)
            worker.add({qlonglong(n)});
        while (!slowBegun)
            std::this_thread::yield();
        lettingGo = true;
    }
    EXPECT_EQ(chunksTaken.load(), 0);
    EXPECT_LE(madeRows.load(), 1 + (makers - 1) * chunk);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
}

} // namespace
