/*
 * Two independent components work on the player of their own object. One turns the health share
 * into a state and fades a material colour whenever that state changes; the other counts down a
 * spell of god mode and is enabled only while the countdown runs.
 */
#include "sharks/abilities/Luminiscence.h"

#include <algorithm>

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/player/Player.h"

namespace {

constexpr float kMediumShare = 0.5f;
constexpr float kLowShare = 0.25f;

}  // namespace

const PropertyId Luminiscence::ID_COLOR("_ColorR");

REGISTER(Luminiscence) {
    FIELD(m_colorHigh);
    FIELD(m_colorMedium);
    FIELD(m_colorLow);
    FIELD(m_renderer);
    FIELD(m_transitionTime);
}

REGISTER(InvulnerableTimer) {
    OPTIONAL_FIELD(m_renderer);
    FIELD(m_maxTime);
    FIELD(m_useBlink);
}

void Luminiscence::Awake() {
    m_player = GetComponent<Tarvo::Player>();
    m_material = m_renderer->OwnMaterial();
    // The colour starts at high to match m_state 0, so a shark that begins with low health fades
    // to its colour from the first update.
    m_currentColor = m_colorHigh;
    m_material->SetColor(ID_COLOR, m_currentColor);
}

void Luminiscence::Update() {
    if (App::paused()) return;
    const float health = m_player->healthPower();
    const float most = m_player->healthPowerMax();
    // The limits belong to the lower state: of 100 health, 50 is already medium and 25 already
    // low.
    const int state = health <= most * kLowShare ? 2 : health <= most * kMediumShare ? 1 : 0;
    if (state != m_state) {
        // A change during a fade starts from the goal of the unfinished one.
        if (m_isInTransition) m_currentColor = m_newColor;
        m_state = state;
        m_newColor = state == 2 ? m_colorLow : state == 1 ? m_colorMedium : m_colorHigh;
        m_currentTime = 0;
        m_isInTransition = true;
    } else if (!m_isInTransition) {
        return;
    }
    m_currentTime += Time::Delta();
    // The clamp makes the last step land exactly on the goal, however long the frame.
    const float share = std::clamp(m_currentTime / m_transitionTime, 0.0f, 1.0f);
    m_material->SetColor(ID_COLOR, m_currentColor + (m_newColor - m_currentColor) * share);
    if (m_currentTime < m_transitionTime) return;
    m_isInTransition = false;
    m_currentColor = m_newColor;
}

void InvulnerableTimer::Start() {
    m_player = GetComponent<Tarvo::Player>();
    SetEnabled(false);
}

void InvulnerableTimer::StartInvulnerability() {
    // A time of zero or less turns the feature off. A call during a running spell starts the full
    // time again.
    if (m_maxTime <= 0) return;
    m_currentTime = m_maxTime;
    SetEnabled(true);
    if (!m_player) m_player = GetComponent<Tarvo::Player>();
    m_player->IsGodMode = true;
    if (!Blinks()) return;
    m_renderer->SetEnabled(false);
    m_blinkTimer = BLINK_TIME;
}

void InvulnerableTimer::Update() {
    if (Blinks()) {
        m_blinkTimer -= Time::Delta();
        if (m_blinkTimer <= 0) {
            m_blinkTimer = BLINK_TIME;
            m_renderer->SetEnabled(!m_renderer->Enabled());
        }
    }
    m_currentTime -= Time::Delta();
    if (m_currentTime > 0) return;
    SetEnabled(false);
    m_player->EndGodMode();
    // The spell may end while the body is hidden, so it is shown again whatever the blink's last
    // step was.
    if (Blinks()) m_renderer->SetEnabled(true);
}
