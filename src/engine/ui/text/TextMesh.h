#pragma once

#include "engine/core/Color.h"

namespace engine {

struct GraphicMesh;
struct RichText;
struct TextLayout;

/// The colours of a label. Widths and offsets are in ems.
struct TextLook {
    Color color;
    Color faceColor;
    Color outlineColor;
    float outlineWidth = 0;
    Color shadowColor;
    Vector2 shadowOffset;
    bool bold = false;
    Color footColor = Color::kWhite;  // multiplies the letters towards their lower edge
};

/// Adds all the shadows, then all the outlines, then the letters, so that no outline covers a neighbour.
void AddText(GraphicMesh& mesh, const RichText& text, const TextLayout& layout, const TextLook& look);

}  // namespace engine
