#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Value.h"
#include "standins/testcore/Expression.h"
#include "testagent/binding/EntryPoints.h"

/// The inside of the native test core. Nothing here is seen by the game, which reaches the core by its entry points.
namespace standins::testcore {

using namespace Probex::EntryPoints;

/// How an entry point fails: the kind of the binding's error callback that reports it.
enum class FailureKind { Application, InvalidOperation, IO, NullReference, Argument, ArgumentNull, ArgumentOutOfRange };

struct CoreFailure : engine::Error {
    CoreFailure(FailureKind failureKind, const std::string& message, std::string parameter = {})
        : Error(message), kind(failureKind), paramName(std::move(parameter)) {}
    FailureKind kind;
    std::string paramName;
};

/// Every object that crosses as a handle.
struct CoreObject {
    virtual ~CoreObject() = default;
};

/// The live handles. A handle that is not live is refused, never followed.
namespace Objects {

Handle Add(std::unique_ptr<CoreObject> object);
/// An object that another one holds: its handle is never released.
void Borrow(CoreObject* object);
void Forget(CoreObject* object);
void Delete(Handle handle);
CoreObject& Find(Handle handle, const char* what);

template <class T>
T& Get(Handle handle, const char* what) {
    auto* object = dynamic_cast<T*>(&Find(handle, what));
    if (!object) throw CoreFailure(FailureKind::Argument, std::string("The handle is no ") + what, "self");
    return *object;
}

}  // namespace Objects

struct StringListObject : CoreObject {
    std::vector<std::string> items;
};

struct CommandObject : CoreObject {
    std::string name, shortcut, description, defaultValue;
    std::int32_t flag = 1;
};

struct CommandListObject : CoreObject {
    ~CommandListObject() override;
    std::vector<std::unique_ptr<CommandObject>> commands;
};

struct CommandValueObject : CoreObject {
    std::int32_t resolveType = 0;
    std::string text;
};

/// The option parser: the options known and what the last parse found.
struct CommandOptionObject : CoreObject {
    std::string appName, appDescription;
    std::vector<CommandObject> commands;
    std::map<std::string, std::vector<std::string>> values;  // by the option's name
    std::set<std::string> specified;
};

struct AddressObject : CoreObject {
    std::string host;
    std::uint32_t port = 0;
};

struct AgentParametersObject : CoreObject {
    std::string test;  // the script's path
    std::optional<AddressObject> farm;
};

struct AssertionObject : CoreObject {
    std::string message, extraInfo, file, category;
    std::int32_t line = 0;
};

struct LogChannelObject : CoreObject {
    std::string name;
};

struct LogStatementObject : CoreObject {
    std::int32_t level = 0;
    std::string message, channel, file;
    std::int32_t line = 0;
    std::uint64_t timestamp = 0;  // milliseconds since 1970, UTC
};

/// A statement object that the game made, bound by its script index to a statement of the running script.
struct StatementObject : CoreObject {
    std::uint64_t index = 0;
    bool isCompound = false;
};

struct Descriptor {
    std::string className;
    Expression expression;
    std::int32_t type = 1;  // leaf 1, compound 2, parallel compound 3; 0 for the built-in retry
};

/// Parses the script's lines into statements of the registered expressions.
struct Statement {
    int line = 0;
    std::string text;
    const Descriptor* descriptor = nullptr;
    Match match;
    std::vector<Statement> body;
};

struct ServiceObject : CoreObject {};

struct ArtefactSourceObject : ServiceObject {};

struct ScriptServiceObject : ServiceObject {
    bool hasParsers = false;
    bool hasBuiltIns = false;
};

struct TestAgentObject : ServiceObject {
    AgentParametersObject parameters;
    bool runOnForegroundUpdate = true;
};

struct ClientObject : CoreObject {
    std::vector<ServiceObject*> services;
    bool connected = false;
};

/// The core's one logger, router and statement factory.
struct LoggerObject : CoreObject {};
struct RouterObject : CoreObject {};
struct FactoryObject : CoreObject {};

/// What the binding registered with the core.
struct Callbacks {
    ExceptionDelegate exceptions[11] = {};
    ExceptionArgumentDelegate argumentExceptions[3] = {};
    SWIGStringDelegate makeString = nullptr;
    RouteCallback route = nullptr;
    ScriptStatementCallback statement = nullptr;
    ProgressCallback progress = nullptr;
    LogWriteCallback logWrite = nullptr;
    LogFlushCallback logFlush = nullptr;
    ServiceSuccessCallback success = nullptr;
    ServiceDescriptorCallback descriptor = nullptr;
    ServiceIssueCallback issue = nullptr;
    ServiceCloseCallback close = nullptr;
};

Callbacks& Registered();

/// A text result, made by the binding's string callback.
char* MakeString(const std::string& text);

/// The core's log: each line goes to the write listener and is kept for the artefact source.
void WriteLog(std::int32_t level, const std::string& channel, const std::string& message, const std::string& file,
              std::int32_t line);
std::string RenderLogLine(const LogStatementObject& statement);
/// The lines kept since the last call.
std::vector<std::string> TakeLogLines();

/// A map of these fields, in this order.
inline engine::Value Fields(std::initializer_list<std::pair<const char*, engine::Value>> fields) {
    engine::Value map = engine::Value::NewMap();
    for (const auto& [key, value] : fields) map.Set(key, value);
    return map;
}

enum class CoreLevel : std::int32_t { Trace, Debug, Info, Success, Warning, Error, Always, Off };

}  // namespace standins::testcore
