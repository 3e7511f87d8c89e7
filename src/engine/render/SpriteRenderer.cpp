/*
 * Draws a sprite as one quad in the object's own space, placed by its transform. LocalBounds sets
 * the quad's extent for both culling bounds and Submit, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(SpriteRenderer) {
    OPTIONAL_FIELD(sprite);
    FIELD(color);
    FIELD(unitSize);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vector2 size = sprite->Size() * unitSize;
    // Shifts the centre so that the pivot lands on the object's origin: a 2 x 4 sprite with pivot
    // (0.5, 0) is centred at (0, 2) and stands on it.
    return {ToVector3((0.5f - sprite->pivot) * size), ToVector3(size)};
}

Bounds SpriteRenderer::WorldBounds() const { return LocalBounds().Transformed(GetTransform()->LocalToWorld()); }

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return;
    const Bounds box = LocalBounds();
    const Rect uv = sprite->UvRect();
    for (size_t index = 0; index < m_corners.size(); ++index) {
        const Vector2 corner = kQuadCorners[index];
        m_corners[index] = {box.Min() + ToVector3(corner) * box.Size(), uv.Min() + corner * uv.Size(), color};
    }
    list.Add({.material = &ShownMaterial(),
              .texture = sprite->texture.Get(),
              .toWorld = GetTransform()->LocalToWorld(),
              .vertices = m_corners});
}

}  // namespace engine
