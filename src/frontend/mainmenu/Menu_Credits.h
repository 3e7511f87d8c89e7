#pragma once

#include "ui/framework/UIMenu.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

/// The credits' text, which rolls up through its scroll view and starts over. A finger on it holds it still.
class Menu_Credits : public UIMenu {
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartTarvo();
    void OnTouchStart(Vector2 position, float time);
    void OnTouchEnd(Vector2 /*position*/, float /*time*/) { mCanScroll = true; }

    float m_speed = 20;  // units per second
    float m_startDelay = 1;
    Handle<RectTransform> m_rect;
    Vector2 m_origin{};
    Handle<RectTransform> m_viewPortTransform;
    Handle<ScrollView> m_scrollRect;
    float m_currentSpeed = 0;
    float m_startTimer = 0;
    bool m_scrollReachedEnd = false;
    bool mCanScroll = true;

    REGISTERED(Menu_Credits, UIMenu);
};

/// Fills the labels named "Amount" below it with the player's records and totals, in their order.
class Menu_InfoStats : public UIMenu {
    void Start() override;
    void Update() override {}

    REGISTERED(Menu_InfoStats, UIMenu);
};

/// Turns by a fixed step each frame.
class Menu_LoadingSpinner : public UIMenu {
    void Update() override;

    Vector3 axis{0, 0, 1};

    REGISTERED(Menu_LoadingSpinner, UIMenu);
};
