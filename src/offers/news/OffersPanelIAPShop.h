#pragma once

#include "ui/widgets/UISelectorTemplate.h"

namespace engine {
class RectTransform;
}

/// One page of the shop's carousel of offer cards.
struct OfferItem {
    bool CanBeSelected() const { return true; }
    float Width();
    bool operator==(const OfferItem& other) const { return m_panel == other.m_panel; }

    Handle<GameObject> m_panel;
    Handle<RectTransform> m_panelRect;  // found on first use
};

/// A row of offer cards that slides on to the next one every few seconds, with a dot for each card. A forward step
/// slides the row left and then moves the card it left to the end; a backward step first puts the new card in front.
class OffersPanelIAPShop : public UISelectorTemplate<OfferItem> {
public:
    void AddPanel(const Handle<GameObject>& panel);
    void RemovePanel(const Handle<GameObject>& panel);
    void RemovePanel(int index);
    void InitPanels();

    Event<> OnFinishScroll;
    Handle<RectTransform> m_content;
    float m_scrollDuration = 0.2f;       // seconds
    float m_waitDuration = 2;            // seconds between steps; 0 or less: no steps by themselves
    Handle<GameObject> m_dotsContainer;  // none: no dots
    Handle<GameObject> m_dotInstance;    // its child "Dot_active" marks the card shown
    std::vector<Handle<GameObject>> m_dots;
    float m_currentTime = 0;
    bool m_isScrolling = false;
    std::vector<OfferItem> m_panels;
    float m_offset = 0;  // the first card's width
    Vector2 m_anchoredPosition{0, 0};
    Vector2 m_newPosition{0, 0};
    int m_oldIndex = 0;
    bool m_forward = true;

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnIndexChanged(int oldIndex, int newIndex, bool looped);
    void SetDotActive(int index, bool active);
    void EndScroll();

    REGISTERED(OffersPanelIAPShop, UISelectorTemplate<OfferItem>);
};
