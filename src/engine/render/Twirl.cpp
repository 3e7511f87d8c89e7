#include "engine/render/Twirl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Material.h"

namespace engine {

REGISTER(Twirl) {
    FIELD(angle);
    FIELD(center);
    FIELD(radius);
}

namespace {

// The turn at a share d of the way out is angle (1 - d)^2, which moves a point by no more than d (1 - d)^2 of the
// half-axis times the angle: 4/27 of it at most, a third of the way out.
constexpr float kMostShare = 4.0f / 27.0f;

}  // namespace

float Twirl::LargestShift(Vector2 pixels) const {
    const float turn = std::abs(glm::radians(angle));
    const Vector2 axes = radius * pixels;
    return turn * kMostShare * std::max(axes.x, axes.y);
}

Ref<Material> Twirl::OnRenderImage() {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return nullptr;
    const Handle<Camera> camera = GetComponent<Camera>();
    if (camera && LargestShift(camera->PixelRect().Size()) < kLeastShift) return nullptr;
    if (!m_material) m_material = New<Material>("Screen/Twirl");
    m_material->SetFloat("_TwirlAngle", angle);
    m_material->SetVector("_TwirlFrame", Vector4(center, radius));
    return m_material;
}

// Each half of a cell is drawn straight between its corners, which strays from the turned picture by at most an
// eighth of the cell's diagonal squared, a quarter of its side squared, times the warp's bend. The bend is greatest at
// the centre, where the turn falls by 2a over a half-axis: 4a over it across a circle, 4 a^2 more at large angles. An
// ellipse turns in its own shares, so a step along its short half-axis r bends the picture along its long one R:
// 4 (a + a^2) R / r^2 at most.
int Twirl::CellSide(Vector2 pixels) const {
    const float turn = std::abs(glm::radians(angle));
    const Vector2 axes = glm::max(radius * pixels, kOne2);
    const float shortAxis = std::min(axes.x, axes.y);
    const float bend = 4 * (turn + turn * turn) * std::max(axes.x, axes.y) / (shortAxis * shortAxis);
    if (!(bend > 0)) return 0;
    const int side = static_cast<int>(std::min(std::sqrt(4 * kMostError / bend), pixels.x + pixels.y));
    return side >= kCellAlignment ? side / kCellAlignment * kCellAlignment : std::max(side, kSmallestCell);
}

}  // namespace engine
