/*
 * Switches a gold-rushing shark between trampling on land and breathing fire in water.
 * OnActivateAbility only raises a request, which Update takes up during a gold rush, and from then
 * on Update swaps the two modes as the shark crosses the shore. Both modes share the player's
 * speed multiplier, which Awake saves so that it can be put back after a trample.
 */
#include "sharks/abilities/VevararaEvolvedGoldRushAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/abilities/AtomicBreathAbilityVevararaEvolved.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kGoldRushBlendSeconds = 0.2f;
const PropertyId kGoldRushBlendValue("_BlendValue");

void Darkness(bool on) {
    if (const auto dayCycle = NightDayEffect::Instance()) dayCycle->ChangeToDarkness(on);
}

}  // namespace

REGISTER(VevararaEvolvedGoldRushAbility) {
    FIELD(m_renderer);
    FIELD(m_trampleSpeedModifier);
    FIELD(m_audioSource);
    FIELD(m_atomicBreath);
}

void VevararaEvolvedGoldRushAbility::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>(Inactive::Include);
    m_skinMaterial = m_renderer->OwnMaterial();
    if (m_player) m_goldRushSpeedModifier = m_player->m_goldRushSpeedMultiplier;
    EnableEyesEffects(false);
    EnableVisualEffect(false);
    EnablSpecialEffect(false);
}

bool VevararaEvolvedGoldRushAbility::IsAbilityActive() const { return m_player && m_player->IsGoldRush; }

void VevararaEvolvedGoldRushAbility::Update() {
    if (App::paused() || !m_player) return;
    if (m_player->isDead()) {
        m_hasToActivate = false;
        return;
    }
    if (!m_player->IsGoldRush) return;
    if (m_hasToActivate) {
        // The request stays raised while the ultimate plays, so the start is tried again each
        // frame until it ends.
        if (m_player->IsUltimateAbilityPlaying()) return;
        if (!m_isActive) Begin();
        m_hasToActivate = false;
        m_isActive = true;
    }
    if (!m_isActive) return;
    const bool onLand = m_player->isBeached();
    // The breath's own state tells which mode is on, so a crossing is handled once: after Trample
    // the breath is off, and neither branch runs until the shark leaves the land.
    if (onLand && m_atomicBreath->IsAbilityActive()) {
        m_atomicBreath->SetAbility(false);
        Trample();
    } else if (!onLand && !m_atomicBreath->IsAbilityActive()) {
        m_atomicBreath->OnActivateAbility();
        m_player->m_goldRushSpeedMultiplier = m_goldRushSpeedModifier;
        m_audioSource->Stop();
    }
}

void VevararaEvolvedGoldRushAbility::Trample() {
    m_player->m_goldRushSpeedMultiplier = m_trampleSpeedModifier;
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_trample, m_audioSource);
}

void VevararaEvolvedGoldRushAbility::Begin() {
    m_player->isBeached() ? Trample() : m_atomicBreath->OnActivateAbility();
    StartRoutine(Blend(0, 1, true));
}

void VevararaEvolvedGoldRushAbility::ShowEffects(bool on) {
    if (on || !m_player->isBoosting()) EnableEyesEffects(on);
    EnableVisualEffect(on);
    EnablSpecialEffect(on);
    Darkness(on);
    if (on) m_skinMaterial->SetFloat(kGoldRushBlendValue, 1);
}

Routine VevararaEvolvedGoldRushAbility::Blend(float from, float to, bool effectsAtEnd) {
    // The ramp is linear: 0.05 s into a blend from 0 to 1 gives 0.25. The loop ends without
    // reaching the target, so the exact end value is set after it.
    for (float t = 0; t < kGoldRushBlendSeconds; t += Time::Delta()) {
        m_skinMaterial->SetFloat(kGoldRushBlendValue, from + (to - from) * (t / kGoldRushBlendSeconds));
        co_await NextFrame();
    }
    m_skinMaterial->SetFloat(kGoldRushBlendValue, to);
    if (effectsAtEnd) ShowEffects(true);
}

bool VevararaEvolvedGoldRushAbility::SetAbility(bool turnOn) {
    if (turnOn) return false;
    if (m_atomicBreath->IsAbilityActive()) m_atomicBreath->SetAbility(false);
    ShowEffects(false);
    // A fade-in still running would fight the fade-out over the same material value and then
    // switch the effects back on. Stopping must come before the new blend starts, or it would stop
    // that one too.
    StopAllRoutines();
    StartRoutine(Blend(1, 0, false));
    m_hasToActivate = false;
    m_isActive = false;
    m_audioSource->Stop();
    // A gold rush that ends on land must not leave the trample speed to the next one.
    if (m_player) m_player->m_goldRushSpeedMultiplier = m_goldRushSpeedModifier;
    return false;
}
