/*
 * Carries a farm test from the launch arguments to the exit code. Initialize brings up the engine,
 * the option parser, the router and the logger, then registers tests, services and statements, and
 * connects to the farm last. The test service's events come back into OnTestSuccess and
 * OnTestIssue, where a failure fixes the exit code that Terminate hands on. Update gives the test
 * service its foreground turn until it has completed, and Shutdown takes everything down, the
 * engine last. The parsed options, the agent parameters and the folder paths are static, so all
 * agents in the process share them.
 */
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "testagent/agent/AgentBase.h"
#include "testagent/agent/ReflectionHelper.h"
#include "testagent/binding/Logger.h"
#include "testagent/binding/StringList.h"
#include "testagent/statements/ScriptStatement.h"

namespace Probex {
namespace {

// One row of the option table below, which GetCommandList turns into a Command.
struct AgentOption {
    const char* name;
    const char* shortcut;
    Command::Flags flag;
    const char* help;
    const char* defaultValue;
};

// No test-case management server is reached from here; the address only fills the option's default.
constexpr const char* kTestRailAddress = "https://testrail.invalid/";

// The names are also looked up as literal texts in Initialize and in the folder getters, so a
// renamed option must change there too. The order of the rows is the order of the command list.
const AgentOption kAgentOptions[] = {
    {"--agent-params", "-a", Command::Flags::Required,
     "The agent parameters as given by the farm $(AGENT_PARAMETERS) environment variable", ""},
    {"--testrailurl", "-l", Command::Flags::None, "Test Rail URL", kTestRailAddress},
    {"--testrailuser", "-u", Command::Flags::None, "Test Rail username", ""},
    {"--testrailpswd", "-p", Command::Flags::None, "Test Rail password", ""},
    {"--token", "-t", Command::Flags::None, "Extra token passed by command line (for test purpose)", ""},
    {"--foreground-update", "-f", Command::Flags::NoValue, "Perform update on foreground thread (for test purpose)",
     ""},
    {"--quit-before-connection", "-qbc", Command::Flags::NoValue, "Exit agent before connection to the farm", ""},
    {"--verbose-debug", "-vd", Command::Flags::NoValue, "Verbose debugging enabled", ""},
    {"-logFile", "-lf", Command::Flags::None, "Change vantor log file location", ""},
    {"-logDir", "-ld", Command::Flags::None, "Define log directory", ""},
    {"-saveDir", "-sd", Command::Flags::None, "Define save directory", ""},
    {"-screenshotDir", "-ssd", Command::Flags::None, "Define screenshot directory", ""},
    {"-terminate-editor", "-te", Command::Flags::NoValue, "Terminate the editor when the test is completed", ""},
    {"-initialise-network-socket-for-nx", "-insnx", Command::Flags::NoValue,
     "Ask Probex (QOR) to initialise the Nintendo Switch network socket library using nn::nifm::Initialize()", ""},
    {"--disable-background-execution", "-dbe", Command::Flags::NoValue,
     "Prevent Probex running when the application is paused on iOS or Android", ""},
};

// Exact comparison on the raw arguments, for the one option that is needed before the parser
// exists.
bool HasArgument(const std::vector<std::string>& arguments, const std::string& wanted) {
    for (const std::string& argument : arguments) {
        if (argument == wanted) return true;
    }
    return false;
}

// The part after the last dot: "A.B.Login" gives "Login", and a name without a dot comes back
// whole.
std::string SimpleNameOf(const std::string& qualifiedName) {
    const auto dot = qualifiedName.rfind('.');
    return dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
}

}  // namespace

std::unique_ptr<ServiceArtefactSource>& DefaultAgent::ServiceArtefactSource() {
    // Empty until RegisterServices fills it and again after Shutdown, so users test it first. The
    // type is written with its namespace because inside the class the bare name means this
    // function.
    static std::unique_ptr<Probex::ServiceArtefactSource> service;
    return service;
}

void DefaultAgent::OnTestSuccess() {
    Logger::Info("TEST SUCCESS");
    if (ServiceArtefactSource()) ServiceArtefactSource()->Flush();
}

void DefaultAgent::OnTestIssue(const std::string& message, const std::string& extendedMessage,
                               TestIssueType issueType) {
    Logger::Error(engine::Format("Test issue: [{0}] {1} ({2})", engine::EnumName(issueType), message, extendedMessage));
    if (ServiceArtefactSource()) ServiceArtefactSource()->Flush();
    // Only a Failure fixes the exit code; issues of other types are logged and leave the result to
    // Terminate.
    if (issueType == TestIssueType::Failure) LogExitCode(6);
}

void DefaultAgent::OnTestDescriptorReceived() { Logger::Info("Test descriptor received."); }

std::unique_ptr<CommandList> DefaultAgent::GetCommandList() {
    auto commands = std::make_unique<CommandList>();
    for (const AgentOption& option : kAgentOptions) {
        // The constructor takes the flag last, whereas a table row has it third.
        const Command command(option.name, option.shortcut, option.help, option.defaultValue, option.flag);
        commands->Add(command);
    }
    return commands;
}

std::int32_t DefaultAgent::Run(const std::vector<std::string>& arguments) { return Initialize(arguments); }

// Each failing step returns its own code: 1 engine, 2 arguments absent or refused by the parser, 3
// no agent parameters, 4 parameters that do not parse, 5 no connection, 8 no log; 0 means
// connected. A step that fails leaves the members of the later steps empty, which is why Update
// and Shutdown test them.
std::int32_t DefaultAgent::Initialize(const std::optional<std::vector<std::string>>& arguments) {
    engine::Log::Info("PROBEX Parsing command line arguments");
    if (!arguments) return 2;

    engine::Log::Info("PROBEX Initializing the engine");
    // The value passed is the opposite of the option: naming it on the command line passes false.
    // The raw arguments are searched because the option parser is made only after the engine is
    // up.
    if (!Engine::Initialize(!HasArgument(*arguments, "-initialise-network-socket-for-nx"))) {
        engine::Log::Error("PROBEX - Engine initialize failed! QOR memory cannot be allocated. Quitting.");
        return 1;
    }

    const auto commands = GetCommandList();
    commandOption = std::make_unique<CommandOption>("pbxagent", "Distributed test agent.", *commands);
    const StringList input(&*arguments);
    commandOptionsParsed = commandOption->Parse(input);
    if (!commandOptionsParsed) return 2;

    killEditor = commandOption->IsSpecified("-terminate-editor");
    if (commandOption->IsSpecified("--quit-before-connection")) Terminate(0);

    // Read before the router and the logger start, so a launch without agent parameters ends with
    // 3 before either of them is set up.
    const auto parameters = OptionValue("--agent-params");
    if (!parameters) return 3;

    engine::Log::Info("PROBEX Initializing the router");
    Router::Initialize();
    engine::Log::Info("PROBEX Switching to logger");
    // Messages up to here go to engine::Log; from here on the agent mainly uses Logger, which can
    // also feed the appender added below.
    Logger::RegisterListeners();

    if (logAppender) {
        bool ready = false;
        try {
            // GetLogDirectory is inside the try as well, so a folder that cannot be made ends in
            // code 8 just as a log file that cannot be opened does. The appender joins the logger
            // only once it is ready to take lines.
            ready = logAppender->Initialise(GetLogDirectory());
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PROBEX - The agent's log cannot be written: ") + error.what());
        }
        if (!ready) return 8;
        Logger::AddAppender(logAppender);
        Logger::Info("Initialized logger.");
    }

    agentParams = std::make_unique<AgentParameters>();
    if (!agentParams->Parse(*parameters)) {
        Logger::Error("Failed to parse agent parameters.");
        return 4;
    }

    // Tests, services and statements are all registered before Connect, so they are in place when
    // the farm's run arrives.
    RegisterTests();
    RegisterNUnitTests();

    Logger::Info("Initializing client.");
    client = std::make_unique<Client>();
    // Uses both `agentParams` and `client` without testing them, so they must be made first.
    RegisterServices();

    const auto farm = agentParams->GetFarmAddress();
    Logger::Info(engine::Format("Connecting client to the farm. {0}:{1}", farm->GetAddress(), farm->GetPort()));
    if (client->Connect(*farm)) {
        Logger::Info("Connected.");
        return 0;
    }
    Logger::Error("Client created but connection failed.");
    return 5;
}

// Creates the three services, wires their events and statements, and hands them to the client. The
// test service comes first because the script service is built on it.
void DefaultAgent::RegisterServices() {
    Logger::Info("Registering services.");
    serviceTestAgent = std::make_unique<ServiceTestAgent>(*agentParams, true);
    ServiceArtefactSource() = std::make_unique<Probex::ServiceArtefactSource>();

    // Bound through AgentBase's virtual methods, so a derived agent's override is what gets
    // called. Shutdown must build the same bindings to remove them.
    ServiceTestAgent::OnTestDescriptorRecieved.Subscribe(
        ProbexEvent<>::Bind<&AgentBase::OnTestDescriptorReceived, AgentBase>(this));
    ServiceTestAgent::OnTestIssue.Subscribe(
        decltype(ServiceTestAgent::OnTestIssue)::Bind<&AgentBase::OnTestIssue, AgentBase>(this));
    ServiceTestAgent::OnTestSuccess.Subscribe(ProbexEvent<>::Bind<&AgentBase::OnTestSuccess, AgentBase>(this));
    // Comes after the subscriptions, so an event raised through these callbacks finds its
    // handlers.
    ServiceTestAgent::RegisterCallbacks();

    serviceScript = std::make_unique<ServiceScript>(*serviceTestAgent);
    serviceScript->RegisterBuiltInExpressionParsers();
    serviceScript->RegisterBuiltInStatements();
    RegisterScriptStatements();

    client->RegisterConnectedService(*serviceTestAgent);
    client->RegisterConnectedService(*ServiceArtefactSource());
    client->RegisterConnectedService(*serviceScript);
}

// Registers each discovered test under its simple name. The try stands inside the loop, so a test
// that cannot be registered is logged and the others still follow.
void DefaultAgent::RegisterTests() {
    for (const Test::TestType& testType : Utilities::ReflectionHelper::DiscoverTestsInAssemblies()) {
        try {
            Test::RegisterTest(SimpleNameOf(testType.qualifiedName), testType);
        } catch (const std::exception& error) {
            Logger::Error(
                engine::Format("Cannot register test of type {0}. Error: {1}", testType.qualifiedName, error.what()));
        }
    }
}

void DefaultAgent::RegisterNUnitTests() {}

void DefaultAgent::RegisterScriptStatements() {
    for (const ScriptStatementClass* statementClass : Utilities::ReflectionHelper::DiscoverStatementsInAssemblies()) {
        try {
            const auto expression = Utilities::ReflectionHelper::GetExpressionFromStatement(*statementClass);
            Logger::Info(engine::Format("Registering the statement [{0}][{1}]", statementClass->qualifiedName,
                                        expression.value_or("")));
            // The throw lands in the catch below: a statement without an expression is logged as
            // an error and left out, and the loop goes on.
            if (!expression) {
                throw engine::ArgumentError(engine::Format(
                    "Can't find the expression on the statement class of type: {0}", statementClass->qualifiedName));
            }
            ScriptStatement::RegisterStatement(*statementClass);
        } catch (const std::exception& error) {
            Logger::Error(engine::Format("Cannot register statement of type {0}. Error: {1}",
                                         statementClass->qualifiedName, error.what()));
        }
    }
}

// False both before the services exist and once the test has completed. The service gets its turn
// before the question, so the update that completes the test already returns false.
bool DefaultAgent::Update() {
    if (!serviceTestAgent) return false;
    serviceTestAgent->ForegroundUpdate();
    return !serviceTestAgent->HasCompleted();
}

// Takes down what Initialize built, and the order matters: pending output is flushed, the client
// disconnects before its services are unregistered, and the objects go before the router and the
// engine. The tests for empty members let it run after an Initialize that stopped early.
void DefaultAgent::Shutdown() {
    Logger::Info("Shutting down the engine.");
    if (ServiceArtefactSource()) ServiceArtefactSource()->Flush();
    Logger::Flush();

    if (client) {
        client->Disconnect();
        if (serviceTestAgent) client->UnregisterConnectedService(*serviceTestAgent);
        if (ServiceArtefactSource()) client->UnregisterConnectedService(*ServiceArtefactSource());
        if (serviceScript) client->UnregisterConnectedService(*serviceScript);
    }
    if (logAppender) {
        // The agent does not own the appender; it only closes it and takes it off the logger. Log
        // nothing between these two calls: DefaultLogAppender throws when it is asked to write
        // after it was closed.
        logAppender->Uninitialise();
        Logger::RemoveAppender(logAppender);
    }

    ServiceTestAgent::OnTestDescriptorRecieved.Unsubscribe(
        ProbexEvent<>::Bind<&AgentBase::OnTestDescriptorReceived, AgentBase>(this));
    ServiceTestAgent::OnTestIssue.Unsubscribe(
        decltype(ServiceTestAgent::OnTestIssue)::Bind<&AgentBase::OnTestIssue, AgentBase>(this));
    ServiceTestAgent::OnTestSuccess.Unsubscribe(ProbexEvent<>::Bind<&AgentBase::OnTestSuccess, AgentBase>(this));

    // A test cut short (the game told to quit while a statement waits) leaves its statements alive; they hold objects
    // of the core, so they go before it does.
    for (auto& [index, statement] : ScriptStatement::statements) {
        // The statement is disposed before its owner lets go of it. The entry itself stays in the
        // container with an empty pointer, so the loop never changes what it walks over.
        if (statement) statement->Dispose();
        statement.reset();
    }
    agentParams.reset();
    client.reset();
    ServiceArtefactSource().reset();
    // The script service was built on the test service, so it is destroyed first.
    serviceScript.reset();
    serviceTestAgent.reset();
    router.reset();
    commandOption.reset();

    engine::Log::Info("PROBEX - shutting down Router");
    Router::Shutdown();
    engine::Log::Info("PROBEX - Calling engine shutdown.");
    Engine::Shutdown();
}

// Writes the code to the engine's log and remembers it; a later call replaces the remembered code.
void DefaultAgent::LogExitCode(std::int32_t code) {
    engine::Log::Info(engine::Format("PROBEX_ExitCode {0}", code));
    exitCodeLogged = true;
    m_loggedExitCode = code;
}

// A code logged earlier wins over `reason`: after a Failure issue, Terminate(0) ends the engine
// with 6 and returns 6. Without one, Terminate(3) logs 3 and returns it, and further calls keep to
// 3 without logging again.
std::int32_t DefaultAgent::Terminate(std::int32_t reason) {
    if (!exitCodeLogged) LogExitCode(reason);
    const std::int32_t code = m_loggedExitCode.value_or(reason);
    Engine::Terminate(code);
    return code;
}

void DefaultAgent::SetLogAppender(LogAppenderBase* appender) { logAppender = appender; }

LogAppenderBase* DefaultAgent::GetLogAppender() { return logAppender; }

// Nothing also when there is no parser, as before Initialize and after Shutdown.
std::optional<std::string> DefaultAgent::OptionValue(const std::string& name) {
    std::string value;
    if (!commandOption || !commandOption->GetValue(name, value)) return std::nullopt;
    return value;
}

// Worked out on the first call after the options were parsed, then kept. Before that the stored
// text, blank at first, is returned and nothing is fixed, so an early call cannot lock in the
// default.
std::string DefaultAgent::GetLogFile() {
    if (commandOptionsParsed && engine::Text::IsBlank(logFile))
        logFile = OptionValue("-logFile").value_or("Probex.log");
    return logFile;
}

// Asking for the path also creates the folder, the first time after parsing; later calls return
// the stored path without touching the disk. The save and screenshot getters work the same way.
std::string DefaultAgent::GetLogDirectory() {
    if (commandOptionsParsed && engine::Text::IsBlank(logDirectory))
        logDirectory = CreateDirectories("logs", "-logDir");
    return logDirectory;
}

std::string DefaultAgent::GetSaveDirectory() {
    if (commandOptionsParsed && engine::Text::IsBlank(saveDirectory))
        saveDirectory = CreateDirectories("save", "-saveDir");
    return saveDirectory;
}

std::string DefaultAgent::GetScreenshotDirectory() {
    if (commandOptionsParsed && engine::Text::IsBlank(screenshotDirectory)) {
        screenshotDirectory = CreateDirectories("screenshots", "-screenshotDir");
    }
    return screenshotDirectory;
}

// A folder given by the option is taken as it is, without `folderName`. Otherwise the platform
// decides: "logs" becomes "/data/logs" on Orbis and "logs" under the data folder on platforms
// without a branch of their own. On Nx the path is returned but no folder is made.
std::string DefaultAgent::CreateDirectories(const std::string& folderName, const std::string& command) {
    const Platform platform = CSharpUtils::GetPlatform();
    std::string path;
    bool inDataFolder = false;
    if (const auto given = OptionValue(command)) {
        path = *given;
    } else if (platform == Platform::Durango_GDK || platform == Platform::Scarlett) {
        path = (std::filesystem::path("D:") / "DevelopmentFiles" / folderName).string();
    } else if (platform == Platform::GGP) {
        path = "/var/game/" + folderName;
    } else if (platform == Platform::Orbis) {
        path = "/data/" + folderName;
    } else if (platform == Platform::Prospero) {
        path = "/devlog/app/" + folderName;
    } else {
        path = (std::filesystem::path(engine::Paths::Data()) / folderName).string();
        // Set only in this branch, so the permissions below are changed on the agent's default
        // folder and never on a given one.
        inDataFolder = true;
    }
    engine::Log::Info("Creating Probex directory: " + path);
    // The agent's logs, saves and screenshots are the player's files, for their owner only.
    if (platform != Platform::Nx) engine::Files::MakeFolder(path);
    if (inDataFolder && platform != Platform::Nx) {
        // An older build made this folder open to every user; the agent's own folder in the data folder is closed
        // again. A folder given on the command line is the caller's, and stays as it is.
        std::error_code ignored;
        // `replace` sets exactly these rights instead of adding to them, so 0777 becomes 0700.
        // `nofollow` keeps a symbolic link's target untouched, and the error code overload means
        // that a refusal neither throws nor stops the launch.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace | std::filesystem::perm_options::nofollow,
                                     ignored);
    }
    return path;
}

}  // namespace Probex
