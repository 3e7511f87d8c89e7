#pragma once

#include "run/player/Player.h"

/// The evolved xeno shark: enemies that bite it are poisoned, and its gold rush breathes a poison flame.
class PlayerXenoEvolved : public Tarvo::Player {
protected:
    void StartGoldRushAbility() override;
    void StopGoldRushAbility() override;
    void PoisonEnemiesWhenAttacked(Handle<GameObject> go, bool damageDoneByEnemy) override;
    void PlayHitReact() override;

private:
    Routine LightPoisonFlame();

    RoutineHandle m_poisonFlame;

    REGISTERED(PlayerXenoEvolved, Player);
};
