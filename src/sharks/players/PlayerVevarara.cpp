/*
 * Sets the shared state handling for a shark that does not bite while beached, and chooses its
 * loops on land. The evolved shark drops the choice of shot loop, and its animation control swaps
 * the beached loop during a gold rush.
 */
#include "sharks/players/PlayerVevarara.h"

#include "engine/core/Register.h"
#include "run/state/GameLogic.h"
#include "sharks/players/SharkFamily.h"

using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

REGISTER(PlayerVevarara) {}
REGISTER(PlayerVevararaEvolved) {}
REGISTER(VevararaEvolvedAnimControl) {}

void PlayerVevarara::CheckBeachAnimation() {
    // Only the shooting state is adjusted to the movement; the beached loop is left as it is.
    if (m_animControl->state() == State::shoot) SharkFamily::LoopShotOnLand(*m_animControl, mDesiredVel);
}

void PlayerVevarara::UpdateAnimation() {
    UpdateAnimationStates({.flameBiteKill = false,
                           .biteWhenBeached = false,
                           .restAfterAttack = AnimationRules::Rest::idleWhenStill,
                           .fastSwimAfterAttack = false,
                           .beachedAfterHit = true});
}

void VevararaEvolvedAnimControl::PlayBeached() {
    const auto& player = GameLogic::player();
    // The rush is read from the game's current player; with no player the normal beached loop
    // plays.
    if (player && player->IsGoldRush) return PlaySimpleLoop(State::beached, AnimID::custom4, AnimID::none, 0, 0);
    AnimControl::PlayBeached();
}
