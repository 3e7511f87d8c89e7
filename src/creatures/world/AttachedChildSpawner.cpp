/*
 * Tracks whether one attached child is alive, dead or asleep, and sends it the save and restore
 * messages as it is culled and spawned again.
 */
#include "creatures/world/AttachedChildSpawner.h"

#include "engine/core/Register.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"

REGISTER(AttachedChildSpawner) {
    FIELD(m_parentAttachPointName);
    FIELD(m_childObject);
    FIELD(m_objectName);
}

void AttachedChildSpawner::OnSpawned(const Handle<SpawnedObject>& child) {
    // Must be tested before the state becomes alive, or a returning child would never be told to
    // restore itself.
    if (m_state == State::sleeping) child->SendMessage("RestoreSpawnedState", Handle<AttachedChildSpawner>(this));
    m_state = State::alive;
    if (!m_objectName.empty()) child->GetGameObject()->SetName(m_objectName);
}

void AttachedChildSpawner::OnSpawnedObjectKilled(const Handle<SpawnedObject>& child, bool onlyCulled) {
    if (onlyCulled) {
        m_state = State::sleeping;
        child->SendMessage("SaveSpawnedState", Handle<AttachedChildSpawner>(this));
    } else if (m_state == State::alive) {
        m_state = State::dead;
    }
    GetComponent<Spawner>()->OnChildObjectKilled(this, onlyCulled);
}
