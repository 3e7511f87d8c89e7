/*
 * Turns a UI frame into a rectangle of screen pixels and copies that rectangle out of the drawn
 * screen. Measuring and reading are separate steps, so an area may be kept and read later.
 */
#include "frontend/photo/PhotoCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace PhotoCapture {

using namespace engine;

// A frame of 400 by 300 at (10, -20), scale 1.5, on a 1920 by 1080 screen gives 600 by 450 pixels
// at x = 15 + 960 - 300 = 675 and y = -30 + 540 - 225 = 285.
Area Of(Vector2 size, Vector2 anchoredPosition, float scale, Vector2Int screen) {
    Area area;
    area.width = static_cast<int>(std::floor(size.x * scale));
    area.height = static_cast<int>(std::floor(size.y * scale));
    area.x = static_cast<int>(std::floor(anchoredPosition.x * scale)) + screen.x / 2 - area.width / 2;
    area.y = static_cast<int>(std::floor(anchoredPosition.y * scale)) + screen.y / 2 - area.height / 2;
    return area;
}

Area Of(const RectTransform& frame) {
    const Handle<Canvas> canvas = Canvas::RootOf(frame);
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    return Of(frame.Size(), frame.AnchoredPosition(), scale, {Screen::Width(), Screen::Height()});
}

Bitmap Read(const Area& area) {
    Bitmap picture(std::max(area.width, 0), std::max(area.height, 0));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.SetPixel(x, y, Color::kBlack);
    const Bitmap screen = Display::Capture();
    // The window may have changed since the frame was measured: only what it shows now is read.
    const int left = std::max(area.x, 0), right = std::min(area.x + picture.width, screen.width);
    const int bottom = std::max(area.y, 0), top = std::min(area.y + picture.height, screen.height);
    // With area.x at -10 and a width of 100, screen columns 0 to 89 land in picture columns 10 to
    // 99.
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) picture.SetPixel(x - area.x, y - area.y, screen.Pixel(x, y).WithAlpha(1));
    return picture;
}

}  // namespace PhotoCapture
