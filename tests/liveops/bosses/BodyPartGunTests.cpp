/*
 * Tests a gun worn by the shark that holds one loaded bubble, fires it at a creature in front and
 * then grows the next. The fixture attaches the accessory to a lone shark and finds the gun among
 * its children. The tests place fish around the shark and watch whether the gun is ready and how
 * large its bubble is.
 */
#include "app/content/Accessory.h"
#include "creatures/hazards/Projectile.h"
#include "engine/resources/Resources.h"
#include "frontend/sharks/AttachPointController.h"
#include "liveops/bosses/AIShooterBodyPart.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"

namespace {

class BubbleCannonWorn : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        Shark().m_healthDrainPerSecond = 0;
        const auto prefab =
            Resources::Load<GameObject>("Prefabs/Accessories/PF_BubbleCannon")->GetComponent<Accessory>();
        Shark().GetComponent<AttachPointController>()->SpawnAttachment(Shark().SharkType, prefab);
        RunFrames(1);
        cannon = Shark().GetComponentInChildren<AIShooterBodyPart>();
    }

    // The offset is in world axes from the shark's position; positive x is ahead of it in these
    // tests.
    static Handle<Edible> FishAt(Vector3 offset) {
        const auto fish = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                                Shark().position() + offset, kIdentity);
        return fish->GetComponent<Edible>();
    }

    // Gives -1 when no bubble is loaded, so an empty mouth cannot pass for a full bubble of size
    // 1.
    static float LoadedSize(const AIShooterBodyPart& gun) {
        return gun.LoadedProjectile() ? gun.LoadedProjectile()->GetTransform()->LocalScale().x : -1;
    }

    Handle<AIShooterBodyPart> cannon;
};

TEST_F(BubbleCannonWorn, FiresItsLoadedBubbleAtACreatureAheadAndBlowsUpTheNextWhileReloading) {
    ASSERT_TRUE(cannon);
    EXPECT_FLOAT_EQ(LoadedSize(*cannon), 1);
    const Handle<Edible> behind = FishAt({-5, 0, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(cannon->IsReady());  // nothing in front: the bubble stays in the mouth
    // Puts the fish level with the muzzle, straight in the line of fire.
    const float muzzleHeight = cannon->m_projectileParentTransform->Position().y - Shark().position().y;
    const Handle<Edible> ahead = FishAt({6, muzzleHeight, 0});
    ASSERT_TRUE(RunUntil([&] { return !cannon->IsReady(); }, 1));
    RunFrames(1);
    EXPECT_LT(LoadedSize(*cannon), 0.1f);
    RunSeconds(0.75);
    // Half size after about 0.75 s, so at an even pace a full reload takes around 1.5 s.
    EXPECT_NEAR(LoadedSize(*cannon), 0.5f, 0.1f);
    // The handle turns empty once the fish is destroyed, which counts as a hit too.
    EXPECT_TRUE(RunUntil([&] { return !ahead || ahead->isDying(); }, 1));
    EXPECT_TRUE(behind && !behind->isDying());
}

TEST_F(BubbleCannonWorn, HoldsItsFireWhileTheSharkIsCloaked) {
    ASSERT_TRUE(cannon);
    Instantiate(Resources::Load<GameObject>("Prefabs/Accessories/PF_CloakingDevice"), Shark().m_transform);
    RunFrames(1);
    Shark().InitSpecialAccessories();
    ASSERT_TRUE(RunUntil([] { return Shark().IsCloaking(); }, 6));
    const float muzzleHeight = cannon->m_projectileParentTransform->Position().y - Shark().position().y;
    // Added only once the cloak is on, since a fish in this spot would draw fire before that. The
    // 2 s wait is double the time the other test allows for a shot.
    const Handle<Edible> ahead = FishAt({6, muzzleHeight, 0});
    RunSeconds(2);
    EXPECT_TRUE(cannon->IsReady());
    EXPECT_FLOAT_EQ(LoadedSize(*cannon), 1);
    EXPECT_TRUE(ahead && !ahead->isDying());
}

}  // namespace
