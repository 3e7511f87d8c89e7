#include "engine/net/Http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Scene.h"

namespace engine::Http {
namespace {

constexpr int kPollMilliseconds = 5;            // how soon a transfer to this machine notices that it stalls
constexpr int kLongestPollMilliseconds = 1000;  // libcurl wakes sooner when one of its transfers needs it
// A frame's end waits no longer for answers from this machine, in real time. A stand-in answers within milliseconds;
// any other server here that takes longer is taken to stall.
constexpr auto kLongestLoopbackWait = std::chrono::seconds(5);
// A stand-in says when it stalls, so its answer is waited for as long as a busy machine takes over it: this long only
// guards against one that hangs.
constexpr auto kLongestStandInWait = std::chrono::minutes(1);
// Nor does it wait for an answer from this machine whose body grows past this, twice the largest that a stand-in
// takes: a body on its way to the cap would hold up each frame that asks again.
constexpr std::size_t kLongestAwaitedBody = 16 << 20;

std::mutex stallMutex;
std::uint64_t sentSoFar = 0;  // the main thread's
std::set<int> stalledPorts;
std::set<int> standInPorts;  // of the servers that say when they stall

bool TakeStall(int clientPort) {
    const std::lock_guard lock(stallMutex);
    return stalledPorts.erase(clientPort) > 0;
}

bool IsStandInUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* port = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return false;
    }
    const int number = std::atoi(port);
    curl_free(port);
    const std::lock_guard lock(stallMutex);
    return standInPorts.contains(number);
}

/// One request from its sending to the frame that hands its answer over. The main thread makes and drops it; the
/// network thread fills in what happened. Both touch the shared fields only under the client's lock.
struct Request {
    Request(WebRequest web, std::function<Bytes()> body)
        : request(std::move(web)),
          makeBody(std::move(body)),
          isLoopback(Transfer::IsLoopbackUrl(request.url)),
          isToAStandIn(isLoopback && IsStandInUrl(request.url)) {}

    bool IsAwaited() const { return isLoopback && !stalled; }
    bool IsAwaitedAmongFirst(std::uint64_t count) const { return IsAwaited() && number < count; }
    /// Whether the frame's end on the virtual clock waits for it.
    bool IsHeldFor() const { return isSeen && !isFinished && (IsAwaited() || isTimingOut); }

    WebRequest request;  // the network thread's once it has taken it
    std::function<Bytes()> makeBody;
    const bool isLoopback;
    const bool isToAStandIn;
    const std::uint64_t number = sentSoFar++;  // in the order of sending
    double deadline = 0;                       // on the game's clock; libcurl keeps the real one
    CompletionSource<WebResponse> answer;      // the main thread's

    bool isTaken = false;
    bool isSeen = false;  // by a frame's end, which lets it go out and its answer be handed over later
    bool stalled = false;
    bool isTimingOut = false;  // the game's clock has passed the deadline of a stalled request
    bool isFinished = false;
    WebResponse response;
};

/// The requests under way, in the order of sending. Their transfers run on a thread of their own, so that a frame
/// only hands requests over and takes answers.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        Scenes::HoldLoadsWhile(&Http::SentSoFar, &Http::AwaitsLoopbackAmongFirst);
        m_thread = std::thread([this] { Run(); });
    }
    ~Client() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        curl_multi_wakeup(m_multi);
        m_thread.join();
        m_requests.clear();
        curl_multi_cleanup(m_multi);
    }

    Task<WebResponse> Send(WebRequest web, std::function<Bytes()> makeBody) {
        const int timeout = Transfer::TimeoutOf(web);
        const std::lock_guard lock(m_mutex);
        Request& added = m_requests.emplace_back(std::move(web), std::move(makeBody));
        added.deadline = Clock::MonotonicSeconds() + timeout;
        return added.answer.GetTask();
    }

    int CountLoopback() {
        const std::lock_guard lock(m_mutex);
        return std::ranges::count_if(m_requests, &Request::IsAwaited);
    }

    bool AwaitsLoopbackAmongFirst(std::uint64_t count) {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(m_requests, [count](const Request& r) { return r.IsAwaitedAmongFirst(count); });
    }

    /// Lets the requests sent in this frame go out, all at once as the frame ends, and ends the stalled ones whose time
    /// on the game's clock is up.
    void EndFrame() {
        const double now = Clock::MonotonicSeconds();
        bool found = false;
        {
            const std::lock_guard lock(m_mutex);
            for (Request& request : m_requests) {
                if (!std::exchange(request.isSeen, true)) {
                    ++m_released;
                    found = true;
                }
                if (request.stalled && !request.isFinished && !request.isTimingOut && now >= request.deadline) {
                    request.isTimingOut = found = true;
                }
            }
        }
        if (found) curl_multi_wakeup(m_multi);
    }

    void WaitForLoopback() {
        std::unique_lock lock(m_mutex);
        const auto settled = [this] { return IsSettled(); };
        if (m_changed.wait_for(lock, kLongestLoopbackWait, settled)) return;
        // Nothing waits for them any more, and they time out on the game's clock, as a stalled stand-in's do. A
        // stand-in's own answer is still waited for, however long a busy machine keeps it from answering.
        const auto giveUp = [this](bool evenAStandIns) {
            for (Request& request : m_requests) {
                if (request.IsHeldFor() && request.IsAwaited() && (evenAStandIns || !request.isToAStandIn)) {
                    request.stalled = true;
                }
            }
        };
        giveUp(false);
        if (!m_changed.wait_for(lock, kLongestStandInWait - kLongestLoopbackWait, settled)) giveUp(true);
    }

    void Deliver() {
        std::list<Request> finished;  // taken out first, since a waiter may send the next request
        {
            const std::lock_guard lock(m_mutex);
            for (auto next = m_requests.begin(); next != m_requests.end();) {
                const auto request = next++;
                if (request->isFinished && request->isSeen) finished.splice(finished.end(), m_requests, request);
            }
        }
        for (Request& request : finished) request.answer.SetResult(std::move(request.response));
    }

private:
    /// Whether libcurl has had a first go at every request, which ends the unusable ones, and has finished those to
    /// this machine that it can. Under the lock.
    bool IsSettled() const { return m_tried == m_released && std::ranges::none_of(m_requests, &Request::IsHeldFor); }

    /// A request in libcurl's hands, on the network thread.
    struct Active {
        Request* request;
        std::unique_ptr<Transfer> transfer;
    };

    void Run() {
        std::list<Active> active;
        for (std::uint64_t taken = 0; Take(active, taken);) {
            int count = 0;
            curl_multi_perform(m_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
                const auto done = std::ranges::find_if(
                    active, [&](const Active& entry) { return entry.transfer->Owns(message->easy_handle); });
                if (done != active.end()) done->transfer->Finish(message->data.result);
            }
            Publish(active, taken);
            const bool watchesStalls = std::ranges::any_of(
                active, [](const Active& entry) { return entry.request->isLoopback && !entry.request->stalled; });
            curl_multi_poll(m_multi, nullptr, 0, watchesStalls ? kPollMilliseconds : kLongestPollMilliseconds, nullptr);
        }
        active.clear();
    }

    /// Starts the transfers of the requests sent since the last look, and ends those whose time is up. False once the
    /// client stops.
    bool Take(std::list<Active>& active, std::uint64_t& taken) {
        std::vector<Request*> fresh;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) return false;
            taken = m_released;
            for (Request& request : m_requests) {
                if (request.isSeen && !std::exchange(request.isTaken, true)) fresh.push_back(&request);
            }
            for (Active& entry : active) {
                if (entry.request->isTimingOut && !entry.transfer->IsFinished())
                    entry.transfer->Finish(CURLE_OPERATION_TIMEDOUT);
            }
        }
        for (Request* request : fresh) active.push_back({request, Start(*request)});
        return true;
    }

    /// Makes the body, if it was left to this thread, and hands the request to libcurl.
    std::unique_ptr<Transfer> Start(Request& request) {
        std::string failure;
        if (request.makeBody) {
            try {
                request.request.body = request.makeBody();
            } catch (const std::exception& error) {
                failure = error.what();
            }
            request.makeBody = nullptr;
        }
        auto transfer = std::make_unique<Transfer>(m_multi, std::move(request.request));
        if (!failure.empty()) transfer->Abandon(std::move(failure));
        return transfer;
    }

    /// Tells the main thread which requests have finished or stalled, or have grown too large to wait for, and lets
    /// their transfers go.
    void Publish(std::list<Active>& active, std::uint64_t taken) {
        bool changed = false;
        {
            const std::lock_guard lock(m_mutex);
            for (auto next = active.begin(); next != active.end();) {
                const auto entry = next++;
                Request& request = *entry->request;
                if (request.isLoopback && !request.stalled &&
                    (TakeStall(entry->transfer->ClientPort()) ||
                     entry->transfer->BodySizeSoFar() > kLongestAwaitedBody)) {
                    request.stalled = changed = true;
                }
                if (entry->transfer->IsFinished()) {
                    request.response = entry->transfer->TakeResponse();
                    request.isFinished = changed = true;
                    m_finished.splice(m_finished.end(), active, entry);
                }
            }
            changed |= std::exchange(m_tried, taken) != taken;
            changed = changed && IsSettled();  // only the last change wakes a frame's end that waits
        }
        m_finished.clear();  // outside the lock: libcurl lets go of their connections
        if (changed) m_changed.notify_all();
    }

    CURLM* m_multi;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Request> m_requests;  // guarded by m_mutex
    bool m_stopping = false;        // guarded by m_mutex
    std::uint64_t m_released = 0;   // guarded by m_mutex: requests let go out so far
    std::uint64_t m_tried = 0;      // guarded by m_mutex: of those, the ones that libcurl has had a go at
    std::list<Active> m_finished;   // the network thread's
    std::thread m_thread;
};

Client* client = nullptr;  // made by the first request; not a static object, whose tasks would outlast the engine
pid_t clientProcess = 0;

/// The client of this process. A process forked from one with a client gets none of its thread, and leaves it be.
Client* CurrentClient() {
    if (client && clientProcess != getpid()) client = nullptr;
    return client;
}

void DeliverHttpAnswers() {
    if (Client* current = CurrentClient()) current->Deliver();
}

void AdvanceHttpRequests() {
    Client* current = CurrentClient();
    if (!current) return;
    current->EndFrame();
    // On the virtual clock each frame waits for its answers, which keeps the frame of each answer fixed.
    if (Clock::IsVirtual()) current->WaitForLoopback();
}

void DropHttpRequests() {
    delete CurrentClient();
    client = nullptr;
}

FRAME_SYSTEM(Phase::Network, DeliverHttpAnswers);
FRAME_SYSTEM(Phase::FrameEnd, AdvanceHttpRequests);
FRAME_SYSTEM(Phase::Shutdown, DropHttpRequests, -1);  // before the stand-ins stop, which wait for their connections

}  // namespace

Task<WebResponse> Send(WebRequest request) { return Send(std::move(request), {}); }

Task<WebResponse> Send(WebRequest request, std::function<Bytes()> makeBody) {
    if (!CurrentClient()) {
        client = new Client;
        clientProcess = getpid();
    }
    return client->Send(std::move(request), std::move(makeBody));
}

int LoopbackInFlight() {
    Client* current = CurrentClient();
    return current ? current->CountLoopback() : 0;
}

std::uint64_t SentSoFar() { return sentSoFar; }

bool AwaitsLoopbackAmongFirst(std::uint64_t count) {
    Client* current = CurrentClient();
    return current && current->AwaitsLoopbackAmongFirst(count);
}

void MarkStalled(int clientPort) {
    const std::lock_guard lock(stallMutex);
    stalledPorts.insert(clientPort);
}

void SaysWhenItStalls(int serverPort, bool says) {
    const std::lock_guard lock(stallMutex);
    if (says) {
        standInPorts.insert(serverPort);
    } else {
        standInPorts.erase(serverPort);
    }
}

}  // namespace engine::Http
