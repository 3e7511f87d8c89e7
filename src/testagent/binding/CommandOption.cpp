/*
 * Gives C++ callers the native core's command-line parser, mostly by forwarding a call to one
 * entry point with the handle in `swigCPtr`. Commands are gathered in a CommandList, the list goes
 * into a CommandOption, and after Parse the option is queried by name. The calls end with
 * RaisePending, which throws an error that the core left behind, so a result is fetched first and
 * returned only once that check has passed. The bool beside a handle tells whether the wrapper
 * owns the core object.
 */
#include "testagent/binding/CommandOption.h"

#include "testagent/binding/StringList.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

}  // namespace

void Command::Dispose(bool) { Release(&Table::delete_Command); }

Command::Command(const std::string& name, const std::string& shortcut, const std::string& description,
                 const std::string& defaultValue, Flags flag)
    : Command(Table::new_Command__SWIG_3(name.c_str(), shortcut.c_str(), description.c_str(), defaultValue.c_str(),
                                         static_cast<std::int32_t>(flag)),
              true) {
    // The delegated constructor has finished by now, so a throw from here still runs this object's
    // destructor.
    RaisePending();
}

std::string Command::GetName() const {
    // The text is taken before the check because its buffer is the receiver's to free; a throw in
    // between would leave it behind.
    std::string name = Table::TakeString(Table::Command_GetName(swigCPtr));
    RaisePending();
    return name;
}

std::string Command::GetShortcut() const {
    std::string shortcut = Table::TakeString(Table::Command_GetShortcut(swigCPtr));
    RaisePending();
    return shortcut;
}

Command::Flags Command::GetCommandFlag() const {
    const auto flag = static_cast<Flags>(Table::Command_GetCommandFlag(swigCPtr));
    RaisePending();
    return flag;
}

void CommandList::Dispose(bool) { Release(&Table::delete_CommandList); }

CommandList::CommandList() : CommandList(Table::new_CommandList__SWIG_0(), true) { RaisePending(); }

void CommandList::Add(const Command& x) {
    Table::CommandList_Add(swigCPtr, Command::getCPtr(&x));
    RaisePending();
}

std::uint32_t CommandList::size() const {
    const std::uint32_t count = Table::CommandList_size(swigCPtr);
    RaisePending();
    return count;
}

std::unique_ptr<Command> CommandList::getitem(std::int32_t index) const {
    // Ownership is false because the element stays the list's; each call makes a new wrapper
    // around it.
    auto command = std::make_unique<Command>(Table::CommandList_getitem(swigCPtr, index), false);
    RaisePending();
    return command;
}

void CommandValue::Dispose(bool) { Release(&Table::delete_CommandValue); }

CommandValue::ResolveType CommandValue::GetResolveType() const {
    const auto type = static_cast<ResolveType>(Table::CommandValue_GetResolveType(swigCPtr));
    RaisePending();
    return type;
}

std::string CommandValue::GetString() const {
    std::string text = Table::TakeString(Table::CommandValue_GetString(swigCPtr));
    RaisePending();
    return text;
}

void CommandOption::Dispose(bool) { Release(&Table::delete_CommandOption); }

CommandOption::CommandOption(const std::string& appName, const std::string& appDescription, const CommandList& commands)
    : CommandOption(Table::new_CommandOption(appName.c_str(), appDescription.c_str(), CommandList::getCPtr(&commands)),
                    true) {
    RaisePending();
}

bool CommandOption::Parse(const StringList& cmdInputArguments) {
    const bool accepted = Table::CommandOption_Parse(swigCPtr, StringList::getCPtr(&cmdInputArguments)) != 0;
    RaisePending();
    return accepted;
}

bool CommandOption::IsSpecified(const std::string& commandName) const {
    const bool given = Table::CommandOption_IsSpecified__SWIG_1(swigCPtr, commandName.c_str()) != 0;
    RaisePending();
    return given;
}

std::unique_ptr<CommandValue> CommandOption::GetValueWithName(const std::string& name, bool isVector) const {
    // Ownership is true here, unlike for a list element: the value is the caller's to release. The
    // returned pointer itself is never null.
    auto value = std::make_unique<CommandValue>(
        Table::CommandOption_GetValueWithName(swigCPtr, name.c_str(), isVector ? 1 : 0), true);
    RaisePending();
    return value;
}

bool CommandOption::GetValue(const std::string& name, std::string& result) const {
    const std::unique_ptr<CommandValue> value = GetValueWithName(name, false);
    // A value resolved as Integer, for example, stops here, so `result` is written only for
    // String. Should GetString throw, `result` is still untouched.
    if (value->GetResolveType() != CommandValue::ResolveType::String) return false;
    result = value->GetString();
    return true;
}

}  // namespace Probex
