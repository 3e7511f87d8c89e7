#include "engine/core/Workers.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/NewThreads.h"

namespace engine {
namespace {

TEST(Workers, EachIndexIsDoneOnceAndTheFirstFaultComesBackAfterTheRest) {
    for (size_t count : {0, 1, 3, 100}) {
        std::vector<std::atomic<int>> done(count);
        Workers::ForEach(count, [&](size_t index) { ++done[index]; });
        for (const auto& times : done) EXPECT_EQ(times, 1) << count;
    }

    std::atomic<int> finished = 0;
    auto failing = [&](size_t index) {
        if (index % 10 == 3) throw std::runtime_error("piece " + std::to_string(index));
        ++finished;
    };
    EXPECT_THROW(Workers::ForEach(50, failing), std::runtime_error);
    EXPECT_EQ(finished, 45);
}

TEST(Workers, BackgroundJobsAllRunAndTheLastThreadRunsTheEnding) {
    std::atomic<int> ran = 0, endings = 0;
    Workers::InBackground(std::vector<std::function<void()>>(40, [&] { ++ran; }), [&] { ++endings; });
    for (int wait = 0; wait < 1000 && endings == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ran, 40);
    EXPECT_EQ(endings, 1);

    // Stopping waits for the threads, which leave what they have not begun.
    Workers::InBackground(std::vector<std::function<void()>>(100000, [&] { ++ran; }), [&] { ++endings; });
    Workers::StopBackground();
    EXPECT_EQ(endings, 2);
    const int stoppedAt = ran;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ran, stoppedAt);
}

// Jobs that each hold memory while at work run on no more threads than asked, however many cores there are.
TEST(Workers, BackgroundJobsRunOnNoMoreThreadsThanAsked) {
    for (const unsigned most : {1u, 2u}) {
        SCOPED_TRACE(most);
        std::atomic<int> ran = 0, atWork = 0, mostAtWork = 0;
        std::atomic<bool> ended = false;
        const auto job = [&] {
            const int now = ++atWork;
            for (int seen = mostAtWork; now > seen && !mostAtWork.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --atWork;
            ++ran;
        };
        Workers::InBackground(
            std::vector<std::function<void()>>(24, job), [&] { ended = true; }, Workers::Priority::Normal, most);
        for (int wait = 0; wait < 1000 && !ended; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(ran, 24);
        EXPECT_GE(mostAtWork, 1);
        EXPECT_LE(mostAtWork, static_cast<int>(most));
    }
}

int MappingsOfThisProcess() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) ++count;
    return count;
}

// Each thread keeps its stack, two mappings with its guard, until it is joined; the game starts batches of them run
// after run, so those that have ended must not wait for it to quit.
TEST(Workers, BackgroundThreadsThatHaveEndedLetGoOfTheirStacks) {
    constexpr int kBatches = 100;
    const auto runABatch = [] {
        std::atomic<bool> done = false;
        Workers::InBackground({[] {}}, [&] { done = true; });
        for (int wait = 0; wait < 1000 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(done);
    };
    for (int batch = 0; batch < 5; ++batch) runABatch();
    const int before = MappingsOfThisProcess();
    for (int batch = 0; batch < kBatches; ++batch) runABatch();
    EXPECT_LT(MappingsOfThisProcess() - before, kBatches / 2);  // kept, they would be two for each thread
    Workers::FinishBackground();
}

/// Fills `bytes` of this thread's stack, as a packer's table does, and gives where they began.
[[gnu::noinline]] void TouchTheStack(std::size_t bytes, std::uintptr_t& lowest) {
    char* const deep = static_cast<char*>(__builtin_alloca(bytes));
    for (std::size_t at = 0; at < bytes; at += 1024) reinterpret_cast<volatile char*>(deep)[at] = 1;
    lowest = reinterpret_cast<std::uintptr_t>(deep);
}

int ResidentPages(std::uintptr_t from, std::uintptr_t to) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    from = (from + page - 1) & ~(page - 1);
    to &= ~(page - 1);
    std::vector<unsigned char> resident((to - from) / page);
    if (mincore(reinterpret_cast<void*>(from), to - from, resident.data()) != 0) return -1;
    return static_cast<int>(std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; }));
}

// A thread kept for later calls gives back the stack that its deepest job touched as it goes back to wait: kept, the
// pages would stay with it for the program's life, and more threads come to hold them as jobs fall to them by turns.
TEST(Workers, AKeptThreadGivesBackTheStackThatItsDeepestJobTouched) {
    constexpr std::size_t kDeep = 1024 * 1024;
    constexpr std::uintptr_t kNearTheTop = 256 * 1024;  // the thread's own frames and those that it keeps
    std::uintptr_t lowest = 0;
    std::atomic<int> touched = 0;
    Workers::InBackground({[&] {
        TouchTheStack(kDeep, lowest);
        touched = ResidentPages(lowest, lowest + kDeep - kNearTheTop);
    }});
    Workers::WaitForBackground();
    ASSERT_GT(touched, 0) << "the job's own pages, while it was at work";
    EXPECT_EQ(ResidentPages(lowest, lowest + kDeep - kNearTheTop), 0);
    Workers::FinishBackground();
}

// A thread new to a core takes it from the game's thread at the system's next tick and keeps it to the tick after,
// so work that yields to all, asked for frame after frame, is done on the threads kept from the calls before.
TEST(Workers, WorkThatYieldsToAllRunsOnTheThreadsOfTheCallsBefore) {
    const auto threadOfACall = [] {
        std::atomic<int> thread = 0;
        std::atomic<bool> done = false;
        Workers::InBackground({[&] { thread = gettid(); }}, [&] { done = true; }, Workers::Priority::Low, 1);
        for (int wait = 0; wait < 1000 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(done);
        Workers::WaitForBackground();
        return thread.load();
    };
    const int first = threadOfACall();
    for (int call = 0; call < 3; ++call) EXPECT_EQ(threadOfACall(), first) << call;
    // Once they are finished, none is left to run at a fork.
    Workers::FinishBackground();
    EXPECT_NE(threadOfACall(), first);
    Workers::FinishBackground();
}

// The threads that help `ForEach` are kept from the calls before, at the priority of the thread that calls, and a call
// nested in a piece of another, or made while every helper is busy, does its share itself.
TEST(Workers, ForEachIsHelpedByThreadsKeptFromTheCallsBeforeAtItsCallersPriority) {
    if (Workers::Count() < 2) GTEST_SKIP() << "a single core has no helpers";
    const auto threadsOfACall = [] {
        std::mutex mutex;
        std::set<std::pair<int, int>> threads;  // and their niceness
        Workers::ForEach(64, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            const int thread = gettid();
            const std::scoped_lock lock(mutex);
            threads.insert({thread, getpriority(PRIO_PROCESS, static_cast<id_t>(thread))});
        });
        return threads;
    };
    EXPECT_GT(threadsOfACall().size(), 1u);
    {
        NewThreads started;
        for (int call = 0; call < 3; ++call) EXPECT_GT(threadsOfACall().size(), 1u) << call;
        EXPECT_EQ(started.Count(), 0u);
    }
    std::thread([&] {
        Workers::YieldToOthers();
        const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        for (const auto& [thread, nice] : threadsOfACall()) EXPECT_EQ(nice, mine) << thread;
    }).join();

    std::atomic<int> pieces = 0;
    Workers::ForEach(8, [&](size_t) { Workers::ForEach(8, [&](size_t) { ++pieces; }); });
    EXPECT_EQ(pieces, 64);
    Workers::FinishBackground();
}

// Work ahead of a need gives way to other threads, and further than the software driver's threads that fill in the
// frames, which yield to the game's own threads only; the threads that it starts keep its priority.
TEST(Workers, OnlyWorkAheadOfANeedGivesWayToOtherThreads) {
    const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (mine > 9) GTEST_SKIP() << "a thread this nice has no room to give way";
    std::atomic<int> fillThread = -100;
    std::thread([&] {
        Workers::YieldToOthers(Workers::Yield::ToTheGame);
        fillThread = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    }).join();
    for (const auto [priority, nicer] : {std::pair{Workers::Priority::Low, true}, {Workers::Priority::Normal, false}}) {
        std::atomic<int> seen = -100;
        std::atomic<int> started = -100;
        std::atomic<bool> done = false;
        const auto job = [&] {
            seen = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            std::thread([&] { started = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }).join();
        };
        Workers::InBackground({job}, [&] { done = true; }, priority);
        for (int wait = 0; wait < 1000 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(done);
        EXPECT_EQ(seen > mine, nicer) << "the job ran at " << seen << ", the test at " << mine;
        EXPECT_EQ(seen > fillThread, nicer) << "the job ran at " << seen << ", a fill thread at " << fillThread;
        EXPECT_EQ(started, seen.load());
    }
}

}  // namespace
}  // namespace engine

TEST(Workers, AreNoMoreThanTheCoresThatTheProcessMayRunOn) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &two);
    }
    if (CPU_COUNT(&two) < 2) GTEST_SKIP() << "this machine lets the test run on one core only";
    ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
    EXPECT_EQ(engine::Workers::Count(), 2u);
    sched_setaffinity(0, sizeof(allowed), &allowed);
    EXPECT_EQ(engine::Workers::Count(), std::min(static_cast<unsigned>(CPU_COUNT(&allowed)), 8u));
}
