/*
 * Drives the parts that control a creature, each on a small object tree built from text, and reads
 * their state back between simulated frames. The animation tests play clips on a fish and collect
 * the events sent to a component beside the control. The movement tests mostly call the steering
 * methods by hand and look at the velocity chosen, not at the distance travelled. The rest check
 * state answers, type lookups and a homing projectile.
 */
#include "creatures/ai/AI.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "support/Testing.h"
#include "support/Trees.h"

// Records the events that the animation control sends to its own object. It is registered under
// its name so that the tree text can create it, and OnAnimEvent has to be listed as a message
// there to be delivered.
class ClipEventCounter : public Component {
public:
    void OnAnimEvent(const AnimControl::AnimEventData& event) { received.push_back(event.userData); }

    // In order of arrival, so that a repeated or missing event shows as well as a wrong one.
    std::vector<float> received;

    REGISTERED(ClipEventCounter, Component);
};

REGISTER(ClipEventCounter) { MESSAGE(OnAnimEvent); }

namespace {

using AnimID = AnimControl::AnimID;

/// The clip "attack" lasts 0.45 seconds.
const std::string kFish = R"(
ClipEventCounter: {}
AnimControl:
  m_rootBoneForTurnAnim: Root
  m_defaultBlendTime: 0.1
  m_availableAnims:
    - {id: swim, name: swim}
    - {id: idle, name: idle}
    - {id: horizontalTurn, name: horizontalTurn}
    - {id: attack, name: attack, animEvents: [{time: 0.1, userData: 1}, {time: 0.45, userData: 2}]}
children: {Model: {model: fish/tang}}
)";

// A body with a movement control at a given height, with gravity off so that it does not fall by
// itself. The height decides whether the control takes it to be in water or in the air.
struct Mover {
    explicit Mover(float y, Vector3 velocity = kZero3)
        : tree("position: [0, " + std::to_string(y) + ", 0]\nRigidBody: {useGravity: false}\nMovementControl: {}") {
        // One frame passes before the velocity is set, so the components have started by then.
        RunFrames();
        tree.Get<RigidBody>()->SetVelocity(velocity);
    }
    MovementControl* operator->() const { return tree.Get<MovementControl>().Get(); }

    Tree tree;
};

class CreatureInState : public AI {
public:
    // Sets the state directly, without the steps that normally lead into it.
    explicit CreatureInState(State state) { m_state = state; }
};

}  // namespace

TEST(AI, AnswersByItsState) {
    using enum AI::State;
    // Bitten, laser-stunned, frozen, vortex-stunned, ignited, lured.
    for (const auto& [state, answers] : {std::pair{wander, "yyyyyy"},
                                         {die, "------"},
                                         {stunned, "y-----"},
                                         {hitStunned, "y--yy-"},
                                         {frozen, "yy-yy-"},
                                         {ignited, "yyyy-y"},
                                         {lure, "yyyyy-"}}) {
        const Ref<AI> ai = New<CreatureInState>(state);
        std::string given;
        // The order of these calls is the order of the letters in the table above.
        for (const bool yes : {ai->CanBeBitten(), ai->CanBeLaserStunned(), ai->CanBeFrozen(), ai->CanBeVortexStunned(),
                               ai->CanBeIgnited(), ai->CanBeLured()}) {
            given += yes ? 'y' : '-';
        }
        EXPECT_EQ(given, answers) << EnumName(state);
    }
}

TEST(AnimControl, AOneShotSendsItsEventsOnceAndIsNotRestarted) {
    const Tree fish(kFish);
    const Handle<AnimControl> control = fish.Get<AnimControl>();
    RunFrames();
    control->PlayAttack(0);
    RunSeconds(0.3);
    // Asked again at 0.3 s, the attack must run on. Had it restarted, it would be only 0.25 s in
    // at the next check, unfinished, with event 1 received twice.
    control->PlayAttack(0);
    EXPECT_FALSE(control->isFinished());
    RunSeconds(0.25);
    EXPECT_TRUE(control->isFinished());
    EXPECT_EQ(control->state(), AnimControl::State::attack);
    // The second event sits at 0.45 s, exactly the end of the clip, and must still be sent.
    EXPECT_EQ(fish.Get<ClipEventCounter>()->received, std::vector<float>({1, 2}));

    control->PlayHitReact();  // a slot without a clip
    RunFrames();
    // A slot without a clip counts as finished, so code that waits for the end is not held up.
    EXPECT_TRUE(control->isFinished());
}

TEST(AnimControl, ATransitionRunsBackwardsIntoItsLoop) {
    const Tree fish(kFish);
    const Handle<AnimControl> control = fish.Get<AnimControl>();
    RunFrames();
    // The last argument plays the attack clip from its end to its start before idle begins to
    // loop.
    control->PlayTransitionToLoop(AnimControl::State::idle, AnimID::attack, AnimID::idle, true);
    RunSeconds(0.3);
    EXPECT_TRUE(control->isInTransition());
    RunSeconds(0.25);
    EXPECT_FALSE(control->isInTransition());
    EXPECT_TRUE(control->IsAnimPlaying(AnimID::idle));
    // Only the event at 0.1 s is passed on the way back; the one at 0.45 s lies on the starting
    // point and is not sent.
    EXPECT_EQ(fish.Get<ClipEventCounter>()->received, std::vector<float>({1}));
    // Idle has already run for about 0.1 s, so one more clip length takes it past its first repeat
    // but not its second.
    RunSeconds(control->GetAnimLength(AnimID::idle));
    EXPECT_EQ(control->loopCount(), 1);
}

TEST(AnimControl, TheEndOfATurnMovesTheHalfTurnFromTheBoneToTheObject) {
    const Tree fish(kFish + "AnimDebug: {}");
    RunSeconds(5);
    EXPECT_NEAR(fish.root->GetTransform()->Right().x, 1, 1e-3f);
    // The bone already faces the other way while the object does not. Afterwards both do, so the
    // bone has given up its own half turn at the moment the object took it over, and the fish does
    // not appear to jump.
    EXPECT_NEAR(fish.Get<Transform>("Root")->Right().x, -1, 1e-3f);
    RunSeconds(1.5);
    EXPECT_NEAR(fish.root->GetTransform()->Right().x, -1, 1e-3f);
    EXPECT_NEAR(fish.Get<Transform>("Root")->Right().x, -1, 1e-3f);
}

TEST(MovementControl, SlowsNearItsPointAndKnowsWhenItHasArrived) {
    struct Case {
        float distance, speed, slowDistance, velocity;
        bool arrived;
    };
    // Inside the slow distance the speed falls in proportion: 5 * 0.25 / 0.5 = 2.5. In the third
    // case 0.5 is just what speed 30 covers in a sixtieth of a second, so the point already counts
    // as reached.
    for (const auto [distance, speed, slowDistance, velocity, arrived] : {Case{10, 5, 0.5f, 5, false},
                                                                          {0.25f, 5, 0.5f, 2.5f, false},
                                                                          {0.5f, 30, 0, 15, true},
                                                                          {0.0005f, 5, 0.5f, 0.0005f, true}}) {
        const Mover mover(-10);
        mover->SetMovementSpeed(speed);
        mover->SetSlowDistance(slowDistance);
        mover->MoveTowardsPoint({distance, -10, 0}, true);
        EXPECT_NEAR(mover->m_setMovementVelocity.x, velocity, 1e-5f) << distance;
        EXPECT_EQ(mover->atTargetPoint(), arrived) << distance;
    }
}

TEST(MovementControl, CannotSteerUpInTheAirNorLeapAgainAtOnce) {
    const Mover flying(5);
    flying->MoveTowardsVelocity({0, 20, 0}, true);
    // Above the water the demand for 20 upwards is ignored and the body only gains falling speed,
    // here about 0.49 downwards.
    EXPECT_NEAR(flying->m_setMovementVelocity.y, -9.81f * 3 / 60, 1e-3f);

    flying.tree.root->GetTransform()->SetPosition({0, -0.5f, 0});
    flying->MoveTowardsVelocity(kZero3, true);
    // Clears the speed left over from the fall, so that the next value comes from the new demand
    // alone.
    flying->m_setMovementVelocity = kZero3;
    RunFrames();
    flying->MoveTowardsVelocity({0, 20, 0}, true);
    // Just back in the water, a demand for 20 upwards yields only 0.5. After one call that steers
    // level the same demand is met in full, though no frame passes in between.
    EXPECT_NEAR(flying->m_setMovementVelocity.y, 0.5f, 1e-3f);
    flying->MoveTowardsVelocity({5, 0, 0}, true);
    flying->MoveTowardsVelocity({0, 20, 0}, true);
    EXPECT_EQ(flying->m_setMovementVelocity.y, 20);
}

TEST(MovementControl, BouncesOffAWallButNotOffTheShore) {
    // The same blow is given twice, differing only in the height of the contact. At depth 10 the
    // wanted -4 turns into 3.6, nine tenths of it the other way; at depth 1 it stays -4.
    for (const auto& [contact, bounced] : {std::pair{ContactPoint{{0, -10, 0}, kUp}, 3.6f}, {{{0, -1, 0}, kUp}, -4}}) {
        const Mover mover(-10);
        // The collision is handed over directly, without a wall or a physics step. It has to come
        // before the steering call, since the bounce shows in the velocity chosen there.
        mover->CheckJoltCollision({.relativeVelocity = {-2, 4, 0}, .contacts = {contact}});
        mover->MoveTowardsVelocity({2, -4, 0}, true);
        EXPECT_NEAR(mover->m_setMovementVelocity.y, bounced, 1e-4f);
        EXPECT_GT(mover->m_setMovementVelocity.x, 0);
    }
}

TEST(MovementControl, TurnsRoundWithItsBackUp) {
    const Mover mover(-10);
    for (int frame = 0; frame < 90; ++frame) {
        // The slight rise keeps the direction from being exactly opposite to the one faced at the
        // start.
        mover->MoveTowardsVelocity({-5, 0.01f, 0});
        RunFrames();
    }
    EXPECT_NEAR(mover.tree.root->GetTransform()->Right().x, -1, 0.01f);
    // A roll over the back would also make it face left, but upside down; this rules that out.
    EXPECT_NEAR(mover.tree.root->GetTransform()->Up().y, 1, 0.01f);
}

TEST(TypeAttributes, RanksSharksAndKnowsCollectables) {
    EXPECT_EQ(TypeAttributes::GetTypeDanger("enemySharkReef"), 13);
    EXPECT_EQ(TypeAttributes::GetTypeDanger("sardine"), 15);
    // Names count from 1 and indices from 0, and 15 is the last collectable number.
    EXPECT_EQ(TypeAttributes::GetCollectibleIndex("collectableItem15"), 14);
    EXPECT_FALSE(TypeAttributes::IsCollectable("collectableItem16"));

    const Handle<TypeAttributes> type = Tree("TypeAttributes: {m_species: [fish]}").Get<TypeAttributes>();
    // The listed species does not count until the type has an ID.
    EXPECT_FALSE(type->OwnsToSpecie(TypeAttributes::Species::fish));
    type->m_ID = "cod";
    // One match among the species asked for is enough.
    EXPECT_TRUE(type->OwnsToSpecies({TypeAttributes::Species::boat, TypeAttributes::Species::fish}));
}

TEST(AIAccurateProjectile, FollowsItsTargetAndThenItsLastPlace) {
    const Handle<AIAccurateProjectile> shot = Tree("AIAccurateProjectile: {m_stunTime: 9}").Get<AIAccurateProjectile>();
    const Tree target("position: [20, 0, 0]");
    shot->Init(kZero3, target.root->GetTransform(), 1, true);
    shot->m_isMoving = true;
    target.root->GetTransform()->SetPosition({20, 10, 0});
    RunSeconds(0.5);
    // Halfway through a flight of one second the shot is at half the target's new height, so it
    // aims at where the target is now and not at where it was on launch.
    EXPECT_NEAR(shot->GetTransform()->Position().y, 5, 0.3f);
    Destroy(target.root);
    RunSeconds(0.6);
    // With the target gone, the shot still ends exactly on the last position it saw.
    EXPECT_EQ(shot->GetTransform()->Position(), Vector3(20, 10, 0));
    EXPECT_FALSE(shot->m_isMoving);
}
