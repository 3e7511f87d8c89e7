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

}  // namespace

// A regional game server on this machine that takes every request and never answers: the requests time out on the
// game's clock, the statement that waits for the title by its own time-out, and the test ends as failed within a minute
// and a half of real time.
TEST(AgentScenario, AStalledRegionalGameServerFailsTheTestAtTheStatementThatTimedOut) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    LoopbackServer server;
    const auto stall = [released](const httplib::Request&, httplib::Response&) { released.wait(); };
    server.Get(".*", stall);
    server.Post(".*", stall);
    server.Start();
    engine::Setting::Override("regional.gameUrl", server.Url("/"));

    const auto script = TestFolder() / "script.txt";
    const auto logs = TestFolder() / "agent-logs";
    std::ofstream(script) << "retry for 120 seconds\n    tap BtnPlay\n";  // the tap waits no longer than the retry
    // As the farm launches the game: the agent's options in the launch intent.
    standins::SetLaunchExtra("agent-params", "--agent-params,test=" + script.string() + ",-logDir," + logs.string());

    const auto began = std::chrono::steady_clock::now();
    Game game({.development = true, .tools = true});
    const auto tooLong = [began] { return std::chrono::steady_clock::now() - began > std::chrono::seconds(90); };
    const bool ended = RunUntil([&] { return engine::Application::IsQuitRequested() || tooLong(); }, 400);
    release.set_value();
    ASSERT_TRUE(ended && !tooLong()) << WholeFile(logs / "AgentLogs.log");
    EXPECT_EQ(engine::Application::ExitCode(), 6);
    const std::string log = WholeFile(logs / "AgentLogs.log");
    EXPECT_NE(log.find("Test issue: [Failure] Cannot tap BtnPlay"), std::string::npos) << log;
    EXPECT_NE(log.find("(line 2: tap BtnPlay)"), std::string::npos) << log;
}
