/*
 * Scrolls a list by a fixed step per call and clamps the result.
 */
#include "frontend/popups/StickScrolling.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "run/input/InputManager.h"

namespace {
constexpr float kStep = 30;
}

void ScrollByNavigation(ScrollView& list) {
    const Handle<InputManager> input = InputManager::Instance();
    const float step = input->IsUINavigateDown() ? -kStep : input->IsUINavigateUp() ? kStep : 0;
    const Vector2 position = list.content->AnchoredPosition();
    const float end = list.content->Height() - list.Viewport()->Height();
    // The lower bound is applied last, so content shorter than its viewport, whose end is
    // negative, stays at 0.
    list.content->SetAnchoredPosition({position.x, std::max(std::min(position.y + step, end), 0.f)});
}
