#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

/// Drawing for developer screens, asked for anew every frame. Rectangles are in pixels from the upper left corner.
namespace engine::ImmediateGui {

void Box(const Rect& rect, std::string_view label = {});

// These lay themselves out from the top down, unless `SameLine` comes between two.
void Label(std::string_view text);
bool Button(std::string_view text);
void SameLine();

}  // namespace engine::ImmediateGui
