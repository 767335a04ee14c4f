#include "reports/engine/rowworker.h"

#include <system_error>
#include <utility>

namespace velto::reports {

RowWorker::RowWorker(std::function<void(const QVariantList &)> take)
    : m_take(std::move(take))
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
    if (m_inPlace) {
        m_take(row);
        return;
    }
    m_filling.push_back(row);
    if (qsizetype(m_filling.size()) == chunkRows)
        handOver();
}

void RowWorker::settle()
{
    if (!m_thread.joinable()) {
        // A list this short is not worth a thread.
        std::vector<QVariantList> rows = std::exchange(m_filling, {});
        for (const QVariantList &row : rows)
            m_take(row);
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
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            m_inPlace = true;
            for (const QVariantList &row : chunk)
                m_take(row);
            return;
        }
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || m_chunks.size() < chunksAhead; });
    if (!m_failure)
        m_chunks.push_back(std::move(chunk));
    lock.unlock();
    m_changed.notify_all();
    rethrow();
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
        // Let go in this thread too, with the last of its values.
        std::exception_ptr failure;
        try {
            for (const QVariantList &row : chunk) {
                m_take(row);
                // Ended: the row being taken is the last.
                if (m_ending)
                    break;
            }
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
