/*
 * PostInOrder appends a request to one shared queue and starts SendAll if it is not running;
 * SendAll then waits for each request to finish before it takes the next.
 */
#include "standins/servers/Outbox.h"

#include <deque>

#include "engine/net/Http.h"
#include "engine/platform/Bridge.h"

namespace standins {
namespace {

using namespace engine;

struct Queue {
    std::deque<WebRequest> requests;
    // Set before SendAll is scheduled and cleared once the queue is empty, so two senders do not
    // overlap.
    bool isSending = false;
};

Queue& Outbox() {
    static Queue queue;
    return queue;
}

Task<> SendAll() {
    Queue& queue = Outbox();
    while (!queue.requests.empty()) {
        WebRequest request = std::move(queue.requests.front());
        queue.requests.pop_front();
        co_await Http::Send(std::move(request));
    }
    queue.isSending = false;
}

}  // namespace

void PostInOrder(std::string url, std::string body) {
    WebRequest request{.method = "POST", .url = std::move(url), .body = std::move(body)};
    request.headers["Content-Type"] = "application/json";
    Outbox().requests.push_back(std::move(request));
    if (!std::exchange(Outbox().isSending, true)) Bridge::Post([] { SendAll(); });
}

}  // namespace standins
