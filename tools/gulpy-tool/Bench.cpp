/*
 * Keeps the registry of benches and runs those that the command line picks, printing their figures
 * as a table or as one JSON object. AddBench fills the registry, and the command walks it, forking
 * a child for each match; the child runs the bench and prints, and the parent learns only pass or
 * fail from its exit status. A bench named in full skips the fork.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/platform/Paths.h"

namespace {

// The trailing space matters, since filters match anywhere in a name: "gameplay" does not contain
// it.
constexpr std::string_view kWholeGame = "game ";

enum class Form { Table, FirstJsonMembers, MoreJsonMembers };

// Built on first use, so a registration made during another file's static initialisation finds the
// map ready. The keys are views, so the names must outlive it.
std::map<std::string_view, tool::BenchFunction>& Benches() {
    static std::map<std::string_view, tool::BenchFunction> benches;
    return benches;
}

void Print(std::string_view benchName, const std::vector<tool::Bench::Figure>& figures, Form form) {
    for (const auto& figure : figures) {
        if (form == Form::Table) {
            fmt::print("{:<20} {:<48} {:>12.3f} {}\n", benchName, figure.name, figure.value, figure.unit);
            continue;
        }
        // The comma goes before each member but the first, so nothing trails after the last one.
        const bool isFirst = std::exchange(form, Form::MoreJsonMembers) == Form::FirstJsonMembers;
        fmt::print("{}\n  \"{}\": {:.4g}", isFirst ? "" : ",", figure.name, figure.value);
    }
}

int Run(std::string_view name, tool::BenchFunction function, Form form) {
    try {
        engine::Paths::SetRoot(engine::Paths::Data() / name);
        tool::Bench bench;
        function(bench);
        // Printing waits until the bench has returned, so one that throws leaves no half-written
        // members in the JSON.
        Print(name, bench.Figures(), form);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

/// Managers live as long as their process, so one bench would weigh on the next.
bool RunInOwnProcess(std::string_view name, tool::BenchFunction function, Form form) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int status = Run(name, function, form);
        // _exit skips exit handlers and static destructors, and does not flush stdio either, so
        // the figures would be lost without this.
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    // A zero status means a normal exit with success; a child killed by a signal gives a nonzero
    // one.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bool tool::AddBench(const char* name, BenchFunction run) { return Benches().emplace(name, run).second; }

TOOL_COMMAND("bench", "[FILTER] [--json]: measure the benches whose name contains FILTER (--json alone: the game's)") {
    std::string_view filter;
    bool asJson = false;
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--json") {
            asJson = true;
        } else {
            filter = argv[index];
        }
    }
    if (asJson && filter.empty()) filter = kWholeGame;

    // A bench named in full runs in this process, where a profiler can see it.
    if (const auto named = Benches().find(filter); named != Benches().end() && !asJson) {
        const int status = Run(named->first, named->second, Form::Table);
        engine::Shutdown();
        return status;
    }

    int passed = 0;
    int failed = 0;
    if (asJson) fmt::print("{{");
    for (const auto& [name, function] : Benches()) {
        if (name.find(filter) == std::string_view::npos) continue;
        // Only passed benches count here: if the first one throws, the next still starts the
        // object without a comma.
        const Form form = !asJson ? Form::Table : passed == 0 ? Form::FirstJsonMembers : Form::MoreJsonMembers;
        if (RunInOwnProcess(name, function, form)) {
            ++passed;
        } else {
            ++failed;
            fmt::print(stderr, "The bench \"{}\" failed.\n", name);
        }
    }
    if (asJson) fmt::print("\n}}\n");
    if (passed + failed == 0) fmt::print(stderr, "No bench has \"{}\" in its name.\n", filter);
    // A filter that matches nothing counts as failure too.
    return passed > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
