#include "services/native/MorvaneVantorDispatcherExtensions.h"

#include <list>
#include <thread>

#include "engine/core/Frame.h"
#include "shop/storesdk/VantorDispatcher.h"

namespace Tarvo::MorvaneVantorDispatcherExtensions {
namespace {

/// Made and freed on the main thread, since the work and the task may hold references to objects.
struct Job {
    std::function<void()> work;
    CompletionSource<> completion;
    std::exception_ptr error;
    std::jthread thread;  // last, so that it is joined before the rest goes
};

std::list<Job> jobs;

void Complete(const Job* finished) {
    const auto job = std::ranges::find_if(jobs, [&](const Job& entry) { return &entry == finished; });
    const CompletionSource<> completion = job->completion;
    const std::exception_ptr error = job->error;
    jobs.erase(job);
    if (error) {
        completion.SetException(error);
    } else {
        completion.SetResult();
    }
}

void Work(Job* job) {
    try {
        job->work();
    } catch (...) {
        job->error = std::current_exception();
    }
    Morvane::VantorDispatcher::RunOnMainThread([job] { Complete(job); });
}

void JoinWorkers() { jobs.clear(); }

FRAME_SYSTEM(Phase::Shutdown, JoinWorkers, -1);

}  // namespace

Task<> RunOnWorker(std::function<void()> work) {
    Job& job = jobs.emplace_back(std::move(work));
    job.thread = std::jthread(Work, &job);
    if (Clock::IsVirtual()) job.thread.join();
    return job.completion.GetTask();
}

}  // namespace Tarvo::MorvaneVantorDispatcherExtensions
