/*
 * Serves test scripts to an agent and records what it reports back. "farm/hello" reads the script,
 * opens a run and hands out its id; the later posts name that id to add issues, log lines and the
 * outcome. FarmRuns gathers it all per run, through the running farm's database or by opening the
 * file itself.
 */
#include <variant>

#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"
#include "standins/servers/Servers.h"
#include "standins/servers/Service.h"

namespace standins {
namespace {

using namespace engine;

constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kUnreadable = 422;
// 1 MiB, or 1048576 bytes; a script of exactly that size is still accepted.
constexpr std::uintmax_t kLargestScript = 1 << 20;

// IF NOT EXISTS keeps the runs of earlier sessions when the file is opened again. AUTOINCREMENT
// never reuses an id, so ordering by id gives the order of arrival. A new run counts as 'running'
// until Result overwrites that.
constexpr const char* kFarmSchema = R"(
    CREATE TABLE IF NOT EXISTS farm_runs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        test TEXT NOT NULL,
        platform TEXT NOT NULL,
        script TEXT NOT NULL,
        outcome TEXT NOT NULL DEFAULT 'running'
    );
    CREATE TABLE IF NOT EXISTS farm_issues (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        run INTEGER NOT NULL,
        type TEXT NOT NULL,
        message TEXT NOT NULL,
        details TEXT NOT NULL,
        line INTEGER NOT NULL,
        text TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS farm_logs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        run INTEGER NOT NULL,
        line TEXT NOT NULL
    );
)";

// Shared by Farm and FarmRuns, so that both open the same file.
std::filesystem::path FarmFile() { return Paths::Data() / "standins" / "farm.db"; }

/// Why the farm hands out no script for a test, with the status of its refusal.
struct Refusal {
    int status;
    std::string reason;
};

/// The script at that path, or why there is none to hand out.
std::variant<std::string, Refusal> ReadScript(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw; a missing file, a folder and a path that
    // cannot be examined all end in 404.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return Refusal{kNotFound, "There is no script at that path"};
    }
    // On failure file_size returns the largest possible number and sets `error`. The second
    // condition, evaluated after it, keeps that from being reported as "too large", and
    // Files::Read below meets the problem instead.
    if (std::filesystem::file_size(path, error) > kLargestScript && !error) {
        return Refusal{kTooLarge, "The script at that path is over 1 MB"};
    }
    try {
        // The limit is passed again because the file may have grown since its size was taken.
        return Files::Read(path, kLargestScript);
    } catch (const IoError& failure) {
        return Refusal{kUnreadable, std::string("The script at that path cannot be read: ") + failure.what()};
    }
}

// A field that is absent or not a string becomes empty text, which the NOT NULL columns accept.
std::string Text(const Request& request, const char* field) {
    const Value& value = request.json[field];
    return value.IsString() ? value.AsString() : std::string();
}

// The id travels as a string, as Hello sent it: "12" becomes 12. A missing id throws here and text
// that is no number throws in stoll, so the post is not stored.
std::int64_t RunOf(const Request& request) {
    const Value& run = request.json["run"];
    if (!run.IsString()) throw Error("A post names its run");
    return std::stoll(run.AsString());
}

Reply Hello(Database& database, const Request& request) {
    const std::string test = Text(request, "test");
    // Read before anything is stored, so a refused test leaves no run behind.
    const std::variant<std::string, Refusal> read = ReadScript(test);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return {.status = refusal->status, .body = Json::Write(ValueMap{{"error", refusal->reason}})};
    }
    const std::string& script = std::get<std::string>(read);
    database.Run("INSERT INTO farm_runs (test, platform, script) VALUES (?, ?, ?)",
                 {test, Text(request, "platform"), script});
    // SQLite keeps this id per connection. It belongs to the insert above because routes run one
    // at a time, so no other insert can come between.
    const std::int64_t run = database.Run("SELECT last_insert_rowid()").at(0).at(0).ToInt64();
    return {.body = Json::Write(ValueMap{{"run", std::to_string(run)}, {"script", script}})};
}

std::string Issue(Database& database, const Request& request) {
    const Value& line = request.json["line"];
    database.Run("INSERT INTO farm_issues (run, type, message, details, line, text) VALUES (?, ?, ?, ?, ?, ?)",
                 {RunOf(request), Text(request, "type"), Text(request, "message"), Text(request, "details"),
                  line.IsInteger() ? line.ToInt64() : 0, Text(request, "text")});
    return "{}";
}

std::string LogLines(Database& database, const Request& request) {
    // The run and the list are both checked before the first insert, so a malformed post stores
    // none of its lines. Inside a proper list, entries that are not strings are skipped.
    const std::int64_t run = RunOf(request);
    const Value& lines = request.json["lines"];
    if (!lines.IsList()) throw Error("A log post carries its lines");
    for (const Value& line : lines.AsList()) {
        if (line.IsString()) database.Run("INSERT INTO farm_logs (run, line) VALUES (?, ?)", {run, line.AsString()});
    }
    return "{}";
}

std::string Result(Database& database, const Request& request) {
    // An id that matches no run changes no row, and the agent still gets the empty object.
    database.Run("UPDATE farm_runs SET outcome = ? WHERE id = ?", {Text(request, "outcome"), RunOf(request)});
    return "{}";
}

// Hello uses `reply` because it refuses with statuses of its own; the others only need a body. The
// lambdas hold the database by reference, so it must outlive the service they are given to.
std::vector<Route> FarmRoutes(Database& database) {
    return {
        {.path = "farm/hello", .reply = [&database](const Request& request) { return Hello(database, request); }},
        {.path = "farm/issue", .answer = [&database](const Request& request) { return Issue(database, request); }},
        {.path = "farm/log", .answer = [&database](const Request& request) { return LogLines(database, request); }},
        {.path = "farm/result", .answer = [&database](const Request& request) { return Result(database, request); }},
    };
}

// The database is declared first, so it exists before the routes refer to it and is closed only
// after the service has stopped its threads.
struct Farm {
    Database database{FarmFile(), kFarmSchema};
    Service service{"farm", FarmRoutes(database)};
};

Farm* farm = nullptr;  // not a static object, whose threads would be joined after main

// Works without a farm too, since deleting null does nothing.
void StopTestFarm() { delete std::exchange(farm, nullptr); }

FRAME_SYSTEM(Phase::Shutdown, StopTestFarm);

}  // namespace

void StartTestFarm() {
    // Starting again replaces a running farm, and the new one gets a port and a default URL of its
    // own.
    StopTestFarm();
    farm = new Farm;
    Setting::SetDefault("testFarm.url", farm->service.Url());
}

std::vector<Value> Servers::FarmRuns() {
    std::optional<Database> opened;
    // Without a running farm the file is opened just for this call, and `opened` keeps that
    // database alive until the return. The schema goes with it, so that a new file has its tables
    // and gives an empty list.
    Database* database = farm ? &farm->database : &opened.emplace(FarmFile(), kFarmSchema);
    std::vector<Value> runs;
    // One query lists the runs and two more fetch the issues and log of each, so 3 runs take 7
    // queries.
    for (const Database::Row& row : database->Run("SELECT id, test, script, outcome FROM farm_runs ORDER BY id")) {
        Value issues = Value::NewList();
        for (const Database::Row& issue : database->Run(
                 "SELECT type, message, details, line, text FROM farm_issues WHERE run = ? ORDER BY id", {row.at(0)})) {
            issues.Append(ValueMap{{"type", issue.at(0)},
                                   {"message", issue.at(1)},
                                   {"details", issue.at(2)},
                                   {"line", issue.at(3)},
                                   {"text", issue.at(4)}});
        }
        Value log = Value::NewList();
        for (const Database::Row& line :
             database->Run("SELECT line FROM farm_logs WHERE run = ? ORDER BY id", {row.at(0)})) {
            log.Append(line.at(0));
        }
        // A run with no issues or log lines still carries both lists, empty.
        runs.push_back(ValueMap{{"id", row.at(0)},
                                {"test", row.at(1)},
                                {"script", row.at(2)},
                                {"outcome", row.at(3)},
                                {"issues", issues},
                                {"log", log}});
    }
    return runs;
}

}  // namespace standins
