/*
 * Splits a range of items into parts and runs them at once, part 0 on the calling thread and the
 * others on threads kept from one run to the next. Each run publishes its work under the mutex as
 * a new round, and waits until m_left falls to zero before it lets go of the work and rethrows the
 * first failure by part number.
 */
#include "reports/engine/partthreads.h"

#include <algorithm>
#include <system_error>

namespace velto::reports {

PartThreads::PartThreads(int threads)
    : m_most(std::max(1, threads))
{
}

PartThreads::~PartThreads()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

bool PartThreads::startThreads()
{
    try {
        for (int part = int(m_threads.size()) + 1; !m_noThreads && part < m_most; ++part)
            m_threads.emplace_back([this, part] { serve(part); });
    } catch (const std::system_error &) {
        // The threads started end with the others at the destructor.
        m_noThreads = true;
    }
    return !m_noThreads;
}

void PartThreads::run(qsizetype count, int parts, const Work &work)
{
    // No more parts than items, but at least one: 2 items asked for in 8 parts make 2, and 0 items
    // make one empty part.
    parts = int(std::clamp<qsizetype>(parts, 1, std::min<qsizetype>(m_most, std::max<qsizetype>(count, 1))));
    const bool threaded = parts > 1 && startThreads();
    {
        std::lock_guard lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_parts = parts;
        m_failures.assign(size_t(parts), nullptr);
        m_left = threaded ? parts - 1 : 0;
        ++m_round;
    }
    if (threaded)
        m_changed.notify_all();
    doPart(0);
    if (!threaded)
        for (int part = 1; part < parts; ++part)
            doPart(part);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_left == 0; });
    m_work = nullptr;
    for (const std::exception_ptr &failure : m_failures)
        if (failure)
            std::rethrow_exception(failure);
}

void PartThreads::doPart(int part)
{
    // Neighbouring parts share a bound, so no item is lost to rounding: 10 items in 3 parts give
    // 0-3, 3-6 and 6-10.
    try {
        (*m_work)(part, m_count * part / m_parts, m_count * (part + 1) / m_parts);
    } catch (...) {
        m_failures[size_t(part)] = std::current_exception();
    }
}

void PartThreads::serve(int part)
{
    quint64 seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_ending || m_round != seen; });
        if (m_ending)
            return;
        seen = m_round;
        // With m_left at zero the round is over or the caller does every part itself, so a thread
        // waking now must not touch the work.
        if (part >= m_parts || m_left == 0)
            continue;
        lock.unlock();
        doPart(part);
        lock.lock();
        if (--m_left == 0)
            m_changed.notify_all();
    }
}

} // namespace velto::reports
