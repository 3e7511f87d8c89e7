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
    const auto xOf = [this](int child) {
        return RectTransform::Require(*m_content->GetChild(child))->AnchoredPosition().x;
    };
    m_elementDistance = static_cast<int>(std::abs(xOf(1) - xOf(0)));
}

void ScrollSnapContent::SetCurrentElement(int index, bool direct) {
    m_minElementNum = index;
    if (direct) {
        MoveRow(TargetX());
    } else {
        IsScrolling = true;
    }
}

void ScrollSnapContent::MoveRow(float x) { m_content->SetAnchoredPosition({x, m_content->AnchoredPosition().y}); }

void ScrollSnapContent::FindNearestElement() {
    float least = kInfinity;
    for (int index = 0; const Handle<Transform>& element : m_elements) {
        const float distance = std::abs(m_center->Position().x - element->Position().x);
        if (distance <= least) {
            least = distance;
            m_minElementNum = index;
        }
        ++index;
    }
}

void ScrollSnapContent::Update() {
    if (!IsScrolling) {
        FindNearestElement();
    } else if (std::abs(m_content->AnchoredPosition().x - TargetX()) < kCloseEnough) {
        IsScrolling = false;
        MoveRow(TargetX());
    }
    if (!IsDragging) MoveRow(Lerp(m_content->AnchoredPosition().x, TargetX(), Clamp01(kPullPerSecond * Time::Delta())));
}
