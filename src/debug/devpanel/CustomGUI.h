#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/ui/ImmediateGui.h"

/// Drawing aids for the immediate-mode developer screens: a thin tinted bar that separates groups of controls.
class CustomGUI {
public:
    /// A bar as wide as the layout, with 7 pixels kept free above and below it.
    static const engine::ImmediateGui::Style& splitter();
    static constexpr engine::Color splitterColor{0.157f, 0.157f, 0.157f, 1};

    static void Splitter(engine::Color rgb, float thickness);
    static void Splitter(float thickness, const engine::ImmediateGui::Style& splitterStyle);
    static void Splitter(float thickness);
    /// At a place of its own, outside the layout.
    static void Splitter(const engine::Rect& position);

private:
    static void Draw(const engine::Rect& position, const engine::ImmediateGui::Style& style, engine::Color tint);
};
