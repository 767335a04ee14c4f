#pragma once

#include <QVariantList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A long list's rows taken one by one, in their order, in a thread of their
// own: what makes a row into its cells, measures and keeps them runs beside
// the read of the rows after it. The rows go over in chunks, a few chunks
// ahead at most, so that a fast read neither waits on each row nor piles up
// rows in memory. A list of fewer rows than a chunk is taken in the caller's
// thread once it settles, and starts no thread.
namespace velto::reports {

class RowWorker
{
public:
    // Rows handed over together.
    static constexpr qsizetype chunkRows = 256;
    // Chunks handed over and not yet taken, at most.
    static constexpr size_t chunksAhead = 8;

    // `taken` runs after each chunk's rows, in the thread that took them.
    RowWorker(std::function<void(const QVariantList &)> take, std::function<void()> taken);
    // Rows not yet taken are let go, and the row being taken is the last.
    ~RowWorker();
    RowWorker(const RowWorker &) = delete;
    RowWorker &operator=(const RowWorker &) = delete;

    // The next row. Throws what taking an earlier row threw; no row is
    // taken after that one.
    void add(const QVariantList &row);
    // Returns once every row added is taken: what they were taken into may
    // be read then, until the next add. Throws as add.
    void settle();

private:
    void handOver();
    void run();
    void rethrow();

    // Takes the rows in place, then runs `taken`.
    void takeHere(const std::vector<QVariantList> &rows);

    const std::function<void(const QVariantList &)> m_take;
    const std::function<void()> m_taken;
    std::vector<QVariantList> m_filling; // the caller's chunk
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<QVariantList>> m_chunks; // under m_mutex
    bool m_taking = false; // a chunk is being taken; under m_mutex
    std::atomic<bool> m_ending{false};
    std::exception_ptr m_failure; // under m_mutex
    bool m_inPlace = false; // no thread could be had: rows taken as they come
    std::thread m_thread;
};

} // namespace velto::reports
