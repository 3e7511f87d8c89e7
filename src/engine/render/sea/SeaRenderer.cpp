/*
 * Holds what the parts of the sea share. `FrontOf` and `VisibleAt` tell a part where to lay its
 * geometry for a camera, and `FlatBatch` gathers that geometry and hands it on as one draw.
 * `PreparePictures` goes through the enabled parts and sorts their textures by whether a camera
 * has the part in sight.
 */
#include "engine/render/sea/SeaRenderer.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kFront = -3;
constexpr float kNearestFront = 2;      // from the camera
constexpr float kLeastForward = 0.25f;  // rays that run more nearly along a plane are bent towards it
constexpr float kMargin = 1.02f;
constexpr float kExtent = 1e5f;

}  // namespace

REGISTER(SeaRenderer) {}

void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
}

void FlatBatch::AddTo(DrawList& list, const Material& material, const Texture* texture) const {
    if (!indices.empty())
        list.Add({.material = &material, .texture = texture, .vertices = vertices, .indices = indices});
}

void FlatBatch::AddQuad(const Rect& area, float z, const FlatVertex& look, const Rect& uv) {
    // Columns and rows are just 0 and 1 here, so they serve as the corners' factors.
    AddGrid(2, 2, [&](int column, int row) {
        const Vector2 corner(column, row);
        return FlatVertex{
            {area.Min() + corner * area.Size(), z}, uv.Min() + corner * uv.Size(), look.color, look.extra};
    });
}

void FlatBatch::JoinGrid(int columns, int rows) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // Counts from the vertices already there, so `AddGrid` must join the grid before it
            // adds its own. A quad after four vertices gets the indices 4, 6, 7 and 4, 7, 5.
            const auto here = static_cast<uint32_t>(vertices.size() + row * columns + column);
            const uint32_t above = here + columns;
            indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
}

// The geometry follows the camera, so the bounds are made huge rather than fitted to it.
Bounds SeaRenderer::WorldBounds() const { return {kZero3, Vector3(kExtent)}; }

bool SeaRenderer::IsSeenBy(const Camera& camera, const Frustum&) const {
    // `VisibleAt` spreads its rays from one point, which holds only for a perspective camera.
    return camera.useAtmosphere && !camera.orthographic && camera.SeesLayer(GetGameObject()->Layer());
}

bool SeaRenderer::IsInSight(const Viewpoint&) const { return true; }

void SeaRenderer::PreparePictures() {
    if (!Display::IsOpen()) return;
    std::vector<const Texture*> inSight;
    std::vector<const Texture*> outOfSight;
    std::vector<const SeaRenderer*> parts;
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const auto* sea = dynamic_cast<const SeaRenderer*>(renderer);
        if (!sea) continue;
        parts.push_back(sea);
        const auto sees = [&](const Handle<Camera>& camera) {
            return sea->IsSeenBy(*camera, camera->CalculateFrustum()) && sea->IsInSight(camera->GetViewpoint());
        };
        sea->ListPictures(std::ranges::any_of(Camera::All(), sees) ? inSight : outOfSight);
    }
    for (const Texture* picture : inSight) picture->Gpu();
    for (const SeaRenderer* sea : parts) sea->WarmUp();
    // Comes after the warm-ups, since those draw with the pictures of parts out of sight too. A
    // picture that is in both lists stays.
    for (const Texture* picture : outOfSight) {
        if (std::ranges::find(inSight, picture) == inSight.end()) picture->LetGoOfDriverCopy();
    }
}

void SeaRenderer::WarmUp() const {
    for (int slot = 0; slot < MaterialCount(); ++slot) Display::WarmUp(ShownMaterial(slot));
}

void SeaRenderer::ListPictures(std::vector<const Texture*>& pictures) const {
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        const std::vector<const Texture*> textures = ShownMaterial(slot).Textures();
        pictures.insert(pictures.end(), textures.begin(), textures.end());
    }
}

// A camera at z -20 has its pane at -3, but one at -4 pushes it on to -2. The pane is thus always
// 2 or more ahead, and callers may divide by that distance.
float SeaRenderer::FrontOf(const Viewpoint& view) { return std::max(kFront, view.position.z + kNearestFront); }

Rect SeaRenderer::VisibleAt(const Viewpoint& view, float z) {
    // The projection's diagonal holds the reciprocals of the half angles' tangents, so this gives
    // how far the view spreads at distance 1, and 2% more.
    const Vector2 spread = kMargin / Vector2(view.projection[0][0], view.projection[1][1]);
    Vector2 min(kFloatMax);
    Vector2 max(-kFloatMax);
    for (Vector2 corner : kQuadCorners) {
        const Vector2 offset = (corner * 2.0f - 1.0f) * spread;
        const Vector3 ray = view.forward + view.right * offset.x + view.up * offset.y;
        // Stretches the ray until it meets the plane. For a plane 10 ahead, a ray with z 0.05 is
        // stretched 40 times instead of 200, and one that points backwards still lands at a finite
        // place.
        const Vector2 point = ToVector2(view.position + ray * ((z - view.position.z) / std::max(ray.z, kLeastForward)));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

float SeaRenderer::WaterHeight() { return RenderSettings::Current().waterHeight; }

}  // namespace engine
