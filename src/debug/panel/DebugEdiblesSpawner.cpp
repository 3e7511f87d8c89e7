/*
 * Works out a point ahead of the player's mouth and spawns the given prefab there through the
 * global SpawnerManager; without a player it does nothing.
 */
#include "debug/panel/DebugEdiblesSpawner.h"

#include "app/catalog/SharkStats.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace Tarvo::Edibles {

namespace {
constexpr float kSharkSizesAhead = 1.5f;
constexpr float kSameSpot = 0.00001f;
}  // namespace

DebugEdiblesSpawner& DebugEdiblesSpawner::Instance() {
    static const Ref<DebugEdiblesSpawner> instance = New<DebugEdiblesSpawner>();
    return *instance;
}

void DebugEdiblesSpawner::Spawn(const Handle<GameObject>& prefab) {
    const Handle<Player>& player = GameLogic::player();
    if (!player) return;
    const Vector3 mouthPosition = player->mouthPoint()->Position();
    const Vector3 centrePosition = player->GetTransform()->Position();
    const Vector2 mouth(mouthPosition.x, mouthPosition.y);
    const Vector2 ahead = mouth - Vector2(centrePosition.x, centrePosition.y);
    const float length = glm::length(ahead);
    // When mouth and centre coincide in the plane there is no direction to normalise, so a zero
    // vector avoids the division and the prefab lands on the mouth itself.
    const Vector2 direction = length <= kSameSpot ? Vector2(0, 0) : ahead / length;
    // Measured from the mouth, not the centre: a shark size of 2 gives a reach of 3.
    const float reach = player->m_sharkStats->sharkSize * kSharkSizesAhead;
    const Vector3 position(mouth.x + direction.x * reach, mouth.y + direction.y * reach, 0);
    ::SpawnerManager::Spawn(prefab, nullptr, position, kIdentity, 1, -1);
}

}  // namespace Tarvo::Edibles
