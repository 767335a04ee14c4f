#include "reports/engine/rowworker.h"

#include <system_error>
#include <utility>

namespace velto::reports {

RowWorker::RowWorker(std::function<void(const QVariantList &)> take, std::function<void()> taken)
    : m_take(std::move(take))
    , m_taken(std::move(taken))
{
    m_filling.reserve(size_t(chunkRows));
}

RowWorker::~RowWorker()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        m_chunks.clear();
    }
    m_changed.notify_all();
    m_thread.join();
}

void RowWorker::add(const QVariantList &row)
{
    m_filling.push_back(row);
    if (qsizetype(m_filling.size()) == chunkRows)
        handOver();
}

void RowWorker::settle()
{
    if (!m_thread.joinable()) {
        // A list this short is not worth a thread.
        takeHere(std::exchange(m_filling, {}));
        return;
    }
    if (!m_filling.empty())
        handOver();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || (m_chunks.empty() && !m_taking); });
    lock.unlock();
    rethrow();
}

void RowWorker::handOver()
{
    std::vector<QVariantList> chunk = std::exchange(m_filling, {});
    m_filling.reserve(size_t(chunkRows));
    if (!m_thread.joinable() && !m_inPlace) {
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            m_inPlace = true;
        }
    }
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

void RowWorker::takeHere(const std::vector<QVariantList> &rows)
{
    for (const QVariantList &row : rows)
        m_take(row);
    m_taken();
}

void RowWorker::rethrow()
{
    std::lock_guard lock(m_mutex);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void RowWorker::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_chunks.empty(); });
        if (m_ending)
            return;
        std::vector<QVariantList> chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_taking = true;
        lock.unlock();
        // The caller may be waiting for the room this chunk leaves.
        m_changed.notify_all();
        // Let go in this thread too, with the last of its values.
        std::exception_ptr failure;
        try {
            for (const QVariantList &row : chunk) {
                m_take(row);
                // Ended: the row being taken is the last.
                if (m_ending)
                    break;
            }
            m_taken();
        } catch (...) {
            failure = std::current_exception();
        }
        chunk.clear();
        lock.lock();
        m_taking = false;
        if (failure) {
            m_failure = failure;
            m_chunks.clear();
        }
        m_changed.notify_all();
    }
}

} // namespace velto::reports
