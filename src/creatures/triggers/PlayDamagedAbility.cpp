/*
 * A damage message enables the component and starts the ability; `LateUpdate` then counts the time
 * and switches both off again. Being disabled is the idle state, in which the listener stays
 * registered until the component is destroyed.
 */
#include "creatures/triggers/PlayDamagedAbility.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpAbility.h"

namespace {

constexpr std::string_view kPlayerDamaged = "PlayerDamaged";

}  // namespace

REGISTER(PlayDamagedAbility) {
    FIELD(m_powerUpAbility);
    FIELD(m_duration);
}

void PlayDamagedAbility::Start() {
    GameTriggersManager::Instance()->AddListener(kPlayerDamaged, this);
    SetEnabled(false);
}

void PlayDamagedAbility::OnDestroy() { GameTriggersManager::Instance()->RemoveListener(kPlayerDamaged, this); }

void PlayDamagedAbility::OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>&) {
    if (eventName != kPlayerDamaged) return;
    SetEnabled(true);
    // A hit during the ability starts the time afresh: with a duration of 3, hits at 0 and 2
    // seconds let it end at 5.
    m_timer = 0;
    if (m_powerUpAbility) m_powerUpAbility->PlayAbility();
}

void PlayDamagedAbility::LateUpdate() {
    if (App::paused()) return;
    m_timer += Time::Delta();
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // Death ends the ability early; a missing player doesn't.
    if (m_timer >= m_duration || (player && player->isDead())) Finish();
}

void PlayDamagedAbility::Finish() {
    SetEnabled(false);
    if (m_powerUpAbility) m_powerUpAbility->StopAbility();
}
