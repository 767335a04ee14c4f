#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Work over many independent items split among threads kept for it: a
// long list's lines laid out again in other widths are measured so, a step
// at a time, each thread with the fonts and measures it has made before.
namespace velto::reports {

class PartThreads
{
public:
    using Work = std::function<void(int part, qsizetype from, qsizetype to)>;

    // Up to `threads` parts at a time: the caller's and threads-1 kept,
    // started when first asked for.
    explicit PartThreads(int threads);
    ~PartThreads();
    PartThreads(const PartThreads &) = delete;
    PartThreads &operator=(const PartThreads &) = delete;

    int most() const { return m_most; }

    // Calls work(part, from, to) for `parts` (at most most()) consecutive
    // parts of the items 0 up to `count`: part 0 in the caller's thread,
    // part p always in the same kept thread, and returns once every part
    // is done. Throws what the first part in order threw. Where no thread
    // can be started, the parts are all done in the caller's.
    void run(qsizetype count, int parts, const Work &work);

private:
    void serve(int part);
    void doPart(int part);
    bool startThreads();

    const int m_most;
    std::vector<std::thread> m_threads; // serving the parts from 1
    bool m_noThreads = false;           // none could be started
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Under m_mutex: the work of the round under way and its parts, the
    // parts still being done, and each part's failure.
    const Work *m_work = nullptr;
    qsizetype m_count = 0;
    int m_parts = 0;
    quint64 m_round = 0;
    int m_left = 0;
    std::vector<std::exception_ptr> m_failures;
    bool m_ending = false;
};

} // namespace velto::reports
