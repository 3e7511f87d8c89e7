/*
 * Gives power-up abilities an inert default setup and a shared parser from "key:value" strings to
 * a map.
 */
#include "sharks/powerups/PowerUpAbility.h"

#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"

REGISTER(PowerUpAbility) {}

void PowerUpAbility::Setup(const std::vector<std::string>&) {}

std::optional<std::map<std::string, std::string>> PowerUpAbility::GetFinalArguments(
    const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    std::map<std::string, std::string> final;
    for (const std::string& arg : args) {
        const std::vector<std::string> pieces = Text::Split(arg, ':');
        if (pieces.size() < 2) throw FormatError("A power-up argument is not a key and a value: \"" + arg + "\"");
        // A repeated key keeps its last value, and "A:1:2" stores "1", since pieces past the
        // second are dropped.
        final[pieces[0]] = pieces[1];
    }
    return final;
}
