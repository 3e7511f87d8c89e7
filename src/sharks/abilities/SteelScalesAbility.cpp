/*
 * Switches the spinning scales on and off and remembers the current state, so a repeated call with
 * the same value changes nothing. Turning on starts the effect, plays a sound and sometimes shows
 * a floating boast; turning off stops the effect and brings back the swim clip. The particle
 * effect, the animation control and the player may each be absent, and the state still changes.
 */
#include "sharks/abilities/SteelScalesAbility.h"

#include "app/boot/App.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr float kScalesBoastChance = 0.5f;
}

REGISTER(SteelScalesAbility) { OPTIONAL_FIELD(m_twirlVFX); }

void SteelScalesAbility::Start() {
    if (m_twirlVFX) m_twirlVFX->Stop();
    m_animControl = GetComponentInParent<AnimControl>();
}

bool SteelScalesAbility::SetAbility(bool turnOn) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (turnOn) {
        if (m_isSteelScalesActive) return true;
        if (player && Tarvo::AbilityHelpers::Chance(kScalesBoastChance)) {
            Tarvo::AbilityHelpers::ShowFloating("IG_TEXTPULSE_SHARKNAME_STEELSCALES", player->position(),
                                                player->GetTransform()->Up() * 0.5f, true);
        }
        if (m_twirlVFX) m_twirlVFX->Play();
        if (App::soundPlayer()) {
            App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_steel_scale, GetTransform()->Position());
        }
        m_isSteelScalesActive = true;
        const Ref<SharkStats> sharks = SharkStats::OfRoot();
        // A shark that is not shown as evolved keeps its ordinary swim clip and gets just the
        // effect and the sound.
        if (sharks && sharks->CurrentStats()->ShowEvolved && m_animControl) {
            m_animControl->PlaySimpleLoop(AnimControl::State::swim, AnimControl::AnimID::custom0);
        }
        return true;
    }
    if (!m_isSteelScalesActive) return true;
    // A dead player keeps its current clip, since a swim clip started now would cover the death.
    if (m_animControl && !(player && player->isDead())) m_animControl->PlaySwim(0);
    if (m_twirlVFX) m_twirlVFX->Stop();
    m_isSteelScalesActive = false;
    return true;
}
