/*
 * Switches a shark's transformation on and off in step with its animation. SetAbility starts the
 * clip and ChangeRoutine, which waits until TIME_RUNAS into the clip, applies SwitchOn or
 * SwitchOff, and then returns the shark to swimming. m_isActivating tells the routine which way to
 * switch, and m_isPlaying holds the state that was last applied.
 */
#include "sharks/abilities/BasicAbilitySwitch.h"

#include "app/boot/App.h"
#include "creatures/ai/AnimControl.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "sharks/abilities/ChangeSkin.h"

namespace {

constexpr const char* kTransformClip = "Runas";

}  // namespace

REGISTER(BasicAbilitySwitch) {
    OPTIONAL_FIELD(m_animControl);
    OPTIONAL_FIELD(m_changeSkin);
    FIELD(TIME_RUNAS);
    FIELD(m_quipChance);
    FIELD(m_quipTid);
}

void BasicAbilitySwitch::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>();
    EnableVisualEffect(false);
    EnablSpecialEffect(false);
}

void BasicAbilitySwitch::OnActivateAbility() {
    m_isActivating = true;
    PlayTransformation();
    StartRoutine(ChangeRoutine());
}

bool BasicAbilitySwitch::SetAbility(bool turnOn) {
    if (m_isPlaying && !turnOn) {
        // While the ultimate ability is active, turning off skips the clip and the routine: only
        // the flag and the special effect are cleared.
        if (UltimateIsActive()) {
            m_isPlaying = false;
            EnablSpecialEffect(false);
            return false;
        }
        PlayTransformation();
        m_isActivating = false;
        StartRoutine(ChangeRoutine());
    } else if (!m_isPlaying && turnOn) {
        OnActivateAbility();
    }
    return false;
}

bool BasicAbilitySwitch::UltimateIsActive() const {
    return m_player && m_player->m_ultimateAbility && m_player->m_ultimateAbility->IsAbilityActive();
}

// A dead shark keeps its death clip: the save-me offer waits for that clip to end.
void BasicAbilitySwitch::PlayTransformation() {
    if (!m_animControl || (m_player && m_player->isDead())) return;
    m_animControl->PlaySimpleOneShot(AnimControl::State::roar, AnimControl::AnimID::transform);
}

Routine BasicAbilitySwitch::ChangeRoutine() {
    // The effects change partway through the clip, not at its start. If the game is paused by
    // then, the switch waits for it to resume.
    co_await Seconds(TIME_RUNAS);
    while (App::paused()) co_await NextFrame();
    m_isActivating ? SwitchOn() : SwitchOff();
    if (m_animControl) {
        const Ref<AnimationClip> clip =
            m_animControl->Anim() ? m_animControl->Anim()->GetClip(kTransformClip) : nullptr;
        // Waits for the rest of the clip: with a clip of 1.2 seconds and TIME_RUNAS at 0.4, that
        // is 0.8 more.
        co_await Seconds((clip ? clip->length : 0) - TIME_RUNAS);
        // The shark may have died during the wait, and a swim or beached animation would then
        // replace its death clip.
        if (!m_player || !m_player->isDead()) {
            m_player && m_player->isBeached() ? m_animControl->PlayBeached() : m_animControl->PlaySwim(0);
        }
    }
    m_isActivating = false;
}

void BasicAbilitySwitch::SwitchOn() {
    m_isPlaying = true;
    EnableVisualEffect(true);
    EnablSpecialEffect(true);
    if (m_changeSkin && !EyesEnabled) m_changeSkin->StartBlendTextures(false);
    // The chance is a percentage: at 25 the quip shows for rolls below 25, and at 0 it does not
    // show. Without a text id there is no roll.
    if (!m_quipTid.empty() && m_quipChance > static_cast<float>(Random::Range(0, 100))) {
        Tarvo::PlayerFeedback::ShowLocalized(Tarvo::PlayerFeedback::Style::InfoMiddle,
                                             Tarvo::PlayerFeedback::Tone::Default, m_quipTid);
    }
}

void BasicAbilitySwitch::SwitchOff() {
    // Once this is cleared, the next SetAbility(true) can start a new transformation.
    m_isPlaying = false;
    EnableVisualEffect(false);
    EnablSpecialEffect(false);
    const bool ultimateKeepsEyes = m_player && m_player->m_ultimateAbility && m_player->m_ultimateAbility->EyesEnabled;
    if (m_player && m_player->HasUltimateAbility() && !ultimateKeepsEyes) {
        EnableEyesEffects(false);
        if (m_changeSkin) m_changeSkin->StartBlendTextures(true);
    }
}
