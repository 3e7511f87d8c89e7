/*
 * Works out a formula while reading it, with no tree in between: each level of precedence calls
 * the next tighter one, and a bracket in Term leads back to Comparison. The levels share `rest`,
 * the text still to be read, which shrinks from the front. EvaluateFormula starts at the loosest
 * level and then checks what is left over and what came out. Since `rand` draws from the caller's
 * dice as it is read, the order of the terms decides which draw each one gets.
 */
#include "engine/models/reading/Formula.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::models {
namespace {

// Within one formula, a nested Term begins only after at least one character has been taken, so
// the length caps the depth.
constexpr size_t kMaxLength = 400;  // also bounds the recursion

/// Reads a formula from left to right, one level of precedence in each method.
struct Parser {
    const Data& formula;
    Dice& dice;
    const std::function<float(std::string_view)>& parameter;
    std::string_view rest;

    [[noreturn]] void Fail() const { formula.Fail(fmt::format("'{}' is not a number or a formula", formula.Text())); }

    // Drops leading spaces even if the symbol does not follow. Term relies on this, as from_chars
    // does not skip spaces, and so does the leftover check, as trailing spaces are gone by then.
    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Name() {
        size_t length = 0;
        while (length < rest.size() && IsNameLetter(rest[length])) ++length;
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        return name;
    }

    // Gives 1 or 0. Comparisons do not chain: `1 < 2 < 3` leaves `< 3` unread, which then fails.
    float Comparison() {
        const float value = Sum();
        if (Take('<')) return value < Sum();
        if (Take('>')) return value > Sum();
        return value;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    float Term() {
        if (Take('-')) return -Term();
        if (Take('$')) return parameter(Name());
        if (Take('(')) {
            const float value = Comparison();
            if (!Take(')')) Fail();
            return value;
        }
        float value = 0;
        if (const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value); error == std::errc()) {
            rest.remove_prefix(end - rest.begin());
            return value;
        }
        const std::string_view name = Name();
        if (name == "true" || name == "false") return name == "true";
        if (name == "rand") return dice.Signed();
        // Functions take a single Term, so `sin 90 * 2` is sin(90) * 2. Angles are in degrees.
        if (name == "sin") return std::sin(Term() * kDegToRad);
        if (name == "cos") return std::cos(Term() * kDegToRad);
        if (name == "abs") return std::abs(Term());
        if (name == "sqrt") return std::sqrt(Term());
        if (name == "floor") return std::floor(Term());
        Fail();
    }
};

}  // namespace

float EvaluateFormula(const Data& formula, Dice& dice, const std::function<float(std::string_view)>& parameter) {
    Parser parser{formula, dice, parameter, formula.Text()};
    if (parser.rest.size() > kMaxLength) parser.Fail();
    const float value = parser.Comparison();
    // Catches text after a complete formula, such as the 3 in `2 3`.
    if (!parser.rest.empty()) parser.Fail();
    if (!std::isfinite(value)) formula.Fail(fmt::format("'{}' does not come to a finite number", formula.Text()));
    return value;
}

}  // namespace engine::models
