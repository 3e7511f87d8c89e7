#include "engine/ui/layout/FitInParent.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(FitInParent) {
    FIELD_AS(m_frame, "frame");
    FIELD_AS(m_smallest, "smallest");
    FIELD_AS(m_margin, "margin");
    FIELD_AS(m_narrowBelow, "narrowBelow");
    FIELD_AS(m_narrowMargin, "narrowMargin");
}

float FitInParent::Scale() const { return GetRectTransform()->FitScale(); }

float FitInParent::ScaleWithin(Vector2 room) const { return m_frame ? FitWithin(room, m_frame->Size()).scale : 1; }

FitInParent::Fit FitInParent::FitWithin(Vector2 room, Vector2 own) const {
    Fit fit;
    fit.margin = room.x < m_narrowBelow ? m_narrowMargin : m_margin;
    const Vector2 smallest = glm::min(glm::mix(m_smallest, own, glm::equal(m_smallest, kZero2)), own);
    fit.available = glm::max(room - fit.margin.Total(), kOne2);
    fit.frame = glm::max(glm::min(own, fit.available), smallest);
    fit.scale = std::min({1.0f, fit.available.x / fit.frame.x, fit.available.y / fit.frame.y});
    return fit;
}

void FitInParent::FitSelf(Axis axis) {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Handle<RectTransform> room = parent ? RectTransform::Of(*parent) : nullptr;
    if (axis != kHorizontal || !room || !m_frame) return;  // both axes at once, since the scale is one for both

    // What someone else gives the frame is what it wants from now on.
    if (m_frame->Size() != m_placedSize) m_ownSize = m_frame->Size();
    if (m_frame->AnchoredPosition() != m_placedAt) m_wantedAt = m_frame->AnchoredPosition();
    const auto [margin, available, frame, scale] = FitWithin(room->Size(), m_ownSize);
    // The middle of the room that the margins leave, and how far off it the frame may stay, in this object's units.
    const Vector2 middle = Vector2(margin.left - margin.right, margin.bottom - margin.top) / (2 * scale);
    const Vector2 leeway = glm::max(available / scale - frame, kZero2) / 2.0f;

    m_frame->SetSize(frame);
    m_placedSize = frame;
    m_placedAt = glm::clamp(m_wantedAt, middle - leeway, middle + leeway);
    m_frame->SetAnchoredPosition(m_placedAt);
    const Handle<RectTransform> self = GetRectTransform();
    self->SetFitScale(scale);  // on top of the local scale, which a pop-in may be tweening
    self->SetSize(room->Size() / scale);
    self->SetAnchoredPosition(kZero2);
}

}  // namespace engine
