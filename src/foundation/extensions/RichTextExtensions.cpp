/*
 * Puts text and names into tags exactly as given, without escaping, so tags inside the text stay
 * active and a quote in a sprite name would end the attribute early.
 */
#include "foundation/extensions/RichTextExtensions.h"

#include "engine/ui/Label.h"

using namespace engine;

namespace RichTextExtensions {

std::string FormatColor(std::string_view text, Color color) {
    return fmt::format("{}{}</color>", FormatColor(color), text);
}

// The `#` is added here, so ToHex has to deliver the digits alone.
std::string FormatColor(Color color) { return fmt::format("<color=#{}>", color.ToHex()); }

std::string FormatBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string FormatTintAttribute(bool isTinted) { return isTinted ? "tint=1" : "tint=0"; }

// The attribute is written in both cases, so an untinted sprite says `tint=0` outright.
std::string FormatSprite(std::string_view assetName, std::string_view spriteName, bool isTinted) {
    return fmt::format(R"(<sprite="{}" name="{}" {}>)", assetName, spriteName, FormatTintAttribute(isTinted));
}

std::string FormatSprite(std::string_view spriteName) { return fmt::format(R"(<sprite name="{}">)", spriteName); }

void SetAlpha(const Handle<Label>& label, float alpha) { label->SetAlpha(alpha); }

}  // namespace RichTextExtensions
