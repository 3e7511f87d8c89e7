#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "testagent/binding/ListEnumerator.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

class StringList;

/// One option that the agent's command line may carry.
class Command : public SwigProxy {
    PROBEX_PLAIN_PROXY(Command)

public:
    /// `None` is an ordinary option that takes a value; it is 1, not 0.
    CLASS_ENUM(Flags, None = 1, Required = 2, NoValue = 4);

    Command(const std::string& name, const std::string& shortcut, const std::string& description,
            const std::string& defaultValue, Flags flag);

    std::string GetName() const;
    std::string GetShortcut() const;
    Flags GetCommandFlag() const;
};

/// The options that the parser knows. The core keeps its own copy of each command added.
class CommandList : public SwigProxy {
    PROBEX_PLAIN_PROXY(CommandList)

public:
    /// Walks the list; it stops at the next step once the list changed its size.
    class CommandListEnumerator : public ListEnumerator<CommandList, std::unique_ptr<Command>> {
    public:
        using ListEnumerator::ListEnumerator;
    };

    CommandList();

    CommandListEnumerator GetEnumerator() { return CommandListEnumerator(*this); }

    void Add(const Command& x);
    std::uint32_t size() const;
    std::int32_t Count() const { return static_cast<std::int32_t>(size()); }
    /// Refers into the list, valid while the list keeps the element.
    std::unique_ptr<Command> getitem(std::int32_t index) const;
    std::unique_ptr<Command> operator[](std::int32_t index) const { return getitem(index); }
};

/// A value that the parser found for an option.
class CommandValue : public SwigProxy {
    PROBEX_PLAIN_PROXY(CommandValue)

public:
    CLASS_ENUM(ResolveType, NotFound, String, StringVector, Integer, IntegerVector);

    ResolveType GetResolveType() const;
    std::string GetString() const;
};

/// The option parser: the set of options and what the last `Parse` found.
class CommandOption : public SwigProxy {
    PROBEX_PLAIN_PROXY(CommandOption)

public:
    CommandOption(const std::string& appName, const std::string& appDescription, const CommandList& commands);

    /// Whether the arguments were accepted. A rejection is no error.
    bool Parse(const StringList& cmdInputArguments);
    bool IsSpecified(const std::string& commandName) const;
    std::unique_ptr<CommandValue> GetValueWithName(const std::string& name, bool isVector) const;
    /// The option's single text value; false, leaving `result` as it was, when it has none.
    bool GetValue(const std::string& name, std::string& result) const;
};

}  // namespace Probex
