/*
 * Puts a thief elf into one situation after another (leash, freeze, stun, fire, lure, bite) by
 * calling its event methods directly, then reads its state, speed, direction or the way it moved.
 * Elf builds a plain one from text at an offset from the shark and takes the type id as a
 * parameter, because the id decides whether a bite yields presents. Timed states are given 1
 * second and looked at after 1.1.
 */
#include "creatures/ai/TypeAttributes.h"
#include "liveops/bosses/AIThiefElf.h"
#include "support/EmptySea.h"

namespace {

/// An elf of a type id made in place in open water beside the shark, which rests and does not lose health.
class ThiefElfNearTheShark : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;
    }

    static Handle<AIThiefElf> Elf(const std::string& id, Vector3 offset = {6, 2, 0}) {
        // The body is kinematic and free of gravity, so what a test measures is the elf's own
        // movement.
        const Handle<GameObject> elf = Place("extends: Prefabs/Edible\nwith: {id: " + id +
                                             "}\nmodel: people/elf\nSphereCollider: {radius: 0.5}\n"
                                             "RigidBody: {isKinematic: true, useGravity: false}\nAIThiefElf: {}\n");
        elf->GetTransform()->SetPosition(Shark().position() + offset);
        // Runs after the move, so that the elf starts from this place; the leash case counts on it
        // as the elf's home.
        RunFrames(1);
        return elf->GetComponent<AIThiefElf>();
    }
};

TEST_F(ThiefElfNearTheShark, AnElfAtTheEndOfItsLeashTurnsStraightBack) {
    const Handle<AIThiefElf> elf = Elf("ThiefElf", {0, 3, 0});  // where it came
    const Vector3 home = Shark().position() + Vector3(0, 3, 0);
    // Moved along x alone, so the way straight back is (-1, 0).
    elf->GetTransform()->SetPosition(home + Vector3(20.5f, 0, 0));
    RunFrames(1);
    EXPECT_NEAR(elf->targetDirection().x, -1, 1e-3f);
    EXPECT_NEAR(elf->targetDirection().y, 0, 1e-3f);
}

TEST_F(ThiefElfNearTheShark, AFrozenElfSettlesJustAboveTheWaterAndThaws) {
    const Handle<AIThiefElf> elf = Elf("ThiefElf", {20, 0, 0});
    elf->GetTransform()->SetPosition({elf->GetTransform()->Position().x, 10, 0});
    elf->OnFreeze(1);
    // Four frames are about 0.07 seconds, far too short to fall from 10 to under 2, so the elf has
    // to be set down at once.
    RunFrames(4);
    const float y = elf->GetTransform()->Position().y;
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 2);
    EXPECT_EQ(elf->state(), AI::State::frozen);
    RunSeconds(1.1);
    EXPECT_EQ(elf->state(), AI::State::wander);
}

TEST_F(ThiefElfNearTheShark, ALaserStunShakesItAtTwiceItsSpeedForTheStunAndABurningOneShakesOn) {
    const Handle<AIThiefElf> stunned = Elf("ThiefElf", {20, -2, 0});
    stunned->OnLaserStun(1);
    EXPECT_EQ(stunned->state(), AI::State::laserStunned);
    EXPECT_FLOAT_EQ(stunned->speed(), 2 * stunned->m_wanderSpeed);
    RunSeconds(1.1);
    EXPECT_EQ(stunned->state(), AI::State::wander);
    EXPECT_FLOAT_EQ(stunned->speed(), stunned->m_wanderSpeed);

    const Handle<AIThiefElf> burning = Elf("ThiefElf", {-20, -2, 0});
    burning->OnIgnite(1, nullptr);
    // Still ignited after 3 seconds, whereas the stun above gave way to wandering after its 1
    // second.
    RunSeconds(3);
    EXPECT_EQ(burning->state(), AI::State::ignited);
}

TEST_F(ThiefElfNearTheShark, AHitOrTheVortexHoldsItAndALuredOneSwimsStraightForTheLure) {
    const Handle<AIThiefElf> elf = Elf("ThiefElf", {20, -2, 0});
    const Vector3 at = elf->GetTransform()->Position();
    elf->OnStunByHit(1);
    RunSeconds(1);
    EXPECT_LT(Distance(elf->GetTransform()->Position(), at), 1e-3f);

    // Back to wandering first, so that the hold by the hit does not carry over into the lure.
    elf->SetStateWander();
    const Handle<GameObject> lure = Place("{}");
    lure->GetTransform()->SetPosition(at + Vector3(0, -6, 0));
    elf->OnLured(lure->GetTransform(), true);
    RunSeconds(0.5);
    const Vector3 moved = elf->GetTransform()->Position() - at;
    EXPECT_NEAR(moved.x, 0, 0.05f);
    // Half a second at the wander speed, straight down: a speed of 2 gives -1, within 0.2.
    EXPECT_NEAR(moved.y, -0.5f * elf->m_wanderSpeed, 0.2f);
}

TEST_F(ThiefElfNearTheShark, EatenAnElfOrALeprechaunDropsPresentsAndAPirateOnlyRattles) {
    struct Case {
        const char* id;
        bool presents;
    };
    for (const auto [id, presents] : {Case{"ThiefElf", true}, Case{"leprechaun", true}, Case{"SaBPirate", false}}) {
        SCOPED_TRACE(id);
        const Handle<AIThiefElf> elf = Elf(id);
        // Held on its own, because the presents are looked for on the game object after the elf
        // has been bitten.
        const Handle<GameObject> object = elf->GetGameObject();
        elf->OnBitten(Shark().eater(), New<KillAccumulator>(Shark().position()));
        const auto kinds = object->GetComponents<TypeAttributes>();
        const bool dropped = std::ranges::any_of(kinds, [](const auto& kind) { return kind->m_ID == "xmasPresent"; });
        EXPECT_EQ(dropped, presents);
        Destroy(object);
        RunFrames(1);
    }
}

}  // namespace
