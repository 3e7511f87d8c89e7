#pragma once

#include "run/abilities/AbilityControl.h"

class Emitter;

/// The robo shark's special ability: it stores the mines that the shark swallows and fires them back as missiles.
class RoboSharkMineLauncher : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    bool SetAbility(bool /*turnOn*/) override {
        PENDING();
        return false;
    }

    void SetFire(bool /*on*/) { PENDING(); }
    /// The bubbles that the robo shark blows while it boosts.
    Handle<Emitter> GetBubbleEmitter() {
        PENDING();
        return nullptr;
    }
    /// Turns the propeller by twice `magnitude` degrees.
    void RotatePropellor(float /*magnitude*/) { PENDING(); }

    int m_roboMinesMaxCanEat = 3;
    int m_roboMinesProjectilesPerMineEaten = 10;
    int m_roboMinesProjectilesStored = 0;
    bool m_roboMinesProjectilesIncremented = false;  // a mine was added and its loading sound is due
    bool m_roboMinesProjectilesChanged = false;      // the indicators must be refreshed

    REGISTERED(RoboSharkMineLauncher, AbilityControl);
};
