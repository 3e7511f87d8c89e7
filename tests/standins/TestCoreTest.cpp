/*
 * Runs short scripts through a test core and a local farm, and checks the routes, issues and
 * records that come back. `ScriptAgent` sets up the agent's side for one script, `Connect` opens
 * the run and `RunToEnd` drives it update by update, while the core calls `OnStatement` for the
 * phases of the statements. What the callbacks see gathers in one `FakeStatements`, reached
 * through the global `fakes`, so one `ScriptAgent` may live at a time. `FarmRun` shuts the engine
 * down before it reads the farm's record, so it belongs after the last update. Other tests call
 * the lists, options, logger and raw entry points directly, once the core is registered.
 */
#include <chrono>
#include <fstream>
#include <limits>
#include <span>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeModules.h"
#include "engine/platform/Paths.h"
#include "standins/servers/Servers.h"
#include "standins/testcore/TestCore.h"
#include "support/Testing.h"
#include "testagent/agent/RunProbex.h"
#include "testagent/binding/AgentParameters.h"
#include "testagent/binding/Client.h"
#include "testagent/binding/CommandOption.h"
#include "testagent/binding/Logger.h"
#include "testagent/binding/Router.h"
#include "testagent/binding/StringList.h"
#include "testagent/statements/ScriptStatement.h"

namespace {

using namespace Probex;
using Table = pbxcoresharpPINVOKE;

// The type given with an expression at registration comes back to `OnStatement` at Create, where
// it decides which kind of object is made.
constexpr std::int32_t kLeaf = 1;
constexpr std::int32_t kCompound = 2;

/// What the game side of a statement does in each phase, and what the core asked of it.
struct FakeStatements {
    std::vector<std::string> routes;  // "Create say", "Run say", ...
    // Filled at Create under the script index the core hands out; the later routes carry that
    // index and no pointer, so this is how they find their object.
    std::map<std::uint64_t, void*> objects;
    // Called for the routes other than Create and Destroy, "Timeout?" included. When it is left
    // empty, nothing completes a statement.
    std::function<void(void* statement, const std::string& className, int route)> act;
    // The answer to "Timeout?", in seconds. With -1 a statement has no limit of its own, though a
    // retry around it still bounds it.
    std::int64_t timeout = -1;
    std::vector<std::string> issues;  // "Failure: message | details"
    int successes = 0;
};

// The callbacks are plain functions without a context argument, so they reach the current test's
// record through this pointer. It is set first thing in `ScriptAgent`'s constructor and cleared in
// its destructor.
FakeStatements* fakes = nullptr;

// Indexed by route number, so the order is fixed: the tests compare against 2 for Initialize, 3
// for Run, 4 for Cleanup, 5 for Timeout and 6 for "Timeout?". Route 6 asks for the limit before
// the statement starts, route 5 tells it that the limit has passed.
const char* kRouteNames[] = {"Create",  "Destroy",  "Initialize", "Run", "Cleanup",
                             "Timeout", "Timeout?", "Monitor",    "End?"};

// Plays the game side of the router. It notes the route, then makes, finds or deletes the object
// for `index`, and leaves the behaviour of the other phases to `act`. The result matters for
// "Timeout?"; the other routes answer -1.
std::int64_t OnStatement(std::int32_t route, const char* className, std::uint64_t index, std::int32_t type) {
    fakes->routes.push_back(std::string(kRouteNames[route]) + " " + className);
    if (route == 0) {
        // A compound is kept as its `ScriptStatement` base pointer, because the later calls, the
        // delete included, take the handle as a plain statement.
        void* made = type == kCompound ? Table::ScriptStatementCompound_SWIGUpcast(Table::new_ScriptStatementCompound())
                                       : Table::new_ScriptStatement();
        Table::ScriptStatement_SetScriptIndex(made, index);
        fakes->objects[index] = made;
        return -1;
    }
    // `at` throws for an index that had no Create, so a route out of order shows up here and not
    // as a null statement further on.
    void* statement = fakes->objects.at(index);
    // `act` runs before the limit is returned, which lets a test fail the statement at the moment
    // it is asked for its time-out.
    if (route == 6) {
        if (fakes->act) fakes->act(statement, className, route);
        return fakes->timeout;
    }
    // Destroy deletes the object without consulting `act`, so a test sees this phase in `routes`
    // and nowhere else.
    if (route == 1) {
        Table::delete_ScriptStatement(statement);
        return -1;
    }
    if (fakes->act) fakes->act(statement, className, route);
    return -1;
}

void OnIssue(const std::string& message, const std::string& details, IssueInformation::TestIssueType type) {
    fakes->issues.push_back(engine::EnumName(type) + ": " + message + " | " + details);
}

void OnSuccess() { ++fakes->successes; }

// Bound to the same functions that the constructor subscribes, so that the destructor can name
// them to `Unsubscribe`.
const auto kIssueHandler =
    ProbexEvent<const std::string&, const std::string&, IssueInformation::TestIssueType>::Bind<&OnIssue>();
const auto kSuccessHandler = ProbexEvent<>::Bind<&OnSuccess>();

/// The agent's side of a run against the stand-in farm, with statements that `FakeStatements` plays.
class ScriptAgent {
public:
    // The order matters: the script file must exist before the run, the engine is initialized
    // before the services are made, and the statements and services are registered before a test
    // calls `Connect`. The expectations in here report a failed set-up but do not stop the
    // constructor.
    explicit ScriptAgent(const std::string& script, std::vector<std::pair<std::string, std::int32_t>> statements = {}) {
        fakes = &m_fakes;
        const auto path = engine::Paths::Data() / "script.txt";
        // The stream is a temporary, closed at the end of this statement, so the whole script is
        // on disk before the path is handed on.
        std::ofstream(path) << script;
        EXPECT_TRUE(Engine::Initialize(true));
        EXPECT_TRUE(m_parameters.Parse("test=" + path.string()));
        m_agent = std::make_unique<ServiceTestAgent>(m_parameters, true);
        ServiceTestAgent::OnTestIssue.Subscribe(
            ProbexEvent<const std::string&, const std::string&, IssueInformation::TestIssueType>::Bind<&OnIssue>());
        ServiceTestAgent::OnTestSuccess.Subscribe(ProbexEvent<>::Bind<&OnSuccess>());
        ServiceTestAgent::RegisterCallbacks();
        m_script = std::make_unique<ServiceScript>(*m_agent);
        m_script->RegisterBuiltInExpressionParsers();
        m_script->RegisterBuiltInStatements();
        Router::Get()->RegisterScriptStatementCallback(&OnStatement);
        void* factory = Table::ScriptStatement_GetFactory();
        for (const auto& [expression, type] : statements) {
            // The first word of the expression serves as the class name: "say (word:string)" gives
            // "say". For "wait" `find` returns `npos`, and `substr` then takes the whole text.
            const std::string className = expression.substr(0, expression.find(' '));
            Table::ScriptStatementFactory_RegisterDescriptor(factory, className.c_str(), expression.c_str(), type);
            // The entry points leave an error pending instead of throwing. Raising it after each
            // registration ties a refused expression to its own entry.
            Table::SWIGPendingException::RaiseIfPending();
        }
        m_client.RegisterConnectedService(*m_agent);
        m_client.RegisterConnectedService(m_artefacts);
        m_client.RegisterConnectedService(*m_script);
    }

    // The two events are static and outlive this object. A subscription left behind would still
    // call `OnIssue` or `OnSuccess` in a later test, and add to that test's record a second time.
    ~ScriptAgent() {
        ServiceTestAgent::OnTestIssue.Unsubscribe(kIssueHandler);
        ServiceTestAgent::OnTestSuccess.Unsubscribe(kSuccessHandler);
        fakes = nullptr;
    }

    bool Connect() { return m_client.Connect(*m_parameters.GetFarmAddress()); }

    /// Updates until the test ends; false when it has not after `most` updates.
    bool RunToEnd(int most = 1000) {
        // Asks before it updates, so a test that has already ended gets no further update.
        for (int update = 0; update < most; ++update) {
            if (m_agent->HasCompleted()) return true;
            m_agent->ForegroundUpdate();
        }
        // The last update allowed may be the one that ends the test. `RunToEnd(1)` depends on this
        // second look to report the end right after its single update.
        return m_agent->HasCompleted();
    }

    FakeStatements& Fakes() { return m_fakes; }
    ServiceArtefactSource& Artefacts() { return m_artefacts; }

    /// The farm's record of the run, once its posts have arrived.
    engine::Value FarmRun() {
        // `Shutdown` waits for the posts still under way; read earlier, the record could lack the
        // result or an issue. The engine is down afterwards, so the agent must not be updated
        // again.
        Engine::Shutdown();
        const std::vector<engine::Value> runs = standins::Servers::FarmRuns();
        // The latest run is the last in the list. With no run at all an empty value comes back,
        // and the comparisons on it fail.
        return runs.empty() ? engine::Value() : runs.back();
    }

private:
    /// Before any proxy is made.
    struct CoreAndFarm {
        // Registers the core first, then starts the farm whose address the parameters fall back on
        // when the command line names none.
        CoreAndFarm() {
            standins::testcore::Register();
            standins::StartTestFarm();
        }
    };

    // Members are built in the order of their declaration, so this one must stay first: the
    // parameters, client and artefact source below it already call into the core. `m_script` stays
    // below `m_agent`, from which it is made, and so is destroyed before it.
    CoreAndFarm m_coreAndFarm;
    FakeStatements m_fakes;
    AgentParameters m_parameters;
    Client m_client;
    std::unique_ptr<ServiceTestAgent> m_agent;
    ServiceArtefactSource m_artefacts;
    std::unique_ptr<ServiceScript> m_script;
};

// Initialize and Run are the two phases that wait until the statement says it is done; the others
// pass without it. A statement completed in Initialize alone stays in Run until its time-out.
void Complete(void* statement, const std::string&, int route) {
    if (route == 2 || route == 3) Table::ScriptStatement_SetCompleted(statement);
}

// Reads one parameter with the entry point given as `read`. A read that the core refuses leaves a
// pending error, which is thrown here as a `CoreException` so that no test compares a meaningless
// text.
std::string Text(void* statement, const char* name, char* (*read)(void*, const char*)) {
    std::string text = Table::TakeString(read(statement, name));
    Table::SWIGPendingException::RaiseIfPending();
    return text;
}

/// A parallel compound of the test's own: the core asks it, between the statements of its body, whether it is over.
struct WatchedNotes : ScriptStatementCompoundParallel {
    // Static, because the core's side makes the object through the class's factory and the test
    // never holds it. A test has to reset both counts before it runs.
    static inline int monitors = 0;
    static inline int queries = 0;
    void Initialize() override { SetCompleted(); }
    void Run() override { SetCompleted(); }
    void Monitor() override {
        // The base's own monitoring goes first; this override only adds the count.
        ScriptStatementCompoundParallel::Monitor();
        ++monitors;
    }
    bool EndQuery() override {
        const bool coreSays = ScriptStatementCompoundParallel::EndQuery();
        // Counts a query only when the base does not already say the end, since `||` stops there.
        // With a count of 2 the first two queries answer no (1 > 2, 2 > 2) and the third answers
        // yes (3 > 2).
        return coreSays || ++queries > GetLong("count");
    }
};

struct NoteDown : ScriptStatement {
    // Shared by all instances, as the test has no access to the object that ran, and cleared at
    // the start of each test that uses it.
    static inline std::vector<std::string> notes;
    void Initialize() override { SetCompleted(); }
    void Run() override {
        notes.push_back(GetString("word"));
        SetCompleted();
    }
};

// Describes `T` as the game's class list expects it. The two compound flags are worked out from
// `T`'s bases, so `NoteDown` gets false for both, while `WatchedNotes` is marked parallel. The
// last entry makes a new `T` on each call.
template <class T>
ScriptStatementClass ClassOf(const char* qualifiedName, const char* expression) {
    return {qualifiedName,
            ScriptStatementExpressionAttribute{expression},
            false,
            std::is_base_of_v<ScriptStatementCompound, T>,
            std::is_base_of_v<ScriptStatementCompoundParallel, T>,
            [] { return std::unique_ptr<ScriptStatement>(std::make_unique<T>()); }};
}

/// Makes statement classes of the test's own known to the game's side for as long as it lives.
class GameClasses {
public:
    // The count is taken before the loop moves the entries out. The entries go to the end of the
    // shared list, which is what the destructor counts on.
    explicit GameClasses(std::vector<ScriptStatementClass> classes) : m_count(classes.size()) {
        for (ScriptStatementClass& statementClass : classes)
            ScriptStatement::Classes().push_back(std::move(statementClass));
    }
    // Drops the last `m_count` entries, whatever they are. Objects of this class must therefore be
    // nested, and nothing else may append to the list and expect to stay while one lives. The
    // tests declare it before their `ScriptAgent`, so it outlasts the agent.
    ~GameClasses() { ScriptStatement::Classes().resize(ScriptStatement::Classes().size() - m_count); }

private:
    std::size_t m_count;
};

}  // namespace

// Checks first which argument lists are accepted, then what one accepted list yields: a value
// given, a flag without a value, an option left out and an option with a default.
TEST(TestCoreOptions, ParseTheAgentsCommandLine) {
    standins::testcore::Register();
    CommandList commands;
    commands.Add(Command("--agent-params", "-a", "The agent parameters", "", Command::Flags::Required));
    commands.Add(Command("--token", "-t", "A token", "", Command::Flags::None));
    commands.Add(Command("--testrailurl", "-l", "A server", "http://tests.example", Command::Flags::None));
    commands.Add(Command("--quit-before-connection", "-qbc", "Quit", "", Command::Flags::NoValue));
    ASSERT_EQ(commands.Count(), 4);
    EXPECT_EQ(commands[3]->GetShortcut(), "-qbc");
    EXPECT_EQ(commands[3]->GetCommandFlag(), Command::Flags::NoValue);

    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
    };
    // The first entry of each list is the program's own name, which parsing passes over; any other
    // word that matches no option makes the parse fail.
    for (const auto& [arguments, accepted] : {
             Case{{"ProbexVantor", "--agent-params", "test=a.txt"}, true},
             {{"ProbexVantor", "-a", "test=a.txt", "-qbc", "--token", "x"}, true},
             {{"ProbexVantor", "--agent-params", "test=a.txt", "--token"}, false},  // a value option last
             {{"ProbexVantor", "--token", "x"}, false},                             // the required one left out
             {{"ProbexVantor", "--agent-params", "test=a.txt", "--unknown"}, false},
         }) {
        // The last argument labels the case, so a list must not be empty.
        SCOPED_TRACE(arguments.back());
        // A parser of its own for each case, so that nothing an earlier case specified can satisfy
        // the required option in the next.
        CommandOption option("pbxagent", "Distributed test agent.", commands);
        EXPECT_EQ(option.Parse(StringList(&arguments)), accepted);
    }

    const std::vector<std::string> given = {"ProbexVantor", "-a", "test=a.txt", "-qbc"};
    CommandOption option("pbxagent", "Distributed test agent.", commands);
    ASSERT_TRUE(option.Parse(StringList(&given)));
    // A marker that no option yields, so the checks below can tell that a `GetValue` returning
    // false has left the string alone.
    std::string value = "untouched";
    EXPECT_TRUE(option.GetValue("--agent-params", value));
    EXPECT_EQ(value, "test=a.txt");
    EXPECT_TRUE(option.IsSpecified("--quit-before-connection"));
    EXPECT_FALSE(option.IsSpecified("--token"));
    value = "untouched";
    EXPECT_FALSE(option.GetValue("--token", value));
    // The flag was specified, but an option declared `NoValue` has nothing to hand out. Being
    // specified and having a value are separate questions.
    EXPECT_FALSE(option.GetValue("--quit-before-connection", value));
    EXPECT_EQ(value, "untouched");
    // Left out of the arguments like `--token`, but declared with a default, which is what
    // `GetValue` returns.
    EXPECT_TRUE(option.GetValue("--testrailurl", value));
    EXPECT_EQ(value, "http://tests.example");
}

// Goes through the `key=value` pairs split by semicolons. Spaces and a trailing semicolon are
// tolerated; a missing or empty test, a repeated or unknown key, a host elsewhere and port 0 make
// the parse fail.
TEST(TestCoreOptions, TakeOnlyATestAndAFarmOnThisMachine) {
    standins::testcore::Register();
    standins::StartTestFarm();
    struct Case {
        const char* text;
        bool understood;
        std::uint32_t port;  // 0: the stand-in farm's
    };
    for (const auto& [text, understood, port] : {
             Case{"test=scripts/a.txt", true, 0},
             {"test=a.txt;farm=127.0.0.1:4567", true, 4567},
             {" test = a.txt ; ", true, 0},
             {"", false, 0},
             {"test=", false, 0},
             {"a.txt", false, 0},
             {"test=a.txt;test=b.txt", false, 0},
             {"test=a.txt;farm=example.com:80", false, 0},
             {"test=a.txt;farm=127.0.0.1:0", false, 0},
             {"test=a.txt;colour=red", false, 0},
         }) {
        SCOPED_TRACE(text);
        AgentParameters parameters;
        ASSERT_EQ(parameters.Parse(text), understood);
        // A refused text has no farm address to look at.
        if (!understood) continue;
        const std::unique_ptr<Address> farm = parameters.GetFarmAddress();
        EXPECT_EQ(farm->GetAddress(), "127.0.0.1");
        if (port != 0) EXPECT_EQ(farm->GetPort(), port);
        // The farm's port is not known to the test, so all it can ask for is that there is one.
        if (port == 0) EXPECT_GT(farm->GetPort(), 0u);
        // `farm` is still held at this point, so the two pointers cannot differ or match by the
        // accident of reused memory.
        EXPECT_NE(parameters.GetFarmAddress().get(), farm.get());  // a new one each time
    }
}

// First goes through a proxy, which turns the core's error into an exception, then calls the entry
// points directly, where the error stays pending until someone fetches it.
TEST(TestCore, FailsOnlyThroughTheErrorCallbacks) {
    standins::testcore::Register();
    EXPECT_EQ(CSharpUtils::GetPlatform(), Platform::Android);

    StringList list{"a", "b"};
    try {
        // The list holds two entries, so 2 is the first index past the end.
        list.getitem(2);
        FAIL() << "an index past the end was read";
    } catch (const CoreException& error) {
        EXPECT_EQ(error.Kind(), CoreErrorKind::ArgumentOutOfRange);
        EXPECT_EQ(error.ParamName(), "index");
    }
    // The proxy consumed the error when it threw. Left pending, it would be raised by the next
    // unrelated call.
    EXPECT_FALSE(Table::SWIGPendingException::Pending());

    // Straight at the entry points, past the proxies' rules: no exception leaves the core.
    Table::StringList_RemoveAt(nullptr, 0);
    EXPECT_THROW(Table::SWIGPendingException::RaiseIfPending(), CoreException);
    // The second delete of the same handle has to be recognized and answered with an `Argument`
    // error, which means that the core must know which handles are still live.
    void* released = Table::new_StringList__SWIG_0();
    Table::delete_StringList(released);
    Table::delete_StringList(released);
    const auto twice = Table::SWIGPendingException::Retrieve();
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->Kind(), CoreErrorKind::Argument);
    // The logger belongs to the core, so a caller's delete is refused. The kind differs from that
    // of the double delete: the handle is valid, the operation is not.
    Table::delete_Logger(Table::Logger_Get());
    ASSERT_TRUE(Table::SWIGPendingException::Pending());
    EXPECT_EQ(Table::SWIGPendingException::Retrieve()->Kind(), CoreErrorKind::InvalidOperation);
}

// A call made while the module is missing throws an error that names it. The same call succeeds
// once the module is registered, so the failed lookup must not be remembered.
TEST(TestCore, IsLookedForAgainWhileItIsMissing) {
    engine::NativeModules::Unregister("pbxcoresharp");
    try {
        CSharpUtils::GetPlatform();
        FAIL() << "a missing core answered";
    } catch (const engine::ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("pbxcoresharp"), std::string::npos);
    }
    standins::testcore::Register();
    EXPECT_EQ(CSharpUtils::GetPlatform(), Platform::Android);
}

TEST(TestCore, LogsThroughTheListenersOnTheCallingThread) {
    standins::testcore::Register();
    // Keeps messages and flushes in one list, so that their order can be checked too. The list has
    // no lock: the test relies on the appender being called on this thread, before the log call
    // returns.
    struct Kept : ILogAppender {
        std::vector<std::string> lines;
        void Write(LogStatement& statement) override { lines.push_back(statement.GetLogMessage()); }
        void Flush() override { lines.push_back("flushed"); }
    } kept;
    Logger::RegisterListeners();
    Logger::AddAppender(&kept);
    // Added twice on purpose. The three lines expected below show that it hears each message once
    // and that a single removal is enough.
    Logger::AddAppender(&kept);
    Logger::Info("Initialized logger.");
    // An empty message is still a line, consisting of its level and channel.
    Logger::Log(LogLevel::Warning, LogChannel::Script(), "");
    Logger::Flush();
    // `kept` is a local object, so it must be taken out before the test returns.
    Logger::RemoveAppender(&kept);
    Logger::Info("unheard");
    ASSERT_EQ(kept.lines.size(), 3u);
    // Only the end is compared, which leaves open what a line carries in front of its level.
    EXPECT_TRUE(kept.lines[0].ends_with("[Info] [General] Initialized logger.")) << kept.lines[0];
    EXPECT_TRUE(kept.lines[1].ends_with("[Warning] [Script] ")) << kept.lines[1];
    EXPECT_EQ(kept.lines[2], "flushed");
}

TEST(TestCoreScript, RunsEachStatementThroughItsRoutesOneAnUpdate) {
    // Covers the parts of a script that are not statements, a comment and an empty line, and an
    // argument whose quotes keep its space and are then dropped.
    ScriptAgent agent("# greets twice\nsay hello\n\nsay \"big world\"\n", {{"say (word:string)", kLeaf}});
    std::vector<std::string> heard;
    agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
        if (route == 3) heard.push_back(Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1));
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    // Counts the updates after which the test was still going. Two statements with six routes each
    // make twelve; one more update, not counted, finds nothing left and ends the test.
    int updates = 0;
    while (!agent.RunToEnd(1)) ++updates;
    EXPECT_EQ(updates, 12);  // six routes for each statement
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "big world"}));
    EXPECT_EQ(agent.Fakes().routes,
              (std::vector<std::string>{"Create say", "Timeout? say", "Initialize say", "Run say", "Cleanup say",
                                        "Destroy say", "Create say", "Timeout? say", "Initialize say", "Run say",
                                        "Cleanup say", "Destroy say"}));
    EXPECT_EQ(agent.Fakes().successes, 1);
    EXPECT_TRUE(agent.Fakes().issues.empty());

    // Flushes the artefacts first, so that the log is among the posts that `FarmRun` waits for.
    agent.Artefacts().Flush();
    const engine::Value run = agent.FarmRun();
    EXPECT_EQ(run["outcome"], "passed");
    // The first 15 characters are the comment line and its line break: the farm gets the script's
    // text as written, not just its statements.
    EXPECT_EQ(run["script"].AsString().substr(0, 15), "# greets twice\n");
    EXPECT_GE(run["log"].AsList().size(), 2u);
}

TEST(TestCoreScript, AFailureEndsTheTestAfterCleanupAndNamesItsLine) {
    ScriptAgent agent("say one\nsay two\nsay three\n", {{"say (word:string)", kLeaf}});
    agent.Fakes().act = [](void* statement, const std::string& className, int route) {
        if (route == 3 && Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1) == "two") {
            Table::ScriptStatement_SetFailed(statement, "Exception thrown, shark not found");
            Table::ScriptStatement_SetCompleted(statement);  // counts for nothing now
            return;
        }
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    const auto& routes = agent.Fakes().routes;
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "Create say"), 2);
    // The failed statement still gets its Cleanup and Destroy before the test ends.
    EXPECT_EQ(std::vector<std::string>(routes.end() - 3, routes.end()),
              (std::vector<std::string>{"Run say", "Cleanup say", "Destroy say"}));
    EXPECT_EQ(agent.Fakes().issues,
              (std::vector<std::string>{"Failure: Exception thrown, shark not found | line 2: say two"}));
    EXPECT_EQ(agent.Fakes().successes, 0);

    const engine::Value run = agent.FarmRun();
    EXPECT_EQ(run["outcome"], "failed");
    // Stops the test here if the issue is missing, since the next two lines index into the list.
    ASSERT_EQ(run["issues"].AsList().size(), 1u);
    EXPECT_EQ(run["issues"][0]["line"], 2);
    EXPECT_EQ(run["issues"][0]["message"], "Exception thrown, shark not found");
}

TEST(TestCoreScript, ALineThatMatchesNoStatementFailsBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* issue;
    };
    for (const auto& [script, issue] : {
             Case{"say one\nshout two\n", "Failure: Line 2 matches no statement: shout two | line 2: shout two"},
             {"say one\n  say two\n",
              "Failure: Line 2 is indented under a statement that takes no body: say two | line 2: say two"},
             {"say\n", "Failure: Line 1 matches no statement: say | line 1: say"},
         }) {
        SCOPED_TRACE(script);
        ScriptAgent agent(script, {{"say (word:string)", kLeaf}});
        agent.Fakes().act = Complete;
        ASSERT_TRUE(agent.Connect());
        ASSERT_TRUE(agent.RunToEnd());
        EXPECT_TRUE(agent.Fakes().routes.empty());
        EXPECT_EQ(agent.Fakes().issues, std::vector<std::string>{issue});
    }
}

// The first line writes a variable through the parameter that names it, and the next two read it
// back. 10000 set as a double must return as "10000.0", not "10000", so that it still reads as a
// real.
TEST(TestCoreScript, KeepsVariablesAndReadsADoubleBackAsAReal) {
    ScriptAgent agent(
        "coins $balance\nexpect $balance == 10000.0\nexpect $balance == \"10000.0\"\n",
        {{"coins (outVar:variable)", kLeaf}, {"expect (a:json) (op:nonwhitespace{==,!=}) (b:json)", kLeaf}});
    std::vector<std::string> read;
    agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
        if (route == 3 && className == "coins") Table::ScriptStatement_SetDouble(statement, "outVar", 10000);
        if (route == 3 && className == "expect") {
            // Puts both operands as JSON, the operator, and the first operand as plain text into
            // one string. JSON keeps the quotes of a text, so the number 10000.0 and the text
            // "10000.0" remain distinguishable.
            read.push_back(Text(statement, "a", Table::ScriptStatement_GetJson) + " " +
                           Text(statement, "op", Table::ScriptStatement_GetString__SWIG_1) + " " +
                           Text(statement, "b", Table::ScriptStatement_GetJson) + " " +
                           Text(statement, "a", Table::ScriptStatement_GetString__SWIG_1));
        }
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_EQ(read, (std::vector<std::string>{"10000.0 == 10000.0 10000.0", "10000.0 == \"10000.0\" 10000.0"}));
}

TEST(TestCoreScript, ACompoundRunsItsBodyOnceWhenCompletedAndNeverWhenSkipped) {
    // The first `when` completes and its body runs once, giving a and b. The second is skipped, so
    // c is passed over, and the script goes on with d.
    ScriptAgent agent("when yes\n    say a\n    say b\nwhen no\n    say c\nsay d\n",
                      {{"when (answer:string)", kCompound}, {"say (word:string)", kLeaf}});
    std::vector<std::string> said;
    agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
        if (className == "when" && route == 3 &&
            Text(statement, "answer", Table::ScriptStatement_GetString__SWIG_1) == "no") {
            // `Skip` ends the Run phase by itself, so the statement returns without `Complete`,
            // which would ask for the body to run.
            Table::ScriptStatementCompound_Skip(statement);
            return;
        }
        if (className == "say" && route == 3)
            said.push_back(Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1));
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_EQ(said, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(agent.Fakes().successes, 1);
}

TEST(TestCoreScript, ARetryWhoseTimeNoIntegerHoldsFailsTheTestAtItsLine) {
    // The number is all digits, so the line matches the retry's expression, but at about 1e20 it
    // exceeds even a 64-bit integer, whose limit is about 9.2e18. The failure comes when the value
    // is read, before the body's first Create.
    ScriptAgent agent("retry for 99999999999999999999 seconds\n    say a\nsay b\n", {{"say (word:string)", kLeaf}});
    agent.Fakes().act = &Complete;
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_TRUE(agent.Fakes().routes.empty());
    EXPECT_EQ(agent.Fakes().issues,
              std::vector<std::string>{"Failure: 99999999999999999999 is no integer | line 1: retry for "
                                       "99999999999999999999 seconds"});
}

TEST(TestCoreScript, RetryRestartsItsBodyUntilItPassesOrItsTimeRunsOut) {
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes);
        ScriptAgent agent("retry for 30 seconds\n    say a\n    say b\nsay after\n", {{"say (word:string)", kLeaf}});
        // When the retry is to pass, b fails twice and succeeds on the third try, so `said`
        // becomes a, a, a, b, after.
        int failuresLeft = 2;
        std::vector<std::string> said;
        agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
            // The word is read in Run alone and is empty in the other phases, which then fall
            // through to `Complete`.
            const std::string word =
                route == 3 ? Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1) : "";
            if (word == "b" && (failuresLeft-- > 0 || !passes)) {
                // Each failing try uses 11 seconds. The tries end at 11, 22 and 33 seconds, so the
                // first two failures fall within the 30 and restart the body, while the third is
                // reported as the test's failure.
                if (!passes) RunSeconds(11);
                Table::ScriptStatement_SetFailed(statement, "not yet");
                return;
            }
            if (!word.empty()) said.push_back(word);
            Complete(statement, className, route);
        };
        ASSERT_TRUE(agent.Connect());
        ASSERT_TRUE(agent.RunToEnd(2000));
        if (passes) {
            EXPECT_EQ(said, (std::vector<std::string>{"a", "a", "a", "b", "after"}));
            EXPECT_TRUE(agent.Fakes().issues.empty());
        } else {
            EXPECT_EQ(said, (std::vector<std::string>{"a", "a", "a"}));
            EXPECT_EQ(agent.Fakes().issues, std::vector<std::string>{"Failure: not yet | line 3: say b"});
        }
    }
}

// The failure comes while the retry still has time, and only its cleanup runs past the 30 seconds.
// Whether to restart is therefore settled by the moment of the failure, not by the clock once the
// cleanup is done.
TEST(TestCoreScript, ARetryWhoseTimeRunsOutWhileAFailureIsCleanedUpStillRestartsItsBody) {
    ScriptAgent agent("retry for 30 seconds\n    say b\nsay after\n", {{"say (word:string)", kLeaf}});
    bool failed = false;
    std::vector<std::string> said;
    agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
        // `failed` stays true, so the cleanups of the later statements take 31 seconds as well.
        // That changes nothing, because those statements have passed.
        if (route == 4 && failed) RunSeconds(31);  // the failing statement's cleanup
        if (route != 3) return Complete(statement, className, route);
        if (!failed) {
            failed = true;
            return Table::ScriptStatement_SetFailed(statement, "not yet");
        }
        said.push_back(Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1));
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_EQ(said, (std::vector<std::string>{"b", "after"}));
    EXPECT_TRUE(agent.Fakes().issues.empty());
    EXPECT_EQ(agent.Fakes().successes, 1);
}

TEST(TestCoreScript, AStatementThatFailsWhenAskedForItsTimeOutIsCleanedUpWithoutStarting) {
    ScriptAgent agent("say a\nsay b\n", {{"say (word:string)", kLeaf}});
    agent.Fakes().act = [](void* statement, const std::string& className, int route) {
        if (route == 6) return Table::ScriptStatement_SetFailed(statement, "no time-out");
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd(20));
    EXPECT_EQ(agent.Fakes().routes,
              (std::vector<std::string>{"Create say", "Timeout? say", "Cleanup say", "Destroy say"}));
    EXPECT_EQ(agent.Fakes().issues, std::vector<std::string>{"Failure: no time-out | line 1: say a"});
}

// Inside a retry a statement waits no longer than the retry's time: one that times out sooner is tried again, and the
// try that is under way when the retry's time is up ends with its own time-out's reason.
TEST(TestCoreScript, AStatementThatTimesOutInARetryIsTriedAgainUntilTheRetrysTimeIsUp) {
    struct Case {
        std::int64_t timeout;
        int seconds;
        int tries;
    };
    // With a limit of 10 in a retry of 25, tries time out at about 10 and 20 seconds, and the
    // third is cut short at 25. With no limit of its own, the single try lasts for the retry's
    // whole 5 seconds.
    for (const auto& [timeout, seconds, tries] : {Case{10, 25, 3}, Case{-1, 5, 1}}) {
        SCOPED_TRACE(seconds);
        ScriptAgent agent("retry for " + std::to_string(seconds) + " seconds\n    wait\nsay after\n",
                          {{"wait", kLeaf}, {"say (word:string)", kLeaf}});
        agent.Fakes().timeout = timeout;
        const float start = engine::Time::RealSinceStartup();
        float failedAt = 0;
        agent.Fakes().act = [&](void* statement, const std::string&, int route) {
            if (route == 2) Table::ScriptStatement_SetCompleted(statement);
            // Run never completes the statement and lets a second pass each time it is called, so
            // the limits are reached within the updates allowed.
            if (route == 3) RunSeconds(1);
            if (route == 5) {
                // Overwritten at every time-out, so what remains is the moment of the last one,
                // which ends the test.
                failedAt = engine::Time::RealSinceStartup() - start;
                Table::ScriptStatement_SetFailed(statement, "still waiting");
            }
        };
        ASSERT_TRUE(agent.Connect());
        ASSERT_TRUE(agent.RunToEnd(200));
        const auto& routes = agent.Fakes().routes;
        EXPECT_EQ(std::ranges::count(routes, "Create wait"), tries);
        EXPECT_EQ(std::ranges::count(routes, "Timeout wait"), tries);
        EXPECT_EQ(std::ranges::find(routes, "Create say"), routes.end());
        EXPECT_EQ(agent.Fakes().issues, std::vector<std::string>{"Failure: still waiting | line 2: wait"});
        EXPECT_GE(failedAt, static_cast<float>(seconds));
        // The slack allows for time passing in steps of a second, and for the start being taken
        // before the agent connects.
        EXPECT_LT(failedAt, static_cast<float>(seconds) + 2.5f);
    }
}

TEST(TestCoreScript, AStatementThatNeverEndsTimesOut) {
    ScriptAgent agent("wait\nsay never\n", {{"wait", kLeaf}, {"say (word:string)", kLeaf}});
    agent.Fakes().timeout = 2;
    agent.Fakes().act = [](void* statement, const std::string&, int route) {
        // Completes Initialize but not Run, so the statement waits. It also sets no reason at
        // Timeout, so the issue carries the core's own message.
        if (route == 2) Table::ScriptStatement_SetCompleted(statement);
    };
    ASSERT_TRUE(agent.Connect());
    // Fifty updates go by faster than the 2 seconds, so the statement must still be waiting; the
    // time-out goes by time, not by the number of updates.
    ASSERT_FALSE(agent.RunToEnd(50));
    RunSeconds(3);
    // Once the time is up, a few updates are enough for Timeout, Cleanup and Destroy.
    ASSERT_TRUE(agent.RunToEnd(10));
    const auto& routes = agent.Fakes().routes;
    EXPECT_NE(std::ranges::find(routes, "Timeout wait"), routes.end());
    EXPECT_EQ(std::ranges::find(routes, "Create say"), routes.end());
    EXPECT_EQ(agent.Fakes().issues,
              std::vector<std::string>{"Failure: The statement timed out after 2 seconds | line 1: wait"});
}

TEST(TestCoreScript, AWarningIsAnIssueThatLetsTheTestGoOn) {
    ScriptAgent agent("say a\nsay b\n", {{"say (word:string)", kLeaf}});
    agent.Fakes().act = [](void* statement, const std::string& className, int route) {
        if (route == 3 && Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1) == "a")
            Probex::Test::Warning("low");
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_EQ(agent.Fakes().issues, std::vector<std::string>{"Warning: low | line 1: say a"});
    EXPECT_EQ(agent.Fakes().successes, 1);
    const engine::Value run = agent.FarmRun();
    // An issue of type Warning is on the farm's record, yet the outcome is still a pass.
    EXPECT_EQ(run["outcome"], "passed");
    EXPECT_EQ(run["issues"][0]["type"], "Warning");
}

TEST(TestFarm, AHelloThatFailsInAnyWayLeavesTheClientUnconnectedWithinSeconds) {
    for (const standins::Failure failure :
         {standins::Failure::Refuse, standins::Failure::Stall, standins::Failure::ServerError,
          standins::Failure::CutOff, standins::Failure::Nonsense}) {
        SCOPED_TRACE(engine::EnumName(failure));
        ScriptAgent agent("say a\n", {{"say (word:string)", kLeaf}});
        // Set after the agent is built, because its constructor starts the farm, and before
        // `Connect`, which sends the hello.
        standins::Servers::Fail("farm/hello", failure);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(agent.Connect());
        // Measured on the real clock: even a farm that accepts the call and then stalls may hold
        // `Connect` no longer than this.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(7));
        // Lifts the failure before the next case. The checks above are expectations, not
        // assertions, so a failing one does not skip this line.
        standins::Servers::Recover();
    }
}

// Sets everything up by hand, since `ScriptAgent` would write the script file. Parsing does not
// look for the file; `Connect` does, and refuses before the farm records a run.
TEST(TestFarm, AScriptPathWithNoFileIsNoRun) {
    standins::testcore::Register();
    standins::StartTestFarm();
    ASSERT_TRUE(Engine::Initialize(true));
    AgentParameters parameters;
    ASSERT_TRUE(parameters.Parse("test=" + (engine::Paths::Data() / "missing.txt").string()));
    ServiceTestAgent agent(parameters, true);
    Client client;
    client.RegisterConnectedService(agent);
    EXPECT_FALSE(client.Connect(*parameters.GetFarmAddress()));
    EXPECT_TRUE(standins::Servers::FarmRuns().empty());
}

// Each post that the farm lets stall has a test of its own, since each waits out the farm's time at the end.
class StalledFarmPost : public ::testing::TestWithParam<const char*> {};

// Makes one kind of post stall and checks two limits: the run ends as if nothing were wrong, and
// shutting down takes no longer than the farm's own wait.
TEST_P(StalledFarmPost, NeverHoldsTheRunOrItsEnd) {
    ScriptAgent agent("say a\nsay b\n", {{"say (word:string)", kLeaf}});
    agent.Fakes().act = [](void* statement, const std::string& className, int route) {
        // Every statement warns, so that there are issues to post in the case that stalls them.
        if (route == 3) Probex::Test::Warning("noted");
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    // Set after `Connect`, so that the run is already open when the posts begin to stall.
    standins::Servers::Fail(GetParam(), standins::Failure::Stall);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(agent.RunToEnd());
    agent.Artefacts().Flush();
    // Less than any wait for an answer would take, so posting cannot be part of the update that
    // causes it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_EQ(agent.Fakes().successes, 1);
    Engine::Shutdown();  // waits for the posts, no longer than the farm's wait
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(12));
}

INSTANTIATE_TEST_SUITE_P(Posts, StalledFarmPost, ::testing::Values("farm/issue", "farm/log", "farm/result"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Cuts the five characters of the prefix, so "farm/issue" becomes
                             // "issue". GoogleTest allows no slash in a parameter's name.
                             return std::string(row.param).substr(std::string_view("farm/").size());
                         });

TEST(TestCore, TerminateQuitsTheGameWithTheCodeAndConnectsNothingAfter) {
    // The agent comes first because its constructor expects `Initialize` to succeed, which it no
    // longer does after `Terminate`.
    ScriptAgent agent("say a\n", {{"say (word:string)", kLeaf}});
    Engine::Shutdown();
    Engine::Terminate(6);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 6);
    EXPECT_FALSE(Engine::Initialize(true));
    EXPECT_FALSE(agent.Connect());
}

// Most cases break more than one rule, so the error reported shows which check comes first: the
// null array, then `index`, `arrayIndex`, `count`, the dimensions and last the sizes.
TEST(TestCoreLists, CopyToChecksItsArgumentsInTheirOrder) {
    standins::testcore::Register();
    const StringList list{"a", "b"};
    // The largest index, to which adding the count of 1 would overflow 32 bits. The size check has
    // to refuse it without wrapping round to a negative sum.
    constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t index, arrayIndex, count, dimensions;
        bool absent;
        CoreErrorKind kind;
        const char *paramName, *message;
    };
    // Both the list and the array hold two entries. In {1, 0, 2} the source would have to reach 3,
    // and in {0, 1, 2} the target would; both are too large. {0, 0, 9} with two dimensions is
    // reported for its dimensions, not for its count.
    for (const auto& [index, arrayIndex, count, dimensions, absent, kind, paramName, message] : {
             Case{-1, 0, 1, 1, true, CoreErrorKind::ArgumentNull, "array", nullptr},
             {-1, -1, 1, 2, false, CoreErrorKind::ArgumentOutOfRange, "index", "Value is less than zero"},
             {0, -1, -1, 2, false, CoreErrorKind::ArgumentOutOfRange, "arrayIndex", "Value is less than zero"},
             {0, 0, -1, 2, false, CoreErrorKind::ArgumentOutOfRange, "count", "Value is less than zero"},
             {0, 0, 9, 2, false, CoreErrorKind::Argument, "array", "Multi dimensional array."},
             {1, 0, 2, 1, false, CoreErrorKind::Argument, "", "Number of elements to copy is too large."},
             {kFar, 0, 1, 1, false, CoreErrorKind::Argument, "", "Number of elements to copy is too large."},
             {0, 1, 2, 1, false, CoreErrorKind::Argument, "", "Number of elements to copy is too large."},
         }) {
        SCOPED_TRACE(testing::Message() << index << " " << arrayIndex << " " << count << " " << dimensions);
        std::vector<std::string> array(2);
        try {
            if (absent) {
                list.CopyTo(index, nullptr, arrayIndex, count);
            } else {
                list.CopyTo(index, std::span<std::string>(array), dimensions, arrayIndex, count);
            }
            ADD_FAILURE() << "copied";
        } catch (const CoreException& error) {
            EXPECT_EQ(error.Kind(), kind);
            EXPECT_EQ(error.ParamName(), paramName);
            // A null `message` marks the case whose text is not compared.
            if (message) EXPECT_STREQ(error.what(), message);
        }
        // The array is unchanged, so the checks are complete before the first entry is copied.
        EXPECT_EQ(array, std::vector<std::string>(2));
    }

    std::vector<std::string> array(3, "x");
    // Copies the whole list from position 1 of the array: 1 + 2 = 3 fits exactly, and the entry in
    // front keeps its "x".
    list.CopyTo(&array, 1);
    EXPECT_EQ(array, (std::vector<std::string>{"x", "a", "b"}));
}

TEST(TestCoreLists, AWalkStopsOnceTheListChangedItsSize) {
    standins::testcore::Register();
    const std::vector<std::string> none;
    // An empty source is a valid, empty list; a null one, tried next, is an argument error.
    EXPECT_EQ(StringList(&none).Count(), 0);
    try {
        StringList absent(nullptr);
        FAIL() << "a list was made of nothing";
    } catch (const CoreException& error) {
        EXPECT_EQ(error.Kind(), CoreErrorKind::ArgumentNull);
        EXPECT_EQ(error.ParamName(), "c");
    }

    // Returns the error's text, or "no error" when nothing was thrown, so that a missing exception
    // fails the comparison instead of passing unnoticed.
    const auto message = [](auto read) {
        try {
            read();
        } catch (const CoreException& error) {
            EXPECT_EQ(error.Kind(), CoreErrorKind::InvalidOperation);
            return std::string(error.what());
        }
        return std::string("no error");
    };
    StringList list{"a", "b"};
    auto walk = list.GetEnumerator();
    EXPECT_EQ(message([&] { walk.Current(); }), "Enumeration not started.");
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "a");
    list.Add("c");
    // `MoveNext` answers a changed list with false, as at an ordinary end. `Current` and `Reset`
    // are what tell the two apart, by throwing.
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_EQ(message([&] { walk.Current(); }), "Collection modified.");
    EXPECT_EQ(message([&] { walk.Reset(); }), "Collection modified.");

    CommandList commands;
    commands.Add(Command("--token", "-t", "A token", "", Command::Flags::None));
    auto steps = commands.GetEnumerator();
    EXPECT_EQ(message([&] { steps.Current(); }), "Enumeration not started.");
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(steps.Current().GetName(), "--token");
    EXPECT_FALSE(steps.MoveNext());
    // The walk has reached its end but the size is unchanged, so `Reset` is allowed and the walk
    // can start over.
    steps.Reset();
    ASSERT_TRUE(steps.MoveNext());
    commands.Add(Command("--token2", "", "", "", Command::Flags::None));
    // There is now a second command to move to, so false can only come from the changed size.
    EXPECT_FALSE(steps.MoveNext());
}

TEST(AgentScript, AParallelCompoundOfTheGameIsAskedBetweenItsBodysStatementsWhetherItIsOver) {
    // Uses real statement classes in place of `act`. With a count of 2 the third query ends the
    // compound; a and b have run by then, c has not, and the script goes on after the body.
    GameClasses classes({ClassOf<WatchedNotes>("Probex.Tests.WatchedNotes", "watch until (count:integer) notes"),
                         ClassOf<NoteDown>("Probex.Tests.NoteDown", "note (word:string)")});
    WatchedNotes::monitors = WatchedNotes::queries = 0;
    NoteDown::notes.clear();
    ScriptAgent agent("watch until 2 notes\n    note a\n    note b\n    note c\nnote after\n");
    // The classes are on the list already, but the core matches script lines against registered
    // expressions, so each is registered before `Connect`.
    for (const ScriptStatementClass* statementClass : {ScriptStatement::FindClass("Probex.Tests.WatchedNotes"),
                                                       ScriptStatement::FindClass("Probex.Tests.NoteDown")}) {
        ScriptStatement::RegisterStatement(*statementClass);
    }
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    // GoogleTest evaluates the streamed part only when the check fails, so `front` is not called
    // on an empty list.
    EXPECT_TRUE(agent.Fakes().issues.empty()) << agent.Fakes().issues.front();
    EXPECT_EQ(NoteDown::notes, (std::vector<std::string>{"a", "b", "after"}));
    EXPECT_EQ(WatchedNotes::monitors, 3);
    EXPECT_EQ(WatchedNotes::queries, 3);
    EXPECT_EQ(agent.Fakes().successes, 1);
}

TEST(AgentScript, IntRndRangeWithItsLimitsTheWrongWayRoundFailsTheTestThroughTheDispatcher) {
    GameClasses classes({ClassOf<NoteDown>("Probex.Tests.NoteDown", "note (word:string)")});
    NoteDown::notes.clear();
    ScriptAgent agent(
        "IntRndRange between 2.9 and 3.9 and store the result into $low\nnote $low\n"
        "IntRndRange between 5 and 2 and store the result into $none\nnote never\n");
    for (const char* name : {"Probex.Statements.General.IntRndRange", "Probex.Tests.NoteDown"}) {
        ScriptStatement::RegisterStatement(*ScriptStatement::FindClass(name));
    }
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    EXPECT_EQ(NoteDown::notes, std::vector<std::string>{"2.0"});
    // The exception is caught on its way to the core and becomes a failure: the message names the
    // class, and the details hold the exception's text followed by the line.
    EXPECT_EQ(
        agent.Fakes().issues,
        std::vector<std::string>{
            "Failure: Statement Probex.Statements.General.IntRndRange failed. | 'minValue' cannot be greater than "
            "maxValue. (line 3: IntRndRange between 5 and 2 and store the result into $none)"});
    EXPECT_EQ(agent.Fakes().successes, 0);
}

TEST(AgentScript, AForbiddenLogTextFailsTheRunningStatementAtEachMessageUntilItIsRemoved) {
    // The listeners are static. They are cleared here as well as at the end, since a failed
    // assertion would leave this test before its last line.
    RunProbex::registeredLogHandlerValues.clear();
    RunProbex::AddListener("crash", false);
    ScriptAgent agent("retry for 30 seconds\n    say a\nsay b\nsay c\n", {{"say (word:string)", kLeaf}});
    std::vector<std::string> said;
    agent.Fakes().act = [&](void* statement, const std::string& className, int route) {
        if (route == 3) {
            const std::string word = Text(statement, "word", Table::ScriptStatement_GetString__SWIG_1);
            said.push_back(word);
            // The word has already been added, so the count includes the current try. On the third
            // one the listener is removed before anything is logged, and a passes.
            const auto attempts = std::count(said.begin(), said.end(), "a");
            if (word == "a" && attempts == 3) RunProbex::RemoveListener("crash");
            if (word == "b") RunProbex::AddListener("crash", false);
            // A message without the forbidden text comes first and must not fail the statement.
            RunProbex::LogCallback("all quiet", "", engine::Log::LogType::Log);
            RunProbex::LogCallback("a crash was heard", "", engine::Log::LogType::Log);
            if (word == "b" || (word == "a" && attempts < 3)) {
                EXPECT_TRUE(RunProbex::registeredLogHandlerValues.contains("crash"));  // it stays to fail again
                // Returns without `Complete`; the failure set by the log callback is what ends the
                // statement. In the retry it restarts the body, while for b it ends the test, so c
                // is never said.
                return;
            }
        }
        Complete(statement, className, route);
    };
    ASSERT_TRUE(agent.Connect());
    ASSERT_TRUE(agent.RunToEnd());
    // Heard twice in the retry's body, then removed; added again, heard once more outside any retry.
    EXPECT_EQ(said, (std::vector<std::string>{"a", "a", "a", "b"}));
    EXPECT_EQ(agent.Fakes().issues,
              std::vector<std::string>{"Failure: Log Listener Fail: 'crash' was heard | line 3: say b"});
    // The listener added for b is still registered at this point and would fail statements in
    // later tests.
    RunProbex::registeredLogHandlerValues.clear();
}
