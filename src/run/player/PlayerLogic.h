#pragma once

#include "run/player/Player.h"

/// The steps of the shark's frame that are objects of their own. The shark owns them.
namespace Tarvo::Players {

/// Drains and refills the boost gauge, and keeps what follows from boosting up to date.
class PlayerBoostLogic : public Object {
public:
    PlayerBoostLogic(PlayerBoostData& boostData, Player& player) : _boostData(boostData), _player(player) {}

    void TickTryDisplayPressScreenToBoostMessage(Player::TapAction tapAction);
    void TickVortexState();
    void TickCheckBoostingIfDeadOrBeached();
    bool CanDrain() const { return true; }
    void TickDrainBoostUsingJetPack();
    void TickDrainBoost(bool boostPressed);
    void TickBoostReplenish();
    void TickJetpackBoostMomentum();
    void TickBoostBubblesVfx();

private:
    void Drain(float consumption);

    PlayerBoostData& _boostData;
    Player& _player;
};

/// Takes the health that hunger, depth and the beach cost.
class PlayerHealthLogic : public Object {
public:
    explicit PlayerHealthLogic(Player& player) : _player(player) {}

    void TickHealthDrain();
    float ProcessDeepWaterDrain(float healthDrain, bool isStarving, bool isCritical);
    bool IsCritical() const;
    /// Also while critical.
    bool IsStarving() const;

private:
    Player& _player;
};

/// Turns burning and electric shock into particles and damage.
class PlayerTimeStackingDamageLogic : public Object {
public:
    explicit PlayerTimeStackingDamageLogic(Player& player) : _player(player) {}

    void TickIgnitedVisuals();
    void TickShockedVisuals();

private:
    Player& _player;
};

}  // namespace Tarvo::Players
