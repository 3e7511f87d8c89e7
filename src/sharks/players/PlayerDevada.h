#pragma once

#include "run/player/Player.h"

/// The devada, which opens portals into hyperspace and there runs forward by itself for double points.
class PlayerDevada : public Tarvo::Player {
public:
    void ActivateSnakeMovement(bool value) override;
    int GetPointsMultiplier() const override;

protected:
    void Awake() override;
    void UpdateMovementControl() override;
    void UpdateGoldRush() override;
    bool CanCheckAttack() const override;

private:
    static bool InHyperspace();
    static bool PortalIsIdle();

    REGISTERED(PlayerDevada, Player);
};
