#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

/// A touch area that scrolls the shark carousel on a flick. A drag that stops before the release is none.
class SharksCarouselSwipe : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    float m_distanceThreshold = 20;  // pixels, in the last movement
    std::optional<int> m_pointerId;

    REGISTERED(SharksCarouselSwipe, Component);
};
