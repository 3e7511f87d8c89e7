#pragma once

#include "sharks/equipment/Vortex.h"

namespace engine {
class Animator;
}

/// A vortex whose funnel is an animated effect, switched by its animator's triggers: the abysshark's void mouth and
/// the jam event's vacuum. It may be always on. It has no rings, lights, bubbles, charge or sounds.
class VortexAbysshark : public Vortex {
public:
    void RequestEnable() override;
    void RequestDisable() override;
    void OnPlayerDead() override;

    void PlayerActiveVortex();
    void DisableVortex();

    Handle<Animator> m_animator;
    int ID_ANM_RESTART = 0;
    int ID_ANM_FINISHED = 0;
    Handle<GameObject> m_effectInstance;
    Vector3 m_vortexSize{1, 2.3f, 2.3f};
    bool m_alwaysEnabled = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    REGISTERED(VortexAbysshark, Vortex);
};
