#pragma once

#include "run/player/Player.h"

class RoboSharkMineLauncher;

/// The robot shark, which fires the mines that it has eaten and is driven by a propeller.
class PlayerRobo : public Tarvo::Player {
public:
    void SetAction(bool on) override;
    void IncrementRoboMinesProjectilesStored();

    Handle<RoboSharkMineLauncher> m_roboSharkMineLauncher;

protected:
    void Awake() override;
    void StartTarvo() override;
    void UpdateMovementControl() override;

private:
    void HandOverRoboBeaching();

    REGISTERED(PlayerRobo, Player);
};
