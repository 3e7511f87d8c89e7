/*
 * Blends the panel's own material between two stored colours. Fade sets the ends and the rate, and
 * Update advances the blend, holding still during a pause.
 */
#include "run/state/FadePanel.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kInstantRate = 9999;

}  // namespace

REGISTER(FadePanel) {}

REGISTER(BGFadeSettings) {
    FIELD(m_tintColor);
    FIELD(m_tintAlpha);
}

void FadePanel::Awake() {
    m_renderer = GetComponent<Renderer>();
    m_renderer->OwnMaterial()->SetMainColor(Color::kClear);
}

void FadePanel::Fade(Color from, Color to, float time) {
    GetGameObject()->SetActive(true);
    m_col0 = from;
    m_col1 = to;
    m_rate = time > 0 ? 1 / time : kInstantRate;
    m_renderer->OwnMaterial()->SetMainColor(from);
    m_blend = 0;
}

void FadePanel::Update() {
    if (App::paused()) return;
    m_blend = std::min(m_blend + Time::Delta() * m_rate, 1.0f);
    const Color color = Lerp(m_col0, m_col1, m_blend);
    m_renderer->OwnMaterial()->SetMainColor(color);
    // A fade that starts clear also has an alpha of 0 at first, so the blend must be finished
    // before the object is switched off.
    if (color.a == 0 && !IsFading()) GetGameObject()->SetActive(false);
}
