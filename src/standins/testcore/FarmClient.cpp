/*
 * Carries a test run's traffic to the farm over HTTP in two ways. The hello is sent on the
 * caller's thread, and its answer yields the run's id and script. Later posts are queued in one
 * process-wide outbox, whose thread sends them one at a time in the order they came. Connect must
 * succeed first, because it is what gives the outbox its farm; until then posts are discarded. One
 * mutex guards the queue and its flags, and one condition variable wakes both the sender and
 * whoever waits for the queue to empty.
 */
#include "standins/testcore/FarmClient.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Frame.h"
#include "engine/core/Json.h"
#include "standins/testcore/Core.h"

namespace standins::testcore {
namespace {

using namespace engine;

constexpr int kOk = 200;

struct Farm {
    std::string host;
    int port = 0;
};

// Each request gets a client of its own, so the hello and the posting thread share no connection.
std::unique_ptr<httplib::Client> ClientFor(const Farm& farm) {
    auto client = std::make_unique<httplib::Client>(farm.host, farm.port);
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(FarmClient::kMostWait).count();
    client->set_connection_timeout(static_cast<time_t>(wait), 0);
    client->set_read_timeout(static_cast<time_t>(wait), 0);
    client->set_write_timeout(static_cast<time_t>(wait), 0);
    return client;
}

/// The posts waiting to go, and the thread that sends them.
class Outbox {
public:
    ~Outbox() { Stop(); }

    void Use(Farm farm) {
        const std::lock_guard lock(m_mutex);
        m_farm = std::move(farm);
    }

    void Post(std::string path, Value body) {
        {
            const std::lock_guard lock(m_mutex);
            // Port 0 means that no farm was ever set, so there is nowhere to send and no thread is
            // started.
            if (m_farm.port == 0) return;
            m_waiting.emplace_back(std::move(path), Json::Write(body));
            if (!m_thread.joinable()) m_thread = std::thread([this] { Send(); });
        }
        m_changed.notify_all();
    }

    void Drain(std::chrono::milliseconds most) {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: the last post leaves the queue before it is sent, so
        // m_sending must be false too.
        m_changed.wait_for(lock, most, [this] { return m_waiting.empty() && !m_sending; });
    }

    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_waiting.clear();
        }
        m_changed.notify_all();
        // Joined without the mutex, which Send takes again after a post in flight; holding it here
        // would deadlock.
        if (m_thread.joinable()) m_thread.join();
        const std::lock_guard lock(m_mutex);
        // Cleared after the join, so that a later Post can start a new thread that does not end at
        // once.
        m_stopping = false;
    }

private:
    void Send() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping) return;
            auto [path, body] = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_sending = true;
            // Copied under the lock, since Use may replace the farm while the request runs
            // unlocked.
            const Farm farm = m_farm;
            lock.unlock();
            ClientFor(farm)->Post("/" + path, body, "application/json");  // a failed post is dropped
            lock.lock();
            m_sending = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<std::string, std::string>> m_waiting;
    std::thread m_thread;
    Farm m_farm;
    bool m_sending = false;
    bool m_stopping = false;
};

Outbox& TheOutbox() {
    static Outbox* outbox = new Outbox;  // stopped at shutdown, never destroyed after main
    return *outbox;
}

void StopPosting() { TheOutbox().Stop(); }

FRAME_SYSTEM(Phase::Shutdown, StopPosting);

/// Why the hello gave no run, in the core's log, so that whoever reads the agent's log knows what to mend.
void LogNoRun(const std::string& why) {
    WriteLog(static_cast<std::int32_t>(CoreLevel::Error), "Client", "The farm gave no run: " + why, "", 0);
}

}  // namespace

std::optional<FarmClient::Run> FarmClient::Connect(const AddressObject& farm, const std::string& test) {
    const Farm address{farm.host, static_cast<int>(farm.port)};
    const Value hello = Fields({{"test", test}, {"platform", "Android"}});
    const httplib::Result result = ClientFor(address)->Post("/farm/hello", Json::Write(hello), "application/json");
    if (!result) {
        LogNoRun("no answer (" + httplib::to_string(result.error()) + ")");
        return std::nullopt;
    }
    // Parsed before the status is checked, because a refusal may carry its reason in "error".
    const std::optional<Value> answer = Json::TryParse(result->body);
    if (result->status != kOk) {
        const bool hasReason = answer && answer->IsMap() && (*answer)["error"].IsString();
        LogNoRun(hasReason ? (*answer)["error"].AsString() : "it answered " + std::to_string(result->status));
        return std::nullopt;
    }
    if (!answer || !answer->IsMap() || !(*answer)["run"].IsString() || !(*answer)["script"].IsString()) {
        LogNoRun("its answer is no run");
        return std::nullopt;
    }
    TheOutbox().Use(address);
    return Run{(*answer)["run"].AsString(), (*answer)["script"].AsString()};
}

void FarmClient::Post(const std::string& path, Value body) { TheOutbox().Post(path, std::move(body)); }

void FarmClient::Drain(std::chrono::milliseconds most) { TheOutbox().Drain(most); }

void FarmClient::Stop() { StopPosting(); }

}  // namespace standins::testcore
