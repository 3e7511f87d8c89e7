#pragma once

#include "foundation/Prelude.h"

/// Kills what enters it on the player's behalf.
class TriggerKillEnemies : public Component {
public:
    void OnPlayerDead(Vector3 /*position*/) {
        PENDING();
        Destroy(GetGameObject());
    }

    /// Called just before the trigger destroys its own object.
    Action<Handle<GameObject>> m_callback;
};
