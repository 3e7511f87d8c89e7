/*
 * Converts what a message argument holds into the number or text that its handler asks for, or
 * throws `CastError`.
 */
#include "engine/core/Argument.h"

#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace engine {

double Argument::Number(const EnumInfo* names) const {
    // The constructor stores every arithmetic and enumeration value as a double, so one cast
    // covers them all.
    if (const double* number = std::any_cast<double>(&m_value)) return *number;
    const std::string& text = Text();
    if (names) return names->Parse(text, Casing::Exact);
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12px" stops at the "p" and is refused.
    if (error != std::errc() || end != text.data() + text.size()) ThrowMismatch(typeid(double));
    return number;
}

const std::string& Argument::Text() const {
    if (const std::string* text = std::any_cast<std::string>(&m_value)) return *text;
    ThrowMismatch(typeid(char*));
}

void Argument::ThrowMismatch(const std::type_info& wanted) const {
    const Object* object = m_object.Get();
    // An object is named by its actual class, not by the type of the handle.
    throw CastError("A message's handler takes " + ReadableName(wanted) + " but was sent " +
                    ReadableName(object ? typeid(*object) : m_value.type()));
}

}  // namespace engine
