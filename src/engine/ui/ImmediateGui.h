#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

/// Drawing for developer screens, asked for anew every frame. Rectangles are in pixels from the upper left corner.
namespace engine::ImmediateGui {

/// How a box or a button is drawn. Copy one of the skin's and change what differs.
struct Style {
    int fontSize = 0;         // 0 for the skin's text size
    Ref<Texture> background;  // none for the skin's own
};

/// The styles that the developer screens use unless they pass their own.
struct Skin {
    Style box;
    Style button;
};
const Skin& GetSkin();

void Box(const Rect& rect, std::string_view label = {});
void Box(const Rect& rect, std::string_view label, const Style& style);
/// A button at its own place; true in the pass in which it is pressed.
bool Button(const Rect& rect, std::string_view text);
bool Button(const Rect& rect, std::string_view text, const Style& style);

// These lay themselves out from the top down, unless `SameLine` comes between two.
void Label(std::string_view text);
bool Button(std::string_view text);
void SameLine();

}  // namespace engine::ImmediateGui
