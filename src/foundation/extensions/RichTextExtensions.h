/*
 * Functions that return markup as new strings, plus one that sets the alpha of a label directly.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace engine {
// A declaration is enough here, since the label is only named through a handle passed by
// reference.
class Label;
}

/// Builds the tags that labels understand.
namespace RichTextExtensions {

std::string FormatColor(std::string_view text, engine::Color color);
/// The opening tag alone.
std::string FormatColor(engine::Color color);
std::string FormatBold(std::string_view text);
// A bare attribute without brackets, meant to stand inside a sprite tag.
std::string FormatTintAttribute(bool isTinted);
std::string FormatSprite(std::string_view assetName, std::string_view spriteName, bool isTinted);
std::string FormatSprite(std::string_view spriteName);

void SetAlpha(const engine::Handle<engine::Label>& label, float alpha);

}  // namespace RichTextExtensions
