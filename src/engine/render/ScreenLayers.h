#pragma once

#include <functional>

namespace engine {
class DrawList;
}

namespace engine::Display {

/// Draws what `submit` adds over each picture, after the canvases and in their order, in screen pixels from the lower
/// left corner: for the developer screens.
void AddScreenLayer(std::function<void(DrawList&)> submit);

}  // namespace engine::Display
