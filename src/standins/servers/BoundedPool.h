#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace standins {

/// A few threads, made as work first needs them, or all at once when told, and kept until the pool stops; further work
/// waits its turn.
class BoundedPool {
public:
    using Work = std::function<void()>;
    static constexpr size_t kMostThreads = 8;

    /// Makes all the threads now, as a server starts: one made while the game draws its frames may take a core from
    /// the game's thread for a tick of the system's scheduler.
    void StartThreads();
    void Enqueue(Work work);
    /// Takes no more work, and gives back what still waited, undone. `Join` then waits for what is being done.
    std::list<Work> Stop();
    void Join();

private:
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::list<Work> m_waiting;
    std::vector<std::thread> m_threads;
    size_t m_idleThreads = 0;  // waiting to be woken, or woken and not yet back at the list
    bool m_stopping = false;
};

}  // namespace standins
