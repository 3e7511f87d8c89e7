/*
 * Starts the agent's component under many conditions and judges it by the engine's log, the exit
 * code and what the test farm recorded. Most launches hand over their arguments through a helper
 * that is set on the component while its object is inactive, then run frames. The build stage, the
 * agent and the background flag are static, so a case sets the values it depends on before it
 * starts anything, and registers the core and the farm first where it needs them. One table of
 * rows covers the ways a whole launch can end; other cases cover pausing, arguments, folders, and
 * statements that outlive the core or a shutdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/NativeModules.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "foundation/build/BuildPlatform.h"
#include "standins/servers/Servers.h"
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
    // The callback captures `this`, so the object has to stay where it was built.
    AgentLogLines() : m_listener([this](engine::LogLevel, const std::string& line) { lines.push_back(line); }) {}

    // Finds `text` anywhere within a single line, with case counting; a text spread over two lines
    // is not found.
    bool Has(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    // Declared after `lines`, so it is built after the vector and destroyed before it, and no line
    // can arrive at a vector that is already gone.
    engine::Log::Listener m_listener;
};

// The core is deliberately not registered here. The agent reports that with its code, stays
// disabled and leaves no callback on the log hub, while the component's object lives on.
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
    // Set by hand because the flag is static and another case may have left it on.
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
    // Resuming while the flag is already off must leave it off, so the step sets the flag from its
    // argument and does not flip it.
    runner->PauseStep(false);
    EXPECT_TRUE(log.Has("PROBEX Application paused = False"));
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);

    runner->PauseStep(true);
    EXPECT_TRUE(log.Has("PROBEX Application paused = True"));
    EXPECT_TRUE(RunProbex::backgroundThreadRunning);
    log.lines.clear();
    // The background update is allowed now, so the refusal line of the Java case must not appear;
    // with no agent running, nothing else is logged either.
    RunProbex::AgentUpdate(true);
    EXPECT_TRUE(log.lines.empty());
    runner->PauseStep(false);
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);

    // Once disabled, a pause no longer turns background updating on. The flag was off before this
    // step, so the check shows that it stays off.
    runner->backgroundExecutionDisabled = true;
    runner->PauseStep(true);
    EXPECT_FALSE(RunProbex::backgroundThreadRunning);
}

TEST(AgentStatements, DiscoveryLeavesOutTheBasesAndTheClassesWithoutAnExpression) {
    for (const Probex::ScriptStatementClass* statementClass :
         Probex::Utilities::ReflectionHelper::DiscoverStatementsInAssemblies()) {
        SCOPED_TRACE(statementClass->qualifiedName);
        // Stops the test here if there is no attribute, because the next check reads through it.
        ASSERT_TRUE(statementClass->attribute);
        EXPECT_FALSE(statementClass->attribute->Expression.starts_with("INTERNAL_BASE_"));
        EXPECT_FALSE(statementClass->isAbstract);
    }
    // The six general statements, the game's thirty-two and the tap.
    EXPECT_EQ(Probex::Utilities::ReflectionHelper::DiscoverStatementsInAssemblies().size(), 39u);
    // The base is still found by its name, so its absence above comes from the filter in the
    // discovery and not from a missing registration.
    const auto* base = Probex::ScriptStatement::FindClass("Probex.VantorScriptStatement");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Probex::Utilities::ReflectionHelper::GetExpressionFromStatement(*base), "INTERNAL_BASE_VANTOR_STATEMENT");
}

TEST(AgentStatements, ACallFromTheCoreForAnUnknownClassGivesMinusOneAndRaisesNothing) {
    AllowError("A statement's failure report");
    using Route = Probex::ScriptRouteID;
    for (const Route route : {Route::StatementCreate, Route::StatementRun, Route::StatementEndQuery}) {
        // The failure comes back as a number because the caller is the core; an exception would
        // have to cross its callback.
        EXPECT_EQ(Probex::ScriptStatement::OnScriptStatementCallback(static_cast<std::int32_t>(route),
                                                                     "Probex.Statements.Nowhere", 4, 1),
                  -1);
    }
    // A bare route number with a null class name must end in the same -1, not in a crash on the
    // null.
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

/// The agent's component, started as the kit's object starts it, reading these arguments.
engine::Handle<RunProbex> StartedWith(Probex::CommandLineHelperBase& helper) {
    const auto holder = engine::GameObject::Create("Agent");
    // Inactive before the component is added, so that the component cannot start before its helper
    // is in place. Switching the object on afterwards is what starts it.
    holder->SetActive(false);
    const auto runner = holder->AddComponent<RunProbex>();
    runner->customCommandLineHelper = &helper;
    holder->SetActive(true);
    return runner;
}

TEST(AgentStart, AnArgumentsValueIsTheProcessArgumentAfterItsName) {
    // The process arguments are shared by the whole test program, so they are kept here and put
    // back at the end.
    const std::vector<std::string> launched = engine::CommandLine::arguments;
    engine::CommandLine::arguments = {"gulpy",      "--data-dir", "/tmp/run", "--seed",
                                      "--data-dir", "/elsewhere", "--size"};
    // The name stands twice, at index 1 and index 4. The first one counts, so the value is
    // "/tmp/run" and not "/elsewhere".
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--data-dir"), "/tmp/run");
    // The next argument is taken as it is, even when it looks like an option itself.
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--seed"), "--data-dir");
    // The name stands last with nothing after it, which gives the same empty answer as a name that
    // is not there at all.
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--size"), std::nullopt);
    EXPECT_EQ(Probex::Utilities::CommandLineHelper::GetArgumentValue("--device"), std::nullopt);
    engine::CommandLine::arguments = launched;
}

TEST(AgentStart, AShippedBuildStartsNoAgentAndSaysNothingOfIt) {
    standins::testcore::Register();
    standins::StartTestFarm();
    // Core, farm, script and arguments are all in place, so the stage alone is what holds the
    // agent back.
    Tarvo::BuildPlatform::selected.stage = Stage::Production;
    const auto script = TestFolder() / "script.txt";
    std::ofstream(script) << "IntRndRange between 5 and 2 and store the result into $never\n";
    GivenArguments helper({"--agent-params", "test=" + script.string()});
    AgentLogLines log;
    const auto runner = StartedWith(helper);
    // Asked for directly as well: the stage is checked on this path too, not only when the
    // component starts by itself.
    runner->StartAgent();
    RunFrames(2);
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_EQ(RunProbex::Agent, nullptr);
    EXPECT_FALSE(log.Has("PROBEX"));
    EXPECT_FALSE(log.Has("Probex"));
    EXPECT_TRUE(Probex::Utilities::LogCallbackHelper::Callbacks().empty());
    EXPECT_EQ(standins::Servers::CountOf("farm/hello"), 0);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

// Follows two secret options through the filter: their values must reach the agent in the kept
// list, while the log shows the option's name and a mask in place of the value.
TEST(AgentStartWithCore, SecretValuesAreKeptForTheAgentButNeverLogged) {
    standins::testcore::Register();
    Probex::DefaultAgent agent;
    const auto commands = agent.GetCommandList();
    GivenArguments helper({"--token", "tok123", "--agent-params", "test=a.txt", "-p", "pw456", "--verbose-debug"});
    AgentLogLines log;
    const std::vector<std::string> kept = helper.GetProbexArguments(*commands);
    // The kept order is not the given one: `--token` was given first and comes out after `-p`.
    // Each value still stands right behind its own option, and the name in front takes the
    // program's place.
    EXPECT_EQ(kept, (std::vector<std::string>{"ProbexVantor", "--agent-params", "test=a.txt", "-p", "pw456", "--token",
                                              "tok123", "--verbose-debug"}));
    EXPECT_FALSE(log.Has("tok123"));
    EXPECT_FALSE(log.Has("pw456"));
    EXPECT_TRUE(log.Has("Probex Argument: -p"));
    EXPECT_TRUE(log.Has("Probex Argument: ********"));
    // Masking is limited to secret values; an ordinary one stays readable in the log.
    EXPECT_TRUE(log.Has("Probex Argument: test=a.txt"));
}

TEST(AgentStartWithCore, TheAgentsFoldersInTheDataFolderAreForTheOwnerOnlyThoughAnOlderBuildOpenedThem) {
    using std::filesystem::perms;
    standins::testcore::Register();
    Probex::DefaultAgent agent;
    for (const char* name : {"logs", "save", "screenshots"}) {
        const auto folder = engine::Paths::Data() / name;
        std::filesystem::create_directories(folder);
        // Each folder starts as 0755 and has to end as 0700, so tightening only the folders that
        // the call creates would not be enough.
        std::filesystem::permissions(
            folder, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
        // No value is given for that option, so the answer falls back to the named folder inside
        // the data folder.
        EXPECT_EQ(agent.CreateDirectories(name, "-noSuchOption"), folder.string());
        EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all) << name;
    }
}

TEST(AgentStartWithCore, ALogFolderThatCannotBeMadeEndsTheGameWithEight) {
    AllowError("The agent's log cannot be written");
    standins::testcore::Register();
    Tarvo::BuildPlatform::selected.stage = Stage::Development;
    // A plain file stands where a parent folder is needed. Creating a folder beneath it fails for
    // every user, whereas a folder closed by its permissions would not stop an administrator.
    const auto blocker = TestFolder() / "not-a-folder";
    std::ofstream(blocker) << "a file where the log folder should go";
    GivenArguments helper({"--agent-params", "test=a.txt", "-logDir", (blocker / "logs").string()});
    AgentLogLines log;
    const auto runner = StartedWith(helper);
    // The failed folder ends the start before the agent counts as enabled, and the same 8 goes to
    // the log and to the process's exit code.
    EXPECT_TRUE(log.Has("PROBEX_ExitCode 8"));
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 8);
}

/// One row of what a launch of the agent ends in. In `arguments`, "{script}" and "{logs}" stand for the test's script
/// file and log folder.
struct LaunchRow {
    // Also the suffix of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // "{script}" is replaced inside a longer argument, but "{logs}" and "{unreadable}" only where
    // they are the whole argument.
    std::vector<std::string> arguments;
    std::optional<std::string> script;  // the script file's text; no file without it
    std::optional<standins::Failure> hello;
    std::optional<std::pair<const char*, standins::Failure>> post;  // a later post that the farm fails in this way
    // The code expected in the log and, except for 3, from the quitting game.
    int code = 0;
    const char* agentLogText = nullptr;  // in "AgentLogs.log"
    const char* farmIssue = nullptr;     // in the farm's first issue of the run
    // Rows that end before the hello set this to false, and then even one hello fails them.
    bool farmContacted = true;
};

// A file that does not exist gives an empty text, so a missing agent log fails the search for its
// words without throwing.
std::string WholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Found by the test library through the row's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const LaunchRow& row, std::ostream* out) { *out << row.name; }

class AgentLaunch : public ::testing::TestWithParam<LaunchRow> {};

// The real agent, core and farm, as a development build launches them with these agent options.
TEST_P(AgentLaunch, EndsWithItsCodeAndItsText) {
    const LaunchRow& row = GetParam();
    AllowError("connection failed");
    AllowError("Failed to parse agent parameters.");
    standins::testcore::Register();
    standins::StartTestFarm();
    // The farm's failures are arranged before the component starts, since the hello goes out as
    // part of the start.
    if (row.hello) standins::Servers::Fail("farm/hello", *row.hello);
    if (row.post) standins::Servers::Fail(row.post->first, row.post->second);
    Tarvo::BuildPlatform::selected.stage = Stage::Development;
    const auto script = TestFolder() / "script.txt";
    const auto logs = TestFolder() / "agent-logs";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // launch. A row without a script leaves the path pointing at nothing.
    if (row.script) std::ofstream(script) << *row.script;
    std::vector<std::string> arguments;
    // Copied, not referenced, because the placeholders are replaced in place and the row has to
    // stay as it is.
    for (std::string argument : row.arguments) {
        // The 8 is the length of "{script}": in "test={script}" it is found at 5, and those 8
        // characters give way to the path.
        if (argument.find("{script}") != std::string::npos)
            argument.replace(argument.find("{script}"), 8, script.string());
        if (argument == "{logs}") argument = logs.string();
        if (argument == "{unreadable}") argument = "test=/proc/self/mem";  // opens, but every read fails
        arguments.push_back(argument);
    }
    GivenArguments helper(arguments);
    AgentLogLines log;

    const auto began = std::chrono::steady_clock::now();
    const auto runner = StartedWith(helper);
    // 3 is the one code that leaves the game running, so there is no quit to wait for; the frames
    // give a wrong quit the time to show itself.
    if (row.code == 3) {
        RunFrames(30);
        EXPECT_FALSE(engine::Application::IsQuitRequested());  // the game goes on as usual
    } else {
        // Stops the row if the game never quits, since the exit code means nothing before that.
        ASSERT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 30));
        EXPECT_EQ(engine::Application::ExitCode(), row.code);
        // Counted from before the start, so a farm that stalls may hold up the end of a launch
        // only within this bound.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8));
    }
    int exitCodeLines = 0;
    for (const std::string& line : log.lines) exitCodeLines += line.find("PROBEX_ExitCode") != std::string::npos;
    EXPECT_EQ(exitCodeLines, 1);
    EXPECT_TRUE(log.Has("PROBEX_ExitCode " + std::to_string(row.code)));
    if (row.agentLogText) EXPECT_NE(WholeFile(logs / "AgentLogs.log").find(row.agentLogText), std::string::npos);
    // Compares in both directions: a launch that should reach the farm must do so, and one that
    // should not must send no hello.
    EXPECT_EQ(standins::Servers::CountOf("farm/hello") > 0, row.farmContacted);
    if (row.farmIssue) {
        const std::vector<engine::Value> runs = standins::Servers::FarmRuns();
        // Both assertions guard the indexing that follows, which reads the first run and its first
        // issue.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0]["outcome"], "failed");
        ASSERT_GT(runs[0]["issues"].Count(), 0);
        EXPECT_NE(runs[0]["issues"][0]["message"].AsString().find(row.farmIssue), std::string::npos)
            << runs[0]["issues"][0]["message"].AsString();
    }
}

const std::vector<std::string> kScriptLaunch = {"--agent-params", "test={script}", "-logDir", "{logs}"};

// Takes the first list by value, so the shared launch arguments are not changed. Adding "--token"
// to them gives five arguments with the option last and no value behind it.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

/// The farm answers the hello in this way: the agent gives up at once, or after the hello's longest wait.
LaunchRow HelloFailing(const char* name, standins::Failure failure) {
    // The script holds only a comment, which would end in 6 if the farm handed it out, so a 5
    // shows that the launch stopped at the hello.
    return {.name = name,
            .arguments = kScriptLaunch,
            .script = "# nothing\n",
            .hello = failure,
            .code = 5,
            .agentLogText = "Client created but connection failed."};
}

/// A script that passes, or fails at its first line, while the farm fails that post in this way.
LaunchRow PostFailing(const char* name, const char* post, standins::Failure failure, bool scriptPasses) {
    // The expected code is the script's own result, 0 or 6: a post that the farm does not take
    // must neither fail a passing test nor hide a failing one.
    return {.name = name,
            .arguments = kScriptLaunch,
            .script = scriptPasses ? "IntRndRange between 2 and 2 and store the result into $x\n"
                                   : "getPlayer and store the result into $player\n",
            .post = std::pair(post, failure),
            .code = scriptPasses ? 0 : 6};
}

/// A script that the farm hands out but that gives the test nothing to run: it fails, saying so.
LaunchRow WithoutAStatement(const char* name, const char* script) {
    // The same words are looked for twice, in the agent's own log and in the issue that reached
    // the farm.
    return {.name = name,
            .arguments = kScriptLaunch,
            .script = script,
            .code = 6,
            .agentLogText = "Test issue: [Failure] The script holds no statement",
            .farmIssue = "The script holds no statement"};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AgentLaunch,
    ::testing::Values(
        LaunchRow{.name = "WithoutAgentParameters", .arguments = {}, .code = 3, .farmContacted = false},
        LaunchRow{.name = "ParametersThatDoNotParse",
                  .arguments = {"--agent-params", "nonsense", "-logDir", "{logs}"},
                  .code = 4,
                  .agentLogText = "Failed to parse agent parameters.",
                  .farmContacted = false},
        HelloFailing("HelloRefused", standins::Failure::Refuse), HelloFailing("HelloStalled", standins::Failure::Stall),
        HelloFailing("HelloServerError", standins::Failure::ServerError),
        HelloFailing("HelloCutOff", standins::Failure::CutOff),
        HelloFailing("HelloNonsense", standins::Failure::Nonsense),
        // The farm hands out no script that cannot be run, and says why.
        LaunchRow{.name = "ScriptPathWithNoFile",
                  .arguments = kScriptLaunch,
                  .code = 5,
                  .agentLogText = "The farm gave no run: There is no script at that path"},
        LaunchRow{.name = "AScriptOverOneMegabyte",
                  .arguments = kScriptLaunch,
                  .script = std::string((1 << 20) + 1, '#'),
                  .code = 5,
                  .agentLogText = "The farm gave no run: The script at that path is over 1 MB"},
        LaunchRow{.name = "AScriptThatCannotBeRead",
                  .arguments = {"--agent-params", "{unreadable}", "-logDir", "{logs}"},
                  .code = 5,
                  .agentLogText = "The farm gave no run: The script at that path cannot be read"},
        // A script with nothing to run must not pass as one that ran.
        WithoutAStatement("AnEmptyScript", ""),
        WithoutAStatement("AScriptOfCommentsOnly", "# a plan\n\n   # and another\n\t\n"),
        LaunchRow{.name = "AValueOptionLast",
                  .arguments = With(kScriptLaunch, {"--token"}),
                  .code = 2,
                  .farmContacted = false},
        LaunchRow{.name = "QuitBeforeConnection",
                  .arguments = With(kScriptLaunch, {"--quit-before-connection"}),
                  .script = "IntRndRange between 5 and 2 and store the result into $never\n",
                  .code = 0,
                  .farmContacted = false},
        LaunchRow{.name = "ALineThatMatchesNoStatement",
                  .arguments = kScriptLaunch,
                  .script = "# the last line is no statement\nIntRndRange between 2 and 2 and store the result into "
                            "$x\nfrobnicate the sea\n",
                  .code = 6,
                  .farmIssue = "Line 3 matches no statement: frobnicate the sea"},
        LaunchRow{.name = "AStatementThatNeedsARunOutsideOne",
                  .arguments = kScriptLaunch,
                  .script = "getPlayer and store the result into $player\n",
                  .code = 6,
                  .farmIssue = "More than 1 or no players have been found in the scene"},
        PostFailing("IssuePostStalled", "farm/issue", standins::Failure::Stall, false),
        PostFailing("IssuePostRefused", "farm/issue", standins::Failure::Refuse, false),
        PostFailing("LogPostAnsweredWithAServerError", "farm/log", standins::Failure::ServerError, true),
        PostFailing("ResultPostStalled", "farm/result", standins::Failure::Stall, true),
        PostFailing("ResultPostCutOff", "farm/result", standins::Failure::CutOff, false)),
    [](const ::testing::TestParamInfo<LaunchRow>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(AgentStatements, AStatementThatOutlivesItsCoreGoesWithoutAnError) {
    standins::testcore::Register();
    auto disposed = std::make_unique<Probex::ScriptStatement>();
    auto destroyed = std::make_unique<Probex::ScriptStatement>();
    auto compound = std::make_unique<Probex::ScriptStatementCompound>();
    // Takes the core away while all three objects are alive. An explicit `Dispose` and both kinds
    // of destructor then have to manage without it; `disposed` is also destroyed after its
    // `Dispose`, at the end of the test.
    engine::NativeModules::Unregister("pbxcoresharp");
    EXPECT_NO_THROW(disposed->Dispose());
    EXPECT_NO_THROW(destroyed.reset());
    EXPECT_NO_THROW(compound.reset());
}

// The game told to quit while a statement waits: the agent's shutdown lets go of the statement while the core that
// holds its other half is still there.
TEST(AgentStatements, AShutdownInTheMiddleOfATestLetsGoOfTheStatementsStillRunning) {
    standins::testcore::Register();
    standins::StartTestFarm();
    Tarvo::BuildPlatform::selected.stage = Stage::Development;
    const auto script = TestFolder() / "script.txt";
    // The button does not exist, so the retry keeps going far longer than the test, and a
    // statement is sure to be active when the shutdown comes.
    std::ofstream(script) << "retry for 100000 seconds\n    tap NoSuchButtonAnywhere\n";
    GivenArguments helper({"--agent-params", "test=" + script.string(), "-logDir", (TestFolder() / "logs").string()});
    const auto runner = StartedWith(helper);
    // An entry may be left with a null statement, so the entries are looked through instead of
    // asking whether the map is empty.
    const auto running = [] {
        for (const auto& [index, statement] : Probex::ScriptStatement::statements) {
            if (statement) return true;
        }
        return false;
    };
    // Without a statement seen running first, the check after the shutdown would pass without
    // proving anything.
    ASSERT_TRUE(RunUntil(running, 5));
    // Removing the component's object is what shuts the agent down; the frames after it let the
    // removal take effect.
    engine::Destroy(runner->GetGameObject());
    RunFrames();
    EXPECT_FALSE(RunProbex::ProbexEnabled());
    EXPECT_FALSE(running());
    // Breaking off the script is not reported as a failed test.
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace
