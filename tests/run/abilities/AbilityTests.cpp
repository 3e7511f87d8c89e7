/*
 * Builds small scenes from text trees and checks two ability components in them. One test runs
 * game time to see when the AI switches a minimal ability on, and the other calls the collider
 * check directly and reads the resulting box.
 */
#include <gtest/gtest.h>

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "run/abilities/AbilityControlAI.h"
#include "run/abilities/DinamicColliderAbility.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

class SwitchedAbility : public Tarvo::AbilityControl {
public:
    // Stores the new state and answers whether it changed: switching on while already on returns
    // false.
    bool SetAbility(bool turnOn) override { return std::exchange(IsOn, turnOn) != turnOn; }
    bool IsAbilityActive() const override { return IsOn; }
    void OnActivateAbility() override {}

    REGISTERED(SwitchedAbility, AbilityControl);
};

REGISTER(SwitchedAbility) {}

TEST(AbilityControlAI, FiresOnlyAtSomethingInFrontAndThenRests) {
    const auto creature = Tree("{SwitchedAbility: {}, AbilityControlAI: {m_ability: ., m_durationSecondsMax: 1}}").root;
    const auto isOn = [&] { return creature->GetComponent<SwitchedAbility>()->IsOn; };
    const auto prey = Tree("{layer: Fish, position: [-5, 0, 0], SphereCollider: {}}").root;
    EXPECT_FALSE(RunUntil(isOn, 6));

    // Moves the prey from behind the creature to in front of it, which is what lets the ability
    // fire.
    prey->GetTransform()->SetPosition({5, 0, 0});
    ASSERT_TRUE(RunUntil(isOn, 0.6));
    // Outlasts the ability's one second at most. Without this wait the next check would still find
    // it on.
    RunSeconds(1.1);
    EXPECT_FALSE(RunUntil(isOn, 7.7));
    ASSERT_TRUE(RunUntil(isOn, 0.4));
    // The ability is on at this point, so the check below also needs the restart to have switched
    // it off.
    creature->GetComponent<Tarvo::AbilityControlAI>()->RestartCycle(3);
    EXPECT_FALSE(RunUntil(isOn, 2.9));
}

TEST(DinamicColliderAbility, EndsItsBoxAtAListedObstacle) {
    const auto jet = Tree(
                         "{BoxCollider: {size: [10, 1, 1], center: [5, 0, 0], isTrigger: true},"
                         " DinamicColliderAbility: {m_collider: ., m_collidableObjects: [Wall]}}")
                         .root;
    const auto obstacle = Tree("{position: [4.5, 0, 0], BoxCollider: {}}").root;
    const auto box = jet->GetComponent<BoxCollider>();
    jet->GetComponent<Tarvo::DinamicColliderAbility>()->BoundariesCollisionCheck();
    EXPECT_EQ(box->Size().x, 10);

    obstacle->SetName("Wall");
    jet->GetComponent<Tarvo::DinamicColliderAbility>()->BoundariesCollisionCheck();
    // The box spans x from 0 to 10 and the obstacle's near face lies at 4. The box keeps its start
    // and ends there, which gives size 4 and centre 2.
    EXPECT_NEAR(box->Size().x, 4, 0.01f);
    EXPECT_NEAR(box->Center().x, 2, 0.01f);
}

}  // namespace
