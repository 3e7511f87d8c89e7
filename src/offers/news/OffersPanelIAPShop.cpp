/*
 * Slides offer panels sideways in an endless row, with an optional line of dots for the position.
 * Panels are collected with AddPanel and take effect with InitPanels. A change of selection
 * reaches OnIndexChanged, which sets up the slide; LateUpdate moves the content and EndScroll puts
 * the row back to its resting place. m_currentTime serves both as the waiting time between slides
 * and as the progress of a slide, depending on m_isScrolling.
 */
#include "offers/news/OffersPanelIAPShop.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "run/input/InputManager.h"

namespace {

constexpr int kPanelsForThreeWayDirection = 3;

}  // namespace

REGISTER(OffersPanelIAPShop) {
    FIELD(m_content);
    FIELD(m_scrollDuration);
    FIELD(m_waitDuration);
    OPTIONAL_FIELD(m_dotsContainer);
    OPTIONAL_FIELD(m_dotInstance);
}

float OfferItem::Width() {
    if (!m_panelRect) m_panelRect = RectTransform::Require(*m_panel);
    return m_panelRect->Width();
}

void OffersPanelIAPShop::Awake() {
    OnSelectionIndexChanged += {this, &OffersPanelIAPShop::OnIndexChanged};
    SetEnableEvents(true);
}

// Undoes the subscription made in Awake, so the event does not call a destroyed panel.
void OffersPanelIAPShop::OnDestroy() { OnSelectionIndexChanged -= {this, &OffersPanelIAPShop::OnIndexChanged}; }

void OffersPanelIAPShop::AddPanel(const Handle<GameObject>& panel) { m_panels.push_back({.m_panel = panel}); }

void OffersPanelIAPShop::RemovePanel(const Handle<GameObject>& panel) {
    const auto found = std::ranges::find(m_panels, panel, &OfferItem::m_panel);
    if (found != m_panels.end()) RemovePanel(static_cast<int>(found - m_panels.begin()));
}

void OffersPanelIAPShop::RemovePanel(int index) {
    if (index < 0 || index >= std::ssize(m_panels)) return;
    // The handle is copied first because erasing the item would take it away.
    const Handle<GameObject> panel = m_panels[index].m_panel;
    m_panels.erase(m_panels.begin() + index);
    if (panel) Destroy(panel);
    // InitPanels appends new dots, so the old ones have to go before it runs.
    for (const Handle<GameObject>& dot : m_dots) Destroy(dot);
    m_dots.clear();
    InitPanels();
}

void OffersPanelIAPShop::InitPanels() {
    Init(m_panels);
    // One width serves for every step, so the panels are expected to be equally wide. It is set
    // before the early return because sliding needs it even without dots.
    m_offset = m_panels.empty() ? 0 : m_panels.front().Width();
    if (!m_dotsContainer) return;
    m_dotsContainer->SetActive(m_panels.size() > 1);
    if (m_panels.size() <= 1) return;
    for (size_t index = 0; index < m_panels.size(); ++index) {
        m_dots.push_back(Instantiate(m_dotInstance, m_dotsContainer->GetTransform()));
        SetDotActive(static_cast<int>(index), false);
    }
    SetDotActive(selectedIdx(), true);
}

void OffersPanelIAPShop::SetDotActive(int index, bool active) {
    // Does nothing when there are no dots, as with a single panel or no container.
    if (index < 0 || index >= std::ssize(m_dots)) return;
    if (const Handle<Transform> mark = m_dots[index]->GetTransform()->Find("Dot_active")) {
        mark->GetGameObject()->SetActive(active);
    }
}

void OffersPanelIAPShop::OnIndexChanged(int oldIndex, int newIndex, bool looped) {
    if (oldIndex == newIndex) return;
    m_isScrolling = true;
    m_currentTime = 0;
    m_oldIndex = oldIndex;
    const int count = static_cast<int>(m_panels.size());
    if (count >= kPanelsForThreeWayDirection) {
        // Stepping off the last panel to the first counts as forward: with 4 panels, 3 to 0 is
        // forward and 0 to 3 is backward.
        m_forward = newIndex == oldIndex + 1 || (oldIndex == count - 1 && newIndex == 0);
    } else if (count == 2) {
        // With two panels, 1 to 0 could be either direction; looped tells them apart.
        m_forward = (oldIndex == 0 && newIndex == 1) || (oldIndex == 1 && newIndex == 0 && looped);
    }
    if (m_forward) {
        m_newPosition = {-m_offset, 0};
    } else {
        // To go backward, the new panel is placed in front and the content shifted left by one
        // width, so the old panel stays in view. With an offset of 300 the slide then runs from
        // -300 to 0.
        m_panels[newIndex].m_panel->GetTransform()->SetAsFirstSibling();
        m_content->SetAnchoredPosition({-m_offset, m_content->AnchoredPosition().y});
        m_newPosition = {0, 0};
    }
    // Read after the shift above, since this is where the slide starts.
    m_anchoredPosition = m_content->AnchoredPosition();
    SetDotActive(oldIndex, false);
    const Handle<InputManager> input = InputManager::Instance();
    if (!input || !input->HasJoypadConnected()) return;
    // With a joypad connected, only the selected panel accepts input.
    for (int index = 0; index < count; ++index) {
        if (const auto group = m_panels[index].m_panel->GetComponent<CanvasGroup>())
            group->SetInteractable(index == newIndex);
    }
}

void OffersPanelIAPShop::LateUpdate() {
    m_currentTime += Time::Delta();
    if (!m_isScrolling) {
        // A wait duration of 0 or less turns automatic advancing off.
        if (m_waitDuration > 0 && m_currentTime >= m_waitDuration) {
            m_currentTime = 0;
            SelectNextItem();
        }
        return;
    }
    m_currentTime = std::min(m_currentTime, m_scrollDuration);
    // A scroll duration of 0 jumps straight to the target and ends the slide in the same frame.
    const float progress = m_scrollDuration > 0 ? m_currentTime / m_scrollDuration : 1;
    m_content->SetAnchoredPosition(Lerp(m_anchoredPosition, m_newPosition, progress));
    if (m_currentTime >= m_scrollDuration) EndScroll();
}

void OffersPanelIAPShop::EndScroll() {
    m_isScrolling = false;
    SetDotActive(selectedIdx(), true);
    if (m_forward) {
        // After a forward slide the old panel moves to the back and the content returns to 0, so
        // the new panel, now first, stays where it was on screen.
        m_panels[m_oldIndex].m_panel->GetTransform()->SetAsLastSibling();
        m_content->SetAnchoredPosition({0, m_content->AnchoredPosition().y});
    }
    OnFinishScroll();
}
