#pragma once

#include <functional>
#include <map>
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
    std::string method;
    std::string path;                            // as sent, without the query
    std::map<std::string, std::string> params;   // of the query and of a form body, decoded
    std::map<std::string, std::string> headers;  // names in lower case

    /// Whether the path has at least `count` segments, the route's own name first, and none of those is empty.
    bool HasSegments(size_t count) const;
    /// Empty when absent.
    std::string Param(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

/// An answer with a status and headers of its own.
struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    std::string contentType = "application/json";
};

/// One kind of request that a service knows.
struct Route {
    static constexpr int kAnyOrder = -1;

    std::string path;  // ids may follow it
    std::function<std::string(const Request& request)> answer;
    int orderType = kAnyOrder;  // the body's "OrderType"
    const char* contentType = "application/json";
    std::function<Reply(const Request& request)> reply;  // in place of `answer`
    bool lastSegment = false;                            // `path` is the path's last part, whatever comes before it
};

/// An HTTP server on a free port of 127.0.0.1, which serves one request a connection from a few threads of its own and
/// drops a connection that sends nothing for a while. Routes run on those threads, but only one of all services at a
/// time, so they need no lock. One that throws gives status 400, with a text of its own rather than the exception's.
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
