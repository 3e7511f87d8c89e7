/*
 * Draws a tinted separator bar in immediate-mode screens. The overloads of Splitter end in Draw,
 * and those given a thickness first take a rectangle from the layout, which happens in every pass
 * because the repaint test comes later, in Draw.
 */
#include "debug/devpanel/CustomGUI.h"

namespace Gui = engine::ImmediateGui;
using engine::Color;
using engine::Rect;

namespace {

constexpr int kSplitterTextureSide = 4;
constexpr float kSplitterMargin = 7;

Gui::Style MakeSplitter() {
    Gui::Style style = Gui::Style::None();
    // A texture of its own, white, which the tint then colours.
    engine::Bitmap pixels(kSplitterTextureSide, kSplitterTextureSide);
    for (int y = 0; y < kSplitterTextureSide; ++y) {
        for (int x = 0; x < kSplitterTextureSide; ++x) pixels.SetPixel(x, y, Color(1, 1, 1, 1));
    }
    // The texture stays white, since a tint multiplies it and white gives the tint's own colour.
    style.background = engine::New<engine::Texture>(std::move(pixels));
    style.stretchWidth = true;
    style.margin = {0, 0, kSplitterMargin, kSplitterMargin};
    return style;
}

}  // namespace

const Gui::Style& CustomGUI::splitter() {
    // Built on the first call and then kept, so the texture is not made anew for each bar.
    static const Gui::Style style = MakeSplitter();
    return style;
}

void CustomGUI::Draw(const Rect& position, const Gui::Style& style, Color tint) {
    if (!Gui::IsRepaint()) return;
    const Color before = Gui::GetTint();
    Gui::SetTint(tint);
    Gui::DrawStyle(position, style);
    // Puts back the tint found on entry, or later controls would be drawn in the bar's colour.
    Gui::SetTint(before);
}

void CustomGUI::Splitter(Color rgb, float thickness) { Draw(Gui::LayoutRect(thickness, splitter()), splitter(), rgb); }

void CustomGUI::Splitter(float thickness, const Gui::Style& splitterStyle) {
    Draw(Gui::LayoutRect(thickness, splitterStyle), splitterStyle, splitterColor);
}

void CustomGUI::Splitter(float thickness) { Splitter(thickness, splitter()); }

void CustomGUI::Splitter(const Rect& position) { Draw(position, splitter(), splitterColor); }
