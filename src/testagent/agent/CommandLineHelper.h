#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testagent/binding/CommandOption.h"

namespace Probex {

/// Where the agent's launch arguments come from.
class CommandLineHelperBase {
public:
    virtual ~CommandLineHelperBase() = default;
    /// The arguments that name the agent's options, with their values, after the program's name.
    virtual std::vector<std::string> GetProbexArguments(CommandList& expectedCommands) = 0;
};

/// An error of an optional operation that the game does not implement.
struct OptionalImplementationException : engine::Error {
    using engine::Error::Error;
};

}  // namespace Probex

namespace Probex::Utilities {

/// The launch arguments of the process, or on Android those of the launch intent's "agent-params" extra.
class CommandLineHelper : public CommandLineHelperBase {
public:
    std::vector<std::string> GetProbexArguments(CommandList& expectedCommands) override;
    /// None when the platform has none to give.
    virtual std::optional<std::vector<std::string>> GetCommandLineArguments();

    /// "ProbexVantor", then for each option in the list's order the first argument naming it, by name before
    /// shortcut, and unless it is a switch the argument after it as its value.
    static std::vector<std::string> FilterProbexArguments(const std::vector<std::string>& arguments,
                                                          CommandList& expectedCommands);
    /// The process argument after the first one equal to `name`.
    static std::optional<std::string> GetArgumentValue(const std::string& name);
};

}  // namespace Probex::Utilities
