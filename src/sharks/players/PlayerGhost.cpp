/*
 * Supplies what changes with the ghost's gold rush: its own health drain, read from the shark's
 * stats at start, and a darkness that is switched on and off with the rush. Also shows an
 * occasional message when an enemy's bite does nothing.
 */
#include "sharks/players/PlayerGhost.h"

#include "app/catalog/SharkStats.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"

using namespace Tarvo::PlayerFeedback;

namespace {
constexpr float kEvenChance = 0.5f;
}

REGISTER(PlayerGhost) { FIELD(m_noDamageTextProbability); }

void PlayerGhost::StartTarvo() {
    Player::StartTarvo();
    m_healthDrainPerSecondGhoulRush = m_sharkStats->sharkHealthDrainRateGhoulRush;
}

float PlayerGhost::GetHealthDrain() const {
    if (!IsGoldRush) return Player::GetHealthDrain();
    // The drain grows with game time: at a rate of 13, an amplifier of 0.01 and a GameTime of 100
    // it is 13 * (100 * 0.01 + 1) = 26.
    return m_healthDrainPerSecondGhoulRush * (GameLogic::GameTime * m_sharkStats->sharkHealthDrainAmpPerSecond + 1);
}

bool PlayerGhost::ShowDamageMessage(bool countBitten, bool damagedByEnemy) {
    // Despite its name the field is the chance that a text is shown: at 0.2 a draw of 0.1 shows
    // one and a draw of 0.5 does not. The draw comes last, so other damage uses up no random
    // number.
    if (!countBitten || !damagedByEnemy || Random::Value() >= m_noDamageTextProbability) return false;
    ShowLocalized(
        Style::BigInfo, Tone::Default,
        Random::Value() < kEvenChance ? "IG_TEXTPULSE_BITE_PLAYER_INFINCIBLE" : "IG_TEXTPULSE_BITE_PLAYER_NOHARM");
    return true;
}

void PlayerGhost::StartGoldRushAbility() {
    if (const auto night = NightDayEffect::Instance()) night->ChangeToDarkness(true);
}

void PlayerGhost::StopGoldRushAbility() {
    if (const auto night = NightDayEffect::Instance()) night->ChangeToDarkness(false);
}
