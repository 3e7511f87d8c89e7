#pragma once

#include "foundation/Prelude.h"

class SpawnedObject;

/// On a spawner: one child that it puts onto the object that it makes, such as the fisherman in a boat. A child that
/// is culled with its parent gets the message "SaveSpawnedState", and "RestoreSpawnedState" when it comes back.
class AttachedChildSpawner : public Component {
public:
    CLASS_ENUM(State, waiting, dead, alive, sleeping);

    State state() const { return m_state; }
    void Reset() { m_state = State::waiting; }
    void OnSpawned(const Handle<SpawnedObject>& child);
    void OnSpawnedObjectKilled(const Handle<SpawnedObject>& child, bool onlyCulled);

    std::string m_parentAttachPointName;
    Handle<GameObject> m_childObject;
    std::string m_objectName;  // empty keeps the template's

    // For the child's own use while it sleeps.
    Vector3 userVector0{};
    int userInt0 = 0;
    float userFloat0 = 0;

private:
    State m_state = State::waiting;

    REGISTERED(AttachedChildSpawner, Component);
};
