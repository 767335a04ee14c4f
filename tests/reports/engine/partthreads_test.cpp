#include "reports/engine/partthreads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace velto;

// Round after round, every item is worked on once, in parts of
// consecutive items: the first part in the caller's thread, each other in
// a kept thread of its own, the same for that part in every round; with
// more parts asked for than there are items or threads, one part, and
// none at all.
TEST(PartThreads, EachItemIsWorkedOnceInItsPartsOwnThread)
{
    struct Case
    {
        qsizetype count;
        int parts;
        int expectedParts;
    };
    reports::PartThreads threads(3);
    std::vector<std::thread::id> partThreads(3);
    for (const Case c : {Case{10'000, 3, 3}, Case{7, 5, 3}, Case{2, 3, 2}, Case{1000, 1, 1}, Case{0, 3, 1},
                         Case{5000, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items in " << c.parts << " parts");
        std::vector<int> done(size_t(c.count), 0);
        std::mutex mutex;
        std::vector<std::pair<qsizetype, qsizetype>> ranges(size_t(c.expectedParts), {-1, -1});
        threads.run(c.count, c.parts, [&](int part, qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                ++done[size_t(i)];
            std::lock_guard lock(mutex);
            ASSERT_LT(part, c.expectedParts);
            ranges[size_t(part)] = {from, to};
            std::thread::id &thread = partThreads[size_t(part)];
            EXPECT_TRUE(thread == std::thread::id() || thread == std::this_thread::get_id())
                << "part " << part << " in another thread than before";
            thread = std::this_thread::get_id();
        });
        qsizetype next = 0;
        for (const auto &[from, to] : ranges) {
            EXPECT_EQ(from, next) << "the parts follow each other";
            next = to;
        }
        EXPECT_EQ(next, c.count);
        EXPECT_EQ(std::count(done.begin(), done.end(), 1), c.count) << "each item once";
    }
    EXPECT_EQ(partThreads.front(), std::this_thread::get_id());
    EXPECT_EQ(std::set<std::thread::id>(partThreads.begin(), partThreads.end()).size(), partThreads.size());
}

// A part that fails leaves the others to end, and what the first failing
// part threw comes back once they have, whichever failed first in time:
// the caller's own part too, while the kept threads still work. The next
// round runs as any other.
TEST(PartThreads, TheFirstFailingPartsErrorComesBackOnceEveryPartEnds)
{
    struct Case
    {
        std::vector<int> failing;
        int slow; // sleeps before it ends or fails
        const char *told;
    };
    reports::PartThreads threads(3);
    for (const Case &c : {Case{{1, 2}, 1, "part 1"}, Case{{0}, 2, "part 0"}, Case{{0, 2}, 1, "part 0"}}) {
        SCOPED_TRACE(c.told);
        std::atomic<int> ended{0};
        try {
            threads.run(300, 3, [&](int part, qsizetype, qsizetype) {
                if (part == c.slow)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (std::find(c.failing.begin(), c.failing.end(), part) != c.failing.end())
                    throw std::runtime_error("part " + std::to_string(part));
                ++ended;
            });
            ADD_FAILURE() << "no failure came back";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), c.told);
        }
        EXPECT_EQ(ended.load(), 3 - int(c.failing.size())) << "every other part ended first";
        threads.run(300, 3, [&](int, qsizetype, qsizetype) { ++ended; });
        EXPECT_EQ(ended.load(), 6 - int(c.failing.size()));
    }
}
