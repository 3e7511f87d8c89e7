#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "Tool.h"
#include "engine/platform/Paths.h"

namespace {

std::map<std::string_view, tool::BenchFunction>& Benches() {
    static std::map<std::string_view, tool::BenchFunction> benches;
    return benches;
}

void Print(std::string_view benchName, const tool::Bench::Figure& figure, bool asJson) {
    if (asJson) {
        fmt::print("{{\"bench\": \"{}\", \"figure\": \"{}\", \"value\": {:.6g}, \"unit\": \"{}\"}}\n", benchName,
                   figure.name, figure.value, figure.unit);
    } else {
        fmt::print("{:<20} {:<48} {:>12.3f} {}\n", benchName, figure.name, figure.value, figure.unit);
    }
}

int Run(std::string_view name, tool::BenchFunction function, bool asJson) {
    try {
        engine::Paths::SetRoot(engine::Paths::Data() / name);
        tool::Bench bench;
        function(bench);
        for (const auto& figure : bench.Figures()) Print(name, figure, asJson);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

/// Managers live as long as their process, so one bench would weigh on the next.
bool RunInOwnProcess(std::string_view name, tool::BenchFunction function, bool asJson) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int status = Run(name, function, asJson);
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bool tool::AddBench(const char* name, BenchFunction run) { return Benches().emplace(name, run).second; }

TOOL_COMMAND("bench", "[FILTER] [--json]: measure the benches whose name contains FILTER (JSON: an object a line)") {
    std::string_view filter;
    bool asJson = false;
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--json") {
            asJson = true;
        } else {
            filter = argv[index];
        }
    }

    int matched = 0;
    int failed = 0;
    for (const auto& [name, function] : Benches()) {
        if (name.find(filter) == std::string_view::npos) continue;
        ++matched;
        if (RunInOwnProcess(name, function, asJson)) continue;
        ++failed;
        fmt::print(stderr, "The bench \"{}\" failed.\n", name);
    }
    if (matched == 0) fmt::print(stderr, "No bench has \"{}\" in its name.\n", filter);
    return matched > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
