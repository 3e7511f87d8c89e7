#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a quad colours its texture. The texture's alpha is scaled and offset before it is clamped, which leaves a sprite
/// as it is and cuts a crisp edge out of a glyph's distance field.
struct Paint {
    Color color = Color::kWhite;
    float alphaScale = 1;
    float alphaOffset = 0;
};

/// The quads of one graphic, in its own space. The canvas applies the graphic's alpha and tint.
struct GraphicMesh {
    /// So many vertices in a row that use one texture.
    struct Run {
        Ref<Texture> texture;
        int vertexCount = 0;
    };

    void AddQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, const Paint& paint);
    /// Leaves out what lies beyond `visible`.
    void AddCroppedQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, const Paint& paint,
                        const Rect& visible);
    /// Four points of `area`, over which `uv` is spread.
    void AddCorners(const Ref<Texture>& texture, const std::array<Vector2, 4>& corners, const Rect& area,
                    const Rect& uv, const Paint& paint);

    Rect rect;
    float pixelsPerUnit = 1;
    int atlasGeneration = 0;
    std::vector<FlatVertex> vertices;
    std::vector<Run> runs;
    /// Rectangles in its own space where its quads leave no pixel less than wholly opaque, before the canvas's tint.
    std::vector<Rect> opaque;
};

}  // namespace engine
