/*
 * Appends textured quads to a graphic's mesh, four vertices each. AddQuad goes through
 * AddCroppedQuad, which hands what is left of the area to AddCorners, where vertices and runs are
 * written together.
 */
#include "engine/ui/draw/GraphicMesh.h"

namespace engine {

void GraphicMesh::AddQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, const Paint& paint) {
    AddCroppedQuad(texture, area, uv, paint, area);
}

void GraphicMesh::AddCroppedQuad(const Ref<Texture>& texture, const Rect& area, const Rect& uv, const Paint& paint,
                                 const Rect& visible) {
    const Rect part = area.Intersection(visible);
    // Put as a negation so that a NaN size is dropped as well.
    if (!(part.width > 0 && part.height > 0)) return;
    AddCorners(texture, {part.Min(), {part.XMin(), part.YMax()}, part.Max(), {part.XMax(), part.YMin()}}, area, uv,
               paint);
}

void GraphicMesh::AddCorners(const Ref<Texture>& texture, const std::array<Vector2, 4>& corners, const Rect& area,
                             const Rect& uv, const Paint& paint) {
    // Textures A, B, A make three runs, keeping the vertices' order.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, 0});
    runs.back().vertexCount += static_cast<int>(corners.size());
    for (const Vector2& corner : corners) {
        // With `area` 100 wide from 0 and `uv` from 0 to 1, a corner cropped to 25 gets 0.25.
        vertices.push_back({.position = ToVector3(corner),
                            .uv = uv.Min() + (corner - area.Min()) / area.Size() * uv.Size(),
                            .color = paint.color,
                            .extra = {paint.alphaScale, paint.alphaOffset, 0, 0}});
    }
}

}  // namespace engine
