#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace ColorExtensions {

inline constexpr engine::Color Transparent = engine::Color::kClear;
/// Stands for a colour that was not set or could not be read.
inline constexpr engine::Color Placeholder = engine::Color::kMagenta;

/// "RRGGBB" in upper case.
std::string ToHtmlColor(engine::Color color);
engine::Color FromHtmlColor(std::string_view htmlColor);
/// Ignores '#', case and the colour's alpha.
bool IsHtmlColor(engine::Color color, std::string_view htmlColor);

engine::Color FromRgba255(float r, float g, float b, float a);
engine::Color FromRgb255(float r, float g, float b);

engine::Color ToGrayscale(engine::Color color);
engine::Color ToColorKeepingAlpha(engine::Color color, engine::Color newColor);

}  // namespace ColorExtensions
