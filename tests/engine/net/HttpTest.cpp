/*
 * Sends requests with Http::Send to servers started inside each test and checks in which frame the
 * answers come, in what order, and what ends a request that gets no usable answer. Handlers, where
 * a test has any, are registered before Start; then the test sends, and RunFrames, RunSeconds or
 * RunUntil move the game on until the Task finishes. Two clocks matter: timeouts follow the game's
 * clock, while steady_clock bounds the real time a test may take. Handlers run off the test's
 * thread, so the two sides meet through promises, futures and atomics.
 */
#include "engine/net/Http.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Time.h"
#include "engine/resources/Content.h"
#include "engine/scene/Scene.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace engine {

using httplib::Request;
using httplib::Response;

// The url is taken by value because the coroutine still needs it after the caller's temporary is
// gone; the string behind the pointer must outlive the request. Bodies are appended as the awaits
// resume, so the text records the order of completion.
static Task<> AppendBody(std::string url, std::string* text) { *text += (co_await Http::Send({.url = url})).body; }

TEST(Http, LoopbackAnswersComeInOneFrameAndInTheOrderOfSending) {
    LoopbackServer server;
    server.Get("/slow", [](const Request&, Response& reply) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reply.set_content("slow ", "text/plain");
    });
    server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/fast"); });
    server.Get("/fast", [](const Request&, Response& reply) { reply.set_content("fast", "text/plain"); });
    server.Start();
    // The proxy points at port 1 and the exemption lists are removed, so the answers below can
    // only come if loopback requests bypass the proxy by themselves.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    std::string answers;
    AppendBody(server.Url("/slow"), &answers);
    AppendBody(server.Url("/moved"), &answers);
    RunFrames();
    EXPECT_EQ(answers, "");
    // The redirected request counts once, although it takes two exchanges with the server. Its
    // answer may be ready long before the slow one, yet it is delivered second because it was sent
    // second.
    EXPECT_EQ(Http::LoopbackInFlight(), 2);
    RunFrames();
    EXPECT_EQ(answers, "slow fast");
    EXPECT_EQ(Http::LoopbackInFlight(), 0);
}

TEST(Http, ASceneLoadWaitsForTheLoopbackAnswersToRequestsSentBeforeItOnly) {
    Content::Provide("scenes/Reef.yaml", "{}");
    LoopbackServer server;
    server.Start();

    // No handler is registered, as only the arrival of some answer matters here, not its content.
    const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
    const Task<> load = Scenes::LoadAsync("Reef");
    ASSERT_TRUE(RunUntil([&] { return load.IsFinished(); }));
    EXPECT_TRUE(answer.IsFinished());

    // One sent after it leaves it to the next frame, before its own answer.
    const Task<> laterLoad = Scenes::LoadAsync("Reef");
    const Task<WebResponse> later = Http::Send({.url = server.Url("/")});
    RunFrames();
    EXPECT_TRUE(laterLoad.IsFinished());
    EXPECT_FALSE(later.IsFinished());
}

// A stand-in says that it stalls. Any other server on this machine does not: a frame's end stops waiting for it after a
// few seconds of real time, and its request then times out on the game's clock all the same.
TEST(Http, AStalledRequestTimesOutOnTheGamesClock) {
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "unannounced");
        std::promise<void> release;
        LoopbackServer server;
        // The future is shared because httplib keeps handlers in a std::function, which needs a
        // copyable callable, and a plain std::future can only be moved.
        server.Get("/", [announced, released = release.get_future().share()](const Request& request, Response&) {
            if (announced) Http::MarkStalled(request.remote_port);
            released.wait();
        });
        server.Start();

        const auto began = std::chrono::steady_clock::now();
        const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
        // The two runs, 59 and then 2 seconds, bracket the default timeout: still pending at 59,
        // ended by 61. The count is already 0 in between, so a request can be unfinished and yet
        // no longer be one that a frame's end waits for.
        RunSeconds(59);
        EXPECT_FALSE(answer.IsFinished());
        EXPECT_EQ(Http::LoopbackInFlight(), 0);
        RunSeconds(2);
        // Released before the first ASSERT, which returns from the function when it fails and
        // would leave the handler blocked.
        release.set_value();
        ASSERT_TRUE(answer.IsFinished());
        EXPECT_TRUE(answer.Result().IsNetworkError());
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    }
}

// A stand-in that a busy machine keeps from answering for longer than a frame's end waits for any other server here is
// still waited for: its answer comes in the next frame, as on a quiet machine.
TEST(Http, AStandInsSlowAnswerStillComesInTheNextFrame) {
    LoopbackServer server;
    server.Get("/", [](const Request&, Response& reply) {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        reply.set_content("late", "text/plain");
    });
    server.Start();
    Http::SaysWhenItStalls(server.Port(), true);

    const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
    RunFrames(2);
    // Taken back before the ASSERT, so that a failure cannot leave the port marked for whatever
    // uses it next.
    Http::SaysWhenItStalls(server.Port(), false);
    ASSERT_TRUE(answer.IsFinished());
    EXPECT_EQ(answer.Result().body, "late");
}

TEST(Http, ABodyAnnouncedAsTooLargeIsRefusedBeforeItComes) {
    // 200 << 20 is 209,715,200 bytes, or 200 MiB, which still fits the int in which the shift is
    // computed.
    constexpr std::size_t kAnnounced = 200 << 20;
    std::promise<void> release;
    LoopbackServer server;
    server.Get("/", [released = release.get_future().share()](const Request&, Response& reply) {
        // With a known length httplib sends the headers, Content-Length included, before it asks
        // the provider for data. The provider then blocks, so the refusal can rest on the
        // announced length alone.
        reply.set_content_provider(kAnnounced, "application/json",
                                   [released](std::size_t, std::size_t, httplib::DataSink&) {
                                       released.wait();  // the body never comes
                                       return false;
                                   });
    });
    server.Start();

    const auto began = std::chrono::steady_clock::now();
    const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
    const bool ended = RunUntil([&] { return answer.IsFinished(); }, 1);
    release.set_value();
    ASSERT_TRUE(ended);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    EXPECT_TRUE(answer.Result().IsNetworkError());
    EXPECT_EQ(answer.Result().body, "");
}

// A body of no stated length is cut off where it passes the cap. Long before then it is larger than any answer from
// this machine, and a frame's end stops waiting for it.
TEST(Http, ABodyOfNoStatedLengthIsCutOffAtTheCapAndNoFrameWaitsForItsEnd) {
    constexpr std::size_t kChunk = 1 << 20;
    constexpr std::size_t kOffered = 200 * kChunk;
    // Declared before the server and so destroyed after it, because the handler holds a reference
    // to it.
    std::promise<std::size_t> cutOff;
    LoopbackServer server;
    server.Get("/", [&cutOff](const Request&, Response& reply) {
        reply.set_chunked_content_provider(
            "application/json", [&cutOff, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                static const std::string chunk(kChunk, ' ');
                // The promise is set on exactly one of two ways out, since a second set_value
                // would throw: either all 200 chunks were taken, or a write failed because the
                // client had closed the connection. Both end the provider, one through done and
                // the other by returning false.
                if (sent == kOffered) {
                    cutOff.set_value(sent);
                    sink.done();
                } else if (sink.write(chunk.data(), chunk.size())) {
                    // This counts what the sink accepted, which can include data still in socket
                    // buffers that the client never read. The test therefore only asks for less
                    // than half of the offer, 100 MiB, and not for the exact cap.
                    sent += chunk.size();
                } else {
                    cutOff.set_value(sent);
                    return false;
                }
                return true;
            });
    });
    server.Start();

    // Frames that no longer wait run fast: on the game's clock the request must outlast the body.
    const Task<WebResponse> answer = Http::Send({.url = server.Url("/"), .timeoutSeconds = 3600});
    RunFrames();
    EXPECT_FALSE(answer.IsFinished());
    EXPECT_EQ(Http::LoopbackInFlight(), 0);
    ASSERT_TRUE(RunUntil([&] { return answer.IsFinished(); }, 3600));
    EXPECT_TRUE(answer.Result().IsNetworkError());
    EXPECT_EQ(answer.Result().body, "");
    std::future<std::size_t> sent = cutOff.get_future();
    // The server notices the closed connection on its own thread, perhaps after the client's
    // answer is finished. The bounded wait turns a missing cut-off into a failure instead of a
    // hang in get.
    ASSERT_EQ(sent.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_LT(sent.get(), kOffered / 2);
}

TEST(Http, ABodyLeftToTheNetworkThreadIsMadeOffTheFrameAndAFailureToMakeItIsANetworkError) {
    LoopbackServer server;
    server.Post("/", [](const Request& request, Response& reply) { reply.set_content(request.body, "text/plain"); });
    server.Start();

    const std::thread::id frameThread = std::this_thread::get_id();
    // Starts as true so that the check fails if the function is never called; atomic because
    // another thread writes it.
    std::atomic<bool> madeOnTheFrame = true;
    const Task<WebResponse> made = Http::Send({.method = "POST", .url = server.Url("/")}, [&] {
        madeOnTheFrame = std::this_thread::get_id() == frameThread;
        return Bytes("made late");
    });
    // The exception must not escape on the network thread: its what() text becomes the error of
    // the answer, with status 0.
    const Task<WebResponse> failed = Http::Send({.method = "POST", .url = server.Url("/")},
                                                []() -> Bytes { throw std::runtime_error("no body today"); });
    RunFrames(2);
    EXPECT_FALSE(madeOnTheFrame);
    EXPECT_EQ(made.Result().body, "made late");
    EXPECT_EQ(failed.Result().status, 0);
    EXPECT_EQ(failed.Result().error, "no body today");
}

TEST(Http, AForkedProcessSendsThroughAClientOfItsOwn) {
    LoopbackServer server;
    server.Get("/", [](const Request&, Response& reply) { reply.set_content("here", "text/plain"); });
    server.Start();
    // An unfinished request yields an empty string, so a missing answer fails the comparison
    // instead of reading a result that is not there.
    const auto answerOf = [&] {
        const Task<WebResponse> answer = Http::Send({.url = server.Url("/")});
        RunFrames(2);
        return answer.IsFinished() ? answer.Result().body : "";
    };
    // This first request makes the parent's client exist before the fork. Fork copies only the
    // calling thread, so the child cannot rely on any network thread of the parent, while the
    // server goes on answering from the parent over TCP.
    ASSERT_EQ(answerOf(), "here");

    // Flushes every stream, so that the child does not inherit pending output and print it a
    // second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // _exit skips destructors, exit handlers and the rest of the test run, all of which belong to
    // the parent.
    if (child == 0) _exit(answerOf() == "here" ? EXIT_SUCCESS : EXIT_FAILURE);
    // Starting at -1 keeps a failed waitpid from looking like success; 0 means a normal exit with
    // EXIT_SUCCESS.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST(Http, AnUnusableRequestIsANetworkErrorInALaterFrame) {
    LoopbackServer server;
    server.Start();
    // Four ways to fail: no address, a scheme that is not HTTP, a port where no server is
    // expected, and a header value whose line break would end the header and begin another. The
    // last one goes to a running server, so only the header can be the cause.
    for (const WebRequest& request : {
             WebRequest{.url = ""},
             WebRequest{.url = "file:///etc/passwd"},
             WebRequest{.url = "http://127.0.0.1:1/"},
             WebRequest{.url = server.Url("/"), .headers = {{"Name", "a\r\nInjected: b"}}},
         }) {
        SCOPED_TRACE(request.url);
        const Task<WebResponse> answer = Http::Send(request);
        // Even a request that could be turned down at once stays pending when Send returns, so
        // callers meet one order of events for every error.
        EXPECT_FALSE(answer.IsFinished());
        ASSERT_TRUE(RunUntil([&] { return answer.IsFinished(); }));
        EXPECT_EQ(answer.Result().status, 0);
        EXPECT_NE(answer.Result().error, "");
        EXPECT_EQ(answer.Result().body, "");
    }
}

}  // namespace engine
