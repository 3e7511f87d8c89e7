/*
 * Ties a spawner to one tip token of the 2023 event: it spawns while the token is unfound and
 * marks it found when the spawned object is killed. The token is shared with the event, so the
 * mark reaches everything else that reads it.
 */
#include "liveops/gameevents/MantaTriviaTokenSpawner.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/spawning/SpawnedObject.h"

REGISTER(MantaTriviaTokenSpawner) {
    FIELD(m_tipIndex);
    FIELD(m_tokenColor);
}

namespace {
constexpr std::string_view kTokenColorProperty = "_ColorR";
}

void MantaTriviaTokenSpawner::AwakeTarvo() {
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    const auto& tokens = m_gameEvent ? m_gameEvent->TipsTokens() : std::nullopt;
    // An index outside the token list leaves the tip empty, which removes the spawner just below.
    if (tokens && m_tipIndex >= 0 && static_cast<size_t>(m_tipIndex) < tokens->size())
        m_eventTip = (*tokens)[static_cast<size_t>(m_tipIndex)];
    // Without a 2023 event, or with its token found already, there is nothing to lay.
    if (!m_eventTip || m_eventTip->state != GameEventsManager2023::TipToken::EState::TokenNotFound) {
        Destroy(GetGameObject());
        return;
    }
    Spawner::AwakeTarvo();
    // If the event has no prefab to give, the spawner keeps the object it was set up with.
    if (const Handle<GameObject> tip = m_gameEvent->GetEventTipPrefab()) m_spawnObject = tip;
}

void MantaTriviaTokenSpawner::InitSpawnedObject(Handle<GameObject> object) {
    const Handle<Renderer> renderer = object->GetComponentInChildren<Renderer>();
    if (renderer) renderer->OwnMaterial()->SetColor(kTokenColorProperty, m_tokenColor);
}

void MantaTriviaTokenSpawner::OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) {
    Spawner::OnSpawnedObjectKilled(spawnedObject, onlyCulled);
    // Culling is no find. The state is checked again so that a token which has moved on is not set
    // back to found.
    if (!onlyCulled && m_eventTip && m_eventTip->state == GameEventsManager2023::TipToken::EState::TokenNotFound)
        m_eventTip->state = GameEventsManager2023::TipToken::EState::TokenFound;
}
