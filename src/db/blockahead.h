#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace velto::db {

// The next block of a read, made in a thread of the read's own while the
// program goes through the one before. A block is asked for when the one
// before it is taken, and made only then: a paused read's thread leaves
// its connection alone until the read's next take. The thread gets back
// each block gone through and lets its rows go as it makes the next, so
// that the program does not. `Block::last` says that no block follows.
template <class Block>
class BlockAhead
{
public:
    // Fills `block`; may stop early when `cut` is set, as it is when the
    // read pauses with its block cut short or ends.
    using Make = std::function<void(Block &block, const std::atomic<bool> &cut)>;

    BlockAhead() = default;
    ~BlockAhead() { end(); }

    BlockAhead(const BlockAhead &) = delete;
    BlockAhead &operator=(const BlockAhead &) = delete;

    // Starts the thread, which makes the first block at once; false when
    // no thread is to be had, and the read makes its blocks itself.
    bool start(Make make)
    {
        m_make = std::move(make);
        m_state = State::Asked;
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            m_state = State::Idle;
            return false;
        }
        return true;
    }

    bool running() const { return m_thread.joinable(); }

    // Whether a block is asked for, under way or made, waiting to be taken.
    bool pending()
    {
        std::lock_guard lock(m_mutex);
        return m_state != State::Idle;
    }

    // Swaps the block made ahead into `into`, asking for it first when
    // none is pending and waiting until it is made; then asks for the next
    // unless `into` is the last or `askNext` is false.
    void take(Block &into, bool askNext = true)
    {
        std::unique_lock lock(m_mutex);
        if (m_state == State::Idle) {
            m_state = State::Asked;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return m_state == State::Ready; });
        std::swap(into, m_next);
        m_state = askNext && !into.last ? State::Asked : State::Idle;
        m_changed.notify_all();
    }

    // Until the next take the thread makes nothing: a block asked for is
    // not begun, and one under way is waited for, cut short when
    // `cutShort`.
    void pause(bool cutShort) noexcept
    {
        std::unique_lock lock(m_mutex);
        if (m_state == State::Asked)
            m_state = State::Idle;
        if (m_state != State::Making)
            return;
        if (cutShort)
            m_cut = true;
        m_changed.wait(lock, [this] { return m_state != State::Making; });
        m_cut = false;
    }

    // Ends the thread; a block under way is cut short.
    void end() noexcept
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
            m_cut = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

private:
    enum class State { Idle, Asked, Making, Ready };

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || m_state == State::Asked; });
            if (m_ending)
                return;
            m_state = State::Making;
            lock.unlock();
            m_make(m_next, m_cut);
            lock.lock();
            m_state = State::Ready;
            m_changed.notify_all();
        }
    }

    Make m_make;
    Block m_next; // the thread's while Making
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle; // under m_mutex
    bool m_ending = false;       // under m_mutex
    std::atomic<bool> m_cut{false};
};

} // namespace velto::db
