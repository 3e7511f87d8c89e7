#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace standins {

struct Request {
    std::vector<std::string> segments;  // of the path, decoded
    std::string body;
    engine::Value json;  // null unless the body is JSON
    std::string md5;     // the header of that name
};

/// One kind of request that a service knows.
struct Route {
    static constexpr int kAnyOrder = -1;

    std::string path;  // ids may follow it
    std::function<std::string(const Request& request)> answer;
    int orderType = kAnyOrder;  // the body's "OrderType"
    const char* contentType = "application/json";
};

/// An HTTP server on a free port of 127.0.0.1, which serves one request a connection from a few threads of its own and
/// drops a connection that sends nothing for a while. Routes run on those threads, but only one of all services at a
/// time, so they need no lock. One that throws gives status 400.
class Service {
public:
    Service(std::string name, std::vector<Route> routes);
    ~Service();

    /// Ends with "/".
    const std::string& Url() const { return m_url; }

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

}  // namespace standins
