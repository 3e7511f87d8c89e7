/*
 * Checks which hooks objects receive when shapes touch, part or overlap as triggers, and where
 * solid contact leaves the bodies. The tests place shapes with the physics_scene helpers, hang a
 * ContactLog on the objects of interest and run whole fixed steps. A log gathers a letter per
 * hook, so its string pins down both the order of the hooks and how many steps they lasted; taking
 * the string empties it, which lets a test judge one stage at a time. The expected distances rest
 * on a step of 0.02 seconds, so a speed of 10 covers 0.2 a step.
 */
#include "engine/physics/PhysicsScene.h"

namespace physics_scene {

TEST(Contact, EveryShapeComesToRestAndIsReportedOnEveryStep) {
    Ground({1000, -300, 0});
    Box({-500, -1, 0}, {800, 2, 40});
    std::vector<Handle<ContactLog>> logs;
    for (const Vector3& floor : {Vector3(1000, -300, 0), Vector3(-300, 0, 0)}) {
        const std::vector<Handle<Collider>> things{Sphere(floor + Vector3(-10, 2, 0)),
                                                   Box(floor + Vector3(0, 2, 0), {3, 1, 2}),
                                                   Capsule(floor + Vector3(10, 2, 0), 0.5f, 4)};
        for (const Handle<Collider>& thing : things) {
            AddBody(thing)->SetUseGravity(true);
            logs.push_back(AddLog(thing));
        }
    }
    Steps(200);
    // Emptying the logs here discards the landing. From then on a contact that broke for a single
    // step would put an X and an E among the 100 stays.
    for (const auto& log : logs) log->Take();
    Steps(100);
    for (size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logs[i]->Take(), std::string(100, 'S'));
        // The first three logs belong to the mesh at -300, the rest to the box, whose top is at -1
        // + 2 / 2 = 0. Each shape is 0.5 from centre to underside as it lies.
        EXPECT_NEAR(logs[i]->GetTransform()->Position().y, i < 3 ? -299.5f : 0.5f, 0.03f);
        EXPECT_LT(std::abs(logs[i]->GetComponent<RigidBody>()->Velocity().y), 0.05f);
    }
}

TEST(Contact, NamesBothCollidersWithNormalsTowardsEachReceiver) {
    const auto body = AddBody(ObjectAt(kZero3), {10, 0, 0});
    const auto nose = Sphere({1, 0, 0}, 0.5f, body->GetTransform());
    const auto wall = Box({3, 0, 0}, {2, 10, 10});
    const auto bodyLog = AddLog(body), wallLog = AddLog(wall);
    // The sphere's front is at 1.5 and the wall's face at 2. At 0.2 a step the gap of 0.5 closes
    // during the third step, which leaves three steps for stays.
    Steps(6);

    EXPECT_EQ(nose->AttachedRigidBody(), body);
    const Collision& own = bodyLog->entered;
    EXPECT_EQ(own.collider, wall);
    EXPECT_EQ(own.thisCollider, nose);
    EXPECT_TRUE(Near(own.GetContact(0).normal, kLeft));
    EXPECT_TRUE(Near(own.GetContact(0).point, {2, 0, 0}));
    // This is the other side's velocity less the receiver's, taken before the impact: 0 - 10 here
    // and 10 - 0 for the wall, though the body itself has stopped by now.
    EXPECT_TRUE(Near(own.relativeVelocity, {-10, 0, 0}));
    const Collision& other = wallLog->entered;
    EXPECT_EQ(other.collider, nose);
    // The wall is told of the object that holds the body, not of the child that holds the sphere.
    EXPECT_EQ(other.gameObject, body->GetGameObject());
    EXPECT_TRUE(Near(other.GetContact(0).normal, kRight));
    EXPECT_TRUE(Near(other.relativeVelocity, {10, 0, 0}));
    EXPECT_TRUE(Near(body->Velocity(), kZero3));

    body->SetVelocity({-10, 0, 0});
    Steps(3);
    EXPECT_EQ(bodyLog->hooks, "ESSSX");
    EXPECT_EQ(wallLog->hooks, "ESSSX");
}

TEST(Contact, AHandlerMayRestoreItsVelocitySpawnAndDestroy) {
    const auto body = AddBody(Sphere(kZero3), {10, 0, 0});
    const auto wall = Box({2, 0, 0}, {1, 10, 10});
    const auto log = AddLog(body);
    // With a log on the wall too, the handler destroys one of the contact's two receivers while
    // that contact is being reported.
    AddLog(wall);
    log->onEnter = [&] {
        body->SetVelocity({10, 0, 0});
        DestroyImmediate(wall->GetGameObject());
        for (int piece = 0; piece < 50; ++piece) AddBody(Sphere({piece * 2, 20, 0}));
    };
    Steps(25);
    EXPECT_EQ(log->hooks, "E");
    EXPECT_TRUE(Near(body->Velocity(), {10, 0, 0}));
    // 25 steps of 0.2 would carry it to 5, so the contact may cost it less than 0.5 of its way.
    EXPECT_GT(body->Position().x, 4.5f);
}

TEST(Contact, AHeavyBodyShovesALightOne) {
    const auto heavy = AddBody(Capsule(kZero3, 1, 6), {10, 0, 0});
    heavy->SetMass(9);
    const auto light = AddBody(Box({5, 0, 0}, kOne3));
    for (const auto& body : {heavy, light}) body->SetConstraints(RigidBodyConstraints::FreezeRotation);
    Steps(20);
    // Momentum is shared without a bounce: 9 x 10 spread over a mass of 9 + 1 gives both a speed
    // of 9. Frozen rotation keeps any of it from going into spin.
    EXPECT_TRUE(Near(heavy->Velocity(), {9, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(light->Velocity(), {9, 0, 0}, 0.1f));
}

TEST(Contact, FollowsLayersAndIgnoredPairsAtOnce) {
    // The radii add up to 1 and the centres are 0.99 apart, so the spheres overlap from the start
    // and only the layers and ignored pairs decide whether there is a contact.
    const auto shark = Sphere(kZero3), fish = Sphere({0.99f, 0, 0});
    shark->GetGameObject()->SetLayer(kPlayerLayer);
    fish->GetGameObject()->SetLayer(kFishLayer);
    AddBody(shark);
    const auto log = AddLog(shark);
    Steps(2);
    EXPECT_EQ(log->Take(), "");
    fish->GetGameObject()->SetLayer(Layers::NameToLayer("SolidEdible"));
    Steps(2);
    EXPECT_EQ(log->Take(), "ES");
    fish->IgnoreCollision(shark);
    Steps(2);
    EXPECT_EQ(log->Take(), "X");
    // The pair was ignored from the fish's side and is restored from the shark's, so the setting
    // must belong to the pair, whichever collider is asked.
    shark->IgnoreCollision(fish, false);
    Steps();
    EXPECT_EQ(log->Take(), "E");
}

TEST(Contact, NothingFastPassesThroughAMeshExceptFromBehind) {
    Ground();
    // It covers 8 a step: the first step takes it from 9 to 1 and the second would end at -7, with
    // no step on which it merely touches the sheet.
    const auto bullet = AddBody(Sphere({-20, 9, 0}, 0.1f), {0, -400, 0});
    const auto shark = AddBody(Capsule({0, 9, 0}, 0.6f, 5), {30, -100, 0});
    shark->SetRotation(Euler(0, 0, -73));
    const auto rising = AddBody(Sphere({-30, -3, 0}), {0, 20, 0});
    const auto log = AddLog(bullet);
    for (int step = 0; step < 20; ++step) {
        // Contact takes speed away, so the drive into the ground is renewed before each step.
        shark->SetVelocity({30, -100, 0});
        Steps();
        ASSERT_GT(shark->Position().y, 0.3f);
    }
    EXPECT_NEAR(bullet->Position().y, 0.1f, 0.02f);
    EXPECT_TRUE(Near(log->entered.relativeVelocity, {0, 400, 0}));
    // Coming from behind, it must not even be slowed: -3 + 20 steps x 0.4 = 5.
    EXPECT_GT(rising->Position().y, 4.9f);
}

TEST(Contact, SlidesOverTheSeamsOfAMeshWithoutTripping) {
    Ground()->SetFriction(0);
    const std::vector<Handle<Collider>> sliders{Sphere({-45, 0.5f, -3}), Capsule({-45, 0.5f, 0}, 0.5f, 4),
                                                Box({-45, 0.5f, 3}, kOne3)};
    for (const auto& slider : sliders) AddBody(slider, {37, 0, 0})->SetUseGravity(true);
    Steps(100);
    for (const auto& slider : sliders) {
        const Vector3 position = slider->GetTransform()->Position();
        // Two seconds at 37 lead from -45 to 29, across a seam at each whole x. Catching on one
        // would cost speed or lift the slider. The z is blanked because the three start in
        // different lanes.
        EXPECT_TRUE(Near({position.x, position.y, 0}, {29, 0.5f, 0}, 0.2f));
    }
}

TEST(Trigger, EntersStaysAndExitsAgainstEveryKindOfThing) {
    const auto sensor = Sphere({0, 50, 0}, 1);
    sensor->SetIsTrigger(true);
    const auto log = AddLog(sensor);
    const auto otherTrigger = Sphere({10, 0, 0}), kinematic = Sphere({20, 0, 0}), dynamic = Sphere({30, 0, 0});
    otherTrigger->SetIsTrigger(true);
    AddBody(kinematic)->SetIsKinematic(true);
    AddBody(dynamic);
    const std::vector<Handle<Collider>> things{otherTrigger, kinematic, dynamic, Box({40, 0, 0}, {9, 9, 9}),
                                               Ground({200, 0, 0})};
    Steps();
    for (const Handle<Collider>& thing : things) {
        const Vector3 place = thing->GetTransform()->Position();
        SCOPED_TRACE(place.x);
        const auto otherLog = AddLog(thing);
        // Only the sensor's transform is moved, and neither it nor some of the things has a body,
        // so the overlap must be noticed without one.
        sensor->GetTransform()->SetPosition(place + Vector3(0, 0.5f, 0));
        Steps(3);
        sensor->GetTransform()->SetPosition({0, 50, 0});
        Steps(2);
        EXPECT_EQ(log->Take(), "essx");
        EXPECT_EQ(otherLog->Take(), "essx");
        EXPECT_EQ(log->triggeredBy, thing);
        // Compared exactly: a trigger must not push even the dynamic body.
        EXPECT_EQ(thing->GetTransform()->Position(), place);
    }
}

TEST(Trigger, FindsARestingBodyWhenGrownOrSwitchedOnAndGoesByShapeNotBox) {
    const auto victim = AddBody(Sphere({4, 4, 0}));
    const auto blast = Sphere(kZero3, 1);
    blast->SetIsTrigger(true);
    const auto log = AddLog(blast);
    blast->GetTransform()->SetLocalScale(Vector3(5));  // 5 + 0.5 falls short of 5.66
    Steps(2);
    // The bounding boxes do overlap, as the scaled sphere's reaches 5 on both axes and the
    // victim's begins at 3.5, so a test by boxes alone would report an enter here.
    EXPECT_EQ(log->Take(), "");
    blast->GetTransform()->SetLocalScale(Vector3(5.3f));
    Steps(2);
    EXPECT_EQ(log->Take(), "es");
    blast->SetEnabled(false);
    Steps(2);
    // Switching the trigger off during an overlap gives no exit, yet switching it on again gives a
    // fresh enter.
    EXPECT_EQ(log->Take(), "");
    blast->SetEnabled(true);
    Steps();
    EXPECT_EQ(log->Take(), "e");
}

// A collider belongs to the nearest body on its own object or above it. No step runs in between,
// so each change must show at once.
TEST(Collider, ChangesHandsAsBodiesComeAndGo) {
    const Handle<GameObject> parent = ObjectAt(kZero3);
    const auto child = Sphere(kUp, 0.5f, parent->GetTransform());
    EXPECT_FALSE(child->AttachedRigidBody());
    const auto outer = AddBody(parent);
    EXPECT_EQ(child->AttachedRigidBody(), outer);
    const auto inner = AddBody(child);
    EXPECT_EQ(child->AttachedRigidBody(), inner);
    DestroyImmediate(inner);
    EXPECT_EQ(child->AttachedRigidBody(), outer);
    child->GetTransform()->SetParent(nullptr);
    EXPECT_FALSE(child->AttachedRigidBody());
}

}  // namespace physics_scene
