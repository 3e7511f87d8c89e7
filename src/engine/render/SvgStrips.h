#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Paints a large SVG drawing on several cores at once, each painting one strip of rows: the same drawing seen through
/// a shorter box. Nothing when the drawing does not say how its box maps onto its pixels evenly, which strips would
/// change, or is too small to be worth it. Throws as `Bitmap::Decode` does.
std::optional<Bitmap> PaintSvgInStrips(std::string_view svg);
/// The same, packed as a packed texture keeps it (see PackedRows), a few strips at a time: the whole picture is never
/// held, as a large popup's backdrop would be beside its packing. Throws when the drawing is not of `size` pixels.
std::optional<std::string> PaintSvgPackedInStrips(std::string_view svg, Vector2Int size);

}  // namespace engine
