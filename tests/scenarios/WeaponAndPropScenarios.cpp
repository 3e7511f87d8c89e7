/*
 * Builds small weapons and props in an open stretch of water and checks what they do to the shark
 * or to bait fish as time is run forward. A test opens an OpenWater first, because Put places
 * things relative to its kHome and Shark() asks it for the player. Put turns a piece of YAML into
 * live objects, Bait uses it to add a fish that can be killed, and Dies runs the game until that
 * fish is dying or a time limit is up. Some values, such as the death ball's lives and the current
 * player, are global, so the tests that use them set or restore them.
 */
#include "creatures/hazards/AIHommingProyectile.h"
#include "creatures/hazards/ElectricBeam.h"
#include "creatures/props/BalloonSpawner.h"
#include "creatures/triggers/AnimationTrigger.h"
#include "creatures/world/WaterCurrent.h"
#include "engine/animation/Animation.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "liveops/bosses/AIMine.h"
#include "run/eating/Edible.h"
#include "sharks/roster/PlayerWolf.h"
#include "support/OpenWater.h"

// Parts that bosses, accessories and special sharks are made of, each tried on a template of its own.
namespace {

Tarvo::Player& Shark() { return OpenWater::Shark(); }

// The offset is counted from OpenWater::kHome, so {-7, 0, 0} lands seven units to its left. The
// generated position line and the caller's text form one document, so that text has to begin with
// unindented top-level keys.
Tree Put(Vector3 place, const std::string& yaml) {
    const Vector3 at = OpenWater::kHome + place;
    return Tree(fmt::format("position: [{}, {}, {}]\n{}", at.x, at.y, at.z, yaml));
}

/// A fish that stays where it is.
Handle<Edible> Bait(Vector3 place, const std::string& more = "") {
    // `more` is appended straight after a finished line, so it too must start with a top-level
    // key. Gravity is off so that the fish does not sink out of the line of fire.
    return Put(place,
               "extends: Prefabs/Edible\nwith: {id: bait}\nmodel: fish/tang\nSphereCollider: {radius: 0.8}\n"
               "RigidBody: {useGravity: false}\n" +
                   more)
        .Get<Edible>();
}

// A handle that has gone empty counts as dead, since the fish may be destroyed between two checks;
// testing it first also keeps isDying() from being called through it.
bool Dies(const Handle<Edible>& edible, double seconds) {
    return RunUntil([&] { return !edible || edible->isDying(); }, seconds);
}

// Ends with a newline so that a projectile's component line can be joined on directly.
constexpr const char* kShot =
    "layer: HitAllEdibles\nRigidBody: {useGravity: false}\nSphereCollider: {radius: 0.4, isTrigger: true}\n";

TEST(WeaponScenario, ABeamHurtsOnlyOnceItHasGrownAndOnlyAlongItsLine) {
    OpenWater sea;
    const auto beam = Put({-7, 0, 0},
                          "ElectricBeam: {m_beam: Beam, m_rotator: Rotator, m_damage: 1}\n"
                          "children: {Rotator: {children: {Beam: {}}}}")
                          .Get<ElectricBeam>();
    const float health = Shark().healthPower();
    // The first shot passes nine units above the shark. The check after the second covers both:
    // health must be unchanged 0.15 seconds into the shot that is on target, and lower by 0.35
    // seconds.
    beam->Shoot(Shark().position() + kUp * 9.0f, 1);
    RunSeconds(0.5);
    beam->Shoot(Shark().position(), 1);
    RunSeconds(0.15);
    EXPECT_EQ(Shark().healthPower(), health);
    RunSeconds(0.2);
    EXPECT_LT(Shark().healthPower(), health);
}

TEST(WeaponScenario, ASpikeThrowerKillsWhatComesNearAndReloads) {
    OpenWater sea;
    // Registered before the thrower is built, whose m_projectilePrefab names this resource.
    Content::Provide("resources/Tests/Spike.yaml",
                     std::string(kShot) + "AIAccurateProjectile: {m_reaction: killOnTouch}");
    Put({-6, 0, 0},
        "layer: HitPlayerOnly\nCapsuleCollider: {radius: 4, height: 9, isTrigger: true}\n"
        "SpikeThrower: {m_coolDownTimes: [0.2, 0.2], m_projectilePrefab: \"res:Tests/Spike\", "
        "m_projectilePosition: [Left, Right]}\nchildren: {Left: {}, Right: {}}");
    // Three rounds outnumber the two launch positions, so a thrower that fired once from each and
    // then stopped would fail by the third.
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_TRUE(Dies(Bait({-6, 3, 0}), 2)) << shot;
        RunSeconds(1);
    }
}

TEST(WeaponScenario, AHomingMissileTurnsBackForItsPrey) {
    OpenWater sea;
    const auto bait = Bait({-5, 6, 0});
    const auto missile = Put({0, 3, 0}, std::string(kShot) +
                                            "rotation: [0, 90, 0]\n"
                                            "AIHommingProyectile: {m_reaction: killOnTouch, m_flyingTime: 0.3}")
                             .Get<AIHommingProyectile>();
    missile->Init(8, 10);
    // Still inside the 0.3 of m_flyingTime, so the missile must be more than two units to the
    // right, away from the bait at -5, before it comes back for it.
    RunSeconds(0.2);
    EXPECT_GT(missile->GetTransform()->Position().x, OpenWater::kHome.x + 2);
    EXPECT_TRUE(Dies(bait, 6));
}

TEST(WeaponScenario, TheLastLifeOfADeathBallPaysAndEndsIt) {
    OpenWater sea;
    // The count is static, so it is set here and not left to whatever ran before. Two lives meet
    // two baits: the ball must outlast the first and be gone with the second.
    Projectile::m_PersistantProjectileLives_deathBall = 2;
    const auto first = Bait({-8, 6, 0});
    const auto second = Bait({-4, 6, 0});
    const auto ball = Put({-11, 6, 0}, std::string(kShot) +
                                           "Projectile: {m_reaction: killOnTouch, m_PersistantDeathPoints: 5000, "
                                           "m_PersistantProjectileClass: deathBall}")
                          .Get<Projectile>();
    ball->Init(kRight * 8.0f, 0, true);
    ASSERT_TRUE(Dies(first, 1));
    EXPECT_TRUE(ball);
    EXPECT_TRUE(RunUntil([&] { return !ball; }, 1));
    EXPECT_TRUE(Dies(second, 0.1));
    EXPECT_GE(GameLogic::playerScore(), 5000);
}

TEST(WeaponScenario, ATorpedoIsDisarmedAtTheMouthOfASharkThatEatsThem) {
    OpenWater sea;
    Shark().isTorpedoEater = true;
    const auto torpedo = Put({6, 0, 0}, "extends: Prefabs/Projectiles/Torpedo").Get<Projectile>();
    torpedo->Init(kLeft * 10.0f, 30, false);
    EXPECT_TRUE(RunUntil([&] { return torpedo->m_disarmed; }, 1));
    EXPECT_EQ(Shark().healthPower(), Shark().healthPowerMax());
}

TEST(PropScenario, BalloonsFollowTheSharkAndAreNotDoubledByARevival) {
    OpenWater sea;
    Content::Provide("resources/Tests/Balloon.yaml", "model: props/mine\nLineRenderer: {}\nSpinTransform: {}");
    const auto bunch = Put(kZero3, "BalloonSpawner: {m_balloonPrefab: \"res:Tests/Balloon\"}").Get<BalloonSpawner>();
    RunFrames(2);
    // A second set made by the revival would push the count over four. The shark then moves ten
    // units, so balloons that stayed behind fall outside the distance of 4 and are not counted.
    bunch->OnPlayerRevive();
    sea.MoveShark({10, 0, 0});
    int near = 0;
    for (const auto& thing : FindComponents<Transform>()) {
        near += thing->Name().starts_with("Balloon") && Distance(thing->Position(), Shark().position()) < 4;
    }
    EXPECT_EQ(near, 4);
}

TEST(PropScenario, SegmentsTrailBehindTheirHeadAndSpringBackIntoLine) {
    OpenWater sea;
    const Tree eel = Put({-8, 0, 0},
                         "EelPartFollow: {m_partsNames: [Neck, Tail], springSpeed: 10, m_upDir: [0, -90, 0]}\n"
                         "children: {Neck: {position: [-1, 0, 0]}, Tail: {position: [-2, 0, 0]}}");
    RunFrames(2);
    const auto head = eel.Get<Transform>();
    // The head jumps two units up. One frame later the tail must still hang more than 0.5 below
    // it, and after three seconds it must be back at its starting offset, two units to the left.
    head->Translate(kUp * 2.0f, Space::World);
    RunFrames(1);
    EXPECT_LT(eel.Get<Transform>("Tail")->Position().y, head->Position().y - 0.5f);
    RunSeconds(3);
    EXPECT_LT(Distance(eel.Get<Transform>("Tail")->Position(), head->Position() + kLeft * 2.0f), 0.1f);
}

TEST(PropScenario, ATouchKillsOnlyWhatTheSharkIsLargeEnoughFor) {
    OpenWater sea;
    const std::string solid = "layer: SolidEnemy\nCollideToEdible: {}\n";
    const auto tough = Bait({0, 1, 0}, solid + "Edible: {m_minSharkType: tiger}");
    const auto frail = Bait({0, -1, 0}, solid);
    EXPECT_TRUE(Dies(frail, 0.5));
    EXPECT_FALSE(tough->isDying());

    // The fish is eight units from the shark, out of its touch, but the wire's offset of 7 puts it
    // at x = -1, one unit away. Only the wire can pass the touch on to the fish, its m_edible.
    sea.MoveShark({0, -8, 0});
    const auto wired = Bait({-8, -8, 0},
                            "children: {Wire: {position: [7, 0, 0], layer: HitPlayerOnly, "
                            "RigidBody: {isKinematic: true}, SphereCollider: {radius: 1, isTrigger: true}, "
                            "TriggerBasedEdible: {m_edible: ..}}}");
    EXPECT_TRUE(Dies(wired, 0.5));
}

TEST(PropScenario, AnAnimationTriggerRestsBetweenVisits) {
    OpenWater sea;
    const auto trigger = Put({-10, 0, 0},
                             "layer: HitPlayerOnly\nSphereCollider: {radius: 1, isTrigger: true}\n"
                             "AnimationTrigger: {m_clipName: open, m_timeToTrigger: 2}\n"
                             "children: {Model: {model: props/chest}}")
                             .Get<AnimationTrigger>();
    // True only if the trigger was armed while the shark was away and the touch then spent it.
    const auto visit = [&] {
        sea.MoveShark(kZero3);
        const bool armed = trigger->IsActivated();
        sea.MoveShark({-10, 0, 0});
        return armed && !trigger->IsActivated();
    };
    EXPECT_TRUE(visit());
    EXPECT_FALSE(visit());
    // The clip is stopped first, and the wait is just over the 2 of m_timeToTrigger.
    trigger->GetComponentInChildren<Animation>()->Stop();
    RunSeconds(2.1);
    EXPECT_TRUE(visit());
}

TEST(PropScenario, AMineListensToTheWeresharkOnceHoweverOftenItIsStunned) {
    OpenWater sea;
    const auto mine = sea.Add<AIMine>("Mine", {-8, 0, 0});
    // Kept so that the real player can be put back once the bare wolf has served.
    const Handle<Tarvo::Player> shark = GameLogic::player();
    const auto wolf = New<PlayerWolf>();
    wolf->SharkType = SharkType::reef;
    const auto controller = New<WeresharkController>();
    wolf->m_weresharkController = controller.Get();

    GameLogic::SetPlayer(wolf.Get());
    // Two full rounds of stun and release; a listener added at each stun would make the count 2.
    for (const bool stunned : {true, false, true, false}) mine->SetStateVevararaPortalStuned(stunned);
    GameLogic::SetPlayer(shark);
    EXPECT_EQ(controller->OnFinishTransformation.Count(), 1);
}

}  // namespace
