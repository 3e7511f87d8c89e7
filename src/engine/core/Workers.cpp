#include "engine/core/Workers.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/Memory.h"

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
    Queue(std::vector<std::function<void()>> list, std::function<void()> last, unsigned threads, bool evenIfStopping)
        : jobs(std::move(list)),
          afterAll(std::move(last)),
          threads(threads),
          evenIfStopping(evenIfStopping),
          running(threads) {}
    std::vector<std::function<void()>> jobs;
    std::function<void()> afterAll;
    const unsigned threads;
    const bool evenIfStopping;  // for a caller that waits for the jobs
    unsigned taken = 0;         // threads that have come for the jobs
    std::atomic<size_t> next = 0;
    std::atomic<unsigned> running;
    std::atomic<unsigned> ended = 0;  // threads past their last job and the ending
};

/// What one of a queue's threads does: its jobs, until there are none or the background stops.
void Work(Queue& queue, const std::atomic<bool>& stopping) {
    for (size_t index = queue.next++; index < queue.jobs.size() && (queue.evenIfStopping || !stopping);
         index = queue.next++) {
        queue.jobs[index]();
    }
    if (--queue.running == 0 && queue.afterAll) queue.afterAll();
}

/// Threads kept for the background's calls, which wait for the next call's jobs once theirs are done: a thread new to
/// a core may take it from the game's thread at the system's next tick and keep it to the tick after (4 ms), though it
/// lowers its priority at once, which a thread for each call would do frame after frame as pictures are painted ahead
/// one a frame. A thread is started only when none kept is free, by the thread that calls, whose priority it takes
/// before it lowers its own where it yields.
class KeptThreads {
public:
    KeptThreads(const std::atomic<bool>& stopping, bool yields) : m_stopping(stopping), m_yields(yields) {}
    ~KeptThreads() {
        {
            const std::scoped_lock lock(m_mutex);
            m_quitting = true;
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;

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
        if (m_yields) YieldToOthers();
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
            // Before the call counts as done: its deepest job, such as a packer's table of 256 KB, would otherwise
            // leave those pages with this thread for as long as it is kept, and more threads come to hold them.
            Memory::GiveBackStackBelow();
            lock.lock();
            ++m_idle;
            if (++queue->ended == queue->threads && --m_unfinished == 0) m_done.notify_all();
        }
    }

    const std::atomic<bool>& m_stopping;
    const bool m_yields;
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

/// One call of `ForEach`, whose pieces its caller and the helpers that come take in turn.
struct Pieces {
    Pieces(size_t count, const std::function<void(size_t)>& work) : count(count), work(work) {}
    const size_t count;
    const std::function<void(size_t)>& work;  // touched only while a piece is left, when the caller still waits
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::condition_variable allDone;
    size_t done = 0;
    std::exception_ptr failure;

    /// Does pieces until none is left to take.
    void Take() {
        for (size_t index = next++; index < count; index = next++) {
            std::exception_ptr failed;
            try {
                work(index);
            } catch (...) {
                failed = std::current_exception();
            }
            const std::scoped_lock lock(mutex);
            if (failed && !failure) failure = failed;
            if (++done == count) allDone.notify_all();
        }
    }

    /// Once the caller has taken what was left: waits for the pieces that helpers took.
    void Wait() {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return done == count; });
    }
};

/// The threads that help the callers of `ForEach` of one priority, kept for the next call: one started for each call
/// would take a core from the game's thread for a tick as it starts, and at the priority of its caller. A call takes
/// the helpers that are free, and does the rest on its own thread; a helper that comes once every piece is taken does
/// nothing, so that no call waits for a helper, however they nest.
class Helpers {
public:
    ~Helpers() { End(); }

    void Help(const std::shared_ptr<Pieces>& pieces, size_t helpers) {
        {
            const std::scoped_lock lock(m_mutex);
            m_asked.push_back({pieces, helpers});
            m_wanted += helpers;
            // All at the first call, so that none is started by a later one that finds the others busy.
            while (m_threads.size() < Count() - 1) {
                ++m_idle;
                m_threads.emplace_back([this] { Serve(); });
            }
        }
        for (size_t i = 0; i < helpers; ++i) m_work.notify_one();
    }

    /// Takes back a call's helpers that have not come.
    void Done(const Pieces& pieces) {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_asked, [&](const Asked& asked) {
            if (asked.pieces.get() != &pieces) return false;
            m_wanted -= asked.helpers;
            return true;
        });
    }

    /// Lets the threads end; the next call starts them anew.
    void End() {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(m_mutex);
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
    struct Asked {
        std::shared_ptr<Pieces> pieces;
        size_t helpers;
    };

    void Serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_quitting || !m_asked.empty(); });
            if (m_quitting) return;
            const std::shared_ptr<Pieces> pieces = m_asked.front().pieces;
            if (--m_asked.front().helpers == 0) m_asked.erase(m_asked.begin());
            --m_wanted;
            --m_idle;
            lock.unlock();
            pieces->Take();
            Memory::GiveBackStackBelow();  // as a kept background thread does
            lock.lock();
            ++m_idle;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::vector<Asked> m_asked;  // in order
    std::vector<std::thread> m_threads;
    size_t m_wanted = 0;  // helpers that the calls asked for and that have not come
    size_t m_idle = 0;    // threads waiting for a call, or on their way to it
    bool m_quitting = false;
};

/// The helpers for callers of each niceness, which the threads that they start take from their caller.
class AllHelpers {
public:
    Helpers& ForThisThread() {
        const int nice = std::clamp(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), -20, 19);
        const std::scoped_lock lock(m_mutex);
        std::unique_ptr<Helpers>& helpers = m_byNiceness[static_cast<size_t>(nice + 20)];
        if (!helpers) helpers = std::make_unique<Helpers>();
        return *helpers;
    }

    void End() {
        std::vector<Helpers*> all;
        {
            const std::scoped_lock lock(m_mutex);
            for (const std::unique_ptr<Helpers>& helpers : m_byNiceness) {
                if (helpers) all.push_back(helpers.get());
            }
        }
        for (Helpers* helpers : all) helpers->End();
    }

private:
    std::mutex m_mutex;
    std::array<std::unique_ptr<Helpers>, 40> m_byNiceness;
};

class Background {
public:
    ~Background() { Stop(); }

    void Start(std::vector<std::function<void()>> jobs, std::function<void()> afterAll, Priority priority,
               unsigned threads, bool evenIfStopping = false) {
        auto queue = std::make_shared<Queue>(std::move(jobs), std::move(afterAll), threads, evenIfStopping);
        (priority == Priority::Low ? m_low : m_normal).Start(std::move(queue));
    }

    void Stop() {
        m_stopping = true;
        Finish();
        m_stopping = false;
    }

    void Finish() {
        m_low.EndThreads();
        m_normal.EndThreads();
        m_helpers.End();
    }

    void WaitForJobs() {
        m_low.Finish();
        m_normal.Finish();
    }

    AllHelpers& Helping() { return m_helpers; }

private:
    AllHelpers m_helpers;  // last to go, as the jobs may call on them
    std::atomic<bool> m_stopping = false;
    KeptThreads m_low{m_stopping, true};
    KeptThreads m_normal{m_stopping, false};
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
    const auto pieces = std::make_shared<Pieces>(count, work);
    const std::size_t helpers =
        onThisThreadOnly ? 0 : std::min<std::size_t>(Count(), count) - std::min<std::size_t>(count, 1);
    Helpers* helping = helpers > 0 ? &TheBackground().Helping().ForThisThread() : nullptr;
    if (helping) helping->Help(pieces, helpers);
    pieces->Take();
    if (helping) helping->Done(*pieces);
    pieces->Wait();
    if (pieces->failure) std::rethrow_exception(pieces->failure);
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

void RunSoon(std::function<void()> job, Priority priority) {
    TheBackground().Start({std::move(job)}, {}, priority, 1, /*evenIfStopping=*/true);
}

void FinishBackground() { TheBackground().Finish(); }

void WaitForBackground() { TheBackground().WaitForJobs(); }

void StopBackground() { TheBackground().Stop(); }

}  // namespace engine::Workers
