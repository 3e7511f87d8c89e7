/*
 * Picks the agent's own options out of the launch arguments. GetProbexArguments takes the raw list
 * from GetCommandLineArguments, has FilterProbexArguments cut it down to the options of the given
 * command list, logs what is left with secret values masked, and returns the list unmasked.
 * GetArgumentValue stands apart: it looks straight into the process's arguments, so it does not
 * see what an Android launch intent carries.
 */
#include "testagent/agent/CommandLineHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/CommandLine.h"
#include "testagent/binding/AgentParameters.h"

namespace Probex::Utilities {
namespace {

constexpr const char* kProgramName = "ProbexVantor";
constexpr const char* kLaunchExtra = "agent-params";

/// The options whose values are secrets, by name and shortcut: they never reach a log.
bool IsSecretOption(const std::string& argument) {
    return argument == "--testrailpswd" || argument == "-p" || argument == "--token" || argument == "-t";
}

}  // namespace

std::optional<std::vector<std::string>> CommandLineHelper::GetCommandLineArguments() {
    const Platform platform = CSharpUtils::GetPlatform();
    if (platform == Platform::iOS) return std::vector<std::string>();
    if (platform != Platform::Android) return engine::CommandLine::arguments;
    try {
        const engine::JavaObject intent = engine::Bridge::CurrentActivity().Call("getIntent").AsObject();
        const engine::JavaValue extra = intent.Call("getStringExtra", kLaunchExtra);
        if (extra.IsNull() || engine::Text::IsBlank(extra.AsString())) return std::vector<std::string>();
        // The extra is one text, cut at each comma: "--agent-params,test=a;farm=b:1" gives two
        // arguments. An option's value therefore cannot hold a comma, while the ";" between agent
        // parameters passes through.
        return engine::Text::Split(extra.AsString(), ',');
    } catch (const engine::JavaError& error) {
        // A Java failure while reading the intent counts as a launch without arguments.
        engine::Log::Warning(std::string("PROBEX cannot read the launch intent: ") + error.what());
        return std::vector<std::string>();
    }
}

std::vector<std::string> CommandLineHelper::GetProbexArguments(CommandList& expectedCommands) {
    const auto arguments = GetCommandLineArguments();
    if (!arguments || arguments->empty()) return {};
    std::vector<std::string> kept = FilterProbexArguments(*arguments, expectedCommands);
    // Carries the mask from a secret option to the argument after it: "--token", "abc" is logged
    // as "--token", "********".
    bool secretNext = false;
    for (const std::string& argument : kept) {
        engine::Log::Info("Probex Argument: " + (secretNext ? std::string("********") : argument));
        secretNext = IsSecretOption(argument);
    }
    return kept;
}

std::vector<std::string> CommandLineHelper::FilterProbexArguments(const std::vector<std::string>& arguments,
                                                                  CommandList& expectedCommands) {
    std::vector<std::string> kept{kProgramName};
    const std::int32_t count = expectedCommands.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const auto command = expectedCommands.getitem(i);
        const std::string name = command->GetName();
        const std::string shortcut = command->GetShortcut();
        std::size_t found = arguments.size();
        // `found` equal to the size means "not found yet". The whole line is searched for the name
        // before the shortcut gets a turn, so "-a x --agent-params y" keeps "--agent-params y".
        for (std::size_t at = 0; at < arguments.size() && found == arguments.size(); ++at) {
            if (arguments[at] == name) found = at;
        }
        for (std::size_t at = 0; at < arguments.size() && found == arguments.size(); ++at) {
            if (arguments[at] == shortcut) found = at;
        }
        if (found == arguments.size()) continue;
        kept.push_back(arguments[found]);
        // A value-taking option that stands last has no value to take; the parser then refuses it.
        if (command->GetCommandFlag() != Command::Flags::NoValue && found + 1 < arguments.size()) {
            kept.push_back(arguments[found + 1]);
        }
    }
    return kept;
}

std::optional<std::string> CommandLineHelper::GetArgumentValue(const std::string& name) {
    const std::vector<std::string>& arguments = engine::CommandLine::arguments;
    // Written as `at + 1 < size`, the bound holds for an empty list and leaves out a name that
    // stands last with no value.
    for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
        if (arguments[at] == name) return arguments[at + 1];
    }
    return std::nullopt;
}

}  // namespace Probex::Utilities
