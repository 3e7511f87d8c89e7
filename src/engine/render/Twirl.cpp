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

// Straight lines between the corners stray from the turned picture by at most an eighth of a cell's side squared
// times the warp's bend. The bend grows as the angle and its square over the half-axis: 4 (a + a^2) / r at most,
// and a cell's diagonal stands for its side, hence the side below.
Vector2Int Twirl::Cells(Vector2 pixels) const {
    const float turn = std::abs(glm::radians(angle));
    const float axis = std::max(std::min(radius.x * pixels.x, radius.y * pixels.y), 1.0f);
    const float bend = 4 * (turn + turn * turn) / axis;
    const float side = bend > 0 ? std::max(std::sqrt(4 * kMostError / bend), kSmallestCell) : pixels.x + pixels.y;
    return glm::max(Vector2Int(glm::ceil(pixels / side)), 1);
}

}  // namespace engine
