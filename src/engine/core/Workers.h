#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <vector>

/// Threads for work that splits into independent pieces.
namespace engine::Workers {

constexpr unsigned kMostThreads = 8;

/// How many threads `ForEach` uses: one for each core that the process may run on, up to `kMostThreads`.
unsigned Count();

/// Calls `work` once for each index below `count`, on `Count()` threads at most, and returns when all are done. The
/// first exception thrown is thrown again here, after the rest have finished. The calling thread takes pieces too; the
/// others are helpers kept from the calls before at the caller's priority, and those that are busy elsewhere leave
/// their share to it.
void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

/// How far a thread yields: work of the game's in the background yields to every other thread, the driver's threads
/// that fill in pictures among them, since a frame waits for those; they and the helpers that fill the driver's cache
/// yield to the game's own threads only. The threads that a thread starts keep its priority.
enum class Yield { ToAll, ToTheGame };

/// Lowers the calling thread's priority, so that it takes little from threads that want the same core.
void YieldToOthers(Yield how = Yield::ToAll);
/// The same for another thread of this process, by the system's id of it.
void YieldToOthers(int thread, Yield how = Yield::ToAll);

/// While it lives, `ForEach` on the thread that made it does all the work on that thread: for work in the background
/// that is to take no more than one core from the frames, however it splits.
class OnThisThreadOnly {
public:
    OnThisThreadOnly();
    ~OnThisThreadOnly();
    OnThisThreadOnly(const OnThisThreadOnly&) = delete;
    OnThisThreadOnly& operator=(const OnThisThreadOnly&) = delete;

private:
    bool m_before;
};

/// How background threads share the cores with the rest of the program.
enum class Priority {
    Low,     // work ahead of a need that may be far off: it takes little from threads that want the same core
    Normal,  // work that the main thread will soon wait for
};

/// Has `Count()` threads, or `mostThreads` if fewer, of low priority unless told otherwise, take the jobs in turn, and
/// runs `afterAll` on the last of them once the list is done. The threads are kept from the calls before, and new ones
/// started where those are not free. Each thread holds the memory of the job at work, so fewer
/// threads hold less at once. A job must catch its own faults. Only the main thread may call it.
void InBackground(std::vector<std::function<void()>> jobs, std::function<void()> afterAll = {},
                  Priority priority = Priority::Low, unsigned mostThreads = kMostThreads);
/// Runs `job` at once on a background thread kept from the calls before, of low priority unless told otherwise, and
/// gives its result, or what it threw. A thread is started only where none kept is free, and takes the priority of the
/// thread that calls until it lowers its own: `Priority::Normal` is for the main thread. The job runs even once the
/// background stops, as its caller may wait for it. Safe on any thread.
template <class Job>
std::future<std::invoke_result_t<Job&>> Soon(Job job, Priority priority = Priority::Low);
void RunSoon(std::function<void()> job, Priority priority);

/// Lets every background job run, and waits for their threads, and those kept for `ForEach`, to end.
void FinishBackground();
/// Lets every background job run and waits for them, keeping the threads that wait for later calls.
void WaitForBackground();
/// Lets the background jobs that have begun finish, drops the others, and waits. Done when the game quits, and when
/// the program ends.
void StopBackground();

template <class Job>
std::future<std::invoke_result_t<Job&>> Soon(Job job, Priority priority) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
    std::future<std::invoke_result_t<Job&>> result = task->get_future();
    RunSoon([task] { (*task)(); }, priority);
    return result;
}

}  // namespace engine::Workers
