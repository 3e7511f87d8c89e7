#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/GameObject.h"
#include "foundation/build/BuildPlatform.h"
#include "standins/testcore/TestCore.h"
#include "support/Testing.h"
#include "testagent/agent/AgentBase.h"
#include "testagent/agent/CommandLineHelper.h"
#include "testagent/agent/LogCallbackHelper.h"
#include "testagent/agent/ReflectionHelper.h"
#include "testagent/agent/RunProbex.h"
#include "testagent/statements/ScriptStatement.h"

namespace {

using Probex::RunProbex;
using Tarvo::BuildPlatform::Stage;

/// The engine log's lines while it lives.
class AgentLogLines {
public:
    AgentLogLines() : m_listener([this](engine::LogLevel, const std::string& line) { lines.push_back(line); }) {}

    bool Has(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::Log::Listener m_listener;
};

TEST(AgentStart, AShippedBuildStartsNoAgentAndSaysNothingOfIt) {
    Tarvo::BuildPlatform::selected.stage = Stage::Production;
    AgentLogLines log;
    const auto runner = engine::GameObject::Create("Agent")->AddComponent<RunProbex>();
    runner->StartAgent();
    RunFrames(2);
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_EQ(RunProbex::Agent, nullptr);
    EXPECT_FALSE(log.Has("PROBEX"));
    EXPECT_TRUE(Probex::Utilities::LogCallbackHelper::Callbacks().empty());
}

TEST(AgentStart, WithoutTheCoreADevelopmentBuildLogsCodeSevenAndGoesOn) {
    Tarvo::BuildPlatform::selected.stage = Stage::Development;
    AgentLogLines log;
    engine::GameObject::Create("Agent")->AddComponent<RunProbex>();
    RunFrames(2);
    EXPECT_TRUE(log.Has("PROBEX platform not supported: "));
    EXPECT_TRUE(log.Has("PROBEX_ExitCode 7"));
    EXPECT_FALSE(log.Has("PROBEX start"));
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_TRUE(Probex::Utilities::LogCallbackHelper::Callbacks().empty());
}

TEST(AgentStart, TheJavaSideIsRefusedAnUpdateWhileBackgroundUpdatingIsOff) {
    AgentLogLines log;
    RunProbex::backgroundThreadRunning = false;
    Probex::Utilities::JavaToCSharpCallback callback(nullptr);
    callback.Proxy().Call("updateAgent");
    EXPECT_TRUE(
        log.Has("Attempt was made to call agent update from the background thread when it was toggled off. Skipping."));

    // The main thread's update with no agent running does nothing at all.
    log.lines.clear();
    RunProbex::AgentUpdate(false);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AgentStart, ThePauseStepTogglesBackgroundUpdatingUnlessItIsDisabled) {
    AgentLogLines log;
    RunProbex::backgroundThreadRunning = false;
    const auto runner = engine::GameObject::Create("Agent")->AddComponent<RunProbex>();
    runner->PauseStep(false);
    EXPECT_TRUE(log.Has("PROBEX Application paused = False"));
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);

    runner->PauseStep(true);
    EXPECT_TRUE(log.Has("PROBEX Application paused = True"));
    EXPECT_TRUE(RunProbex::backgroundThreadRunning);
    log.lines.clear();
    RunProbex::AgentUpdate(true);
    EXPECT_TRUE(log.lines.empty());
    runner->PauseStep(false);
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);

    runner->backgroundExecutionDisabled = true;
    runner->PauseStep(true);
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);
}

TEST(AgentStatements, DiscoveryLeavesOutTheBasesAndTheClassesWithoutAnExpression) {
    for (const Probex::ScriptStatementClass* statementClass :
         Probex::Utilities::ReflectionHelper::DiscoverStatementsInAssemblies()) {
        SCOPED_TRACE(statementClass->qualifiedName);
        ASSERT_TRUE(statementClass->attribute);
        EXPECT_FALSE(statementClass->attribute->Expression.starts_with("INTERNAL_BASE_"));
        EXPECT_FALSE(statementClass->isAbstract);
    }
    // The six general statements, the game's thirty-two and the tap.
    EXPECT_EQ(Probex::Utilities::ReflectionHelper::DiscoverStatementsInAssemblies().size(), 39u);
    const auto* base = Probex::ScriptStatement::FindClass("Probex.VantorScriptStatement");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Probex::Utilities::ReflectionHelper::GetExpressionFromStatement(*base), "INTERNAL_BASE_VANTOR_STATEMENT");
}

TEST(AgentStatements, ACallFromTheCoreForAnUnknownClassGivesMinusOneAndRaisesNothing) {
    AllowError("A statement's failure report");
    using Route = Probex::ScriptRouteID;
    for (const Route route : {Route::StatementCreate, Route::StatementRun, Route::StatementEndQuery}) {
        EXPECT_EQ(Probex::ScriptStatement::OnScriptStatementCallback(static_cast<std::int32_t>(route),
                                                                     "Probex.Statements.Nowhere", 4, 1),
                  -1);
    }
    EXPECT_EQ(Probex::ScriptStatement::OnScriptStatementCallback(42, nullptr, 0, 0), -1);
}

}  // namespace

namespace {

/// Hands the agent the arguments that a test gives, as the launch intent would.
class GivenArguments : public Probex::Utilities::CommandLineHelper {
public:
    explicit GivenArguments(std::vector<std::string> given) : m_given(std::move(given)) {}
    std::optional<std::vector<std::string>> GetCommandLineArguments() override { return m_given; }

private:
    std::vector<std::string> m_given;
};

TEST(AgentStart, AnArgumentsValueIsTheProcessArgumentAfterItsName) {
    const std::vector<std::string> launched = engine::CommandLine::arguments;
    engine::CommandLine::arguments = {"gulpy",      "--data-dir", "/tmp/run", "--seed",
                                      "--data-dir", "/elsewhere", "--size"};
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--data-dir"), "/tmp/run");
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--seed"), "--data-dir");
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--size"), std::nullopt);
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--device"), std::nullopt);
    engine::CommandLine::arguments = launched;
}

TEST(AgentStartWithCore, SecretValuesAreKeptForTheAgentButNeverLogged) {
    standins::testcore::Register();
    Probex::DefaultAgent agent;
    const auto commands = agent.GetCommandList();
    GivenArguments helper({"--token", "tok123", "--agent-params", "test=a.txt", "-p", "pw456", "--verbose-debug"});
    AgentLogLines log;
    const std::vector<std::string> kept = helper.GetProbexArguments(*commands);
    EXPECT_EQ(kept, (std::vector<std::string>{"ProbexVantor", "--agent-params", "test=a.txt", "-p", "pw456", "--token",
                                              "tok123", "--verbose-debug"}));
    EXPECT_FALSE(log.Has("tok123"));
    EXPECT_FALSE(log.Has("pw456"));
    EXPECT_TRUE(log.Has("Probex Argument: -p"));
    EXPECT_TRUE(log.Has("Probex Argument: ********"));
    EXPECT_TRUE(log.Has("Probex Argument: test=a.txt"));
}

TEST(AgentStartWithCore, ALogFolderThatCannotBeMadeEndsTheGameWithEight) {
    AllowError("The agent's log cannot be written");
    standins::testcore::Register();
    Tarvo::BuildPlatform::selected.stage = Stage::Development;
    const auto blocker = TestFolder() / "not-a-folder";
    std::ofstream(blocker) << "a file where the log folder should go";
    GivenArguments helper({"--agent-params", "test=a.txt", "-logDir", (blocker / "logs").string()});
    AgentLogLines log;
    const auto holder = engine::GameObject::Create("Agent");
    holder->SetActive(false);
    const auto runner = holder->AddComponent<RunProbex>();
    runner->customCommandLineHelper = &helper;
    holder->SetActive(true);
    EXPECT_TRUE(log.Has("PROBEX_ExitCode 8"));
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 8);
}

}  // namespace
