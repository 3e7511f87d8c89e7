#include "engine/core/Workers.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace engine::Workers {
namespace {

// In steps of niceness: a thread that yields to the game gets a tenth of a core that the game's threads want, and one
// that yields to all about a tenth of what those want. Level with the threads that fill in a frame's picture, work in
// the background took a core from them by turns of some milliseconds. The system's idle class, below all, would starve
// it on a machine that is busy otherwise, as the game's loads wait for some of it.
constexpr int kBelowTheGame = 10;
constexpr int kBelowAll = 19;

thread_local bool onThisThreadOnly = false;

/// The jobs of one call to InBackground, which its threads take in turn.
struct Queue {
    Queue(std::vector<std::function<void()>> list, std::function<void()> last, unsigned threads)
        : jobs(std::move(list)), afterAll(std::move(last)), threads(threads), running(threads) {}
    std::vector<std::function<void()>> jobs;
    std::function<void()> afterAll;
    const unsigned threads;
    unsigned taken = 0;  // threads that have come for the jobs, of those kept for work that yields to all
    std::atomic<size_t> next = 0;
    std::atomic<unsigned> running;
    std::atomic<unsigned> ended = 0;  // threads past their last job and the ending
};

/// What one of a queue's threads does: its jobs, until there are none or the background stops.
void Work(Queue& queue, const std::atomic<bool>& stopping) {
    for (size_t index = queue.next++; index < queue.jobs.size() && !stopping; index = queue.next++) {
        queue.jobs[index]();
    }
    if (--queue.running == 0 && queue.afterAll) queue.afterAll();
}

/// The threads of some calls, each call's joined together once all of them have ended. A thread that has ended keeps
/// its stack until it is joined, so those that are done are joined as the next call starts rather than when the game
/// quits.
class Batches {
public:
    void Start(const std::shared_ptr<Queue>& queue, const std::function<void()>& work) {
        JoinEnded();
        Batch& batch = m_batches.emplace_back(queue);
        for (unsigned i = 0; i < queue->threads; ++i) batch.threads.emplace_back(work);
    }

    void JoinAll() {
        for (Batch& batch : m_batches) batch.Join();
        m_batches.clear();
    }

private:
    struct Batch {
        explicit Batch(std::shared_ptr<Queue> list) : queue(std::move(list)) {}
        bool HasEnded() const { return queue->ended == threads.size(); }
        void Join() {
            for (std::thread& thread : threads) thread.join();
        }
        std::shared_ptr<Queue> queue;
        std::vector<std::thread> threads;
    };

    void JoinEnded() {
        std::erase_if(m_batches, [](Batch& batch) {
            if (!batch.HasEnded()) return false;
            batch.Join();
            return true;
        });
    }

    std::vector<Batch> m_batches;
};

/// The threads of the work that yields to all, kept once their jobs are done to wait for the next call's. A thread new
/// to a core may take it from the game's thread at the system's next tick and keep it to the tick after (4 ms), though
/// it lowers its priority at once, which a thread for each call would do frame after frame as pictures are painted
/// ahead one a frame.
class LowThreads {
public:
    explicit LowThreads(const std::atomic<bool>& stopping) : m_stopping(stopping) {}
    ~LowThreads() {
        {
            const std::scoped_lock lock(m_mutex);
            m_quitting = true;
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }
    LowThreads(const LowThreads&) = delete;
    LowThreads& operator=(const LowThreads&) = delete;

    void Start(std::shared_ptr<Queue> queue) {
        const unsigned threads = queue->threads;
        {
            const std::scoped_lock lock(m_mutex);
            m_wanted += threads;
            ++m_unfinished;
            m_asked.push_back(std::move(queue));
            for (; m_idle < m_wanted; ++m_idle) m_threads.emplace_back([this] { Serve(); });
        }
        // Each thread woken may take a core from this one for a while: only as many as the call wants are woken.
        for (unsigned i = 0; i < threads; ++i) m_work.notify_one();
    }

    /// Waits until every call's jobs are done.
    void Finish() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_unfinished == 0; });
    }

    /// Waits until every call's jobs are done and lets the threads kept for later calls end; the next call starts
    /// them anew. A process forked with them waiting would hold their records with no thread to own them, and would
    /// hand its own calls to threads it does not have.
    void EndThreads() {
        std::vector<std::thread> threads;
        {
            std::unique_lock lock(m_mutex);
            m_done.wait(lock, [this] { return m_unfinished == 0; });
            m_quitting = true;
            threads.swap(m_threads);
        }
        m_work.notify_all();
        for (std::thread& thread : threads) thread.join();
        const std::scoped_lock lock(m_mutex);
        m_quitting = false;
        m_idle = 0;
    }

private:
    void Serve() {
        YieldToOthers();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_quitting || !m_asked.empty(); });
            if (m_quitting) return;
            const std::shared_ptr<Queue> queue = m_asked.front();
            if (++queue->taken == queue->threads) m_asked.erase(m_asked.begin());
            --m_wanted;
            --m_idle;
            lock.unlock();
            Work(*queue, m_stopping);
            lock.lock();
            ++m_idle;
            if (++queue->ended == queue->threads && --m_unfinished == 0) m_done.notify_all();
        }
    }

    const std::atomic<bool>& m_stopping;
    std::mutex m_mutex;
    std::condition_variable m_work;               // for the threads that wait for work
    std::condition_variable m_done;               // for Finish
    std::vector<std::shared_ptr<Queue>> m_asked;  // calls with threads still to come, in order
    std::vector<std::thread> m_threads;
    size_t m_wanted = 0;  // threads that the calls asked for still want
    size_t m_idle = 0;    // threads waiting for work, or on their way to it
    int m_unfinished = 0;
    bool m_quitting = false;
};

class Background {
public:
    ~Background() { Stop(); }

    void Start(std::vector<std::function<void()>> jobs, std::function<void()> afterAll, Priority priority,
               unsigned threads) {
        auto queue = std::make_shared<Queue>(std::move(jobs), std::move(afterAll), threads);
        if (priority == Priority::Low) {
            m_low.Start(std::move(queue));
            return;
        }
        m_normal.Start(queue, [this, queue] {
            Work(*queue, m_stopping);
            ++queue->ended;
        });
    }

    void Stop() {
        m_stopping = true;
        Finish();
        m_stopping = false;
    }

    void Finish() {
        m_low.EndThreads();
        m_normal.JoinAll();
    }

    void WaitForJobs() {
        m_low.Finish();
        m_normal.JoinAll();
    }

private:
    std::atomic<bool> m_stopping = false;
    LowThreads m_low{m_stopping};
    Batches m_normal;
};

Background& TheBackground() {
    static Background background;
    return background;
}

/// The cores that this process may run on, which a container or `taskset` may make fewer than the machine has.
unsigned CoresAllowed() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return std::thread::hardware_concurrency();
    return static_cast<unsigned>(CPU_COUNT(&allowed));
}

}  // namespace

unsigned Count() { return std::clamp(CoresAllowed(), 1u, kMostThreads); }

void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const std::size_t helpers =
        onThisThreadOnly ? 0 : std::min<std::size_t>(Count(), count) - std::min<std::size_t>(count, 1);
    std::vector<std::future<void>> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.push_back(std::async(std::launch::async, drain));
    drain();
    for (std::future<void>& thread : threads) thread.get();
    if (failure) std::rethrow_exception(failure);
}

OnThisThreadOnly::OnThisThreadOnly() : m_before(std::exchange(onThisThreadOnly, true)) {}
OnThisThreadOnly::~OnThisThreadOnly() { onThisThreadOnly = m_before; }

void YieldToOthers(Yield how) { YieldToOthers(gettid(), how); }
void YieldToOthers(int thread, Yield how) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(thread), how == Yield::ToAll ? kBelowAll : kBelowTheGame);
}

}  // namespace engine::Workers

namespace engine::Workers {

void InBackground(std::vector<std::function<void()>> jobs, std::function<void()> afterAll, Priority priority,
                  unsigned mostThreads) {
    static const bool stopsOnQuit = (Application::Quitting() += [] { StopBackground(); }, true);
    (void)stopsOnQuit;
    TheBackground().Start(std::move(jobs), std::move(afterAll), priority, std::clamp(mostThreads, 1u, Count()));
}

void FinishBackground() { TheBackground().Finish(); }

void WaitForBackground() { TheBackground().WaitForJobs(); }

void StopBackground() { TheBackground().Stop(); }

}  // namespace engine::Workers
