#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Scene.h"

namespace engine::Http {
namespace {

constexpr int kPollMilliseconds = 5;  // how soon a waiting frame notices a stall

std::mutex stallMutex;
std::set<int> stalledPorts;

bool TakeStall(int clientPort) {
    const std::lock_guard lock(stallMutex);
    return stalledPorts.erase(clientPort) > 0;
}

/// The requests under way, in the order of sending.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        Scenes::HoldLoadsWhile([] { return LoopbackInFlight() > 0; });
    }
    ~Client() {
        m_requests.clear();
        curl_multi_cleanup(m_multi);
    }

    Task<WebResponse> Send(WebRequest request) {
        Request& added = m_requests.emplace_back(std::make_unique<Transfer>(m_multi, std::move(request)));
        added.deadline = Clock::MonotonicSeconds() + added.transfer->TimeoutSeconds();
        return added.answer.GetTask();
    }

    int CountLoopback() const { return std::ranges::count_if(m_requests, &Request::IsAwaited); }

    /// Moves every transfer on as far as it goes without blocking.
    void Pump() {
        if (m_requests.empty()) return;
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            const auto done = std::ranges::find_if(
                m_requests, [&](const Request& request) { return request.transfer->Owns(message->easy_handle); });
            if (done != m_requests.end()) done->transfer->Finish(message->data.result);
        }
        for (Request& request : m_requests) request.CheckStall();
    }

    void WaitForLoopback() {
        const auto isUnderWay = [](const Request& request) {
            return request.IsAwaited() && !request.transfer->IsFinished();
        };
        for (Pump(); std::ranges::any_of(m_requests, isUnderWay); Pump()) {
            curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void Deliver() {
        std::list<Request> finished;  // taken out first, since a waiter may send the next request
        for (auto next = m_requests.begin(); next != m_requests.end();) {
            const auto request = next++;
            if (request->transfer->IsFinished()) finished.splice(finished.end(), m_requests, request);
        }
        for (Request& request : finished) request.answer.SetResult(request.transfer->TakeResponse());
    }

private:
    struct Request {
        bool IsAwaited() const { return transfer->IsLoopback() && !stalled; }

        void CheckStall() {
            if (!transfer->IsLoopback()) return;
            stalled |= TakeStall(transfer->ClientPort());
            if (stalled && !transfer->IsFinished() && Clock::MonotonicSeconds() >= deadline) {
                transfer->Finish(CURLE_OPERATION_TIMEDOUT);
            }
        }

        std::unique_ptr<Transfer> transfer;
        CompletionSource<WebResponse> answer;
        double deadline = 0;  // on the game's clock; libcurl keeps the real one
        bool stalled = false;
    };

    CURLM* m_multi;
    std::list<Request> m_requests;
};

Client* client = nullptr;  // made by the first request; not a static object, whose tasks would outlast the engine

void DeliverHttpAnswers() {
    if (!client) return;
    // On the virtual clock the last frame's end has done the pumping, which keeps the frame of each answer fixed.
    if (!Clock::IsVirtual()) client->Pump();
    client->Deliver();
}

void AdvanceHttpRequests() {
    if (!client) return;
    if (Clock::IsVirtual()) {
        client->WaitForLoopback();
    } else {
        client->Pump();
    }
}

void DropHttpRequests() { delete std::exchange(client, nullptr); }

FRAME_SYSTEM(Phase::Network, DeliverHttpAnswers);
FRAME_SYSTEM(Phase::FrameEnd, AdvanceHttpRequests);
FRAME_SYSTEM(Phase::Shutdown, DropHttpRequests, -1);  // before the stand-ins stop, which wait for their connections

}  // namespace

Task<WebResponse> Send(WebRequest request) {
    if (!client) client = new Client;
    return client->Send(std::move(request));
}

int LoopbackInFlight() { return client ? client->CountLoopback() : 0; }

void MarkStalled(int clientPort) {
    const std::lock_guard lock(stallMutex);
    stalledPorts.insert(clientPort);
}

}  // namespace engine::Http
