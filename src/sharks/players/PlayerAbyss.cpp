/*
 * Adds the abyss shark's exceptions to the general player. While it shoots, its beach animation is
 * handled separately and hits cause no reaction, and eating one kind of enemy fires a mission
 * event.
 */
#include "sharks/players/PlayerAbyss.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "liveops/missions/MissionEventManager.h"
#include "sharks/players/SharkFamily.h"

using State = AnimControl::State;

REGISTER(PlayerAbyss) {}

void PlayerAbyss::CheckTypeEaten(const std::string& id) {
    if (id == "enemySharkAbysshark") {
        Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(
            Tarvo::MissionSystem::ScapeEncounterMissionEvent());
    }
}

void PlayerAbyss::CheckBeachAnimation() {
    if (m_animControl->state() == State::shoot) return SharkFamily::LoopShotOnLand(*m_animControl, mDesiredVel);
    Player::CheckBeachAnimation();
}

void PlayerAbyss::UpdateAnimation() { UpdateAnimationStates({.flameBiteKill = false, .hitBiteKill = true}); }

void PlayerAbyss::PlayHitReact() {
    // A hit reaction would replace the shot's clip.
    if (m_animControl->state() == State::shoot) return;
    Player::PlayHitReact();
}
