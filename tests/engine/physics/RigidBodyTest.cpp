/*
 * Checks how bodies move by themselves: under velocity, forces, drag and constraints, within a
 * hierarchy, between steps and on a hinge. Each test sets up bodies through AddBody, which leaves
 * gravity and interpolation off, and switches on just what it examines. The expected values follow
 * from the step of 0.02 seconds, so 50 steps make one second.
 */
#include "engine/physics/ConstantForce.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"

namespace physics_scene {

TEST(RigidBody, MovesByVelocityGravityAndDragWithoutACollider) {
    const auto coasting = AddBody(ObjectAt(kZero3), {5, 0, 0});
    const auto falling = AddBody(ObjectAt(kZero3));
    falling->SetUseGravity(true);
    const auto dragged = AddBody(ObjectAt(kZero3), {10, 0, 0});
    dragged->SetDrag(1);
    const auto kinematic = AddBody(ObjectAt(kZero3), {5, 0, 0});
    kinematic->SetIsKinematic(true);
    kinematic->SetUseGravity(true);

    Steps(50);
    EXPECT_TRUE(Near(coasting->GetTransform()->Position(), {5, 0, 0}));
    EXPECT_TRUE(Near(falling->Velocity(), {0, -9.81f, 0}));
    EXPECT_NEAR(dragged->Velocity().x, 3.642f, 0.01f);  // 10 x 0.98^50
    // A kinematic body is moved neither by the velocity it was given nor by gravity.
    EXPECT_EQ(kinematic->Position(), kZero3);
}

TEST(RigidBody, SpinsFastAndHoldsItsFrozenAxes) {
    const auto body = AddBody(ObjectAt(kZero3), {1, 2, 3});
    body->SetConstraints(RigidBodyConstraints::FreezePositionZ | RigidBodyConstraints::FreezeRotationX);
    // The z spin of about 39 radians a second must not be capped, and the 9 about x must be
    // dropped. Two steps then make a quarter turn, which brings the right axis up.
    body->SetAngularVelocity({9, 0, 12.5f * kPi});  // an eighth of a turn a step
    Steps(2);
    EXPECT_TRUE(Near(body->Position(), {0.04f, 0.08f, 0}, 1e-4f));
    EXPECT_TRUE(Near(body->GetTransform()->Right(), kUp));
}

TEST(RigidBody, ATemplateHasNoPresenceButItsCopyDoes) {
    Content::Provide("resources/Crate.yaml", R"(
layer: Fish
RigidBody: {useGravity: false, constraints: [FreezePositionZ, FreezeRotation]}
CapsuleCollider: {direction: 0, radius: 1, height: 6, center: [1, 0, 0]}
)");
    const Handle<GameObject> crate = Resources::Load<GameObject>("Crate");
    // Loading alone must put no collider into the scene, or this wide probe would find the
    // template.
    EXPECT_FALSE(Physics::CheckSphere(kZero3, 100));
    const auto body = Instantiate(crate, Vector3(10, 0, 0), kIdentity)->GetComponent<RigidBody>();
    body->SetVelocity({0, 0, 5});
    Steps(5);
    // The capsule's centre is at 10 + 1 and it reaches 3 along x, so its near end is at 8. Had the
    // body drifted 0.5 along z, the ray would meet the round end further on, at about 8.13.
    EXPECT_NEAR(Physics::Raycast(kZero3, kRight, 20, Layers::Bit(kFishLayer)).value().distance, 8, 0.01f);
}

TEST(RigidBody, SumsForcesUntilTheNextStepOnly) {
    const auto body = AddBody(ObjectAt(kZero3));
    body->SetMass(2);
    body->AddForce({100, 0, 0});
    body->AddForce({100, 0, 0});
    body->AddForce({0, 100, 0}, ForceMode::Acceleration);
    body->AddForce({0, 0, 6}, ForceMode::Impulse);
    Steps(3);
    // Over one step of 0.02 the forces give 200 / 2 x 0.02 = 2, the acceleration 100 x 0.02 = 2
    // whatever the mass, and the impulse 6 / 2 = 3 at once. Two more steps add nothing.
    EXPECT_TRUE(Near(body->Velocity(), {2, 2, 3}));

    body->SetVelocity(kZero3);
    const auto push = body->GetGameObject()->AddComponent<ConstantForce>();
    push->SetForce({0, 100, 0});
    Steps(5);
    push->SetEnabled(false);
    Steps(5);
    // The push adds 100 / 2 x 0.02 = 1 a step for five steps, and the speed stays once it is
    // disabled.
    EXPECT_TRUE(Near(body->Velocity(), {0, 5, 0}));
}

TEST(RigidBody, GlidesEvenlyBetweenStepsAndIsTeleportedByItsTransform) {
    const auto body = AddBody(ObjectAt(kZero3), {60, 0, 0});
    body->SetInterpolates(true);
    const Handle<Transform> transform = body->GetTransform();
    Steps(2);
    for (int frame = 0; frame < 12; ++frame) {
        const Vector3 before = transform->Position();
        transform->SetPosition({before.x, before.y, frame % 2});  // must not hold it back along x
        RunFrames();
        // Steps move the body by 1.2 but frames last 1/60 of a second, so an even 1 per frame can
        // only come from interpolation.
        EXPECT_NEAR(transform->Position().x - before.x, 1, 0.01f);
    }

    transform->SetPosition({-500, 7, 0});
    EXPECT_EQ(body->Position(), Vector3(-500, 7, 0));
    Steps();
    EXPECT_TRUE(Near(body->Position(), {-498.8f, 7, 0}));
    // The body is one step on, at -498.8, while the transform may be anywhere between there and
    // -500: the middle of that span, give or take half of it.
    EXPECT_TRUE(Near(transform->Position(), {-499.4f, 7, 0}, 0.61f));
}

TEST(RigidBody, ABodyInsideAnotherMovesOnItsOwnUnlessKinematic) {
    const Handle<GameObject> parent = ObjectAt(kZero3);
    const auto free = AddBody(ObjectAt({0, 1, 0}, parent->GetTransform()));
    const auto carried = AddBody(ObjectAt({0, 2, 0}, parent->GetTransform()));
    carried->SetIsKinematic(true);
    AddBody(parent, {10, 0, 0});
    Steps(10);
    EXPECT_TRUE(Near(free->GetTransform()->Position(), {0, 1, 0}));
    // In 0.2 seconds the parent moves by 2. It takes the kinematic child along and leaves the free
    // one where it was.
    EXPECT_TRUE(Near(carried->Position(), {2, 2, 0}));
}

TEST(RigidBody, RefusesWhatIsNotANumber) {
    Ground();
    const auto body = AddBody(Sphere({0, 3, 0}), {1, 0, 0});
    Steps();
    ExpectError("refused a velocity");
    ExpectError("refused a pose");
    body->SetVelocity({NAN, 0, 0});
    body->GetTransform()->SetPosition({0, NAN, 0});
    Steps();
    // Both bad values are dropped whole: the earlier velocity and pose remain, and two steps at 1
    // make 0.04.
    EXPECT_TRUE(Near(body->GetTransform()->Position(), {0.04f, 3, 0}));

    const auto lost = Sphere({NAN, 0, 0});
    // The two found are the ground and the body; the sphere at no valid place is not among them.
    EXPECT_EQ(Physics::OverlapSphere(kZero3, 1000).size(), 2u);
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, kDown));
}

TEST(HingeJoint, SwingsAtItsLengthFollowsItsHolderAndLetsGoWhenThatIsGone) {
    const auto holder = AddBody(Sphere({0, 10, 0}));
    holder->SetIsKinematic(true);
    const auto bob = AddBody(Sphere({3, 10, 0}));
    bob->SetUseGravity(true);
    const auto hinge = bob->GetGameObject()->AddComponent<HingeJoint>();
    // The anchor is relative to the bob, so 3 - 3 puts the pivot at the holder's centre.
    hinge->SetAnchor({-3, 0, 0});
    hinge->SetConnectedBody(holder);
    Steps(40);
    EXPECT_LT(bob->Position().y, 8);
    EXPECT_NEAR(Distance(bob->Position(), holder->Position()), 3, 0.1f);

    bob->SetDrag(2);
    holder->SetPosition({1, 10, 0});
    Steps(400);
    EXPECT_TRUE(Near(bob->Position(), {1, 7, 0}, 0.1f));

    DestroyImmediate(holder->GetGameObject());
    Steps(50);
    // While the hinge held, the bob could sink no lower than about 7, so a height under 5 shows
    // that it was let go.
    EXPECT_LT(bob->Position().y, 5);
}

}  // namespace physics_scene
