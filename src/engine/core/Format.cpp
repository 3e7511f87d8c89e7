#include "engine/core/Format.h"

#include "engine/core/Color.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

constexpr int kMaxWidth = 1000;

[[noreturn]] void ThrowBadPattern(std::string_view pattern, std::string_view reason) {
    throw FormatError(Concat("The format \"", pattern, "\" ", reason));
}

/// `field` is what stands between the braces.
std::string FillField(const Culture& culture, std::string_view pattern, std::string_view field,
                      std::span<const FormatArgument> arguments) {
    size_t colon = field.find(':');
    std::string_view format = colon == field.npos ? "" : field.substr(colon + 1);
    std::string_view place = field.substr(0, colon);
    size_t comma = place.find(',');
    std::optional<int> index = TryParseInt(place.substr(0, comma));
    std::optional<int> width = comma == place.npos ? 0 : TryParseInt(place.substr(comma + 1));
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) ThrowBadPattern(pattern, "has a bad field");
    if (*index < 0 || *index >= std::ssize(arguments)) ThrowBadPattern(pattern, Concat("lacks argument ", *index));
    std::string text = arguments[*index].ToText(format, culture);
    if (*width == 0) return text;
    return *width > 0 ? Text::PadLeft(text, *width) : Text::PadRight(text, -*width);
}

std::string WriteTuple(std::initializer_list<float> parts, std::string_view format, const Culture& culture) {
    std::vector<std::string> texts;
    for (float part : parts) texts.push_back(ToText(part, format, culture));
    return "(" + Text::Join(", ", texts) + ")";
}

}  // namespace

std::string FormatWith(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        char symbol = pattern[at];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == symbol) {
            text += pattern[++at];
        } else {
            size_t close = pattern.find('}', at);
            if (symbol == '}' || close == pattern.npos) ThrowBadPattern(pattern, "has an unmatched brace");
            text += FillField(culture, pattern, pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return text;
}

std::string FormatArgument::WriteKnown(Vector2 value, std::string_view format, const Culture& culture) {
    return WriteTuple({value.x, value.y}, format.empty() ? "F2" : format, culture);
}

std::string FormatArgument::WriteKnown(Vector3 value, std::string_view format, const Culture& culture) {
    return WriteTuple({value.x, value.y, value.z}, format.empty() ? "F2" : format, culture);
}

std::string FormatArgument::WriteKnown(const Color& value, std::string_view format, const Culture& culture) {
    return "RGBA" + WriteTuple({value.r, value.g, value.b, value.a}, format.empty() ? "F3" : format, culture);
}

std::string FormatArgument::WriteKnown(const Value& value, std::string_view format, const Culture& culture) {
    switch (value.GetKind()) {
        case Value::Kind::Int: return engine::ToText(value.ToInt(), format, culture);
        case Value::Kind::Int64: return engine::ToText(value.ToInt64(), format, culture);
        case Value::Kind::Float: return WriteKnown(value.ToFloat(), format, culture);
        case Value::Kind::Double: return WriteKnown(value.ToDouble(), format, culture);
        default: return value.ToString();
    }
}

}  // namespace engine
