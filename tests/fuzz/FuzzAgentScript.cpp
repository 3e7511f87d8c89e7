#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Value.h"
#include "standins/testcore/Core.h"
#include "standins/testcore/Runner.h"

namespace {

using namespace standins::testcore;

constexpr std::int32_t kLeaf = 1;
constexpr std::int32_t kCompound = 2;
constexpr std::int32_t kParallel = 3;
constexpr std::int32_t kFailureIssue = 1;
constexpr int kMostUpdates = 200000;
constexpr int kMostFailuresARun = 3;  // so that a retry's body passes in the end

/// Statements of every kind and parameter type, by their class, which is their first word.
const std::pair<const char*, std::int32_t> kStatements[] = {
    {"say (word:string)", kLeaf},
    {"set (outVar:variable) to (value:json)", kLeaf},
    {"move to (x:real),(y:real) [slowly:taking (time:integer) seconds]", kLeaf},
    {"compare (first:json) (operator:nonwhitespace{==,!=,>,>=}) (second:json) with message (message:string)",
     kCompound},
    {"flaky", kLeaf},
    {"when (answer:string)", kCompound},
    {"together", kParallel},
    {"vantor.logs.wait [duration:for (time:integer) seconds] to maybe hear (listener:string)", kCompound},
};

struct RunSeen {
    int failures = 0;  // Failure issues
    int successes = 0;
    int closes = 0;
    int failedStatements = 0;
    std::uint64_t updates = 0;
};

RunSeen seen;
std::map<std::string, std::set<std::string>> parametersOf;  // by class

/// Plays the game's side of every statement: reads each parameter, as the statements do, and completes each phase.
std::int64_t OnStatement(std::int32_t route, const char* className, std::uint64_t index, std::int32_t type) {
    StatementObject statement;
    statement.index = index;
    statement.isCompound = type != kLeaf;
    const std::string name = className ? className : "";
    switch (route) {
        case 6: return 1;                                                 // the default time-out
        case 8: return static_cast<std::int64_t>(seen.updates % 3 == 0);  // a parallel compound's end query
        case 2:
        case 3: break;
        default: return -1;
    }
    for (const std::string& parameter : parametersOf[name]) {
        try {
            (void)Runner::Read(statement, parameter);
            (void)Runner::ReadJson(statement, parameter);
            (void)Runner::IsZoneMatched(statement, parameter);
        } catch (const engine::Error&) {
            // a value that does not read as its type, or a variable without a value: the statement's own failure
        }
    }
    if (route == 3 && name == "flaky" && seen.failedStatements < kMostFailuresARun) {
        ++seen.failedStatements;
        Runner::SetFailed(statement, "not yet");
        return -1;
    }
    if (route == 3 && parametersOf[name].contains("outVar")) Runner::Store(statement, "outVar", engine::Value(10000.0));
    if (route == 3 && name == "when" && seen.updates % 2 == 0) {
        Runner::Skip(statement);
        return -1;
    }
    Runner::SetCompleted(statement);
    return -1;
}

void OnIssue(const char*, const char*, std::int32_t type) {
    if (type == kFailureIssue) ++seen.failures;
}
void OnSuccess() { ++seen.successes; }
void OnClose() { ++seen.closes; }

bool Prepare() {
    Registered().statement = &OnStatement;
    Registered().issue = &OnIssue;
    Registered().success = &OnSuccess;
    Registered().close = &OnClose;
    for (const auto& [expression, type] : kStatements) {
        const std::string text = expression;
        const std::string className = text.substr(0, text.find(' '));
        Runner::RegisterDescriptor(className, text, type);
        parametersOf[className] = Expression(text).ParameterNames();
    }
    Runner::RegisterRetry();
    return true;
}

}  // namespace

/// A whole script, as the farm sends it, is parsed and run to its end: a script that does not parse fails at once,
/// any other ends in time, and a test reports at most its one failure and passes only without it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = Prepare();
    (void)prepared;
    seen = RunSeen();
    Runner::Arrived({"fuzz", std::string(reinterpret_cast<const char*>(data), size)});
    while (!Runner::HasCompleted()) {
        if (++seen.updates > kMostUpdates) __builtin_trap();  // the run never ends
        try {
            Runner::Update();
        } catch (const engine::Error&) {
            // the entry point's guard hands this to the error callbacks, and the next update goes on
        }
    }
    (void)TakeLogLines();
    if (seen.failures > 1 || seen.closes != 1) __builtin_trap();
    if (seen.successes != (seen.failures == 0 ? 1 : 0)) __builtin_trap();
    return 0;
}
