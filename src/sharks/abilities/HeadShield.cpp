/*
 * Two abilities that work by showing and hiding prepared objects, colliders included.
 * OnActivateAbility shows them and raises the active flag, and SetAbility(false) takes both back.
 * The shield also opens the breakable walls and plays a sound for as long as it is up, whereas the
 * fire breath keeps its effect turned to the camera.
 */
#include "sharks/abilities/HeadShield.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"

namespace {

constexpr float kBoastChance = 0.5f;
constexpr Vector3 kBoastDrift{0, 0.5f, 0};

// Speaks about half the time, and only when there is a player to place the text at.
void Boast(std::string_view key) {
    if (!Tarvo::AbilityHelpers::Chance(kBoastChance) || !GameLogic::player()) return;
    Tarvo::AbilityHelpers::ShowFloating(key, GameLogic::player()->position(), kBoastDrift, true);
}

// Lets the callers leave any of their objects unset.
void SetActive(const Handle<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

REGISTER(HeadShield) {
    FIELD(m_headShieldVFX);
    FIELD(m_headShieldHelmetVFX);
    FIELD(m_headShieldCollider);
    FIELD(m_audioSource);
    FIELD(m_damageMultiplier);
}

REGISTER(Inferno) {
    FIELD(m_infernoVFX);
    FIELD(m_infernoCollider);
}

void HeadShield::Awake() {
    Show(false);
    // Gathered once, inactive walls included, so a wall that is switched on later still follows
    // the shield. Walls created after this are not in the list, and one destroyed since is skipped
    // by the handle tests in the loops.
    m_wallsController = FindComponents<BreakWallController>(Inactive::Include);
}

void HeadShield::Show(bool value) {
    SetActive(m_headShieldCollider, value);
    SetActive(m_headShieldVFX, value);
    SetActive(m_headShieldHelmetVFX, value);
}

void HeadShield::OnActivateAbility() {
    Boast("IG_TEXTPULSE_SHARKNAME_HEADSHIELD");
    Show(true);
    m_isHeadShieldActive = true;
    for (const Handle<BreakWallController>& wall : m_wallsController) {
        if (wall) wall->ActivateBreakWalls(true);
    }
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_hammer_head_evolved_head_shield, m_audioSource);
    }
}

// Only switching off does anything here; a request to turn on is left to OnActivateAbility. The
// answer is false either way, so it cannot be used to tell whether the shield is up.
bool HeadShield::SetAbility(bool turnOn) {
    if (turnOn) return false;
    m_audioSource->Stop();
    Show(false);
    m_isHeadShieldActive = false;
    for (const Handle<BreakWallController>& wall : m_wallsController) {
        if (wall) wall->ActivateBreakWalls(false);
    }
    return false;
}

void Inferno::Awake() { Show(false); }

void Inferno::Show(bool value) {
    SetActive(m_infernoVFX, value);
    SetActive(m_infernoCollider, value);
}

void Inferno::OnActivateAbility() {
    Boast("IG_TEXTPULSE_MAGMAJIRA_ATOMICBREATH");
    Show(true);
    m_IsActive = true;
}

// Follows the same rule as the shield: true is ignored, false hides the fire, and the answer is
// false in both cases.
bool Inferno::SetAbility(bool turnOn) {
    if (turnOn) return false;
    Show(false);
    m_IsActive = false;
    return false;
}

void Inferno::Update() {
    if (const Handle<Camera> camera = Camera::Main(); camera && m_infernoVFX) {
        // Runs every frame even while the effect is hidden, so it already faces the camera when it
        // is shown.
        m_infernoVFX->GetTransform()->LookAt(camera->GetTransform()->Position());
    }
}
