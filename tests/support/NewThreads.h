#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

/// Looks at this process's threads again and again from one of its own, for those that were not there as it began: a
/// thread that lives for a tenth of a millisecond or more is seen.
class NewThreads {
public:
    NewThreads() {
        m_watcher = std::jthread([this](const std::stop_token& stop) {
            const std::set<int> before = Threads();
            m_looked.test_and_set();
            m_looked.notify_all();
            while (!stop.stop_requested()) {
                for (int thread : Threads()) {
                    if (!before.contains(thread)) m_seen.insert(thread);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        m_looked.wait(false);
    }

    /// Stops looking, and tells how many were seen.
    size_t Count() {
        m_watcher.request_stop();
        if (m_watcher.joinable()) m_watcher.join();
        return m_seen.size();
    }

private:
    static std::set<int> Threads() {
        std::set<int> threads;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
            threads.insert(std::stoi(entry.path().filename().string()));
        }
        return threads;
    }

    std::atomic_flag m_looked;
    std::set<int> m_seen;  // by the watcher until it is joined
    std::jthread m_watcher;
};
