#pragma once

#include "foundation/Prelude.h"

class SpawnedObject;

/// On a spawner: one child that it puts onto the object that it makes, such as the fisherman in a boat.
class AttachedChildSpawner : public Component {
public:
    CLASS_ENUM(State, waiting, dead, alive, sleeping);

    State state() const { return m_state; }
    void SetState(State state) { m_state = state; }
    void OnSpawned(const Handle<SpawnedObject>& /*child*/) { PENDING(); }
    void OnSpawnedObjectKilled(const Handle<SpawnedObject>& /*child*/, bool /*onlyCulled*/) { PENDING(); }

    std::string m_parentAttachPointName;
    Handle<GameObject> m_childObject;

private:
    State m_state = State::waiting;
};
