#pragma once

#include "engine/render/Texture.h"

namespace engine {
class RectTransform;
}

/// Takes the picture of an on-screen photo frame, for photo mode and for the photo share.
namespace PhotoCapture {

/// Screen pixels, from the lower left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Area&) const = default;
};

/// The frame's rectangle in pixels of its canvas's scale, read as centred on the screen and moved by its anchored
/// position, wherever it is really anchored.
Area Of(const engine::RectTransform& frame);
/// The same from the frame's measures: its size and anchored position in canvas units, and the canvas's scale.
Area Of(engine::Vector2 size, engine::Vector2 anchoredPosition, float scale, engine::Vector2Int screen);
/// The screen as it is drawn now, over the area: a picture of the area's size, in which what lies outside the window
/// stays black.
engine::Bitmap Read(const Area& area);

}  // namespace PhotoCapture
