/*
 * Implements the native entry points through which the managed binding drives the test core. An
 * exported function runs its namesake in Impl inside Guard, which turns exceptions into calls to
 * the registered error callbacks. Impl functions resolve their handles through Objects and then
 * act on the object, the shared engine state, the callbacks, or the runner and farm client. Order
 * matters: the binding's callbacks come first, the engine must be started before a client
 * connects, and expression parsers must be registered before statements. Objects made by a new_
 * function are released by the matching delete_ function.
 */
#include <algorithm>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/NativeModules.h"
#include "engine/platform/Setting.h"
#include "standins/testcore/Core.h"
#include "standins/testcore/FarmClient.h"
#include "standins/testcore/Runner.h"
#include "standins/testcore/TestCore.h"

namespace standins::testcore {
namespace {

using engine::Setting;
using engine::Value;
namespace Json = engine::Json;

// Read by DefaultFarm when the agent parameters name no farm.
const Setting kFarmUrl("testFarm.url", "");

constexpr std::int32_t kAndroid = 9;
// This and kRequired are separate bits of a command's flag and are tested with &, so a flag of 6
// means both.
constexpr std::int32_t kNoValue = 4;
constexpr std::int32_t kRequired = 2;
// The three resolve types tell the reader of a command value whether there is one and whether it
// was joined from several.
constexpr std::int32_t kNotFound = 0;
constexpr std::int32_t kString = 1;
constexpr std::int32_t kStringVector = 2;

// Shared by the whole process and set by different entry points. The parser and script service
// flags are not cleared when a service object is deleted, so they say that the step has happened
// at some time.
struct EngineState {
    bool started = false;
    bool terminated = false;  // from then on the core connects nothing
    bool parsersRegistered = false;
    bool hasScriptService = false;
    std::map<std::string, std::string> tests;  // registered by the game: name and type
};

EngineState& TheEngine() {
    static EngineState state;
    return state;
}

/// One of the core's own objects, whose handle is lent out and never released.
template <class T>
T& CoreOwned() {
    // The initialiser runs once per type, so there is one object with one table entry, and later
    // calls return the same handle. Because the entry is borrowed, an attempt to release it fails
    // as an invalid operation.
    static T* object = [] {
        auto* made = new T;
        Objects::Borrow(made);
        return made;
    }();
    return *object;
}

// Treats a null text as empty. Required is the counterpart for parameters that may not be null.
std::string TextOf(Text text) { return text ? std::string(text) : std::string(); }

std::string Required(Text text, const char* parameter) {
    // Only null is refused; an empty text passes.
    if (!text)
        throw CoreFailure(FailureKind::ArgumentNull, std::string("Value cannot be null: ") + parameter, parameter);
    return text;
}

// The slot numbers follow the order in which RegisterExceptionCallbacks and
// RegisterArgumentCallbacks store the delegates, so a change there must be made here too. The two
// text pointers belong to the failure and hold only during the call. Where a slot is empty,
// nothing is reported.
void Report(const CoreFailure& failure) {
    const Callbacks& callbacks = Registered();
    const char* message = failure.what();
    const char* parameter = failure.paramName.c_str();
    switch (failure.kind) {
        case FailureKind::Application:
            if (callbacks.exceptions[0]) callbacks.exceptions[0](message);
            return;
        case FailureKind::InvalidOperation:
            if (callbacks.exceptions[5]) callbacks.exceptions[5](message);
            return;
        case FailureKind::IO:
            if (callbacks.exceptions[6]) callbacks.exceptions[6](message);
            return;
        case FailureKind::NullReference:
            if (callbacks.exceptions[7]) callbacks.exceptions[7](message);
            return;
        case FailureKind::Argument:
            if (callbacks.argumentExceptions[0]) callbacks.argumentExceptions[0](message, parameter);
            return;
        case FailureKind::ArgumentNull:
            if (callbacks.argumentExceptions[1]) callbacks.argumentExceptions[1](message, parameter);
            return;
        case FailureKind::ArgumentOutOfRange:
            if (callbacks.argumentExceptions[2]) callbacks.argumentExceptions[2](message, parameter);
            return;
    }
}

/// Runs an entry point's body. Nothing is thrown out of the core: a failure goes to the error callbacks, and the
/// result is its type's empty value.
template <class Result, class Body>
Result Guard(Body body) noexcept {
    // CoreFailure is caught first to keep its own kind and parameter name; other exceptions are
    // reported as Application. The function is noexcept, so an exception thrown by an error
    // callback itself would end the process.
    try {
        return body();
    } catch (const CoreFailure& failure) {
        Report(failure);
    } catch (const std::exception& error) {
        Report(CoreFailure(FailureKind::Application, error.what()));
    } catch (...) {
        Report(CoreFailure(FailureKind::Application, "An unknown error"));
    }
    // Null for a handle or a text, 0 for a number. A caller cannot tell this from a real 0 by the
    // result alone, only by the error callback. A void entry point has nothing to return.
    if constexpr (!std::is_void_v<Result>) return Result{};
}

// Moves the object into the handle table, which owns it from then on. The caller gets only the
// handle and must release it.
template <class T>
Handle Make(std::unique_ptr<T> object) {
    return Objects::Add(std::move(object));
}

void CheckIndex(std::int32_t index, std::size_t size, bool end = false) {
    // The negative test comes before the cast, which would turn -1 into a huge number. With size
    // 3, the indexes 0 to 2 pass, and 3 passes only when end is set, as an insertion needs.
    if (index < 0 || static_cast<std::size_t>(index) > size || (!end && static_cast<std::size_t>(index) == size)) {
        throw CoreFailure(FailureKind::ArgumentOutOfRange, "Index out of range", "index");
    }
}

// Splits HOST:PORT and yields nothing unless both halves are acceptable: "localhost:8080" gives
// port 8080, while "localhost", "localhost:" and "localhost:0" give nothing.
std::optional<AddressObject> FarmOf(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    AddressObject address;
    address.host = std::string(text.substr(0, colon));
    if (address.host != "127.0.0.1" && address.host != "localhost") return std::nullopt;  // the farm is on this machine
    const std::string port(text.substr(colon + 1));
    // Digits only and five at most, so std::stoul can neither throw nor overflow. "70000" gets
    // past this test and is stopped by the range check below.
    if (port.empty() || port.size() > 5 || !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    address.port = static_cast<std::uint32_t>(std::stoul(port));
    if (address.port == 0 || address.port > 65535) return std::nullopt;
    return address;
}

AddressObject DefaultFarm() {
    AddressObject address;
    address.host = "127.0.0.1";
    const std::string url = kFarmUrl.Text();  // "http://127.0.0.1:PORT/"
    const auto colon = url.rfind(':');
    if (colon != std::string::npos && url.starts_with("http://127.0.0.1:")) {
        address.port = static_cast<std::uint32_t>(std::strtoul(url.c_str() + colon + 1, nullptr, 10));
    }
    return address;
}

bool ParseAgentParameters(AgentParametersObject& parameters, std::string_view text) {
    parameters.test.clear();
    parameters.farm.reset();
    std::set<std::string> seen;
    for (const std::string& pair : engine::Text::Split(text, ';')) {
        const std::string trimmed = engine::Text::Trim(pair);
        // Empty parts are skipped, so a semicolon at the end does no harm.
        if (trimmed.empty()) continue;
        // The first equals sign divides the pair, so a value may contain further ones.
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) return false;
        const std::string key = engine::Text::Trim(trimmed.substr(0, equals));
        const std::string value = engine::Text::Trim(trimmed.substr(equals + 1));
        // The insertion fails for a key seen before, so a repeated key rejects the text instead of
        // replacing the first value.
        if (!seen.insert(key).second || value.empty()) return false;
        if (key == "test") {
            parameters.test = value;
        } else if (key == "farm") {
            parameters.farm = FarmOf(value);
            if (!parameters.farm) return false;
        } else {
            return false;
        }
    }
    // A test is compulsory, so an empty text fails. The farm may be left out, and
    // AgentParameters_GetFarmAddress then falls back to the default.
    return !parameters.test.empty();
}

// The first command that matches by name or shortcut wins. An empty shortcut is passed over, as it
// would otherwise match an empty argument. The pointer leads into the option's own list and holds
// as long as that list is unchanged.
const CommandObject* FindCommand(const CommandOptionObject& option, std::string_view name) {
    for (const CommandObject& command : option.commands) {
        if (command.name == name || (!command.shortcut.empty() && command.shortcut == name)) return &command;
    }
    return nullptr;
}

/// The first argument is the program's name. An unknown option, a value option with nothing after it, or a required
/// option left out rejects the whole line.
bool ParseOptions(CommandOptionObject& option, const std::vector<std::string>& arguments) {
    // The last parse is forgotten before the new one starts. A rejected line can leave the options
    // found before the bad one.
    option.values.clear();
    option.specified.clear();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const CommandObject* command = FindCommand(option, arguments[i]);
        if (!command) return false;
        // Stored under the full name even when the shortcut was typed, so later lookups need only
        // one key.
        option.specified.insert(command->name);
        if (command->flag & kNoValue) continue;
        if (i + 1 >= arguments.size()) return false;
        // Takes the following argument as the value without looking at it, even if it is itself
        // the name of an option. Repeated options gather their values: with "-a" known, the
        // arguments app, -a, 1, -a, 2 leave the values 1 and 2.
        option.values[command->name].push_back(arguments[++i]);
    }
    // Checked after the whole line, since a required option may stand anywhere in it.
    return std::ranges::all_of(option.commands, [&](const CommandObject& command) {
        return !(command.flag & kRequired) || option.specified.contains(command.name);
    });
}

// Serves plain and compound statements alike, which share one type and differ by a flag.
StatementObject& StatementAt(Handle self) { return Objects::Get<StatementObject>(self, "statement"); }

}  // namespace

namespace Impl {

// The farm's address and the agent parameters.

void delete_Address(Handle self) {
    // Called for its type check alone: Delete takes any owned object, so without this line an
    // address call could release something else. The other delete_ functions that begin with a
    // lookup do the same, and the lookup must come first.
    Objects::Get<AddressObject>(self, "address");
    Objects::Delete(self);
}
std::uint32_t Address_GetPort(Handle self) { return Objects::Get<AddressObject>(self, "address").port; }
char* Address_GetAddress(Handle self) { return MakeString(Objects::Get<AddressObject>(self, "address").host); }

Handle new_AgentParameters__SWIG_0() { return Make(std::make_unique<AgentParametersObject>()); }
void delete_AgentParameters(Handle self) {
    Objects::Get<AgentParametersObject>(self, "agent parameters");
    Objects::Delete(self);
}
Bool AgentParameters_Parse(Handle self, Text value) {
    // A null text is parsed as an empty one and so gives 0.
    return ParseAgentParameters(Objects::Get<AgentParametersObject>(self, "agent parameters"), TextOf(value)) ? 1 : 0;
}
Handle AgentParameters_GetFarmAddress(Handle self) {
    const auto& parameters = Objects::Get<AgentParametersObject>(self, "agent parameters");
    // Makes a fresh copy at each call, which the caller releases. It stays valid after the
    // parameters are gone.
    return Make(std::make_unique<AddressObject>(parameters.farm ? *parameters.farm : DefaultFarm()));
}

Handle new_AssertionDetails__SWIG_0(Text msg, Text ext, Text assertFilePath, std::int32_t lineValue, Text cat) {
    auto details = std::make_unique<AssertionObject>();
    details->message = TextOf(msg);
    details->extraInfo = TextOf(ext);
    details->file = TextOf(assertFilePath);
    details->line = lineValue;
    details->category = TextOf(cat);
    return Make(std::move(details));
}
void delete_AssertionDetails(Handle self) {
    Objects::Get<AssertionObject>(self, "failure record");
    Objects::Delete(self);
}

// The farm client and its services.

Handle new_Client() { return Make(std::make_unique<ClientObject>()); }
void delete_Client(Handle self) {
    Objects::Get<ClientObject>(self, "client");
    Objects::Delete(self);
}
// Returns 0 when the engine is not running, no test agent is registered or the farm gives no run;
// a bad handle is reported as an error instead. The address used is the one passed in, not the one
// in the agent's parameters.
Bool Client_Connect__SWIG_0(Handle self, Handle address) {
    ClientObject& client = Objects::Get<ClientObject>(self, "client");
    const AddressObject& farm = Objects::Get<AddressObject>(address, "address");
    const EngineState& engine = TheEngine();
    if (!engine.started || engine.terminated) return 0;
    // The first test agent among the registered services supplies the test. The dynamic cast here
    // is what makes the static cast below valid.
    const auto agent = std::ranges::find_if(
        client.services, [](ServiceObject* service) { return dynamic_cast<TestAgentObject*>(service) != nullptr; });
    if (agent == client.services.end()) return 0;
    const std::string& test = static_cast<TestAgentObject*>(*agent)->parameters.test;
    std::optional<FarmClient::Run> run = FarmClient::Connect(farm, test);
    if (!run) return 0;
    // The run moves to the runner, which works on it when ServiceTestAgent_ForegroundUpdate is
    // called.
    Runner::Arrived(std::move(*run));
    client.connected = true;
    return 1;
}
// Clears the flag only. The registered services stay, and a run that has arrived is not withdrawn.
void Client_Disconnect(Handle self) { Objects::Get<ClientObject>(self, "client").connected = false; }
void Client_RegisterConnectedService(Handle self, Handle service) {
    ClientObject& client = Objects::Get<ClientObject>(self, "client");
    auto* kept = &Objects::Get<ServiceObject>(service, "service");
    // Keeps a bare pointer that owns nothing, so a service has to be unregistered before it is
    // released. Registering the same one twice has no further effect.
    if (std::ranges::find(client.services, kept) == client.services.end()) client.services.push_back(kept);
}
void Client_UnregisterConnectedService(Handle self, Handle service) {
    ClientObject& client = Objects::Get<ClientObject>(self, "client");
    // The service handle must still be live to be found. Removing one that was not registered
    // changes nothing.
    std::erase(client.services, &Objects::Get<ServiceObject>(service, "service"));
}
void delete_ClientService(Handle self) {
    // Accepts any kind of service, since the lookup goes by the common base type.
    Objects::Get<ServiceObject>(self, "service");
    Objects::Delete(self);
}

// The option parser.

Handle new_Command__SWIG_3(Text name, Text shortcut, Text description, Text defaultValue, std::int32_t flag) {
    auto command = std::make_unique<CommandObject>();
    // The name alone is compulsory; the other texts may be null and become empty.
    command->name = Required(name, "name");
    command->shortcut = TextOf(shortcut);
    command->description = TextOf(description);
    command->defaultValue = TextOf(defaultValue);
    command->flag = flag;
    return Make(std::move(command));
}
void delete_Command(Handle self) {
    Objects::Get<CommandObject>(self, "command");
    Objects::Delete(self);
}
char* Command_GetName(Handle self) { return MakeString(Objects::Get<CommandObject>(self, "command").name); }
char* Command_GetShortcut(Handle self) { return MakeString(Objects::Get<CommandObject>(self, "command").shortcut); }
std::int32_t Command_GetCommandFlag(Handle self) { return Objects::Get<CommandObject>(self, "command").flag; }

Handle new_CommandList__SWIG_0() { return Make(std::make_unique<CommandListObject>()); }
void delete_CommandList(Handle self) {
    Objects::Get<CommandListObject>(self, "command list");
    Objects::Delete(self);
}
void CommandList_Add(Handle self, Handle x) {
    CommandListObject& list = Objects::Get<CommandListObject>(self, "command list");
    // The list takes its own copy, and the caller still owns and releases the original. Borrowing
    // the copy makes its address a usable handle that cannot be released by itself.
    auto copy = std::make_unique<CommandObject>(Objects::Get<CommandObject>(x, "command"));
    Objects::Borrow(copy.get());
    list.commands.push_back(std::move(copy));
}
std::uint32_t CommandList_size(Handle self) {
    return static_cast<std::uint32_t>(Objects::Get<CommandListObject>(self, "command list").commands.size());
}
// The handle belongs to the list. It works until the list is deleted, whose destructor takes its
// elements out of the handle table.
Handle CommandList_getitem(Handle self, std::int32_t index) {
    CommandListObject& list = Objects::Get<CommandListObject>(self, "command list");
    CheckIndex(index, list.commands.size());
    return list.commands[index].get();
}

Handle new_CommandOption(Text appName, Text appDescription, Handle commands) {
    auto option = std::make_unique<CommandOptionObject>();
    option->appName = TextOf(appName);
    option->appDescription = TextOf(appDescription);
    // Commands are copied by value, so the list may be changed or released afterwards without
    // touching the parser.
    for (const auto& command : Objects::Get<CommandListObject>(commands, "command list").commands) {
        option->commands.push_back(*command);
    }
    return Make(std::move(option));
}
void delete_CommandOption(Handle self) {
    Objects::Get<CommandOptionObject>(self, "option set");
    Objects::Delete(self);
}
// A line that does not fit the options gives 0 and no error; only bad handles are reported through
// the callbacks.
Bool CommandOption_Parse(Handle self, Handle cmdInputArguments) {
    CommandOptionObject& option = Objects::Get<CommandOptionObject>(self, "option set");
    return ParseOptions(option, Objects::Get<StringListObject>(cmdInputArguments, "string list").items) ? 1 : 0;
}
Bool CommandOption_IsSpecified__SWIG_1(Handle self, Text commandName) {
    const CommandOptionObject& option = Objects::Get<CommandOptionObject>(self, "option set");
    // A shortcut works here as well. An unknown name simply gives 0, while a null one is an error.
    const CommandObject* command = FindCommand(option, Required(commandName, "commandName"));
    return command && option.specified.contains(command->name) ? 1 : 0;
}
// Makes a new value object that the caller releases, even when nothing was found; the resolve type
// then says so.
Handle CommandOption_GetValueWithName(Handle self, Text name, Bool isVector) {
    const CommandOptionObject& option = Objects::Get<CommandOptionObject>(self, "option set");
    auto value = std::make_unique<CommandValueObject>();
    const CommandObject* command = FindCommand(option, Required(name, "name"));
    // An unknown command is given the end iterator, so the test below treats it like an option
    // without values.
    const auto found = command ? option.values.find(command->name) : option.values.end();
    if (found != option.values.end() && !found->second.empty()) {
        // With the values 1 and 2 the vector form gives "1,2", and the single form gives "2",
        // because the last one typed wins.
        value->resolveType = isVector ? kStringVector : kString;
        value->text = isVector ? engine::Text::Join(",", found->second) : found->second.back();
    } else if (command && !(command->flag & kNoValue) && !command->defaultValue.empty()) {
        value->resolveType = kString;
        value->text = command->defaultValue;
    } else {
        value->resolveType = kNotFound;
    }
    return Make(std::move(value));
}
void delete_CommandValue(Handle self) {
    Objects::Get<CommandValueObject>(self, "value");
    Objects::Delete(self);
}
std::int32_t CommandValue_GetResolveType(Handle self) {
    return Objects::Get<CommandValueObject>(self, "value").resolveType;
}
char* CommandValue_GetString(Handle self) { return MakeString(Objects::Get<CommandValueObject>(self, "value").text); }

std::int32_t CSharpUtils_GetPlatform() { return kAndroid; }

// Lists of texts.

StringListObject& ListAt(Handle self) { return Objects::Get<StringListObject>(self, "string list"); }

Handle new_StringList__SWIG_0() { return Make(std::make_unique<StringListObject>()); }
void delete_StringList(Handle self) {
    ListAt(self);
    Objects::Delete(self);
}
void StringList_Clear(Handle self) { ListAt(self).items.clear(); }
// A null text is stored as an empty one. The searches below convert in the same way, so looking
// for null finds an empty entry.
void StringList_Add(Handle self, Text x) { ListAt(self).items.push_back(TextOf(x)); }
std::uint32_t StringList_size(Handle self) { return static_cast<std::uint32_t>(ListAt(self).items.size()); }
char* StringList_getitemcopy(Handle self, std::int32_t index) {
    const auto& items = ListAt(self).items;
    CheckIndex(index, items.size());
    // The text is handed out as a copy through the binding's string callback, so later changes to
    // the list do not reach it.
    return MakeString(items[index]);
}
char* StringList_getitem(Handle self, std::int32_t index) { return StringList_getitemcopy(self, index); }
void StringList_setitem(Handle self, std::int32_t index, Text value) {
    auto& items = ListAt(self).items;
    CheckIndex(index, items.size());
    items[index] = TextOf(value);
}
void StringList_Insert(Handle self, std::int32_t index, Text x) {
    auto& items = ListAt(self).items;
    // The end is allowed here: index 2 in a list of two appends.
    CheckIndex(index, items.size(), true);
    items.insert(items.begin() + index, TextOf(x));
}
void StringList_RemoveAt(Handle self, std::int32_t index) {
    auto& items = ListAt(self).items;
    CheckIndex(index, items.size());
    items.erase(items.begin() + index);
}
Bool StringList_Contains(Handle self, Text value) {
    return std::ranges::find(ListAt(self).items, TextOf(value)) != ListAt(self).items.end() ? 1 : 0;
}
// Gives the first match, or -1 if there is none.
std::int32_t StringList_IndexOf(Handle self, Text value) {
    const auto& items = ListAt(self).items;
    const auto found = std::ranges::find(items, TextOf(value));
    return found == items.end() ? -1 : static_cast<std::int32_t>(found - items.begin());
}
// Removes the first match only; equal entries further on stay.
Bool StringList_Remove(Handle self, Text value) {
    auto& items = ListAt(self).items;
    const auto found = std::ranges::find(items, TextOf(value));
    if (found == items.end()) return 0;
    items.erase(found);
    return 1;
}

// The engine.

Bool Engine_Initialize__SWIG_0(Bool) {
    EngineState& engine = TheEngine();
    // Termination is final, but after a mere shutdown the engine can be started again.
    if (engine.terminated) return 0;
    engine.started = true;
    return 1;
}
void Engine_Shutdown() {
    // Cleared before the drain, so a connection attempted from then on is refused.
    TheEngine().started = false;
    FarmClient::Drain(FarmClient::kMostWait);
}
void Engine_Terminate__SWIG_0(std::int32_t exitCode) {
    // Both flags change before the drain, and the drain comes before the quit, so the farm client
    // gets its turn while the application still runs.
    TheEngine().terminated = true;
    TheEngine().started = false;
    FarmClient::Drain(FarmClient::kMostWait);
    engine::Application::Quit(exitCode);  // the game saves on its way out
}

// The test agent, artefact and script services.

Handle new_ServiceTestAgent(Handle parameters, Bool runTestOnForegroundUpdate) {
    // Takes copies of the test and the farm, so the parameters object may be parsed again or
    // released without affecting this agent.
    auto agent = std::make_unique<TestAgentObject>();
    const auto& given = Objects::Get<AgentParametersObject>(parameters, "agent parameters");
    agent->parameters.test = given.test;
    agent->parameters.farm = given.farm;
    agent->runOnForegroundUpdate = runTestOnForegroundUpdate != 0;
    return Make(std::move(agent));
}
void delete_ServiceTestAgent(Handle self) {
    Objects::Get<TestAgentObject>(self, "test agent service");
    Objects::Delete(self);
}
void ServiceTestAgent_ForegroundUpdate(Handle self) {
    // The handle is only checked. The progress of a run lives in the runner and not in the agent,
    // so two agents would drive the same run.
    Objects::Get<TestAgentObject>(self, "test agent service");
    Runner::Update();
}
Bool ServiceTestAgent_HasCompleted(Handle self) {
    Objects::Get<TestAgentObject>(self, "test agent service");
    return Runner::HasCompleted() ? 1 : 0;
}
void ServiceTestAgent_RegisterCallbacks(ServiceSuccessCallback onSuccess,
                                        ServiceDescriptorCallback onDescriptorRecieved,
                                        ServiceIssueCallback onIssueCallback,
                                        ServiceCloseCallback onAgentCloseCallback) {
    // One set of callbacks serves all agents, and a second registration replaces all four.
    Callbacks& callbacks = Registered();
    callbacks.success = onSuccess;
    callbacks.descriptor = onDescriptorRecieved;
    callbacks.issue = onIssueCallback;
    callbacks.close = onAgentCloseCallback;
}
// The handle is the address of the common base object and is cast by its real type at each use, so
// going to the base type needs no adjustment. The other upcasts return the handle for the same
// reason.
Handle ServiceTestAgent_SWIGUpcast(Handle self) { return self; }

Handle new_ServiceArtefactSource() { return Make(std::make_unique<ArtefactSourceObject>()); }
void delete_ServiceArtefactSource(Handle self) {
    Objects::Get<ArtefactSourceObject>(self, "artefact source");
    Objects::Delete(self);
}
void ServiceArtefactSource_Flush(Handle self) {
    Objects::Get<ArtefactSourceObject>(self, "artefact source");
    const std::optional<std::string> run = Runner::RunId();
    // Empties the log before the checks below, so lines written while no run exists are dropped at
    // a flush and do not turn up in a later run.
    std::vector<std::string> lines = TakeLogLines();
    if (!run || lines.empty()) return;
    Value kept = Value::NewList();
    for (std::string& line : lines) kept.AsList().push_back(Value(std::move(line)));
    // Sends the run's id with the lines in the order in which they were written.
    FarmClient::Post("farm/log", Fields({{"run", *run}, {"lines", kept}}));
}
Handle ServiceArtefactSource_SWIGUpcast(Handle self) { return self; }

Handle new_ServiceScript(Handle agent) {
    // The agent is checked but not kept. Making this service is what lets
    // ScriptStatement_GetFactory return a factory.
    Objects::Get<TestAgentObject>(agent, "test agent service");
    TheEngine().hasScriptService = true;
    return Make(std::make_unique<ScriptServiceObject>());
}
void delete_ServiceScript(Handle self) {
    Objects::Get<ScriptServiceObject>(self, "script service");
    Objects::Delete(self);
}
void ServiceScript_RegisterBuiltInStatements(Handle self) {
    Objects::Get<ScriptServiceObject>(self, "script service").hasBuiltIns = true;
    // The flag belongs to the engine and not to this service, so parsers registered through
    // another script service count too.
    if (!TheEngine().parsersRegistered) {
        throw CoreFailure(FailureKind::InvalidOperation, "The expression parsers are registered before the statements");
    }
    Runner::RegisterRetry();
}
void ServiceScript_RegisterBuiltInExpressionParsers(Handle self) {
    Objects::Get<ScriptServiceObject>(self, "script service").hasParsers = true;
    // Opens the way for the built-in statements and for ScriptStatementFactory_RegisterDescriptor,
    // which both refuse to work before it.
    TheEngine().parsersRegistered = true;
}
Handle ServiceScript_SWIGUpcast(Handle self) { return self; }

// Tests and the router.

void delete_Test(Handle self) { Objects::Delete(self); }
/// A test's default steps do nothing; a null handle is the test that the core runs.
void CheckTest(Handle self) {
    // There is no type of its own for tests here, so any live object passes; a released handle is
    // reported.
    if (self) Objects::Find(self, "test");
}
void Test_Setup(Handle self) { CheckTest(self); }
void Test_Execute(Handle self) { CheckTest(self); }
void Test_TearDown(Handle self) { CheckTest(self); }
void Test_OnTimeout(Handle self) { CheckTest(self); }
void Test_FailWithDetails(Handle info) {
    // Of the record, only the message and the extra text go on to the runner.
    const AssertionObject& details = Objects::Get<AssertionObject>(info, "failure record");
    Runner::Fail(details.message, details.extraInfo);
}
void Test_Warning(Text description) { Runner::Warn(TextOf(description)); }
void Test_RegisterTestInternal(Text name, Text data) {
    // A name registered again takes the new data in place of the old.
    TheEngine().tests.insert_or_assign(Required(name, "name"), TextOf(data));
}

// A handle from Router_Get is borrowed, so deleting it ends in an invalid operation error. The
// same holds for the logger and the statement factory.
void delete_Router(Handle self) { Objects::Delete(self); }
Handle Router_Get() { return &CoreOwned<RouterObject>(); }
void Router_RegisterTestCallback(Handle self, RouteCallback callback) {
    // The handle is only a check. The callback goes into the shared set and replaces the one
    // before it, as in the two functions below.
    Objects::Get<RouterObject>(self, "router");
    Registered().route = callback;
}
void Router_RegisterScriptStatementCallback(Handle self, ScriptStatementCallback callback) {
    Objects::Get<RouterObject>(self, "router");
    Registered().statement = callback;
}
void Router_RegisterTestProgressListenerCallback(Handle self, ProgressCallback callback) {
    Objects::Get<RouterObject>(self, "router");
    Registered().progress = callback;
}

// The logger.

void delete_Logger(Handle self) { Objects::Delete(self); }
Handle Logger_Get() { return &CoreOwned<LoggerObject>(); }
void Logger_SetListeners(Handle self, LogWriteCallback writeClb, LogFlushCallback flushClb) {
    Objects::Get<LoggerObject>(self, "logger");
    // Both listeners are replaced together. A null one is skipped when its turn comes.
    Registered().logWrite = writeClb;
    Registered().logFlush = flushClb;
}
void Logger_LogInternal(Handle self, std::int32_t level, Handle channel, Text message, Text logFilePath,
                        std::int32_t line) {
    Objects::Get<LoggerObject>(self, "logger");
    // Copied, not referenced: WriteLog calls the listener, and the name must survive even if that
    // call releases the channel.
    const std::string name = Objects::Get<LogChannelObject>(channel, "channel").name;
    WriteLog(level, name, TextOf(message), TextOf(logFilePath), line);
}
void Logger_Flush() {
    // Takes no logger handle and does nothing without a listener. The lines kept for the artefact
    // source are not touched.
    if (const LogFlushCallback flush = Registered().logFlush) flush();
}

Handle new_LogChannel__SWIG_2(Text name) {
    auto channel = std::make_unique<LogChannelObject>();
    channel->name = TextOf(name);
    return Make(std::move(channel));
}
void delete_LogChannel(Handle self) {
    Objects::Get<LogChannelObject>(self, "channel");
    Objects::Delete(self);
}
char* LogChannel_GetName(Handle self) { return MakeString(Objects::Get<LogChannelObject>(self, "channel").name); }

Handle new_LogStatement__SWIG_2(std::int32_t level, Text message, Handle channel, Text file, std::int32_t line,
                                std::uint64_t timestamp) {
    auto statement = std::make_unique<LogStatementObject>();
    statement->level = level;
    statement->message = TextOf(message);
    // Copies the channel's name, so the channel may be released before the statement.
    statement->channel = Objects::Get<LogChannelObject>(channel, "channel").name;
    statement->file = TextOf(file);
    statement->line = line;
    statement->timestamp = timestamp;
    return Make(std::move(statement));
}
void delete_LogStatement(Handle self) {
    Objects::Get<LogStatementObject>(self, "log line");
    Objects::Delete(self);
}
char* LogStatement_GetLogMessage(Handle self) {
    // Uses the same layout as the kept log lines, so both read alike.
    return MakeString(RenderLogLine(Objects::Get<LogStatementObject>(self, "log line")));
}

// Script statements.

void delete_ScriptStatementFactory(Handle self) { Objects::Delete(self); }
void ScriptStatementFactory_RegisterDescriptor(Handle self, Text className, Text expression,
                                               std::int32_t statementType) {
    Objects::Get<FactoryObject>(self, "statement factory");
    // The check comes before any use of the expression, so a descriptor offered too early is
    // refused and not half registered.
    if (!TheEngine().parsersRegistered) {
        throw CoreFailure(FailureKind::InvalidOperation, "The script service has no expression parsers yet");
    }
    Runner::RegisterDescriptor(Required(className, "className"), Required(expression, "expression"), statementType);
}

Handle new_ScriptStatement() { return Make(std::make_unique<StatementObject>()); }
void delete_ScriptStatement(Handle self) {
    StatementAt(self);
    Objects::Delete(self);
}
// This step and the next three do nothing beyond checking the handle, so calling them on a live
// statement is harmless and on a released one is an error.
void ScriptStatement_Initialize(Handle self) { StatementAt(self); }
void ScriptStatement_Run(Handle self) { StatementAt(self); }
void ScriptStatement_Cleanup(Handle self) { StatementAt(self); }
void ScriptStatement_OnTimeout(Handle self) { StatementAt(self); }
std::int64_t ScriptStatement_GetDefaultTimeoutInSec(Handle self) {
    StatementAt(self);
    return Runner::kDefaultTimeoutSeconds;
}
// The object itself holds no result; the runner keeps it. The script index must have been set by
// then, because it ties the object to its statement in the running script.
void ScriptStatement_SetCompleted(Handle self) { Runner::SetCompleted(StatementAt(self)); }
void ScriptStatement_SetFailed(Handle self, Text reason) { Runner::SetFailed(StatementAt(self), TextOf(reason)); }
Bool ScriptStatement_IsOptionalZoneMatched(Handle self, Text zoneName) {
    return Runner::IsZoneMatched(StatementAt(self), Required(zoneName, "zoneName")) ? 1 : 0;
}
void ScriptStatement_SetJson(Handle self, Text name, Text json) {
    // Parsed before anything is stored, so a malformed text leaves the variable as it was. What is
    // stored is the parsed value and not the text.
    const std::optional<Value> value = Json::TryParse(TextOf(json));
    if (!value) throw CoreFailure(FailureKind::Argument, "The text is no JSON value", "json");
    Runner::Store(StatementAt(self), Required(name, "name"), *value);
}
char* ScriptStatement_GetJson(Handle self, Text name) {
    return MakeString(Runner::ReadJson(StatementAt(self), Required(name, "name")));
}
void ScriptStatement_SetBool(Handle self, Text name, Bool value) {
    // The binding's truth value is an integer, and anything but 0 counts as true.
    Runner::Store(StatementAt(self), Required(name, "name"), Value(value != 0));
}
void ScriptStatement_SetDouble(Handle self, Text name, double value) {
    Runner::Store(StatementAt(self), Required(name, "name"), Value(value));
}
void ScriptStatement_SetString(Handle self, Text name, Text value) {
    Runner::Store(StatementAt(self), Required(name, "name"), Value(TextOf(value)));
}

// Shared by the numeric getters. Null gives 0, a number is taken as it is, and other values are
// read as text: "12.5" gives 12.5, while "abc" is reported as an argument error.
double NumberOf(Handle self, Text name) {
    const Value value = Runner::Read(StatementAt(self), Required(name, "name"));
    if (value.IsNull()) return 0;
    if (value.IsNumber()) return value.ToDouble();
    // The JSON parser must accept the whole text as a number, so "12 apples" is refused rather
    // than cut to 12.
    const std::optional<Value> number = Json::TryParse(Runner::TextOf(value));
    if (!number || !number->IsNumber()) {
        throw CoreFailure(FailureKind::Argument, TextOf(name) + " is no number: " + Runner::TextOf(value), "name");
    }
    return number->ToDouble();
}

float ScriptStatement_GetFloat__SWIG_1(Handle self, Text name) { return static_cast<float>(NumberOf(self, name)); }
double ScriptStatement_GetDouble__SWIG_1(Handle self, Text name) { return NumberOf(self, name); }
std::int32_t ScriptStatement_GetLong__SWIG_1(Handle self, Text name) {
    const double number = NumberOf(self, name);
    // Written as a negation so that NaN, which fails each comparison, is refused too. The test
    // must precede the cast, which is undefined for a value out of range. 2147483648 is refused;
    // 3.9 passes and is cut to 3.
    if (!(number >= INT32_MIN && number <= INT32_MAX)) {
        throw CoreFailure(FailureKind::ArgumentOutOfRange, TextOf(name) + " does not fit 32 bits", "name");
    }
    return static_cast<std::int32_t>(number);
}
char* ScriptStatement_GetString__SWIG_1(Handle self, Text name) {
    const Value value = Runner::Read(StatementAt(self), Required(name, "name"));
    // A null value becomes an empty text and not the word for null.
    return MakeString(value.IsNull() ? std::string() : Runner::TextOf(value));
}
// Set this before the calls that complete, fail, read or store, as they pass the object to the
// runner to find its statement.
void ScriptStatement_SetScriptIndex(Handle self, std::uint64_t index) { StatementAt(self).index = index; }
// Null until a script service has been made, without raising an error. After that it is the same
// lent handle at each call.
Handle ScriptStatement_GetFactory() { return TheEngine().hasScriptService ? &CoreOwned<FactoryObject>() : nullptr; }

Handle new_ScriptStatementCompound() {
    // A compound is the same type with a flag set, so the plain statement functions work on it
    // unchanged.
    auto compound = std::make_unique<StatementObject>();
    compound->isCompound = true;
    return Make(std::move(compound));
}
void delete_ScriptStatementCompound(Handle self) {
    StatementAt(self);
    Objects::Delete(self);
}
void ScriptStatementCompound_Skip(Handle self) { Runner::Skip(StatementAt(self)); }
void ScriptStatementCompound_Monitor(Handle self) { StatementAt(self); }
Bool ScriptStatementCompound_EndQuery(Handle self) {
    // The handle is checked, and the answer is always 0: the compound itself does not ask for its
    // body to end early.
    StatementAt(self);
    return 0;
}
Handle ScriptStatementCompound_SWIGUpcast(Handle self) { return self; }
void ScriptStatementCompoundParallel_Monitor(Handle self) { StatementAt(self); }
Bool ScriptStatementCompoundParallel_EndQuery(Handle self) {
    StatementAt(self);
    return 0;  // the body runs to its end
}

}  // namespace Impl

namespace {

void RegisterExceptionCallbacks(ExceptionDelegate applicationDelegate, ExceptionDelegate arithmeticDelegate,
                                ExceptionDelegate divideByZeroDelegate, ExceptionDelegate indexOutOfRangeDelegate,
                                ExceptionDelegate invalidCastDelegate, ExceptionDelegate invalidOperationDelegate,
                                ExceptionDelegate ioDelegate, ExceptionDelegate nullReferenceDelegate,
                                ExceptionDelegate outOfMemoryDelegate, ExceptionDelegate overflowDelegate,
                                ExceptionDelegate systemDelegate) {
    // The order of this array is what gives the slots their numbers: 0 is application, 5 invalid
    // operation, 6 input and output, 7 null reference. Report relies on it. The array must not
    // grow past the 11 slots it is copied into.
    const ExceptionDelegate given[] = {
        applicationDelegate, arithmeticDelegate,       divideByZeroDelegate, indexOutOfRangeDelegate,
        invalidCastDelegate, invalidOperationDelegate, ioDelegate,           nullReferenceDelegate,
        outOfMemoryDelegate, overflowDelegate,         systemDelegate};
    std::ranges::copy(given, Registered().exceptions);
}

void RegisterArgumentCallbacks(ExceptionArgumentDelegate argumentDelegate,
                               ExceptionArgumentDelegate argumentNullDelegate,
                               ExceptionArgumentDelegate argumentOutOfRangeDelegate) {
    // The slots here are numbered apart from the exceptions above: 0 argument, 1 null argument, 2
    // out of range.
    Registered().argumentExceptions[0] = argumentDelegate;
    Registered().argumentExceptions[1] = argumentNullDelegate;
    Registered().argumentExceptions[2] = argumentOutOfRangeDelegate;
}

// Until this is called, or after a null is passed, MakeString falls back to a buffer from the C
// library.
void RegisterStringCallback(SWIGStringDelegate stringDelegate) { Registered().makeString = stringDelegate; }

}  // namespace

}  // namespace standins::testcore

using namespace Probex::EntryPoints;

extern "C" {

// Defines one exported function per entry in the list. The arguments come with their own brackets,
// so they follow the Impl name as a call, and the capture by reference is fine because the body
// runs before the function returns. An entry without a fitting Impl function does not compile.
#define PROBEX_CORE_ENTRY(result, name, parameters, arguments)                                              \
    result CSharp_Probex_##name parameters {                                                                \
        return standins::testcore::Guard<result>([&] { return standins::testcore::Impl::name arguments; }); \
    }
PROBEX_ENTRY_POINTS(PROBEX_CORE_ENTRY)
#undef PROBEX_CORE_ENTRY

void SWIGRegisterExceptionCallbacks_pbxcoresharp(
    ExceptionDelegate applicationDelegate, ExceptionDelegate arithmeticDelegate, ExceptionDelegate divideByZeroDelegate,
    ExceptionDelegate indexOutOfRangeDelegate, ExceptionDelegate invalidCastDelegate,
    ExceptionDelegate invalidOperationDelegate, ExceptionDelegate ioDelegate, ExceptionDelegate nullReferenceDelegate,
    ExceptionDelegate outOfMemoryDelegate, ExceptionDelegate overflowDelegate, ExceptionDelegate systemDelegate) {
    // Goes round Guard, whose reports need the very callbacks that are being set here.
    standins::testcore::RegisterExceptionCallbacks(applicationDelegate, arithmeticDelegate, divideByZeroDelegate,
                                                   indexOutOfRangeDelegate, invalidCastDelegate,
                                                   invalidOperationDelegate, ioDelegate, nullReferenceDelegate,
                                                   outOfMemoryDelegate, overflowDelegate, systemDelegate);
}

void SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp(ExceptionArgumentDelegate argumentDelegate,
                                                         ExceptionArgumentDelegate argumentNullDelegate,
                                                         ExceptionArgumentDelegate argumentOutOfRangeDelegate) {
    standins::testcore::RegisterArgumentCallbacks(argumentDelegate, argumentNullDelegate, argumentOutOfRangeDelegate);
}

void SWIGRegisterStringCallback_pbxcoresharp(SWIGStringDelegate stringDelegate) {
    standins::testcore::RegisterStringCallback(stringDelegate);
}

}  // extern "C"

// Publishes the exported functions by name under one module name, so that they can be looked up as
// in a loaded library. The same list that defined the functions fills the table, so the two cannot
// drift apart. The three callback registrations are not in that list and are added by hand; a new
// one has to be added here too.
void standins::testcore::Register() {
    using engine::NativeModules::Entry;
    engine::NativeModules::Entries entries = {
#define PROBEX_CORE_TABLE(result, name, parameters, arguments) {"CSharp_Probex_" #name, Entry(&CSharp_Probex_##name)},
        PROBEX_ENTRY_POINTS(PROBEX_CORE_TABLE)
#undef PROBEX_CORE_TABLE
            {"SWIGRegisterExceptionCallbacks_pbxcoresharp", Entry(&SWIGRegisterExceptionCallbacks_pbxcoresharp)},
        {"SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp",
         Entry(&SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp)},
        {"SWIGRegisterStringCallback_pbxcoresharp", Entry(&SWIGRegisterStringCallback_pbxcoresharp)},
    };
    engine::NativeModules::Register("pbxcoresharp", std::move(entries));
}
