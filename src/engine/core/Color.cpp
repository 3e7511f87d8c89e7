/*
 * Converts colours between float channels and hexadecimal text, packed bytes and HSV. Names and
 * text both become a 0xRRGGBBAA number, which FromRgba splits into floats. The way out goes
 * through ToByte, so hexadecimal and packed forms lose whatever lies outside [0, 1], while HSV
 * works on the raw floats.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFFFF},  {"black", 0x000000FF}, {"gray", 0x808080FF},    {"grey", 0x808080FF},
    {"silver", 0xC0C0C0FF}, {"red", 0xFF0000FF},   {"green", 0x008000FF},   {"lime", 0x00FF00FF},
    {"blue", 0x0000FFFF},   {"cyan", 0x00FFFFFF},  {"magenta", 0xFF00FFFF}, {"yellow", 0xFFFF00FF},
    {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF}, {"purple", 0x800080FF},  {"clear", 0x00000000},
};

Color FromRgba(uint32_t rgba) { return Color::FromRgb(rgba >> 8).WithAlpha((rgba & 255) / 255.0f); }
// Clamping keeps the result within one byte, which Packed relies on because it shifts the bytes
// together without masking them.
uint32_t ToByte(float channel) { return ToInt(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each channel follows the same trapezoid over six hue sectors, shifted by 5, 3 or 1. With hue
    // 0 and full saturation and value, red gets position 5 and stays 1, while green at 3 and blue
    // at 1 drop to 0.
    auto channel = [&](float sector) {
        float position = Repeat(sector + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(position, 4 - position)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::TryParse(std::string_view text) {
    for (auto [name, rgba] : kNamedColors) {
        if (Text::EqualsIgnoreCase(text, name)) return FromRgba(rgba);
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    bool isShort = text.size() == 3 || text.size() == 4;
    std::string digits;
    // A short form doubles each digit, so "f80" becomes "ff8800" and then gains "FF" for full
    // opacity.
    for (char digit : text) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits always fit 32 bits, and stopping short of the end means that some character was
    // not hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return FromRgba(rgba);
}

Color Color::Parse(std::string_view text) {
    if (auto color = TryParse(text)) return *color;
    throw FormatError(fmt::format("'{}' is not a colour", text));
}

std::string Color::ToHex(bool withAlpha) const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a))
        .substr(0, withAlpha ? 8 : 6);
}

uint32_t Color::Packed() const { return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24; }

Vector3 Color::ToHsv() const {
    float value = std::max({r, g, b});
    float chroma = value - std::min({r, g, b});
    // A grey has no hue, and returning here also avoids dividing by zero below.
    if (chroma == 0 || value == 0) return {0, 0, value};
    // The sector is negative when red leads and blue exceeds green: magenta gives -1, which Repeat
    // turns into a hue of 5/6.
    float sector = value == r ? (g - b) / chroma : (value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma);
    return {Repeat(sector / 6, 1), chroma / value, value};
}

}  // namespace engine
