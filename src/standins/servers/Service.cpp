/*
 * Runs a small HTTP server for each Service, on top of httplib. A listening thread accepts
 * connections and queues them for a thread pool, where each connection is read with a time-out,
 * its request matched to a route, and the script asked whether to misbehave. Otherwise the route's
 * own function answers, under a mutex that all services share. Destroying a Service first releases
 * stalled requests, then stops the loop and waits for it.
 */
#include "standins/servers/Service.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <list>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Encoding.h"
#include "standins/servers/BoundedPool.h"
#include "standins/servers/Script.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kHost = "127.0.0.1";
// The target of the redirect for Failure::Refuse. It works only as long as nothing listens on port
// 1.
constexpr const char* kClosedPort = "http://127.0.0.1:1/";
constexpr const char* kContentType = "application/json";
// 8 MiB, or 8388608 bytes.
constexpr size_t kMaxBodySize = 8 << 20;
constexpr int kBadRequest = 400;
constexpr const char* kRouteFailed = "The request cannot be answered";
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
// Status 307 has the client repeat the same method and body at the new address, so a POST stays a
// POST.
constexpr int kRepeatElsewhere = 307;

constexpr auto kIdleTimeout = std::chrono::seconds(2);
constexpr auto kStallPoll = std::chrono::milliseconds(20);

// One for the whole process, which is what lets routes of different services share a database
// without locks of their own. Scripted failures do not take it, so a stalled request does not hold
// up other routes.
std::mutex routeMutex;

/// What the connection that this thread serves needs beyond its request.
thread_local socket_t t_connection = INVALID_SOCKET;
thread_local bool t_closing = false;  // the server stops, so connections that wait are closed unheard

/// The server's connections, each served on a thread of a `BoundedPool`. A connection that keeps its thread busy
/// without sending anything is dropped after `kIdleTimeout`, so slow ones can only make the others wait once every
/// thread is taken.
class ConnectionQueue : public httplib::TaskQueue {
public:
    // httplib makes the queue when its listening loop begins, so the threads start then and not
    // with the Listener.
    ConnectionQueue() { m_pool.StartThreads(); }
    void enqueue(std::function<void()> serve) override { m_pool.Enqueue(std::move(serve)); }

    void shutdown() override {
        // Work that no thread has begun still owns an open socket. Each piece is run here with
        // `t_closing` set, which makes `process_and_close_socket` skip the request and just close
        // the socket. The flag is per thread, so requests already being served finish normally
        // before Join returns.
        const std::list<BoundedPool::Work> waiting = m_pool.Stop();
        t_closing = true;
        for (const auto& close : waiting) close();
        t_closing = false;
        m_pool.Join();
    }

private:
    BoundedPool m_pool;
};

/// Waits for the socket to be ready in that way, no longer than `kIdleTimeout`.
bool WaitFor(socket_t socket, short events) {
    pollfd ready{.fd = socket, .events = events, .revents = 0};
    int result = 0;
    do {
        result = ::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kIdleTimeout).count()));
    } while (result < 0 && errno == EINTR);
    // A time-out gives 0 and an error a negative number. A hang-up counts as ready, and the read
    // that follows then reports it.
    return result > 0;
}

/// The client has closed its end, or the connection broke.
bool HasHungUp(socket_t socket) {
    // POLLRDHUP reports that the peer has shut down its sending side, even when unread bytes are
    // still waiting.
    pollfd ready{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    if (::poll(&ready, 1, 0) <= 0) return false;
    if (ready.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
    char next = 0;
    // A readable socket has either bytes or the end of the stream, and recv returns 0 only for the
    // latter. MSG_PEEK leaves any byte in place, and MSG_DONTWAIT keeps the check from blocking.
    return ::recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

std::pair<std::string, int> AddressOf(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    return {text, ntohs(address.sin_port)};
}

/// One accepted connection, read and written with the idle time-out.
class Connection : public httplib::Stream {
public:
    // Borrows the socket: `process_and_close_socket` closes it after the request.
    explicit Connection(socket_t socket) : m_socket(socket) {}

    using httplib::Stream::write;

    bool is_readable() const override { return WaitFor(m_socket, POLLIN); }
    bool is_writable() const override { return WaitFor(m_socket, POLLOUT); }

    // Gives -1 on a time-out or error and 0 when the client has finished sending. It may return
    // fewer bytes than asked for.
    ssize_t read(char* bytes, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t count = 0;
        do {
            count = ::recv(m_socket, bytes, size, 0);
        } while (count < 0 && errno == EINTR);
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t count = 0;
        do {
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which
            // by default ends the process. With it, send returns an error.
            count = ::send(m_socket, bytes, size, MSG_NOSIGNAL);
        } while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = Address(::getpeername);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = Address(::getsockname);
    }
    socket_t socket() const override { return m_socket; }

private:
    // getpeername and getsockname have the same signature, so the caller passes the one it wants.
    // The peer's port ends up in the request's `remote_port`, which Fail uses for a stall.
    std::pair<std::string, int> Address(int (*get)(int, sockaddr*, socklen_t*)) const {
        sockaddr_in address{};
        socklen_t size = sizeof(address);
        if (get(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {"", -1};
        return AddressOf(address);
    }

    socket_t m_socket;
};

// Copies what routes need out of httplib's request. The path is split before it is decoded, so an
// escaped slash stays inside its segment: "/users/a%2Fb" gives "users" and "a/b". `path` itself
// keeps its escapes. Where a parameter or header is repeated, emplace keeps the first one met.
Request Read(const httplib::Request& http) {
    Request request{.body = http.body,
                    .json = Json::TryParse(http.body).value_or(Value()),
                    .md5 = http.get_header_value("MD5"),
                    .method = http.method,
                    .path = http.target.substr(0, http.target.find('?'))};
    for (const std::string& segment : Text::Split(Text::TrimStart(request.path, "/"), '/')) {
        request.segments.push_back(Encoding::UnescapeUrl(segment));
    }
    for (const auto& [name, value] : http.params) request.params.emplace(name, value);
    for (const auto& [name, value] : http.headers) request.headers.emplace(Text::ToLower(name), value);
    return request;
}

// The added "/" makes the prefix end at a whole segment: "farm/log" matches "/farm/log" and
// "/farm/log/7" but not "/farm/logs". Routes that share a path are told apart by the body's
// OrderType.
bool Matches(const Route& route, const httplib::Request& http, const Request& request) {
    if (route.lastSegment) return !request.segments.empty() && request.segments.back() == route.path;
    return (request.path + "/").starts_with("/" + route.path + "/") &&
           (route.orderType == Route::kAnyOrder || request.json["OrderType"] == Value(route.orderType));
}

// Announces twice the length it sends, 22 bytes for a start of 11. Returning false then makes
// httplib drop the connection, so the client sees a body that ends too soon.
void CutOff(httplib::Response& response) {
    static constexpr std::string_view kStart = R"({"recode":2)";
    response.set_content_provider(2 * kStart.size(), kContentType, [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(kStart.data(), kStart.size());
        return false;
    });
}

}  // namespace

bool Request::HasSegments(size_t count) const {
    // The size is checked first, since begin() + count would otherwise pass the end of the list.
    return segments.size() >= count &&
           std::ranges::none_of(segments.begin(), segments.begin() + count, &std::string::empty);
}

std::string Request::Param(const std::string& name) const {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

std::string Request::Header(const std::string& name) const {
    // Read stores header names in lower case, so the name asked for is lowered too.
    const auto found = headers.find(Text::ToLower(name));
    return found == headers.end() ? std::string() : found->second;
}

// The server behind one Service. Start binds the port and runs the accept loop on a thread of its
// own; the destructor ends that loop before any member goes away.
class Service::Listener : public httplib::Server {
public:
    Listener(std::string name, std::vector<Route> routes) : m_name(std::move(name)), m_routes(std::move(routes)) {
        // httplib takes ownership of the queue and deletes it when the loop ends.
        new_task_queue = [] { return new ConnectionQueue; };
        set_socket_options([](socket_t) {});  // by default another program could share the port
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);  // also served that way by `process_and_close_socket` below
        set_payload_max_length(kMaxBodySize);
        // One handler takes all three methods, as routes are chosen by path and OrderType, not by
        // method.
        const auto serve = [this](const httplib::Request& http, httplib::Response& response) { Serve(http, response); };
        Get(".*", serve);
        Post(".*", serve);
        Put(".*", serve);
        // Only a body of stated length is held to the limit.
        set_pre_routing_handler([](const httplib::Request& http, httplib::Response& response) {
            // Runs before the body is read. A chunked or compressed body, or a POST or PUT without
            // Content-Length, gets status 400.
            const bool isBounded = !http.has_header("Transfer-Encoding") && !http.has_header("Content-Encoding") &&
                                   (http.method == "GET" || http.has_header("Content-Length"));
            if (isBounded) return HandlerResponse::Unhandled;
            response.status = kBadRequest;
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override {
        Http::SaysWhenItStalls(m_port, false);
        // Has to come before the stop: it wakes the requests that Fail keeps stalled, whose
        // threads the server would otherwise wait for until their clients gave up.
        m_stop.set_value();
        // Start failed or never ran, so there is no loop to stop.
        if (!m_listening.valid()) return;
        // The server ignores a stop that comes before its loop has begun.
        while (!is_running() && m_listening.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
        }
        stop();
        // When its loop ends, httplib shuts down the ConnectionQueue on the listening thread, so
        // after this wait no request uses the Listener any more.
        m_listening.wait();
    }

    int Start() {
        m_port = bind_to_any_port(kHost);
        if (m_port < 0) throw IoError("The local " + m_name + " server cannot listen on " + kHost);
        ::listen(svr_sock_, SOMAXCONN);  // the library's queue is shorter than one frame's requests can be
        Http::SaysWhenItStalls(m_port, true);
        // listen_after_bind returns only when the server stops, hence a thread of its own. Clients
        // can connect before the loop begins, as the socket is already listening.
        m_listening = std::async(std::launch::async, [this] { listen_after_bind(); });
        return m_port;
    }

private:
    /// One request a connection, each read and write waiting at most `kIdleTimeout`.
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        // A client that connects but sends nothing for two seconds is closed without an answer.
        if (!t_closing && WaitFor(socket, POLLIN)) {
            Connection connection(socket);
            // Lets Fail see, deep inside httplib's call, whether this client has hung up. It is
            // reset before the socket is closed, as the system may give its number to another
            // connection.
            t_connection = socket;
            bool closed = false;
            served = process_request(connection, true, closed, nullptr);
            t_connection = INVALID_SOCKET;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    // The first matching route wins. The script is asked only once a route is found, so an unknown
    // path gets 404 and does not appear in Servers::Requests. When the script steps in, the
    // route's function does not run and changes nothing.
    void Serve(const httplib::Request& http, httplib::Response& response) {
        const Request request = Read(http);
        const auto route =
            std::ranges::find_if(m_routes, [&](const Route& known) { return Matches(known, http, request); });
        if (route == m_routes.end()) {
            response.status = kNotFound;
        } else if (const auto misbehaviour = Script::Receive(NameOf(*route), http.method); !misbehaviour) {
            Answer(*route, request, response);
        } else if (misbehaviour->failure) {
            Fail(*misbehaviour->failure, http, response);
        } else {
            response.set_content(misbehaviour->body, kContentType);
        }
    }

    std::string NameOf(const Route& route) const {
        // For the service "cloudSave", a route with order type 2 is named "cloudSave/2"; a route
        // for any order goes by its path.
        return route.orderType == Route::kAnyOrder ? route.path : m_name + "/" + std::to_string(route.orderType);
    }

    static void Answer(const Route& route, const Request& request, httplib::Response& response) {
        try {
            const std::lock_guard lock(routeMutex);
            // A route with `reply` sets its own status and headers; `answer` gives only a body,
            // and is not called when `reply` is set.
            if (!route.reply) return response.set_content(route.answer(request), route.contentType);
            const Reply reply = route.reply(request);
            response.status = reply.status;
            for (const auto& [name, value] : reply.headers) response.set_header(name, value);
            response.set_content(reply.body, reply.contentType);
        } catch (const std::exception& error) {
            // What a library says of its own failure is no answer for a client, and may tell an attacker too much.
            Log::Warning("The " + route.path + " route failed: " + error.what());
            response.status = kBadRequest;
            response.set_content(kRouteFailed, "text/plain");
        }
    }

    void Fail(Failure failure, const httplib::Request& http, httplib::Response& response) const {
        switch (failure) {
            // A port cannot refuse one kind of request only, so that kind is sent on to a port that refuses all.
            case Failure::Refuse: return response.set_redirect(kClosedPort, kRepeatElsewhere);
            case Failure::CutOff: return CutOff(response);
            // Labelled as JSON but unparsable, and the byte FF can never occur in UTF-8.
            case Failure::Nonsense: return response.set_content("<html>\xFF{[", kContentType);
            case Failure::Stall:
                Http::MarkStalled(http.remote_port);
                // Until the client gives up, so that stalled requests do not keep the threads.
                while (m_stopped.wait_for(kStallPoll) != std::future_status::ready && !HasHungUp(t_connection)) {
                }
                [[fallthrough]];
            case Failure::ServerError: response.status = kServerError;
        }
    }

    const std::string m_name;
    const std::vector<Route> m_routes;
    int m_port = -1;
    std::promise<void> m_stop;
    // Must be declared after `m_stop`, which it is made from. It is shared because several
    // connection threads may wait on it at once.
    const std::shared_future<void> m_stopped = m_stop.get_future();
    std::future<void> m_listening;
};

// Starting the listener is part of making `m_url`, so `m_listener` has to be declared before it.
// If Start throws, the listener is destroyed and no Service comes to exist.
Service::Service(std::string name, std::vector<Route> routes)
    : m_listener(std::make_unique<Listener>(std::move(name), std::move(routes))),
      m_url(std::string("http://") + kHost + ":" + std::to_string(m_listener->Start()) + "/") {}

// Defined here because the header only declares Listener, and unique_ptr needs the whole type to
// delete it.
Service::~Service() = default;

}  // namespace standins
