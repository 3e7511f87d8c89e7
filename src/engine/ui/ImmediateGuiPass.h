#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/ui/ImmediateGui.h"

/// The frame's pass of the immediate-mode screens, shared by their controls. Nothing outside engine/ui reads it.
namespace engine::ImmediateGui::detail {

/// Starts this frame's pass if it has not started: the first control of a frame does.
void EnsurePass();
/// Notes a control for `LastPass`, and the place where a press belongs to the screens rather than the game.
void Record(Control control, bool takesPress);
void RecordPressable(const Rect& rect);
/// Makes sure the font will have the characters of `text` from the next pass on.
void NoteGlyphs(std::string_view text);
/// The size in pixels at which the font was made; other sizes are scaled from it.
float AtlasFontSize();

/// Forgets the layout and the scroll views of the pass before.
void ResetLayout();

struct PassColors {
    Color tint{1, 1, 1, 1};
    Color content{1, 1, 1, 1};
};
PassColors& Colors();

}  // namespace engine::ImmediateGui::detail
