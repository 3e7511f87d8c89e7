/*
 * Runs a test script as a state machine that advances a little with every update. An arriving run
 * replaces the state, keeps the registered descriptors and is parsed whole into a tree of
 * statements. Update then works on the top of a stack of activations, handing the statement
 * callback its routes; the callback answers through the Set, Skip and Fail calls, which change the
 * activation that the next step reads. A failure unwinds the stack, cleaning up each created
 * statement, until a retry with time left restarts its body or the stack is empty and the test
 * ends. All of it shares the one State.
 */
#include "standins/testcore/Runner.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <charconv>
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace standins::testcore {
namespace {

using namespace engine;

// The callback receives these as plain integers counted from 0 (Create is 0, EndQuery is 8), so
// reordering or inserting an entry changes what the other side is told.
enum class ScriptRoute : std::int32_t {
    Create,
    Destroy,
    Initialize,
    Run,
    Cleanup,
    Timeout,
    GetDefaultTimeout,
    Monitor,
    EndQuery,
};

constexpr std::int32_t kLeaf = 1;
constexpr std::int32_t kCompound = 2;
constexpr std::int32_t kParallel = 3;
// Shares no number with the three types above, and RegisterDescriptor refuses it, so only
// RegisterRetry can add a descriptor that Step treats as a retry.
constexpr std::int32_t kBuiltInRetry = 0;
constexpr std::int32_t kWarning = 0;
constexpr std::int32_t kFailure = 1;
constexpr int kTabWidth = 4;
constexpr const char* kNoStatement = "The script holds no statement: it is empty or only comments";

// A leaf goes from Run straight to Cleanup. A retry uses only Create, Body and Destroy, and is
// given no routes in any of them.
enum class Phase { Create, Timeout, Initialize, Run, Body, Cleanup, Destroy };

// One statement being run. It lives in the stack's vector, so a push may move it and a pop
// destroys it: a reference to it must not be used after either.
struct Activation {
    const Statement* statement = nullptr;
    // A retry keeps 0 for its whole life, as does a statement that fails before its create route.
    std::uint64_t index = 0;  // 0 until created
    Phase phase = Phase::Create;
    bool completed = false;
    bool failed = false;
    bool skipped = false;
    // Set once the time-out is known, so initialising and running draw on the same allowance.
    double started = 0;
    double timeoutSeconds = Runner::kDefaultTimeoutSeconds;
    bool tried = false;  // it has been given its initialise or run route at least once
    // The position of the child to run, moved on by Pop when that child ends and not when it is
    // pushed.
    std::size_t bodyNext = 0;
    double retryUntil = 0;  // of a retry
};

struct State {
    // A deque, because parsed statements point at their descriptors and adding one at the end
    // leaves those pointers valid.
    std::deque<Descriptor> descriptors;
    std::optional<FarmClient::Run> run;
    bool ended = false;
    bool failed = false;  // the test's one failure has been reported
    // True from a failure until the chosen retry restarts or the test ends; it makes Pop pass the
    // failure on to the parent.
    bool unwinding = false;
    std::optional<std::size_t> retrying;  // the stack position of the retry that restarts after this unwinding
    std::vector<Statement> script;
    std::size_t next = 0;
    std::vector<Activation> stack;
    // Values last for the whole run: a retry that restarts its body still sees what the earlier
    // attempt stored.
    std::map<std::string, Value> variables;
    std::uint64_t nextIndex = 1;
    std::optional<std::uint64_t> routing;  // the statement whose route runs now
};

State& The() {
    static State state;
    return state;
}

double Now() { return Time::RealSinceStartup(); }

// The plus sign is skipped by hand because from_chars does not accept one: "+5" gives 5. Empty
// text, trailing characters as in "12a" and a number too large for 64 bits all throw.
std::int64_t IntegerOf(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const char* start = text.data() + (text.starts_with("+") ? 1 : 0);
    const auto [stop, error] = std::from_chars(start, end, value);
    if (error != std::errc() || stop != end) throw CoreFailure(FailureKind::Argument, text + " is no integer", "name");
    return value;
}

double RealOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const char* start = text.data() + (text.starts_with("+") ? 1 : 0);
    const auto [stop, error] = std::from_chars(start, end, value);
    if (error != std::errc() || stop != end) throw CoreFailure(FailureKind::Argument, text + " is no number", "name");
    return value;
}

// A tab adds a flat four columns and does not align to a tab stop: a space followed by a tab gives
// 5, not 4.
int IndentOf(std::string_view line) {
    int indent = 0;
    for (const char c : line) {
        if (c == ' ') {
            ++indent;
        } else if (c == '\t') {
            indent += kTabWidth;
        } else {
            break;
        }
    }
    return indent;
}

struct ScriptError {
    int line;
    std::string text;
    std::string message;
};

// Builds the tree from indentation alone. `open` holds the chain of statements that the next line
// could belong to, with indents strictly rising. With lines indented 0, 4, 4 and 0, the third
// drops the second and becomes another child of the first, while the fourth drops both and is top
// level. Stops at the first bad line and returns it; nothing is returned when the whole script is
// read.
std::optional<ScriptError> Parse(const std::string& script, std::vector<Statement>& statements) {
    struct Open {
        int indent;
        Statement* statement;
    };
    std::vector<Open> open;
    int number = 0;
    for (std::string line : engine::Text::Split(script, '\n')) {
        // Counted before blank lines and comments are skipped, so that a reported number is the
        // line's place in the script as written.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = engine::Text::Trim(line);
        if (text.empty() || text.starts_with("#")) continue;
        const int indent = IndentOf(line);
        while (!open.empty() && open.back().indent >= indent) open.pop_back();
        Statement statement{.line = number, .text = text};
        // Descriptors are tried in the order of their registration and the first match wins, so an
        // earlier, broader expression hides a later one.
        for (const Descriptor& descriptor : The().descriptors) {
            if (descriptor.expression.Matches(text, statement.match)) {
                statement.descriptor = &descriptor;
                break;
            }
        }
        if (!statement.descriptor)
            return ScriptError{number, text, "Line " + std::to_string(number) + " matches no statement: " + text};
        Statement* parent = open.empty() ? nullptr : open.back().statement;
        if (parent && parent->descriptor->type == kLeaf) {
            return ScriptError{
                number, text,
                "Line " + std::to_string(number) + " is indented under a statement that takes no body: " + text};
        }
        std::vector<Statement>& into = parent ? parent->body : statements;
        into.push_back(std::move(statement));
        // The pointer stays valid while it is open: a vector grows only when a sibling is added,
        // and by then the earlier siblings have been dropped from `open`.
        open.push_back({indent, &into.back()});
    }
    return std::nullopt;
}

std::string Where(const Statement* statement) {
    return statement ? "line " + std::to_string(statement->line) + ": " + statement->text : std::string("the script");
}

void Log(CoreLevel level, const std::string& message) {
    WriteLog(static_cast<std::int32_t>(level), "Script", message, "", 0);
}

// Tells the log, the farm and the registered callback of one issue. It leaves the state alone: a
// caller that means the test to fail sets `failed` itself, so a warning does not change the
// outcome.
void ReportIssue(std::int32_t type, const std::string& message, const std::string& extended,
                 const Statement* statement) {
    const State& state = The();
    Log(type == kFailure ? CoreLevel::Error : CoreLevel::Warning, message + " (" + extended + ")");
    if (state.run) {
        FarmClient::Post("farm/issue", Fields({{"run", state.run->id},
                                               {"type", type == kFailure ? "Failure" : "Warning"},
                                               {"message", message},
                                               {"details", extended},
                                               {"line", statement ? statement->line : 0},
                                               {"text", statement ? statement->text : std::string()}}));
    }
    if (Registered().issue) Registered().issue(message.c_str(), extended.c_str(), type);
}

// Marked as ended before anything is called, so that a callback that reports a failure or warning
// from in here changes nothing. The success callback is kept for a passed test, while the close
// callback follows either outcome.
void End() {
    State& state = The();
    if (state.ended) return;
    state.ended = true;
    Log(state.failed ? CoreLevel::Error : CoreLevel::Success, state.failed ? "The test failed." : "The test passed.");
    if (state.run) {
        FarmClient::Post("farm/result",
                         Fields({{"run", state.run->id}, {"outcome", state.failed ? "failed" : "passed"}}));
    }
    if (!state.failed && Registered().success) Registered().success();
    if (Registered().close) Registered().close();
}

// Index 0 finds nothing, since retries and statements not yet created all carry it and could not
// be told apart.
Activation* ActivationOf(std::uint64_t index) {
    for (Activation& activation : The().stack) {
        if (activation.index == index && index != 0) return &activation;
    }
    return nullptr;
}

// For calls that need a running statement: it throws where SetCompleted, SetFailed and Skip ignore
// an index that is no longer on the stack.
Activation& Bound(const StatementObject& statement) {
    Activation* activation = ActivationOf(statement.index);
    if (!activation) throw CoreFailure(FailureKind::InvalidOperation, "The statement is not running");
    return *activation;
}

std::int64_t Route(Activation& activation, ScriptRoute route) {
    const ScriptStatementCallback callback = Registered().statement;
    if (!callback) throw CoreFailure(FailureKind::InvalidOperation, "No statement callback is registered");
    // Lets Fail and Warn, which are given no statement, name the one whose route made the call.
    The().routing = activation.index;
    const Descriptor& descriptor = *activation.statement->descriptor;
    const std::int64_t result =
        callback(static_cast<std::int32_t>(route), descriptor.className.c_str(), activation.index, descriptor.type);
    The().routing.reset();
    return result;
}

/// The failure of the statement on top: unwinds to the nearest retry with time left, or ends the test.
void BeginFailure(const std::string& message, const std::string& extended) {
    State& state = The();
    Activation& failing = state.stack.back();
    failing.failed = true;
    const double now = Now();
    state.retrying.reset();
    // Starts below the failing statement, so a retry cannot rescue itself. With three activations
    // it looks at position 1, then 0, and the innermost retry with time left wins. Once the test
    // has failed, no retry is chosen any more.
    for (std::size_t i = state.stack.size() - 1; i-- > 0;) {
        const Activation& outer = state.stack[i];
        if (outer.statement->descriptor->type == kBuiltInRetry && now < outer.retryUntil && !state.failed) {
            state.retrying = i;
            break;
        }
    }
    if (state.retrying) {
        Log(CoreLevel::Info, "Retrying after: " + message + " (" + extended + ")");
    } else if (!state.failed) {
        state.failed = true;
        ReportIssue(kFailure, message, extended, failing.statement);
    }
    state.unwinding = true;
    // Index 0 means that no create route was given, so there is nothing to clean up and the
    // statement is only popped.
    failing.phase = failing.index == 0 ? Phase::Destroy : Phase::Cleanup;
}

// Ends the statement on top and settles what its parent does next: go on to the following child,
// restart as the chosen retry, or fail as well. When the stack becomes empty, `unwinding` is left
// for Update to read.
void Pop() {
    State& state = The();
    state.stack.pop_back();
    if (state.stack.empty()) return;
    Activation& parent = state.stack.back();
    if (!state.unwinding) {
        ++parent.bodyNext;
        return;
    }
    // The retry chosen when the failure began restarts its body, even if its time ran out while the body was cleaned
    // up: the failure was not reported, so it must not end the test.
    if (state.retrying == state.stack.size() - 1) {
        state.unwinding = false;
        state.retrying.reset();
        parent.bodyNext = 0;
        return;
    }
    parent.failed = true;
    parent.phase = parent.index == 0 ? Phase::Destroy : Phase::Cleanup;
}

bool TimedOut(Activation& activation) {
    // A statement that was never tried cannot time out, so even after a very long frame it gets
    // one attempt. Exactly reaching the limit is still in time.
    if (!activation.tried || Now() - activation.started <= activation.timeoutSeconds) return false;
    Route(activation, ScriptRoute::Timeout);
    // Its time-out route may have failed it already, with its own reason.
    if (!activation.failed)
        BeginFailure("The statement timed out after " +
                         std::to_string(static_cast<long long>(activation.timeoutSeconds)) + " seconds",
                     Where(activation.statement));
    return true;
}

/// One step of the statement on top; true once a route has been given.
bool Step() {
    State& state = The();
    Activation& activation = state.stack.back();
    const Statement& statement = *activation.statement;
    const std::int32_t type = statement.descriptor->type;
    // A retry returns false at each step, so Update goes on to the statement inside it within the
    // same update.
    if (type == kBuiltInRetry) {
        switch (activation.phase) {
            case Phase::Create: {
                const Argument& time = statement.match.arguments.at("time");
                double seconds = 0;
                try {
                    seconds = (time.isVariable ? state.variables[time.text] : Value(IntegerOf(time.text))).ToDouble();
                } catch (const Error& error) {
                    // A time that no number holds fails the retry's line, rather than every update after it.
                    BeginFailure(error.what(), Where(&statement));
                    return false;
                }
                activation.retryUntil = Now() + seconds;
                activation.phase = Phase::Body;
                Log(CoreLevel::Info, "Running " + Where(&statement));
                return false;
            }
            case Phase::Body:
                if (activation.bodyNext < statement.body.size()) {
                    // This may move the stack's storage and leave `activation` dangling, so the
                    // step ends here.
                    state.stack.push_back({.statement = &statement.body[activation.bodyNext]});
                    return false;
                }
                Pop();
                return false;
            default: Pop(); return false;
        }
    }
    switch (activation.phase) {
        case Phase::Create:
            activation.index = state.nextIndex++;
            Log(CoreLevel::Info, "Running " + Where(&statement));
            // Set before the route is given: a failure reported inside it moves the phase to
            // Cleanup, and setting the phase afterwards would overwrite that.
            activation.phase = Phase::Timeout;
            Route(activation, ScriptRoute::Create);
            return true;
        case Phase::Timeout: {
            const std::int64_t seconds = Route(activation, ScriptRoute::GetDefaultTimeout);
            if (activation.failed) return true;  // it is cleaned up, never started
            // Zero or a negative answer means that the statement has no time-out of its own.
            activation.timeoutSeconds = static_cast<double>(seconds > 0 ? seconds : Runner::kDefaultTimeoutSeconds);
            activation.started = Now();
            // Inside a retry, a statement waits no longer than the retry's time: its time-out then ends the retry.
            for (const Activation& outer : state.stack) {
                // A retry whose time is already over sets no limit, as it would leave zero or
                // negative seconds.
                if (outer.statement->descriptor->type != kBuiltInRetry || outer.retryUntil <= activation.started)
                    continue;
                // For example, a retry that ends at 110 and a statement started at 104 with 20
                // seconds of its own give 6 seconds. When it times out, 110 has passed, so
                // BeginFailure no longer picks that retry.
                activation.timeoutSeconds = std::min(activation.timeoutSeconds, outer.retryUntil - activation.started);
            }
            activation.phase = Phase::Initialize;
            return true;
        }
        case Phase::Initialize:
        case Phase::Run: {
            if (TimedOut(activation)) return true;
            const bool initializing = activation.phase == Phase::Initialize;
            // Cleared before each attempt, so that a completion of the initialise route is not
            // taken for one of the run route.
            activation.completed = false;
            activation.tried = true;
            Route(activation, initializing ? ScriptRoute::Initialize : ScriptRoute::Run);
            if (activation.failed) return true;  // its failure began when it was reported
            // Looked at before `completed`, so a skipped statement never enters its body, even if
            // it also reported completion. If neither is set, the phase stays and the same route
            // is given again in the next update, until the time-out.
            if (activation.skipped) {
                activation.phase = Phase::Cleanup;
            } else if (activation.completed) {
                activation.phase = initializing ? Phase::Run : type == kLeaf ? Phase::Cleanup : Phase::Body;
            }
            return true;
        }
        case Phase::Body:
            // The children still run one after another. The monitor and end query routes are given
            // only while the parallel compound is on top, which is before each child and once
            // after the last, and a nonzero answer skips the children that remain.
            if (type == kParallel) {
                Route(activation, ScriptRoute::Monitor);
                if (activation.failed) return true;
                const bool ended = Route(activation, ScriptRoute::EndQuery) != 0;
                if (activation.failed) return true;
                if (ended) {
                    activation.phase = Phase::Cleanup;
                    return true;
                }
            }
            if (activation.bodyNext < statement.body.size()) {
                state.stack.push_back({.statement = &statement.body[activation.bodyNext]});
                // A parallel compound has already given its routes in this step, so its child
                // waits for the next update; a compound's child is created in this one. `type` is
                // a copy, still good after the push.
                return type == kParallel;
            }
            activation.phase = Phase::Cleanup;
            return type == kParallel;
        case Phase::Cleanup:
            Route(activation, ScriptRoute::Cleanup);
            // Set after the route, unlike in Create: a failure during cleanup puts the phase back
            // to Cleanup, and this line keeps the route from being given twice.
            activation.phase = Phase::Destroy;
            return true;
        case Phase::Destroy: {
            // Read before Pop, which destroys the activation.
            const bool created = activation.index != 0;
            if (created) Route(activation, ScriptRoute::Destroy);
            Pop();
            return created;
        }
    }
    return false;
}

/// The script is parsed whole on arrival: a line that matches nothing fails the test before anything runs, and so
/// does a script with no statement at all, which would otherwise pass without having tested anything.
void Begin() {
    State& state = The();
    if (Registered().descriptor) Registered().descriptor();
    if (const auto error = Parse(state.run->script, state.script)) {
        state.failed = true;
        Statement where{.line = error->line, .text = error->text};
        ReportIssue(kFailure, error->message, Where(&where), &where);
        End();
    } else if (state.script.empty()) {
        state.failed = true;
        ReportIssue(kFailure, kNoStatement, Where(nullptr), nullptr);
        End();
    }
}

// Tells three cases apart: an argument that the line gives, a parameter that the expression has
// but the line leaves out, which is null, and a name that the expression does not know, which
// throws.
const Argument* ArgumentOf(const StatementObject& statement, const std::string& name) {
    const Activation& activation = Bound(statement);
    const auto& arguments = activation.statement->match.arguments;
    if (const auto found = arguments.find(name); found != arguments.end()) return &found->second;
    if (!activation.statement->descriptor->expression.ParameterNames().contains(name)) {
        throw CoreFailure(FailureKind::Argument, "The statement has no parameter named " + name, "name");
    }
    return nullptr;
}

}  // namespace

void Runner::RegisterDescriptor(const std::string& className, const std::string& expression, std::int32_t type) {
    if (type != kLeaf && type != kCompound && type != kParallel) {
        throw CoreFailure(FailureKind::ArgumentOutOfRange, "A statement is a leaf, a compound or a parallel compound",
                          "statementType");
    }
    if (className.empty()) throw CoreFailure(FailureKind::ArgumentNull, "A statement needs its class", "className");
    try {
        The().descriptors.push_back({className, Expression(expression), type});
    } catch (const FormatError& error) {
        throw CoreFailure(FailureKind::Argument, error.what(), "expression");
    }
}

// Does nothing if a retry is there already. Since Reset drops the descriptors, the retry has to be
// registered again after it.
void Runner::RegisterRetry() {
    for (const Descriptor& descriptor : The().descriptors) {
        if (descriptor.type == kBuiltInRetry) return;
    }
    The().descriptors.push_back({"", Expression(kRetryExpression), kBuiltInRetry});
}

// Only the descriptors outlive the previous run; its stack, variables and outcome are dropped
// before the new script is parsed.
void Runner::Arrived(FarmClient::Run run) {
    State& state = The();
    std::deque<Descriptor> descriptors = std::move(state.descriptors);
    state = State();
    state.descriptors = std::move(descriptors);
    state.run = std::move(run);
    Begin();
}

void Runner::Update() {
    State& state = The();
    if (state.ended || !state.run) return;
    while (true) {
        if (state.stack.empty()) {
            // An empty stack while unwinding means that no retry took the failure, so the
            // statements left in the script are not run.
            if (state.unwinding || state.next >= state.script.size()) return End();
            state.stack.push_back({.statement = &state.script[state.next++]});
        }
        // Steps that give no route are run on in the same update, so entering bodies and retries
        // costs no frames.
        if (Step() || state.ended) return;
    }
}

bool Runner::HasCompleted() { return The().ended; }

std::optional<std::string> Runner::RunId() {
    const State& state = The();
    return state.run ? std::optional(state.run->id) : std::nullopt;
}

// Unlike Arrived, this drops the descriptors too.
void Runner::Reset() {
    State& state = The();
    state = State();
}

// Blames the statement whose route is running, or else the one on top of the stack. With neither,
// as between two top-level statements, the failure is reported for the script and the next update
// ends the test.
void Runner::Fail(const std::string& message, const std::string& extraInfo) {
    State& state = The();
    if (state.ended || !state.run) return;
    Activation* activation = state.routing ? ActivationOf(*state.routing) : nullptr;
    if (!activation && !state.stack.empty()) activation = &state.stack.back();
    const std::string where = Where(activation ? activation->statement : nullptr);
    const std::string extended = extraInfo.empty() ? where : extraInfo + " (" + where + ")";
    if (!activation) {
        if (!state.failed) {
            state.failed = true;
            ReportIssue(kFailure, message, extended, nullptr);
        }
        state.unwinding = true;
        return;
    }
    // The first reason stands: a statement that is already failing is not failed again by what its
    // cleanup reports.
    if (state.stack.back().failed) return;
    BeginFailure(message, extended);
}

void Runner::Warn(const std::string& description) {
    State& state = The();
    if (state.ended || !state.run) return;
    // Outside a route there is no fallback to the top of the stack, so the warning is put down to
    // the script.
    Activation* activation = state.routing ? ActivationOf(*state.routing) : nullptr;
    const Statement* statement = activation ? activation->statement : nullptr;
    ReportIssue(kWarning, description, Where(statement), statement);
}

void Runner::SetCompleted(const StatementObject& statement) {
    Activation* activation = ActivationOf(statement.index);
    if (activation && !activation->failed) activation->completed = true;
}

void Runner::SetFailed(const StatementObject& statement, const std::string& reason) {
    Activation* activation = ActivationOf(statement.index);
    if (!activation || activation->failed || The().ended) return;
    if (activation != &The().stack.back()) return;  // only the statement being run can fail
    BeginFailure(reason, Where(activation->statement));
}

// Takes effect after the next initialise or run route: a statement skipped during its create route
// is still initialised once before it is cleaned up.
void Runner::Skip(const StatementObject& statement) {
    Activation* activation = ActivationOf(statement.index);
    if (activation && !activation->failed) activation->skipped = true;
}

bool Runner::IsZoneMatched(const StatementObject& statement, const std::string& zone) {
    return Bound(statement).statement->match.zones.contains(zone);
}

// Null when the line leaves the parameter out. A literal is converted by its declared type, and a
// type without a rule here comes back as its text.
Value Runner::Read(const StatementObject& statement, const std::string& name) {
    const Argument* argument = ArgumentOf(statement, name);
    if (!argument) return Value();
    if (argument->isVariable) {
        const auto& variables = The().variables;
        const auto found = variables.find(argument->text);
        if (found == variables.end()) {
            throw CoreFailure(FailureKind::Argument, "The variable $" + argument->text + " has no value", "name");
        }
        // A parameter of type variable yields the name rather than the value, though the lookup
        // above still demands that the variable has one.
        return argument->type == "variable" ? Value(argument->text) : found->second;
    }
    if (argument->type == "real") return Value(RealOf(argument->text));
    if (argument->type == "integer") return Value(IntegerOf(argument->text));
    if (argument->type == "json") return Json::Parse(argument->text);
    return Value(argument->text);
}

std::string Runner::ReadJson(const StatementObject& statement, const std::string& name) {
    const Argument* argument = ArgumentOf(statement, name);
    if (!argument) return {};
    // Literal JSON is returned just as it was written, without being parsed and written anew.
    // Other values go through Read, and a parameter left out gives an empty string, not "null".
    if (argument->type == "json" && !argument->isVariable) return argument->text;
    const Value value = Read(statement, name);
    return Json::Write(value);
}

void Runner::Store(const StatementObject& statement, const std::string& name, Value value) {
    const Argument* argument = ArgumentOf(statement, name);
    if (!argument) throw CoreFailure(FailureKind::Argument, "The line gives no variable for " + name, "name");
    std::string variable = argument->text;
    // Names are kept without the dollar sign, so "$score" and "score" store to the same variable.
    if (variable.starts_with("$")) variable.erase(0, 1);
    The().variables[variable] = std::move(value);
}

// A string comes back bare, without the quotes that JSON would put around it; other values are
// written as JSON, so the number 5 gives "5".
std::string Runner::TextOf(const Value& value) { return value.IsString() ? value.AsString() : Json::Write(value); }

}  // namespace standins::testcore
