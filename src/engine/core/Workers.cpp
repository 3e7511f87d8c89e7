#include "engine/core/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::Workers {
namespace {

constexpr unsigned kMostThreads = 8;
constexpr int kLowPriority = 10;  // in steps of niceness: such a thread gets a tenth of a core that others want

}  // namespace

unsigned Count() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); }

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
    const std::size_t helpers = std::min<std::size_t>(Count(), count) - std::min<std::size_t>(count, 1);
    std::vector<std::future<void>> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.push_back(std::async(std::launch::async, drain));
    drain();
    for (std::future<void>& thread : threads) thread.get();
    if (failure) std::rethrow_exception(failure);
}

void YieldToOthers() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowPriority); }

}  // namespace engine::Workers
