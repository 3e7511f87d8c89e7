#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Red, green, blue and opacity, normally in [0, 1]. `Color{}` is clear; `Color(r, g, b)` is opaque.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Hue, saturation and value are all in [0, 1].
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without "#", or a common name such as "red".
    static std::optional<Color> TryParse(std::string_view text);
    /// As TryParse, but throws FormatError.
    static Color Parse(std::string_view text);

    /// "RRGGBB" or "RRGGBBAA", in upper case and without "#".
    std::string ToHex(bool withAlpha = false) const;
    /// Four bytes with red in the lowest, as vertices and textures store them.
    uint32_t Packed() const;
    Vector3 ToHsv() const;
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color kClear, kWhite, kBlack, kGray, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta;
};

inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kWhite{1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::kRed{1, 0, 0};
inline constexpr Color Color::kGreen{0, 1, 0};
inline constexpr Color Color::kBlue{0, 0, 1};
inline constexpr Color Color::kYellow{1, 0.92f, 0.016f};
inline constexpr Color Color::kCyan{0, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1};

/// A colour in the four bytes that vertices and textures store, red in the lowest. Long lists of colours, such as a
/// mesh's, keep them so, in a quarter of the room of `Color`s; each reads as the `Color` that it stands for.
struct Color32 {
    uint32_t packed = 0;  // clear

    constexpr Color32() = default;
    Color32(Color color) : packed(color.Packed()) {}
    constexpr operator Color() const {
        return Color::FromBytes(packed & 255, packed >> 8 & 255, packed >> 16 & 255, packed >> 24 & 255);
    }
    /// As the colour that it stands for, so that a blend of several reads as one of `Color`s.
    constexpr Color operator*(float factor) const { return Color(*this) * factor; }
    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace engine
