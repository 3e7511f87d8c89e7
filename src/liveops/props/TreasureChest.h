#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace engine {
class Animation;
}

/// A chest of an event level that opens once a day when the shark comes to it: it holds the shark, swings the camera
/// over and hands out the day's reward through the daily-reward calendar, the run paused meanwhile.
class TreasureChest : public Component {
public:
    static inline Handle<TreasureChest> m_Instance;  // the chest that started last, which the boss intro opens

    void TryOpenChest();
    void FinishedOpenChest();
    void CloseChest();
    void InitialiseParticles();
    bool WasOpened() const { return m_wasOpened; }

    bool m_openCloseToggle = false;
    bool m_wasOpened = false;
    DateTime m_timeNextAvailable = DateTime::Now();
    Handle<Animation> m_animation;
    Handle<GameObject> m_particles;

private:
    void Start() override;
    Routine Closing();
    void SetParticlesEmitting(bool emitting);

    REGISTERED(TreasureChest, Component);
};
