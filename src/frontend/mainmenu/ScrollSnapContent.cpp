/*
 * Slides a row so that one element sits at the marker. Setup must run first, since it measures the
 * spacing from which TargetX derives the row's position. Update picks the nearest element, unless
 * a glide to a chosen one is under way, and then pulls the row there.
 */
#include "frontend/mainmenu/ScrollSnapContent.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kCloseEnough = 0.1f;
constexpr float kPullPerSecond = 10;

}  // namespace

REGISTER(ScrollSnapContent) {
    FIELD(m_content);
    FIELD(m_center);
    MESSAGE(StartDrag);
    MESSAGE(EndDrag);
}

void ScrollSnapContent::Setup() {
    m_elements = m_content->Children();
    m_elementsCount = static_cast<int>(m_elements.size());
    m_distances.assign(m_elements.size(), 0);
    const auto xOf = [this](int child) {
        return RectTransform::Require(*m_content->GetChild(child))->AnchoredPosition().x;
    };
    // With elements at 0 and 300 the spacing is 300, so index 2 puts the row at -600.
    m_elementDistance = static_cast<int>(std::abs(xOf(1) - xOf(0)));
}

void ScrollSnapContent::SetCurrentElement(int index, bool direct) {
    m_minElementNum = index;
    if (direct) {
        MoveRow(TargetX());
    } else {
        // While this is set, Update leaves the chosen index alone instead of searching for the
        // nearest.
        IsScrolling = true;
    }
}

void ScrollSnapContent::MoveRow(float x) {
    m_newPos = {x, m_content->AnchoredPosition().y};
    m_content->SetAnchoredPosition(m_newPos);
}

void ScrollSnapContent::FindNearestElement() {
    float least = kInfinity;
    for (int index = 0; index < m_elementsCount; ++index) {
        m_distances[index] = std::abs(m_center->Position().x - m_elements[index]->Position().x);
        if (m_distances[index] <= least) {  // the later of two equally near elements wins
            least = m_distances[index];
            m_minElementNum = index;
        }
    }
}

void ScrollSnapContent::Update() {
    if (!IsScrolling) {
        FindNearestElement();
    } else if (std::abs(m_content->AnchoredPosition().x - TargetX()) < kCloseEnough) {
        IsScrolling = false;
        MoveRow(TargetX());
    }
    // A 0.02 second frame covers a fifth of the remaining way. The clamp prevents overshooting on
    // frames longer than 0.1 seconds.
    if (!IsDragging) MoveRow(Lerp(m_content->AnchoredPosition().x, TargetX(), Clamp01(kPullPerSecond * Time::Delta())));
}
