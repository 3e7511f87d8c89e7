#pragma once

#include "run/player/Player.h"

/// A shark that only moves: no health, boost, growth, animation or bite.
class PlayerSleigh : public Tarvo::Player {
public:
    void UpdateMovement();

    float mSpeed = 20;  // units a second at full input

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    REGISTERED(PlayerSleigh, Player);
};
