#include "engine/ui/layout/CoverParent.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(CoverParent) {}

float CoverParent::Scale() const { return GetRectTransform()->FitScale(); }

float CoverParent::ScaleToCover(Vector2 size, Vector2 room) {
    const Vector2 share = room / glm::max(size, kOne2);
    return std::max({1.0f, share.x, share.y});
}

Vector2 CoverParent::Room() const {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Handle<RectTransform> room = parent ? RectTransform::Of(*parent) : nullptr;
    return room ? room->Size() : kZero2;
}

// Once both axes of the parent are settled: a parent that fits itself to the screen, as a popup's frame does, takes
// its size in the horizontal pass.
void CoverParent::FitSelf(Axis axis) {
    if (axis != kVertical) return;
    const Handle<RectTransform> self = GetRectTransform();
    m_coveredRoom = Room();
    self->SetFitScale(ScaleToCover(self->Size(), m_coveredRoom));
}

void CoverParent::LateUpdate() {
    if (Room() != m_coveredRoom) SetLayoutDirty();
}

}  // namespace engine
