#include "standins/servers/BoundedPool.h"

namespace standins {

// Each piece of work in the list needs a thread of its own: an idle one that has been woken for it, or a new one.
// Counting the idle threads alone would have a second piece, which came before the thread woken for the first had
// taken it, wake that same thread again, and wait behind the first for as long as that one takes.
void BoundedPool::Enqueue(Work work) {
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(work));
    if (m_waiting.size() > m_idleThreads && m_threads.size() < kMostThreads) {
        m_threads.emplace_back([this] { Serve(); });
    } else {
        m_wake.notify_one();
    }
}

void BoundedPool::StartThreads() {
    const std::lock_guard lock(m_mutex);
    while (m_threads.size() < kMostThreads) m_threads.emplace_back([this] { Serve(); });
}

std::list<BoundedPool::Work> BoundedPool::Stop() {
    std::list<Work> waiting;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        waiting.swap(m_waiting);
    }
    m_wake.notify_all();
    return waiting;
}

void BoundedPool::Join() {
    for (std::thread& thread : m_threads) thread.join();
    m_threads.clear();
}

void BoundedPool::Serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idleThreads;
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        --m_idleThreads;
        if (m_waiting.empty()) return;
        const Work work = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace standins
