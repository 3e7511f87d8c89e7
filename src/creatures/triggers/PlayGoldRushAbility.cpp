/*
 * Supplies the gold rush as the state to the base class, and holds its delayed start back while
 * the ultimate ability plays.
 */
#include "creatures/triggers/PlayGoldRushAbility.h"

#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(PlayGoldRushAbility) {}

bool PlayGoldRushAbility::IsInState() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->IsGoldRush;
}

bool PlayGoldRushAbility::MustWaitLonger() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->IsUltimateAbilityPlaying();
}
