/*
 * Shows damage by widening a cover over the bar, with a tween from the old width to the new.
 */
#include "ui/hud/UIHudHealthBar.h"

#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kChangeSeconds = 0.2f;

}  // namespace

REGISTER(UIHudHealthBar) { FIELD(m_fillRect); }

void UIHudHealthBar::Awake() {
    m_maxWidth = m_fillRect->Width();
    m_fillRect->SetSize(kHorizontal, 0);  // nothing is lost yet
    // A boss may name its bar before the bar is created; a named bar keeps its title on show.
    if (!m_title) m_title = GetComponentInChildren<Label>();
    if (m_title) m_title->GetGameObject()->SetActive(!m_title->GetText().empty());
}

void UIHudHealthBar::Start() { m_healthBarY = GetTransform()->LocalPosition().y; }

// The parent may move and turn, so the starting height and the upright rotation are put back every
// frame.
void UIHudHealthBar::Update() {
    const Vector3 position = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({position.x, m_healthBarY, position.z});
    GetTransform()->SetRotation(kIdentity);
}

void UIHudHealthBar::SetHealth(float current, float max) {
    // 30 of 120 loses 0.75 of the width; a maximum of 0 counts as all lost.
    const float lost = max > 0 ? std::clamp(1 - current / max, 0.0f, 1.0f) : 1;
    // Two running tweens would both write the width.
    if (m_sizeTween) m_sizeTween->Kill();
    m_sizeTween = Tweens::SizeDelta(m_fillRect, {lost * m_maxWidth, m_fillRect->SizeDelta().y}, kChangeSeconds);
}

void UIHudHealthBar::SetTitle(std::string text) {
    // Awake switches an untitled label off, so the search must include inactive objects.
    if (!m_title) m_title = GetComponentInChildren<Label>(Inactive::Include);
    if (!m_title) return;
    m_title->GetGameObject()->SetActive(!text.empty());
    m_title->SetText(std::move(text));
}

void UIHudHealthBar::OnDestroy() {
    if (m_sizeTween) m_sizeTween->Kill();
}
