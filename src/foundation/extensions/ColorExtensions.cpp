/*
 * Converts colours to and from hex text and 0 to 255 channels, and derives greys and recoloured
 * copies. Each function returns a new colour or text and changes nothing it is given.
 */
#include "foundation/extensions/ColorExtensions.h"

#include "engine/core/Text.h"

using namespace engine;

namespace ColorExtensions {
namespace {

constexpr float kOne255th = 0.003921569f;
constexpr Vector3 kGrayWeights{0.3f, 0.59f, 0.11f};

}  // namespace

std::string ToHtmlColor(Color color) { return color.ToHex(); }

// Unreadable text gives the placeholder, which a caller cannot tell from text that really names
// that colour.
Color FromHtmlColor(std::string_view htmlColor) { return Color::TryParse(htmlColor).value_or(Placeholder); }

// The colour's side has six digits, so a text that also spells out an alpha never matches.
bool IsHtmlColor(Color color, std::string_view htmlColor) {
    return Text::EqualsIgnoreCase(ToHtmlColor(color), Text::Replace(htmlColor, "#", ""));
}

Color FromRgba255(float r, float g, float b, float a) { return Color(r, g, b, a) * kOne255th; }

Color FromRgb255(float r, float g, float b) { return FromRgba255(r, g, b, 0).WithAlpha(1); }

Color ToGrayscale(Color color) {
    // The weights add up to 1, so white stays white, while pure green becomes 0.59.
    const float gray = Dot(kGrayWeights, Vector3(color.ToVector4()));
    return {gray, gray, gray, color.a};
}

Color ToColorKeepingAlpha(Color color, Color newColor) { return newColor.WithAlpha(color.a); }

}  // namespace ColorExtensions
