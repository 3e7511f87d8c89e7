#pragma once

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Trees.h"

/// A real run in which nothing lives but what the test puts there. The shark rests in open water, facing right. It
/// does not get hungry, and takes damage in full.
class OpenWater {
public:
    static constexpr Vector3 kHome{260, -25, 0};
    static constexpr double kStreakSeconds = 6;  // for what it ate on its way in to be forgotten

    OpenWater() {
        game.StartRun();
        for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
        for (const Handle<SpawnedObject>& spawned : FindComponents<SpawnedObject>()) Destroy(spawned->GetGameObject());
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
        RunSeconds(kStreakSeconds);
        MoveShark(kZero3);
        Shark().SetHealthPower(Shark().healthPowerMax());
        GameLogic::SetPlayerScore(0);
    }

    static Tarvo::Player& Shark() { return *GameLogic::player(); }

    /// Places are counted from `kHome`.
    void MoveShark(Vector3 place) {
        Shark().GetTransform()->SetPositionAndRotation(kHome + place, kIdentity);
        Shark().ResetVelocity();
        GameLogic::gameCamera()->Snap();
        RunFrames(5);
    }

    /// A creature of Prefabs/Creatures that has had its first frames.
    template <class T>
    Handle<T> Add(const std::string& creature, Vector3 place, bool facingLeft = false) {
        const Handle<GameObject> object =
            SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_" + creature), nullptr,
                                  kHome + place, facingLeft ? Euler(0, 180, 0) : kIdentity);
        RunFrames(1);
        return object->GetComponent<T>();
    }

    /// `yaml` is a template that holds a spawner.
    Handle<Spawner> AddSpawner(Vector3 place, const std::string& yaml) {
        const Vector3 at = kHome + place;
        const Tree tree(fmt::format("position: [{}, {}, {}]\n{}", at.x, at.y, at.z, yaml));
        SpawnerManager::Instance()->CreateSpawnerGrid();
        return tree.Get<Spawner>();
    }

    static std::vector<Handle<SpawnedObject>> Spawned() { return FindComponents<SpawnedObject>(); }

    Game game;
};
