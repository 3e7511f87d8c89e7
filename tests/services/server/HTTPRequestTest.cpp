/*
 * Checks the plain HTTP calls underneath, with callbacks and as tasks, against a loopback server.
 * Echo sends back what it received, so the first test can read the method, content type and body
 * of a request from its reply. Await runs the app until a task is finished and returns its result,
 * which holds either a value or an error. The second test shows which of the task calls turn a bad
 * status into an error.
 */
#include "services/server/HTTPRequest.h"

#include "services/server/HTTPRequestExtensions.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

using namespace Tarvo::HTTPRequestExtensions;
using httplib::Request;
using httplib::Response;

namespace {

template <class T>
T Await(const Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsFinished(); }));
    return task.Result();
}

// Answers 500 on purpose, to show that body and headers survive an error status. A header that was
// not sent reads as empty, so a GET without a type or body comes back as its name and two spaces.
void Echo(const Request& request, Response& reply) {
    reply.status = 500;
    reply.set_header("Zone", request.get_header_value("Game"));
    reply.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                      "text/plain");
}

}  // namespace

TEST(HTTPRequest, SendsEachKindAndKeepsTheBodyOfAnErrorStatus) {
    LoopbackServer server;
    server.Get("/", Echo).Put("/", Echo).Post("/", Echo);
    server.Start();
    std::vector<Ref<HTTPResponse>> responses;
    const HTTPResponse::Receiver collect{kNoOwner, [&](Ref<HTTPResponse> response) { responses.push_back(response); }};

    const std::string url = server.Url("/");
    HTTPRequest::GET(url, {{"Game", "gulpy"}}, 5, collect);
    // The length is given because the body holds a zero byte, at which a plain C string would end.
    HTTPRequest::PUT(url, Bytes("a\0b", 3), {}, 5, collect);
    HTTPRequest::PUT(url, {}, {}, 0, collect);
    HTTPRequest::POST(url, WebFields{{"z", "1&2"}, {"a", "鲨"}}, {}, 5, collect);
    HTTPRequest::POST(url, "x=y", {}, 5, collect);
    // The checks below go by position, so they also require the answers to come in the order of
    // the calls.
    ASSERT_TRUE(RunUntil([&] { return responses.size() == 5; }));

    EXPECT_FALSE(responses[0]->IsNetworkError());
    EXPECT_EQ(responses[0]->GetResponseCode(), 500);
    EXPECT_EQ(responses[0]->ResponseHeaders().at("Zone"), "gulpy");
    EXPECT_EQ(responses[0]->GetDataAsText(), "GET  ");
    // 32 bytes: 3 for PUT, 24 for the content type, 3 for the body and 2 spaces.
    EXPECT_EQ(responses[1]->GetData(), Bytes("PUT application/octet-stream a\0b", 32));
    EXPECT_EQ(responses[2]->GetDataAsText(), "PUT  ");
    // Fields keep the order they were given in, z before a. A plain string in a POST is escaped as
    // a whole, so its equals sign becomes %3D.
    EXPECT_EQ(responses[3]->GetDataAsText(), "POST application/x-www-form-urlencoded z=1%262&a=%E9%B2%A8");
    EXPECT_EQ(responses[4]->GetDataAsText(), "POST application/x-www-form-urlencoded x%3Dy");
}

TEST(HTTPRequest, OnlyTheTextTaskJudgesTheStatus) {
    LoopbackServer server;
    server.Get("/empty", [](const Request&, Response& reply) { reply.set_content("", "text/plain"); });
    server.Start();

    EXPECT_EQ(Await(GETAsync(server.Url("/empty"))).UnsafeGetFirst(), "");
    // The raw call hands over the 404 as a normal response, while GETAsync makes an error of it.
    // The error text leaves out the query, so the key does not end up in a message.
    EXPECT_EQ(Await(GETRawAsync(server.Url("/missing"))).UnsafeGetFirst()->GetResponseCode(), 404);
    EXPECT_EQ(Await(GETAsync(server.Url("/missing?key=secret"))).UnsafeGetSecond().Message(),
              "Error on HTTP request: " + server.Url("/missing") + " [HTTP/1.1 404 Not Found]");
    // Nothing is expected to listen on port 1, so there is no status to report and the text says
    // network error instead.
    EXPECT_EQ(Await(PUTAsyncRaw("http://127.0.0.1:1/a?key=secret", "data")).UnsafeGetSecond().Message(),
              "Error on HTTP request: http://127.0.0.1:1/a [Network error]");
}
