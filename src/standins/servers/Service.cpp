#include "standins/servers/Service.h"

#include <httplib.h>

#include <future>
#include <list>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Encoding.h"
#include "standins/servers/Script.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kClosedPort = "http://127.0.0.1:1/";
constexpr const char* kContentType = "application/json";
constexpr size_t kMaxBodySize = 8 << 20;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr int kRepeatElsewhere = 307;

std::mutex routeMutex;

/// Unlike a pool, it costs nothing until a request comes, and stalled requests cannot use it up.
class ThreadForEachConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        m_connections.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_connections.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { m_connections.clear(); }

private:
    std::list<std::future<void>> m_connections;
};

Request Read(const httplib::Request& http) {
    Request request{
        .body = http.body, .json = Json::TryParse(http.body).value_or(Value()), .md5 = http.get_header_value("MD5")};
    for (const std::string& segment : Text::Split(Text::TrimStart(http.target, "/"), '/')) {
        request.segments.push_back(Encoding::UnescapeUrl(segment));
    }
    return request;
}

bool Matches(const Route& route, const httplib::Request& http, const Request& request) {
    return (http.target + "/").starts_with("/" + route.path + "/") &&
           (route.orderType == Route::kAnyOrder || request.json["OrderType"] == Value(route.orderType));
}

void CutOff(httplib::Response& response) {
    static constexpr std::string_view kStart = R"({"recode":2)";
    response.set_content_provider(2 * kStart.size(), kContentType, [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(kStart.data(), kStart.size());
        return false;
    });
}

}  // namespace

class Service::Listener : public httplib::Server {
public:
    Listener(std::string name, std::vector<Route> routes) : m_name(std::move(name)), m_routes(std::move(routes)) {
        new_task_queue = [] { return new ThreadForEachConnection; };
        set_socket_options([](socket_t) {});  // by default another program could share the port
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        set_payload_max_length(kMaxBodySize);
        const auto serve = [this](const httplib::Request& http, httplib::Response& response) { Serve(http, response); };
        Get(".*", serve);
        Post(".*", serve);
        // Only a body of stated length is held to the limit.
        set_pre_routing_handler([](const httplib::Request& http, httplib::Response& response) {
            const bool isBounded = !http.has_header("Transfer-Encoding") && !http.has_header("Content-Encoding") &&
                                   (http.method == "GET" || http.has_header("Content-Length"));
            if (isBounded) return HandlerResponse::Unhandled;
            response.status = kBadRequest;
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override {
        m_stop.set_value();
        if (!m_listening.valid()) return;
        // The server ignores a stop that comes before its loop has begun.
        while (!is_running() && m_listening.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
        }
        stop();
        m_listening.wait();
    }

    int Start() {
        const int port = bind_to_any_port(kHost);
        if (port < 0) throw IoError("The local " + m_name + " server cannot listen on " + kHost);
        ::listen(svr_sock_, SOMAXCONN);  // the library's queue is shorter than one frame's requests can be
        m_listening = std::async(std::launch::async, [this] { listen_after_bind(); });
        return port;
    }

private:
    void Serve(const httplib::Request& http, httplib::Response& response) {
        const Request request = Read(http);
        const auto route =
            std::ranges::find_if(m_routes, [&](const Route& known) { return Matches(known, http, request); });
        if (route == m_routes.end()) {
            response.status = kNotFound;
        } else if (const auto misbehaviour = Script::Receive(NameOf(*route)); !misbehaviour) {
            Answer(*route, request, response);
        } else if (misbehaviour->failure) {
            Fail(*misbehaviour->failure, http, response);
        } else {
            response.set_content(misbehaviour->body, kContentType);
        }
    }

    std::string NameOf(const Route& route) const {
        return route.orderType == Route::kAnyOrder ? route.path : m_name + "/" + std::to_string(route.orderType);
    }

    static void Answer(const Route& route, const Request& request, httplib::Response& response) {
        try {
            const std::lock_guard lock(routeMutex);
            response.set_content(route.answer(request), route.contentType);
        } catch (const std::exception& error) {
            response.status = kBadRequest;
            response.set_content(error.what(), "text/plain");
        }
    }

    void Fail(Failure failure, const httplib::Request& http, httplib::Response& response) const {
        switch (failure) {
            // A port cannot refuse one kind of request only, so that kind is sent on to a port that refuses all.
            case Failure::Refuse: return response.set_redirect(kClosedPort, kRepeatElsewhere);
            case Failure::CutOff: return CutOff(response);
            case Failure::Nonsense: return response.set_content("<html>\xFF{[", kContentType);
            case Failure::Stall:
                Http::MarkStalled(http.remote_port);
                std::shared_future(m_stopped).wait();
                [[fallthrough]];
            case Failure::ServerError: response.status = kServerError;
        }
    }

    const std::string m_name;
    const std::vector<Route> m_routes;
    std::promise<void> m_stop;
    const std::shared_future<void> m_stopped = m_stop.get_future();
    std::future<void> m_listening;
};

Service::Service(std::string name, std::vector<Route> routes)
    : m_listener(std::make_unique<Listener>(std::move(name), std::move(routes))),
      m_url(std::string("http://") + kHost + ":" + std::to_string(m_listener->Start()) + "/") {}

Service::~Service() = default;

}  // namespace standins
