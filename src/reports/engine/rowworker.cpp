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

RowWorker::RowWorker(int makers, std::function<void(const QVariantList &, int)> make,
                     std::function<Taking(int)> made)
    : m_makers(std::max(1, makers))
    , m_make(std::move(make))
    , m_made(std::move(made))
{
    m_filling.reserve(size_t(chunkRows));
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
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void RowWorker::add(const QVariantList &row)
{
    rethrow();
    m_filling.push_back(row);
    if (qsizetype(m_filling.size()) == chunkRows)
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
    if (!m_filling.empty())
        handOver();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || (m_chunks.empty() && m_busy == 0); });
    lock.unlock();
    rethrow();
}

void RowWorker::handOver()
{
    std::vector<QVariantList> chunk = std::exchange(m_filling, {});
    m_filling.reserve(size_t(chunkRows));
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
    m_changed.notify_all();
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

void RowWorker::takeHere(const std::vector<QVariantList> &rows)
{
    try {
        for (const QVariantList &row : rows)
            m_make(row, 0);
        m_made(0)();
    } catch (...) {
        // Nothing is taken after it, here as in the threads.
        std::lock_guard lock(m_mutex);
        m_failure = std::current_exception();
        throw;
    }
}

void RowWorker::rethrow()
{
    std::lock_guard lock(m_mutex);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void RowWorker::run(int maker)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_chunks.empty(); });
        if (m_ending)
            return;
        std::vector<QVariantList> chunk = std::move(m_chunks.front());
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
            for (const QVariantList &row : chunk) {
                m_make(row, maker);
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
        chunk.clear();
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
            m_failure = failure;
            m_chunks.clear();
        }
        ++m_nextTaken;
        --m_busy;
        m_changed.notify_all();
    }
}

} // namespace velto::reports
