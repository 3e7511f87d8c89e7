#pragma once

#include "foundation/Prelude.h"
#include "run/areas/Area.h"

/// A door passage. The shark swims in while the door lifts, and comes out of the paired portal in another area.
class Portal : public Component {
public:
    CLASS_ENUM(State, idle, goingIn, comingOut);

    static constexpr float m_doorOpenHeight = 10;

    const Handle<Portal>& dest() const { return m_dest; }
    bool enterSlowly() const { return static_cast<bool>(m_doorObject); }

    Area m_area = Area::MainMap;
    Handle<GameObject> m_destinationPortal;
    std::string m_doorObjectName;  // of a scene object; empty for no door

    Handle<Transform> m_insidePoint;
    Handle<Transform> m_outsidePoint;
    Handle<Transform> m_insideGuidePoint;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;
    void GoIn();
    void ComeOut();
    void UpdateGoingIn();
    void UpdateComingOut();
    /// True once the door is there.
    bool MoveDoor(float height);
    void SpawnDoorDust() const;

    Handle<Transform> m_transform;
    State m_state = State::idle;
    Handle<Portal> m_dest;
    Handle<GameObject> m_doorObject;
    Handle<Transform> m_transDoor;
    float m_doorYClosed = 0;
    float m_doorYOpen = 0;
    float m_doorZ = 0;
    float m_fadeTime = 0;
    bool m_locked = false;  // until the shark has left the trigger
    bool m_startedFading = false;

    REGISTERED(Portal, Component);
};
