#include <arpa/inet.h>
#include <gtest/gtest-spi.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace engine {
namespace {

/// Connects a new stream socket to the address; returns connect's result, with errno in `error`.
int ConnectOnce(const sockaddr* address, socklen_t length, int& error) {
    const int connection = socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int result = connect(connection, address, length);
    // Read before close, which may overwrite errno. The value means something only when the result
    // is -1.
    error = errno;
    close(connection);
    return result;
}

}  // namespace

TEST(LoopbackOnly, AConnectionAnywhereBut127001FailsTheTestAndIsRefused) {
    sockaddr_in away{.sin_family = AF_INET, .sin_port = htons(80)};
    inet_pton(AF_INET, "192.0.2.1", &away.sin_addr);
    sockaddr_in6 ownSix{.sin6_family = AF_INET6, .sin6_port = htons(80)};
    ownSix.sin6_addr = in6addr_loopback;
    int error = 0;
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = ConnectOnce(reinterpret_cast<sockaddr*>(&away), sizeof away, error),
                            "The game connected to 192.0.2.1, not to 127.0.0.1");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(error, ECONNREFUSED);
    EXPECT_NONFATAL_FAILURE(ConnectOnce(reinterpret_cast<sockaddr*>(&ownSix), sizeof ownSix, error),
                            "The game connected to ::1");

    // A request through the engine's HTTP, whose connections are made on a thread of their own, and not by a proxy.
    for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(proxy);
    // The plain macro sees only failures of the current thread, and this one is raised on the
    // network thread. Exactly one failure must occur, so a failing EXPECT inside the block would
    // break the match as well.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        {
            const Task<WebResponse> answer = Http::Send({.url = "http://192.0.2.1:8/"});
            EXPECT_TRUE(RunUntil([&] { return answer.IsFinished(); }));
            EXPECT_TRUE(answer.IsFinished() && answer.Result().IsNetworkError());
        },
        "The game connected to 192.0.2.1");
}

// The counterpart of the refusals above, which would also hold if every connection were turned
// away.
TEST(LoopbackOnly, TheLoopbackAnswers) {
    LoopbackServer server;
    server.Get("/", [](const httplib::Request&, httplib::Response& reply) { reply.set_content("here", "text/plain"); });
    server.Start();
    const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
    ASSERT_TRUE(RunUntil([&] { return answer.IsFinished(); }));
    EXPECT_EQ(answer.Result().body, "here");
}

}  // namespace engine
