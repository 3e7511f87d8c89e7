#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/platform/Setting.h"
#include "standins/device/Device.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

namespace {

std::string WholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Starts `server` with `answer` for every request.
void AnswerEverything(LoopbackServer& server, const httplib::Server::Handler& answer) {
    server.Get(".*", answer);
    server.Post(".*", answer);
    server.Start();
}

/// Runs the title's script against the regional game server at `url`: the test must end as failed at the tap that timed
/// out, within a minute and a half of real time.
void ExpectTheTapToFailAgainst(const std::string& url) {
    engine::Setting::Override("regional.gameUrl", url);

    const auto script = TestFolder() / "script.txt";
    const auto logs = TestFolder() / "agent-logs";
    std::ofstream(script) << "retry for 120 seconds\n    tap BtnPlay\n";  // the tap waits no longer than the retry
    // As the farm launches the game: the agent's options in the launch intent.
    standins::SetLaunchExtra("agent-params", "--agent-params,test=" + script.string() + ",-logDir," + logs.string());

    const auto began = std::chrono::steady_clock::now();
    Game game({.development = true, .tools = true});
    const auto tooLong = [began] { return std::chrono::steady_clock::now() - began > std::chrono::seconds(90); };
    const bool ended = RunUntil([&] { return engine::Application::IsQuitRequested() || tooLong(); }, 400);
    ASSERT_TRUE(ended && !tooLong()) << WholeFile(logs / "AgentLogs.log");
    EXPECT_EQ(engine::Application::ExitCode(), 6);
    const std::string log = WholeFile(logs / "AgentLogs.log");
    EXPECT_NE(log.find("Test issue: [Failure] Cannot tap BtnPlay"), std::string::npos) << log;
    EXPECT_NE(log.find("(line 2: tap BtnPlay)"), std::string::npos) << log;
}

}  // namespace

// A server that takes every request and never answers: the requests time out on the game's clock, and the statement
// that waits for the title by its own time-out.
TEST(AgentScenario, AStalledRegionalGameServerFailsTheTestAtTheStatementThatTimedOut) {
    std::promise<void> release;
    LoopbackServer server;
    AnswerEverything(server, [released = release.get_future().share()](const httplib::Request&, httplib::Response&) {
        released.wait();
    });
    ExpectTheTapToFailAgainst(server.Url("/"));
    release.set_value();
}

// A server that answers every request with 200 MB, in chunks that announce no length: each answer is cut off where it
// passes what the game takes, and the frames go on meanwhile.
TEST(AgentScenario, ARegionalGameServerThatSendsAHugeBodyFailsTheTestAtTheStatementThatTimedOut) {
    LoopbackServer server;
    AnswerEverything(server, [](const httplib::Request&, httplib::Response& reply) {
        reply.set_chunked_content_provider("application/json",
                                           [chunks = 0](std::size_t, httplib::DataSink& sink) mutable {
                                               static const std::string chunk(1 << 20, ' ');
                                               if (chunks++ < 200) return sink.write(chunk.data(), chunk.size());
                                               sink.done();
                                               return true;
                                           });
    });
    ExpectTheTapToFailAgainst(server.Url("/"));
}
