/*
 * Checks how server commands are sent, how their replies are read and when they are refused,
 * against a loopback server. NewCommand builds a command for that server, and RunOnce passes it to
 * Commander, runs the app until the callback comes and returns the error and result as an Outcome.
 * The tests cover the reply envelope, the form that is sent, the cooldown, the hook that runs
 * before sending, and the helpers that look for missing members.
 */
#include "services/server/Command.h"

#include "services/server/Commander.h"
#include "services/server/ServerError.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

using namespace Tarvo::Server;
using ServerError = Tarvo::Server::Error;
using httplib::Request;
using httplib::Response;

namespace {

// A success has a null error, just as an untouched Outcome has, so done is what tells that the
// callback came.
struct Outcome {
    Ref<ServerError> error;
    Value result;
    bool done = false;
};

Outcome RunOnce(const Ref<Command>& command, Value parameters = Value::NewMap()) {
    // Shared with the callback, which may still be called after the wait has given up and this
    // function has returned.
    auto outcome = std::make_shared<Outcome>();
    Commander::Instance()->RunCommand(command, parameters, {kNoOwner, [outcome](Ref<ServerError> error, Value result) {
                                                                EXPECT_FALSE(outcome->done) << "called back twice";
                                                                *outcome = {error, result, true};
                                                            }});
    EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
    return *outcome;
}

// The cooldown is in seconds; the default of 0 lets a test send without waiting.
Ref<Command> NewCommand(const LoopbackServer& server, std::string path, int cooldown = 0) {
    return New<Command>("Test", std::move(path), server.Url(""), Command::Type::Normal, 5, cooldown);
}

}  // namespace

TEST(Command, ReadsTheReplyEnvelope) {
    struct Case {
        int status;
        std::string body;
        int code;  // 0 for success
        std::string message;
    };
    // The status is judged first, so 404, 503 and 304 give their own codes with an empty body,
    // where 200 gives -5. Then the body must be JSON with a known member. The member response may
    // be an object or a string holding one, but not a bare number. An empty error beside a
    // response does no harm, and maintenance counts by being present, even when it is false.
    const std::vector<Case> cases = {
        {200, R"({"response":{"a":1}})", 0, ""},
        {200, R"({"response":"{\"a\":1}","error":{}})", 0, ""},
        {200, R"({"response":3})", -5, R"((WRONG RESPONSE FORMAT) {"response":3})"},
        {200, "", -5, "(EMPTY RESPONSE)"},
        {200, "[]", -5, "(NOT JSON) []"},
        {200, "{\"resp", -5, "(NOT JSON) {\"resp"},
        {200, R"({"error":{"message":"gone","name":"Lost"}})", -3, "gone"},
        {200, R"({"error":"text"})", -5, R"((WRONG FORMAT) {"error":"text"})"},
        {200, R"({"maintenance":false})", -7, "Server maintenance in progress"},
        {200, R"({"other":1})", -5, R"((WRONG FORMAT) {"other":1})"},
        {404, "", -4, "Status code: 404"},
        {503, "", -2, "Status code: 503"},
        {304, "", -1, "Status code: 304"},
    };
    LoopbackServer server;
    // Shared with the handler, which answers with the row it points to; that is why the loop below
    // counts with this variable and not with one of its own.
    size_t next = 0;
    server.Post("/cmd", [&](const Request&, Response& reply) {
        reply.status = cases[next].status;
        reply.set_content(cases[next].body, "application/json");
    });
    server.Start();
    AllowError("[Tarvo.Server]");
    for (next = 0; next < cases.size(); ++next) {
        const Case& expected = cases[next];
        SCOPED_TRACE(expected.body + " " + std::to_string(expected.status));
        const Outcome outcome = RunOnce(NewCommand(server, "/cmd"));
        if (expected.code == 0) {
            ASSERT_FALSE(outcome.error);
            // Both successful rows end up as the same map, so a response sent as text has been
            // parsed a second time.
            EXPECT_EQ(outcome.result["a"].ToInt(), 1);
            continue;
        }
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->ErrorCode(), expected.code);
        EXPECT_EQ(outcome.error->Message(), expected.message);
        EXPECT_TRUE(outcome.result.IsNull());
    }
}

TEST(Command, AnErrorWithoutStatusHasAnEmptyOneAndIsNoInnocentFailure) {
    LoopbackServer server;
    server.Post("/cmd", [](const Request&, Response& reply) {
        reply.set_content(R"({"error":{"name":"Bad"}})", "application/json");
    });
    server.Start();
    // The reply has no message, so the logged text is the general one.
    ExpectError("[Tarvo.Server] ServerInternalError: URL: " + server.Url("/cmd") + " MSG: Error occured on server");
    const Outcome outcome = RunOnce(NewCommand(server, "/cmd"));
    const auto* error = dynamic_cast<const ServerInternalError*>(outcome.error.Get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Status(), "");
    EXPECT_EQ(error->InternalName(), "Bad");
    // A connection failure is innocuous; an error reported by the server, an unreadable reply and
    // a null pointer are not.
    EXPECT_FALSE(ServerError::IsInnocuousError(error));
    EXPECT_FALSE(ServerError::IsInnocuousError(New<InvalidServerResponseError>().Get()));
    EXPECT_FALSE(ServerError::IsInnocuousError(nullptr));
    EXPECT_TRUE(ServerError::IsInnocuousError(New<ServerConnectionError>().Get()));
    EXPECT_EQ(New<TimeoutError>()->ToString(), "-8:Tarvo.Server.TimeoutError, MSG:Timeout when connecting to server");
}

TEST(Command, SendsTheFormWithTheHeadersAndTheTime) {
    LoopbackServer server;
    Request seen;
    server.Post("/cmd", [&](const Request& request, Response& reply) {
        seen = request;
        reply.set_content(R"({"response":{}})", "application/json");
    });
    server.Start();
    Commander::GlobalHeaders()["X-Tarvo-game"] = "GAME";
    // The value holds a non-ASCII character, spaces and an ampersand. Sent unescaped, the
    // ampersand would end the value, and the server would read a shorter one.
    const Outcome outcome = RunOnce(NewCommand(server, "/cmd"), ValueMap{{"who", "鲨 & co"}});
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(seen.get_header_value("X-Tarvo-game"), "GAME");
    EXPECT_EQ(seen.get_param_value("who"), "鲨 & co");
    // The command adds this parameter itself: the UTC time in whole Unix seconds.
    EXPECT_EQ(seen.get_param_value("_"), std::to_string(DateTime::UtcNow().ToUnixSeconds()));
}

TEST(Command, ACooldownStartsWithTheSendAndRefusesWithoutARequest) {
    LoopbackServer server;
    int requests = 0;
    server.Post("/cmd", [&](const Request&, Response& reply) {
        ++requests;
        reply.status = 500;
    });
    server.Start();
    AllowError("[Tarvo.Server]");
    // The same command object is run throughout, because a new one would have no earlier send to
    // wait for.
    const Ref<Command> command = NewCommand(server, "/cmd", 300);
    // The server answers 500, and the cooldown starts all the same: it counts from the send, not
    // from a success.
    EXPECT_EQ(RunOnce(command).error->ErrorCode(), -2);
    RunSeconds(60);
    const Outcome cooling = RunOnce(command);
    EXPECT_EQ(cooling.error->ErrorCode(), -12);
    EXPECT_TRUE(cooling.error->Message().ends_with(" until next request can be made!")) << cooling.error->Message();
    // About 240 of the 300 seconds are left, so the text begins with 00:0. The exact second is
    // left open, since running the requests takes time too.
    EXPECT_TRUE(cooling.error->Message().starts_with("00:0")) << cooling.error->Message();
    EXPECT_EQ(requests, 1);
    // 60 and 241 seconds make 301, one more than the cooldown, so this run reaches the server
    // again.
    RunSeconds(241);
    EXPECT_EQ(RunOnce(command).error->ErrorCode(), -2);
    EXPECT_EQ(requests, 2);
}

TEST(Commander, AnAbsentParameterOrAHookErrorSendsNothing) {
    LoopbackServer server;
    int requests = 0;
    server.Post("/cmd", [&](const Request&, Response& reply) {
        ++requests;
        reply.set_content(R"({"response":{}})", "application/json");
    });
    server.Start();
    // Both b and c are null, but the message names just the first. The result is a map here,
    // unlike the null that comes with a bad reply.
    const Outcome absent = RunOnce(NewCommand(server, "/cmd"), ValueMap{{"a", "1"}, {"b", Value()}, {"c", Value()}});
    EXPECT_EQ(absent.error->ErrorCode(), -6);
    EXPECT_EQ(absent.error->Message(), "A parameter was null: b");
    EXPECT_TRUE(absent.result.IsMap());

    // The hook runs before the command is sent and decides through next: an error ends the command
    // with that error, and null lets it go out.
    Commander::Instance()->Init({},
                                {kNoOwner,
                                 [](Ref<Command>, Value parameters, Commander::BeforeCommandComplete next) {
                                     // Returns here so that next is not called a second time with
                                     // null.
                                     if (parameters.Contains("stop")) return next(New<UnknownError>("stopped"));
                                     parameters.Set("added", "yes");
                                     next(nullptr);
                                 }},
                                nullptr);
    EXPECT_EQ(RunOnce(NewCommand(server, "/cmd"), ValueMap{{"stop", "1"}}).error->Message(), "stopped");
    EXPECT_EQ(requests, 0);
    // Copies of a map Value share their content, so what the hook adds to its own copy can be seen
    // through this one.
    const Value parameters = Value::NewMap();
    EXPECT_FALSE(RunOnce(NewCommand(server, "/cmd"), parameters).error);
    EXPECT_EQ(parameters["added"].AsString(), "yes");
    // This is the one request of the whole test: neither the null parameter nor the stopped
    // command reached the server.
    EXPECT_EQ(requests, 1);
}

TEST(Commander, KeepsTheFirstOfTwoCommandsOfOneName) {
    ExpectError("Commander already contains command with name: Ping");
    // The two commands differ in their address but share the name Ping, which is what Commander
    // tells them apart by.
    const auto command = [](std::string url) { return New<Command>("Ping", url, "", Command::Type::Normal, 1, 0); };
    Commander::Instance()->Init({command("/a"), command("/b")}, nullptr, nullptr);
    // With no required names a response passes; with a and b required it fails here, because b is
    // absent.
    EXPECT_TRUE(Commander::IsValidResponse(ValueMap{{"a", 1}}, {}));
    EXPECT_FALSE(Commander::IsValidResponse(ValueMap{{"a", 1}}, {"a", "b"}));
    // Gives null when nothing is missing. Otherwise the missing names keep the order in which they
    // were required: c, a, b without the present a leaves c, b.
    EXPECT_FALSE(MissingParameterError::Construct(ValueMap{{"a", 1}}, {"a"}));
    EXPECT_EQ(MissingParameterError::Construct(ValueMap{{"a", 1}}, {"c", "a", "b"})->Missing(),
              (std::vector<std::string>{"c", "b"}));
}
