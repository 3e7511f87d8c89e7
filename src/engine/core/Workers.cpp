#include "engine/core/Workers.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

#include <algorithm>
#include <atomic>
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

class Background {
public:
    ~Background() { Stop(); }

    void Start(std::vector<std::function<void()>> jobs, std::function<void()> afterAll, Priority priority,
               unsigned threads) {
        JoinEnded();
        auto queue = std::make_shared<Queue>(std::move(jobs), std::move(afterAll), threads);
        Batch& batch = m_batches.emplace_back(queue);
        for (unsigned i = 0; i < threads; ++i) {
            batch.threads.emplace_back([this, queue, priority] {
                if (priority == Priority::Low) YieldToOthers();
                for (size_t index = queue->next++; index < queue->jobs.size() && !m_stopping; index = queue->next++) {
                    queue->jobs[index]();
                }
                if (--queue->running == 0 && queue->afterAll) queue->afterAll();
                ++queue->ended;
            });
        }
    }

    void Stop() {
        m_stopping = true;
        Finish();
        m_stopping = false;
    }

    void Finish() {
        for (Batch& batch : m_batches) batch.Join();
        m_batches.clear();
    }

private:
    struct Queue {
        Queue(std::vector<std::function<void()>> list, std::function<void()> last, unsigned threads)
            : jobs(std::move(list)), afterAll(std::move(last)), running(threads) {}
        std::vector<std::function<void()>> jobs;
        std::function<void()> afterAll;
        std::atomic<size_t> next = 0;
        std::atomic<unsigned> running;
        std::atomic<unsigned> ended = 0;  // threads past their last job and the ending: a join no longer waits
    };

    /// The threads of one call, which are joined together once all have ended.
    struct Batch {
        explicit Batch(std::shared_ptr<Queue> list) : queue(std::move(list)) {}
        bool HasEnded() const { return queue->ended == threads.size(); }
        void Join() {
            for (std::thread& thread : threads) thread.join();
        }
        std::shared_ptr<Queue> queue;
        std::vector<std::thread> threads;
    };

    /// A thread that has ended keeps its stack until it is joined, so the batches that are done are joined as the
    /// next one starts rather than when the game quits.
    void JoinEnded() {
        std::erase_if(m_batches, [](Batch& batch) {
            if (!batch.HasEnded()) return false;
            batch.Join();
            return true;
        });
    }

    std::atomic<bool> m_stopping = false;
    std::vector<Batch> m_batches;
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

void StopBackground() { TheBackground().Stop(); }

}  // namespace engine::Workers
