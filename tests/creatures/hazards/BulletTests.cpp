/*
 * Fires real bullet prefabs near a resting shark and checks whom they hurt, where they end and
 * what they trail. A bullet is watched through its handle, which turns false once the object is
 * destroyed. Health is compared before and after each shot, so nothing else may change it during a
 * test. Immunity belongs to shared game state and is therefore set anew in every pass that depends
 * on it.
 */
#include "app/content/GameplayEffects.h"
#include "creatures/hazards/Bullet.h"
#include "creatures/hazards/BulletSpawner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "run/state/GameLogic.h"
#include "support/EmptySea.h"

namespace {

class EnemyBullets : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        // The shark has to be at rest before a test places bullets and walls relative to it.
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;  // only the bullets change the shark's health
    }

    /// A plane's round at an offset from the shark, flying with the given velocity.
    static Handle<Bullet> Fire(Vector3 offset, Vector3 velocity) {
        const Handle<GameObject> bullet = Instantiate(Resources::Load<GameObject>("Prefabs/Hazards/DogfightBullet"),
                                                      Shark().position() + offset, kIdentity);
        // The prefab gets its speed only here; with a zero velocity it hangs where it was made.
        bullet->GetComponent<RigidBody>()->SetVelocity(velocity);
        return bullet->GetComponent<Bullet>();
    }
};

TEST_F(EnemyBullets, ABulletHurtsTheSharkOnceAndEndsThereUnlessTheSharkIsImmune) {
    for (const bool immune : {false, true}) {
        SCOPED_TRACE(immune);
        GameLogic::accessoryEffects().m_projectileImmunity = immune;
        // Refilled so that the second pass does not start with the damage of the first.
        Shark().SetHealthPower(Shark().healthPowerMax());
        const float before = Shark().healthPower();
        const Handle<Bullet> bullet = Fire({4, 0, 0}, {-30, 0, 0});
        // Four units at 30 a second take about 0.13 s, far less than a bullet's life, so it ends
        // by the hit and not by age. It ends on an immune shark too.
        ASSERT_TRUE(RunUntil([&] { return !bullet; }, 1));
        // Leaves time for the damage to be applied, or for wrong damage to show.
        RunFrames(2);
        if (immune) {
            EXPECT_FLOAT_EQ(Shark().healthPower(), before);
        } else {
            EXPECT_LT(Shark().healthPower(), before);
        }
    }
}

TEST_F(EnemyBullets, ABulletEndsAtAWallWithoutHurtingAndOtherwiseAfterItsLife) {
    const Handle<GameObject> wall = Place("BoxCollider: {size: [1, 6, 6]}");
    // The wall is one unit thick and stands between the bullet, at 6, and the shark, at 0.
    wall->GetTransform()->SetPosition(Shark().position() + Vector3(3, 0, 0));
    RunFrames();
    const float before = Shark().healthPower();
    const Handle<Bullet> stopped = Fire({6, 0, 0}, {-20, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !stopped; }, 1));
    // Long enough for a bullet that had slipped through to reach the shark.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Shark().healthPower(), before);

    // Hangs far from everything, so that only its age can end it: it is there at 1.9 s and gone at
    // 2.1 s, a life of two seconds.
    const Handle<Bullet> idle = Fire({-20, 0, 0}, kZero3);
    RunSeconds(1.9);
    EXPECT_TRUE(idle);
    RunSeconds(0.2);
    EXPECT_FALSE(idle);
}

TEST_F(EnemyBullets, ADivingBulletLeavesItsTrailBehindAndTakesBubblesAlong) {
    // The shark's own height cancels out when the offset is added, which puts the bullet 4 above
    // the zero level whatever the shark's depth.
    const Vector3 sky = Vector3(30, 0, 0) + Vector3(0, 4 - Shark().position().y, 0);
    const Handle<Bullet> diving = Fire(sky, {0, -10, 0});
    // Fetched while still attached, since after the dive it can no longer be found among the
    // bullet's children.
    const Handle<TrailRenderer> trail = diving->GetComponentInChildren<TrailRenderer>();
    ASSERT_TRUE(trail);
    RunFrames(5);
    EXPECT_EQ(trail->GetTransform()->Parent(), diving->GetTransform());
    EXPECT_FALSE(diving->GetComponentInChildren<ParticleSystem>());
    ASSERT_TRUE(RunUntil([&] { return diving->GetTransform()->Position().y < -0.5f; }, 1));
    // The trail stays alive under another parent, so that it can fade where it was drawn instead
    // of following the bullet down.
    EXPECT_NE(trail->GetTransform()->Parent(), diving->GetTransform());
    EXPECT_TRUE(diving->GetComponentInChildren<ParticleSystem>());

    const Handle<Bullet> under = Fire({-30, 0, 0}, kZero3);
    RunFrames(1);
    // A bullet made under water has its bubbles from the first frame and no trail at all.
    EXPECT_TRUE(under->GetComponentInChildren<ParticleSystem>());
    EXPECT_FALSE(under->GetComponentInChildren<TrailRenderer>());
}

TEST_F(EnemyBullets, APlanesBulletPassesThroughThePlaneThatFiredIt) {
    // The shark stands in for the plane: the round starts inside it and never touches it.
    const Handle<GameObject> gun = Place("DogfightBulletSpawner: {m_bulletPrefab: res:Prefabs/Hazards/DogfightBullet}");
    const float before = Shark().healthPower();
    // The collider handed over is that of the shooter, which the bullet must ignore even though it
    // starts inside it.
    const Handle<RigidBody> bullet = gun->GetComponent<DogfightBulletSpawner>()->SpawnBullet(
        Shark().position(), kIdentity, Shark().CachedCollider(), nullptr);
    ASSERT_TRUE(bullet);
    bullet->SetVelocity({10, 0, 0});
    RunSeconds(0.3);
    EXPECT_TRUE(bullet);
    EXPECT_FLOAT_EQ(Shark().healthPower(), before);
}

TEST_F(EnemyBullets, AnAlienBoltHurtsTheSharkWhileItIsNearUnlessTheSharkIsImmune) {
    const Handle<GameObject> gun = Place("SpaceshipBulletSpawner: {}");
    for (const bool immune : {false, true}) {
        SCOPED_TRACE(immune);
        GameLogic::accessoryEffects().m_projectileImmunity = immune;
        Shark().SetHealthPower(Shark().healthPowerMax());
        const float before = Shark().healthPower();
        const Handle<RigidBody> bolt = gun->GetComponent<SpaceshipBulletSpawner>()->SpawnBullet(
            Shark().position() + Vector3(1, 0, 0), kIdentity, nullptr, nullptr);
        ASSERT_TRUE(bolt);
        RunFrames(1);
        const float once = Shark().healthPower();
        RunFrames(1);
        if (immune) {
            EXPECT_FLOAT_EQ(Shark().healthPower(), before);
        } else {
            // The bolt hurts within its first frame and is still there afterwards. The second
            // frame may or may not hurt again, so health is only required not to rise.
            EXPECT_LT(once, before);
            EXPECT_LE(Shark().healthPower(), once);
        }
        // Removed by hand, as it would otherwise go on into the next pass and hurt the shark
        // there.
        bolt->GetComponent<EnemyLaserBolt>()->DespawnSelf();
        RunFrames(1);
    }
}

}  // namespace
