#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Paints a large SVG drawing on several cores at once, each painting one strip of rows: the same drawing seen through
/// a shorter box. Nothing when the drawing does not say how its box maps onto its pixels evenly, which strips would
/// change, or is too small to be worth it. Throws as `Bitmap::Decode` does.
std::optional<Bitmap> PaintSvgInStrips(std::string_view svg);

}  // namespace engine
