#include "reports/engine/rowworker.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace velto::reports {

int RowWorker::makersHere()
{
    // Two at the least, so that a machine of two cores makes a list's rows
    // as a larger one does; past three the read and the pages, not the
    // rows, keep a long list waiting.
    return std::clamp(int(std::thread::hardware_concurrency()) - 2, 2, 3);
}

RowWorker::RowWorker(int makers, std::function<void(Row, int)> make, std::function<Taking(int)> made)
    : m_makers(std::max(1, makers))
    , m_make(std::move(make))
    , m_made(std::move(made))
{
}

RowWorker::~RowWorker()
{
    if (m_threads.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        m_chunks.clear();
    }
    m_chunkWaits.notify_all();
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void RowWorker::add(const QVariantList &row)
{
    rethrow();
    // The first row tells how many values the chunk's rows take.
    if (m_filling.ends.capacity() == 0) {
        m_filling.ends.reserve(size_t(chunkRows));
        m_filling.values.reserve(size_t(row.size()) * size_t(chunkRows));
    }
    m_filling.values.insert(m_filling.values.end(), row.cbegin(), row.cend());
    m_filling.ends.push_back(m_filling.values.size());
    if (qsizetype(m_filling.rows()) == chunkRows)
        handOver();
}

void RowWorker::settle()
{
    rethrow();
    if (m_threads.empty() && !m_inPlace) {
        // A list this short is not worth a thread.
        takeHere(std::exchange(m_filling, {}));
        return;
    }
    if (m_filling.rows() > 0)
        handOver();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || (m_chunks.empty() && m_busy == 0); });
    lock.unlock();
    rethrow();
}

void RowWorker::handOver()
{
    Chunk chunk = std::exchange(m_filling, {});
    if (m_threads.empty() && !m_inPlace)
        startMakers();
    if (m_inPlace) {
        takeHere(chunk);
        return;
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || m_chunks.size() < chunksAhead; });
    if (!m_failure)
        m_chunks.push_back(std::move(chunk));
    lock.unlock();
    m_chunkWaits.notify_one();
    rethrow();
}

void RowWorker::startMakers()
{
    // As many as can be had; none, and the rows are taken as they come.
    for (int maker = 0; maker < m_makers; ++maker) {
        try {
            m_threads.emplace_back([this, maker] { run(maker); });
        } catch (const std::system_error &) {
            break;
        }
    }
    m_inPlace = m_threads.empty();
}

void RowWorker::takeHere(const Chunk &rows)
{
    try {
        for (size_t n = 0; n < rows.rows(); ++n)
            m_make(rows.row(n), 0);
        m_made(0)();
    } catch (...) {
        // Nothing is taken after it, here as in the threads.
        std::lock_guard lock(m_mutex);
        failWith(std::current_exception());
        throw;
    }
}

void RowWorker::failWith(std::exception_ptr failure)
{
    m_failure = std::move(failure);
    m_failed.store(true, std::memory_order_release);
}

void RowWorker::rethrow()
{
    // Asked at every row: the lock only once a row failed.
    if (!m_failed.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(m_mutex);
    std::rethrow_exception(m_failure);
}

void RowWorker::run(int maker)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_chunkWaits.wait(lock, [this] { return m_ending || !m_chunks.empty(); });
        if (m_ending)
            return;
        Chunk chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        const quint64 number = m_nextNumber++;
        ++m_busy;
        lock.unlock();
        // The caller may be waiting for the room this chunk leaves.
        m_changed.notify_all();
        // A failure is the chunk's, thrown in its turn: an earlier chunk
        // made later may fail first.
        std::exception_ptr failure;
        Taking taking;
        try {
            for (size_t n = 0; n < chunk.rows(); ++n) {
                m_make(chunk.row(n), maker);
                // Ended: the row being made is the last.
                if (m_ending)
                    break;
            }
            if (!m_ending)
                taking = m_made(maker);
        } catch (...) {
            failure = std::current_exception();
        }
        // Let go in this thread too, with the last of its values.
        chunk = {};
        lock.lock();
        m_changed.wait(lock, [&] { return m_ending || m_failure || m_nextTaken == number; });
        if (!m_ending && !m_failure && !failure) {
            lock.unlock();
            try {
                taking();
            } catch (...) {
                failure = std::current_exception();
            }
            taking = {};
            lock.lock();
        }
        if (failure && !m_failure && !m_ending) {
            failWith(failure);
            m_chunks.clear();
        }
        ++m_nextTaken;
        --m_busy;
        m_changed.notify_all();
    }
}

} // namespace velto::reports
