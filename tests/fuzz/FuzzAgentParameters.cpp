/*
 * Feeds one arbitrary input to three readers in turn: the agent parameters, a command line option
 * and a set of script expressions. Refusing the input is fine, but an accepted one must keep a
 * promise, and __builtin_trap ends the process when it does not, which the fuzzer reports as a
 * crash.
 */
#include <cstdint>
#include <string>

#include "engine/core/Text.h"
#include "standins/testcore/Expression.h"
#include "standins/testcore/TestCore.h"
#include "testagent/binding/AgentParameters.h"
#include "testagent/binding/CommandOption.h"
#include "testagent/binding/StringList.h"

namespace {

const standins::testcore::Expression kExpressions[] = {
    standins::testcore::Expression(
        "vantor.logs.wait [duration:for (time:integer) seconds] to maybe hear (listener:string)"),
    standins::testcore::Expression(
        "expectWarning (var1:json) (operator:nonwhitespace{==,!=,>,>=}) (var2:json) with message (message:string)"),
    standins::testcore::Expression("TeleportXY to (locX:real),(locY:real)"),
    standins::testcore::Expression("retry for (time:integer) seconds"),
};

}  // namespace

/// Agent parameters, the launch extra that carries them and a script line are read or refused, never more: what is
/// understood names a farm on this machine, and a matched line gives every parameter that it has to have.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A local static is initialised once, so registration happens on the first input and is
    // skipped for the later ones.
    static const bool registered = (standins::testcore::Register(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);

    Probex::AgentParameters parameters;
    if (parameters.Parse(text)) {
        const auto farm = parameters.GetFarmAddress();
        if (farm->GetAddress() != "127.0.0.1" && farm->GetAddress() != "localhost") __builtin_trap();
    }

    Probex::CommandList commands;
    commands.Add(Probex::Command("--agent-params", "-a", "", "", Probex::Command::Flags::Required));
    commands.Add(Probex::Command("--token", "-t", "", "", Probex::Command::Flags::None));
    commands.Add(Probex::Command("--quit-before-connection", "-qbc", "", "", Probex::Command::Flags::NoValue));
    Probex::CommandOption option("pbxagent", "Distributed test agent.", commands);
    // Commas separate the arguments, so the input "-a,x" gives "-a" and "x". The program name is
    // then put in front, where a command line has it.
    std::vector<std::string> arguments = engine::Text::Split(text, ',');
    arguments.insert(arguments.begin(), "ProbexVantor");
    if (option.Parse(Probex::StringList(&arguments))) {
        std::string value;
        // The option is marked Required, so a successful parse without its value is a
        // contradiction.
        if (!option.GetValue("--agent-params", value)) __builtin_trap();
    }

    for (const standins::testcore::Expression& expression : kExpressions) {
        standins::testcore::Match match;
        if (!expression.Matches(text, match)) continue;
        // The keyword is a quick test for an expression, which holds only if no text can match
        // without containing it.
        if (text.find(expression.Keyword()) == std::string::npos) __builtin_trap();
    }
    return 0;
}
