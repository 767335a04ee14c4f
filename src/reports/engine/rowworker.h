#pragma once

#include <QVariantList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// A long list's rows made and taken in threads of their own: what makes a
// row into its cells and measures them runs beside the read of the rows
// after it, in several threads at once, each chunk of rows in one of them;
// what takes a chunk made (keeps its lines, adds its totals) runs after
// every earlier chunk's, one chunk at a time, so that the rows are taken in
// their order. The rows go over in chunks, a few chunks ahead at most, so
// that a fast read neither waits on each row nor piles up rows in memory;
// a chunk holds its rows' values one after another, so that a row costs
// the caller no memory of its own, nor the threads a word with it. A
// list of fewer rows than a chunk is made and taken in the caller's thread
// once it settles, and starts no thread.
namespace velto::reports {

class RowWorker
{
public:
    // Rows handed over together.
    static constexpr qsizetype chunkRows = 256;
    // Chunks handed over and not yet being made, at most.
    static constexpr size_t chunksAhead = 8;
    // Threads making rows at once: the read and the pages have one each.
    static int makersHere();

    // What takes a chunk of rows made.
    using Taking = std::function<void()>;
    // A row's values as a maker gets them, valid while it makes the row.
    using Row = std::span<const QVariant>;

    // `make` makes a row in the state of maker `maker` (0 up to `makers`),
    // each maker in one thread at a time; `made` ends the chunk that maker
    // made and gives what takes it.
    RowWorker(int makers, std::function<void(Row row, int maker)> make,
              std::function<Taking(int maker)> made);
    // Rows not yet made are let go, a row being made is the last of its
    // chunk, and no chunk is taken after that.
    ~RowWorker();
    RowWorker(const RowWorker &) = delete;
    RowWorker &operator=(const RowWorker &) = delete;

    // The next row. Throws what making or taking an earlier row threw: the
    // first such row's, in the rows' order; no chunk is taken after the
    // one it was in, nor that one.
    void add(const QVariantList &row);
    // Returns once every row added is taken: what they were taken into may
    // be read then, until the next add. Throws as add.
    void settle();

private:
    // Rows handed over together: their values one after another, and where
    // each row ends among them.
    struct Chunk
    {
        std::vector<QVariant> values;
        std::vector<size_t> ends;

        size_t rows() const { return ends.size(); }
        Row row(size_t n) const
        {
            const size_t begin = n == 0 ? 0 : ends[n - 1];
            return Row(values.data() + begin, ends[n] - begin);
        }
    };

    void handOver();
    void startMakers();
    void run(int maker);
    void rethrow();

    // Makes and takes the rows in place.
    void takeHere(const Chunk &rows);
    void failWith(std::exception_ptr failure);

    const int m_makers;
    const std::function<void(Row, int)> m_make;
    const std::function<Taking(int)> m_made;
    Chunk m_filling; // the caller's chunk
    std::mutex m_mutex;
    // A chunk is waiting for a maker, or the worker ends: makers waiting
    // for their turn are not woken by each chunk handed over.
    std::condition_variable m_chunkWaits;
    std::condition_variable m_changed;
    // Under m_mutex: the chunks waiting, the number the next of them
    // takes in the rows' order, the number of the chunk to be taken next,
    // and the chunks being made or taken.
    std::deque<Chunk> m_chunks;
    quint64 m_nextNumber = 0;
    quint64 m_nextTaken = 0;
    int m_busy = 0;
    std::atomic<bool> m_ending{false};
    std::exception_ptr m_failure; // under m_mutex
    std::atomic<bool> m_failed{false}; // m_failure is set: each row asks
    bool m_inPlace = false; // no thread could be had: rows taken as they come
    std::vector<std::thread> m_threads;
};

} // namespace velto::reports
