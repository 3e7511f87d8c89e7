#pragma once

#include "app/boot/App.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/spawning/SpawnerManager.h"
#include "support/RunningGame.h"
#include "support/Trees.h"

/// A real run in which nothing swims but the shark and what the test puts there.
class EmptySea : public RunningGame {
protected:
    void Prepare() override { Content::Provide("resources/World/Spawners.yaml", "children: {}"); }

    /// Waits for the shark to come into play, then rests it in open water facing right, at full health.
    static void SettleShark() {
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
        PutSharkAt({0, -9, 0});
        Shark().GetTransform()->SetRotation(kIdentity);
        Shark().ResetVelocity();
        Shark().SetHealthPower(Shark().healthPowerMax());
    }

    /// An object from a template's text, past its first frame, a little above the shark.
    static Handle<GameObject> Place(const std::string& yaml) {
        const Handle<GameObject> object = Tree(yaml).root;
        object->GetTransform()->SetPosition(Shark().position() + kUp * 3.0f);
        RunFrames();
        return object;
    }

    /// A still fish worth 10 points and no coins, unless `fields` of its Edible say otherwise. `more` is further YAML.
    static Handle<Edible> Prey(const std::string& fields = "", const std::string& more = "") {
        const std::string coins = fields.find("Coins") == std::string::npos ? "m_chanceOfCoinsFactor: 0, " : "";
        return Place(
                   "extends: Prefabs/Edible\nwith: {id: prey}\nmodel: fish/tang\nSphereCollider: {radius: 0.4}\n"
                   "RigidBody: {useGravity: false}\nEdible: {" +
                   coins + fields + "}\n" + more)
            ->GetComponent<Edible>();
    }

    /// One bite of the shark's at one victim, wherever that is.
    static bool Bite(const Handle<Edible>& victim, KillStyle style = KillStyle::normal,
                     DeathCause cause = DeathCause::None) {
        const auto kills = New<KillAccumulator>(victim->position(), 0.0f, true);
        const bool taken = victim->OnBitten(Shark().eater(), style, kills, cause);
        kills->ProcessKills(true);
        return taken;
    }
};
