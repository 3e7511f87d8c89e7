#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "standins/servers/BoundedPool.h"
#include "standins/servers/Servers.h"
#include "standins/servers/Service.h"
#include "support/Testing.h"

namespace {

using standins::Failure;
namespace Servers = standins::Servers;

constexpr int kMostThreads = 8;
constexpr int kSlowClients = 3 * kMostThreads;

int Threads() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

int Port(const standins::Service& service) { return std::stoi(service.Url().substr(service.Url().rfind(':') + 1)); }

/// Connects, and sends nothing.
int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    return socket;
}

/// True once the server has closed its end, false when it has not within `seconds`.
bool ClosedByServer(int socket, int seconds) {
    pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, seconds * 1000) <= 0) return false;
    char next = 0;
    return ::recv(socket, &next, 1, 0) <= 0;
}

class Service : public testing::Test {
protected:
    httplib::Result Ping(std::chrono::milliseconds timeout) {
        httplib::Client client("127.0.0.1", Port(service));
        client.set_read_timeout(timeout);
        return client.Get("/ping");
    }

    standins::Service service{"test", {{.path = "ping", .answer = [](const standins::Request&) { return "{}"; }}}};
};

TEST_F(Service, ServesSlowClientsFromAFewThreadsAndDropsThemWhenIdle) {
    const int threadsBefore = Threads();
    std::vector<int> slowClients;
    for (int client = 0; client < kSlowClients; ++client) slowClients.push_back(Connect(Port(service)));
    RunSeconds(0.5);
    EXPECT_LE(Threads(), threadsBefore + kMostThreads);

    constexpr int kLongestWait = 20;  // the slow clients are dropped a few at a time, two seconds apart
    for (const int socket : slowClients) {
        EXPECT_TRUE(ClosedByServer(socket, kLongestWait));
        ::close(socket);
    }
    const auto answer = Ping(std::chrono::seconds(5));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "{}");
}

TEST_F(Service, FreesTheThreadOfAStalledRequestOnceItsClientGivesUp) {
    Servers::Fail("ping", Failure::Stall);
    for (int request = 0; request < 2 * kMostThreads; ++request) EXPECT_FALSE(Ping(std::chrono::milliseconds(100)));
    Servers::Recover();
    const auto answer = Ping(std::chrono::seconds(5));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "{}");
}

TEST(ServiceRoutes, AnswerAFailureWithTheirOwnTextNeverTheExceptions) {
    const auto fails = [](const standins::Request& request) -> std::string {
        return request.segments.at(5) + "unreachable";
    };
    standins::Service service{"test", {{.path = "fails", .answer = fails}}};
    httplib::Client client("127.0.0.1", Port(service));
    const auto answer = client.Get("/fails/1");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(answer->body.find("range"), std::string::npos) << answer->body;
    EXPECT_FALSE(answer->body.empty());
}

// Two pieces of work that come one after the other, while the pool's one idle thread is still waking for the first,
// each get a thread: the second is not left to wait behind the first for as long as that one takes.
TEST(BoundedPool, GivesWorkThatComesWhileTheIdleThreadWakesAThreadOfItsOwn) {
    standins::BoundedPool pool;
    std::promise<void> firstServed;
    pool.Enqueue([&] { firstServed.set_value(); });
    firstServed.get_future().wait();
    RunSeconds(0.1);  // until its thread is idle again

    std::promise<void> letGo, secondServed;
    std::shared_future<void> released = letGo.get_future().share();
    pool.Enqueue([released] { released.wait(); });
    pool.Enqueue([&] { secondServed.set_value(); });
    EXPECT_EQ(secondServed.get_future().wait_for(std::chrono::seconds(2)), std::future_status::ready);
    letGo.set_value();
    pool.Stop();
    pool.Join();
}

}  // namespace
