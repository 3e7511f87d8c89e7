/*
 * Fires the evolved beam in one step on activation: the flame clock goes back to zero, Shoot runs
 * and a routine is started to finish the switch-on. A missing or dead player leaves everything
 * untouched.
 */
#include "run/abilities/AtomicBreathAbilityVevararaEvolved.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace Tarvo {

namespace {
constexpr float kShootBlend = 1;
}

REGISTER(AtomicBreathAbilityVevararaEvolved) { FIELD(m_igniteParticle); }

void AtomicBreathAbilityVevararaEvolved::OnActivateAbility() {
    const Handle<Player>& player = GameLogic::player();
    if (!player || player->isDead()) return;
    m_currentFlameTime = 0;
    Shoot();
    StartRoutine(SwitchOnAtFrameEnd());
}

void AtomicBreathAbilityVevararaEvolved::Shoot() {
    const Handle<Player>& player = GameLogic::player();
    // Animation is optional. Without a control, a player or a shoot clip this block is skipped,
    // and the quip below still shows.
    if (m_animControl && player && m_animControl->IsAnimAvailable(AnimControl::AnimID::shoot)) {
        m_animControl->UnPauseWalk();
        // On land the beam keeps whatever the shark plays, and the beached flag is left as it was.
        if (!player->isBeached()) {
            m_animControl->PlaySimpleLoop(AnimControl::State::shoot, AnimControl::AnimID::shoot,
                                          AnimControl::AnimID::none, kShootBlend);
            m_wasBeached = false;
        }
    }
    ShowVevararaQuip();
}

void AtomicBreathAbilityVevararaEvolved::Ignite(const Handle<Collider>& collider) {
    // Reuses the common burn handling, supplying this ability's own particle and BlownUp as the
    // cause of death.
    BurnOrCollect(collider, true, m_igniteParticle, DeathCause::BlownUp);
}

}  // namespace Tarvo
