/*
 * Runs the command named by the first argument in a scratch data folder, which is removed
 * afterwards. Commands must be registered before main looks the name up. An unknown name prints
 * the usage and gives 2, and an exception from a command becomes a message and a failing exit
 * code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

#include "Tool.h"
#include "engine/platform/Paths.h"

namespace {

constexpr int kUsageError = 2;

struct Command {
    const char* summary;
    tool::CommandFunction run;
};

std::map<std::string_view, Command>& Commands() {
    // Made at first use, so that commands can be added while other files' globals are still being
    // set up.
    static std::map<std::string_view, Command> commands;
    return commands;
}

void PrintUsage(std::FILE* stream) {
    fmt::print(stream, "Usage: gulpy-tool COMMAND [ARGUMENTS]\n\n");
    for (const auto& [name, command] : Commands()) fmt::print(stream, "  {:<16}{}\n", name, command.summary);
}

/// Keeps the tool away from the player's saves.
class ScratchRoot {
public:
    ScratchRoot() : m_path(std::filesystem::temp_directory_path() / "gulpy-tool-XXXXXX") {
        // mkdtemp writes the final name over the X's in place, so the root can only be set after
        // it.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
        engine::Paths::SetRoot(m_path);
    }
    ~ScratchRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::string m_path;
};

}  // namespace

bool tool::AddCommand(const char* name, const char* summary, CommandFunction run) {
    // The map keeps only a view of the name, which must outlive it. A name already taken keeps its
    // first command and gives false.
    return Commands().emplace(name, Command{summary, run}).second;
}

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    const auto command = Commands().find(name);
    if (command == Commands().end()) {
        const bool askedForHelp = name == "--help" || name == "-h";
        PrintUsage(askedForHelp ? stdout : stderr);
        return askedForHelp ? EXIT_SUCCESS : kUsageError;
    }
    try {
        const ScratchRoot scratch;
        // The command sees its own name as argument 0.
        return command->second.run(argc - 1, argv + 1);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gulpy-tool {}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}
