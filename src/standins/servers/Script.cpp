/*
 * Keeps two records behind one mutex: the latest requests received, and the misbehaviour ordered
 * for each request name. Servers::Fail and Servers::Answer write the orders; Script::Receive,
 * called as a request is served, logs the request and takes one turn of its order. Recover drops
 * the orders but leaves the log.
 */
#include "standins/servers/Script.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace standins {
namespace {

constexpr size_t kRequestsRemembered = 1000;

std::mutex scriptMutex;
std::map<std::string, Script::Misbehaviour> ordered;
struct Received {
    std::string name;
    std::string method;
};
std::deque<Received> received;

void Order(const std::string& request, Script::Misbehaviour misbehaviour) {
    const std::lock_guard lock(scriptMutex);
    // A second order for the same name replaces the first, with whatever turns that had left.
    ordered[request] = std::move(misbehaviour);
}

}  // namespace

std::optional<Script::Misbehaviour> Script::Receive(const std::string& request, const std::string& method) {
    const std::lock_guard lock(scriptMutex);
    received.push_back({request, method});
    if (received.size() > kRequestsRemembered) received.pop_front();

    const auto order = ordered.find(request);
    if (order == ordered.end() || order->second.timesLeft <= 0) return std::nullopt;
    // With times 2, two calls return the order, with timesLeft 1 and then 0, and the third returns
    // nothing.
    --order->second.timesLeft;
    return order->second;
}

void Servers::Fail(const std::string& request, Failure failure, int times) { Order(request, {failure, "", times}); }

void Servers::Answer(const std::string& request, std::string body, int times) {
    Order(request, {std::nullopt, std::move(body), times});
}

void Servers::Recover() {
    const std::lock_guard lock(scriptMutex);
    ordered.clear();
}

std::vector<std::string> Servers::Requests() {
    const std::lock_guard lock(scriptMutex);
    std::vector<std::string> names;
    for (const Received& request : received) names.push_back(request.name);
    return names;
}

std::vector<std::string> Servers::MethodsOf(const std::string& request) {
    const std::lock_guard lock(scriptMutex);
    std::vector<std::string> methods;
    for (const Received& each : received) {
        if (each.name == request) methods.push_back(each.method);
    }
    return methods;
}

// Takes no lock itself: Requests() does, and one thread may not lock a std::mutex twice.
int Servers::CountOf(const std::string& request) { return std::ranges::count(Requests(), request); }

}  // namespace standins
