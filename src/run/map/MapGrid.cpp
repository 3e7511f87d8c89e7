/*
 * Draws the map's grid as thin quads and picks its cell size from the zoom. MapGridRetiler sets
 * the projector's tile size, and the projector builds its lines anew from the camera's view at
 * each Submit.
 */
#include "run/map/MapGrid.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "run/map/MapCameraController.h"

namespace {

constexpr float kLineWidth = 1.0f / 720;  // of the view's height
constexpr float kZoomPerTile = 10;
constexpr float kTilesAtStep = 5;

}  // namespace

REGISTER(MapGridProjector) {
    FIELD(orthographicSize);
    FIELD(m_tilesPerCell);
    FIELD(m_color);
}

Bounds MapGridProjector::WorldBounds() const {
    const Camera& camera = *GetComponentInParent<Camera>();
    return {GetTransform()->Position(), Vector3(camera.Aspect(), 1, 0) * (2 * camera.orthographicSize)};
}

void MapGridProjector::Submit(DrawList& list) {
    const Bounds view = WorldBounds();
    // The floor of 1 keeps the loops below from stepping by zero or by tiny amounts.
    const float cell = std::max(2 * orthographicSize * m_tilesPerCell, 1.0f);
    const float halfWidth = view.extents.y * kLineWidth;
    m_vertices.clear();
    // Starts at the first multiple of the cell inside the view, so lines keep their place in the
    // world as the camera moves: with a left edge of 23 and cells of 10, the first is at 30.
    for (float x = std::ceil(view.Min().x / cell) * cell; x < view.Max().x; x += cell) {
        AddLine({x, view.center.y}, {halfWidth, view.extents.y});
    }
    for (float y = std::ceil(view.Min().y / cell) * cell; y < view.Max().y; y += cell) {
        AddLine({view.center.x, y}, {view.extents.x, halfWidth});
    }
    list.Add({.material = &ShownMaterial(), .vertices = m_vertices});
}

void MapGridProjector::AddLine(Vector2 centre, Vector2 halfSize) {
    for (Vector2 corner : kQuadCorners) {
        m_vertices.push_back(
            {ToVector3(centre + (corner * 2.0f - 1.0f) * halfSize, GetTransform()->Position().z), {}, m_color});
    }
}

REGISTER(MapGridRetiler) { FIELD(m_gridOrthoIntervals); }

void MapGridRetiler::Start() {
    m_mapGridProjector = GetComponentInChildren<MapGridProjector>();
    RetileAtZoom(MapCameraController::m_defaultOrthoSize);
}

void MapGridRetiler::RetileAtZoom(float orthoSize) {
    float step = MapCameraController::m_minOrthoSize;
    for (float bound : m_gridOrthoIntervals) {
        // The last bound reached wins, which is why the intervals must rise.
        if (orthoSize >= bound) step = bound;
    }
    // Size 60 lies in the step from 40, so the result is 40 / (2 + 5), about 5.7; at 90 the next
    // step starts with 90 / 5 = 18.
    m_mapGridProjector->orthographicSize = step / ((orthoSize - step) / kZoomPerTile + kTilesAtStep);
}
