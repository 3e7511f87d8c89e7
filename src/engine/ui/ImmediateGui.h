#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

/// Drawing for developer screens, asked for anew every frame. Rectangles are in pixels from the upper left corner.
namespace engine::ImmediateGui {

void Box(const Rect& rect, std::string_view label = {});
/// A button at its own place; true in the pass in which it is pressed.
bool Button(const Rect& rect, std::string_view text);

// These lay themselves out from the top down, unless `SameLine` comes between two.
void Label(std::string_view text);
bool Button(std::string_view text);
void SameLine();

}  // namespace engine::ImmediateGui
