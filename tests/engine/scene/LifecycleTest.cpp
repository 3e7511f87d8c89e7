/*
 * Pins down when objects, components and scenes come to life, run their hooks and are freed. Most
 * tests make probes whose hooks note their names in a shared log, run a number of frames on a
 * simulated clock, and compare the log that Probe::Take returns and empties. Actions given to
 * Probe::On run inside a hook, which lets a test create, destroy or load in the middle of a phase.
 * Later tests build scenes ahead and load resources asynchronously, advancing the clock by hand to
 * stand for slow work and counting what each frame gets done.
 */
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/platform/Memory.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "support/Probe.h"
#include "support/Testing.h"

namespace {

class LoudProbe : public Probe {
    void Shout() { Note("Shout"); }
    REGISTERED(LoudProbe, Probe);
};
// Registering a handler under the same message name replaces the one inherited from Probe, so a
// Ping reaches Shout alone.
REGISTER(LoudProbe) { MESSAGE_AS(&LoudProbe::Shout, "Ping"); }

class Idle : public Component {
    REGISTERED(Idle, Component);
};
REGISTER_AS(Idle, "IdleProbe") {}

TEST(Hooks, CreationRunsAtOnceAndStartBeforeTheFirstUpdate) {
    // b is made while a is still in Awake, so b is enabled first and also goes first in Start,
    // Update and LateUpdate.
    Probe::On("a.Awake", [](Probe&) { Probe::Make("b"); });
    Probe::Make("a");
    EXPECT_EQ(Probe::Take(), "a.Awake b.Awake b.OnEnable a.OnEnable");
    RunFrames();
    EXPECT_EQ(Probe::Take(), "b.Start a.Start b.Update a.Update b.LateUpdate a.LateUpdate");
}

TEST(Hooks, AreListedOnlyForClassesThatHaveThem) {
    // The hooks are kept per type as a set of bits: a class without any has 0, and a subclass
    // takes over those of its base.
    EXPECT_EQ(Idle::StaticType().hooks, 0u);
    EXPECT_EQ(LoudProbe::StaticType().hooks, Probe::StaticType().hooks);
    EXPECT_TRUE(Probe::Make("a")->HasHook(Hook::Update));
    EXPECT_FALSE(Probe::Make("a")->HasHook(Hook::OnEndOfFrame));
}

TEST(Hooks, WaitWhileInactiveOrDisabled) {
    const auto object = GameObject::Create("a");
    object->SetActive(false);
    const auto probe = object->AddComponent<Probe>();
    probe->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Probe::Take(), "");
    // Activation wakes the component although it is disabled; OnEnable and Start wait until it is
    // enabled as well.
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::Take(), "a.Awake");
    probe->SetEnabled(true);
    // Deactivating inside Update drops the LateUpdate of the same frame, and the second frame adds
    // nothing to the log.
    Probe::On("a.Update", [](Probe& self) { self.GetGameObject()->SetActive(false); });
    RunFrames(2);
    EXPECT_EQ(Probe::Take(), "a.OnEnable a.Start a.Update a.OnDisable");
}

TEST(Hooks, AnExceptionEndsOnlyItsHook) {
    ExpectError("boom (in Probe::Update on a)");
    Probe::Make("a");
    Probe::Make("b");
    // The throw ends a.Update only: b.Update still runs, and so does a.LateUpdate in the same
    // frame.
    Probe::On("a.Update", [](Probe&) { throw Error("boom"); });
    RunFrames();
    EXPECT_TRUE(Probe::Take().ends_with("b.Update a.LateUpdate b.LateUpdate"));
}

TEST(Hooks, PhysicsStepsFollowScaledTimeAndPausesReachEveryone) {
    const auto probe = Probe::Make("a");
    RunFrames(60);
    EXPECT_EQ(probe->m_physicsSteps, 50);
    // The 60 frames above make one second and 50 steps of 0.02 s. A jump of 5 s would be 250
    // steps, but a single frame makes up for only 5 of them.
    Clock::Advance(5);
    RunFrames();
    EXPECT_EQ(probe->m_physicsSteps, 55);
    // At scale 0 the frame still updates but takes no physics step, and the pause is noted
    // nonetheless.
    Time::SetScale(0);
    Probe::Take();
    RunFrames();
    Application::SetFocused(false);
    Application::SetPaused(true);
    EXPECT_EQ(probe->m_physicsSteps, 55);
    EXPECT_EQ(Probe::Take(), "a.Update a.LateUpdate a.Pause");
}

TEST(Destruction, WaitsForTheFrameEndAndRunsEveryHookBeforeFreeing) {
    const auto parent = Probe::Make("p");
    const auto child = Probe::Make("c", parent->GetTransform());
    RunFrames();
    Handle<Probe> debris;
    Probe::On("c.OnDestroy", [&](Probe&) {
        EXPECT_EQ(parent->Name(), "p");
        debris = Probe::Make("d");
    });
    Destroy(parent->GetGameObject());
    // Destroying an object twice before the frame ends still runs its hooks once.
    Destroy(parent->GetGameObject());
    EXPECT_TRUE(child);
    Probe::Take();
    RunFrames();
    // Both objects update once more before they go. All OnDisable hooks run before the first
    // OnDestroy, parents ahead of children, and the probe made in c.OnDestroy wakes and starts
    // within the same frame.
    EXPECT_EQ(
        Probe::Take(),
        "p.Update c.Update p.LateUpdate c.LateUpdate p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy d.Awake d.OnEnable d.Start");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Name(), NullError);
    EXPECT_TRUE(debris);
    // Destroying through an empty handle does nothing.
    Destroy(child);
}

TEST(Destruction, AHookMayDestroyItsOwnObjectAndStartNeverRuns) {
    const int before = LiveObjectCount();
    Probe::On("a.Awake", [](Probe& self) {
        DestroyImmediate(self.GetGameObject());
        // The probe's memory has to last until its hook returns, or this write would touch freed
        // memory.
        self.m_number = 1;
    });
    EXPECT_FALSE(Probe::Make("a"));
    RunFrames();
    // OnEnable never ran, so there is no OnDisable either.
    EXPECT_EQ(Probe::Take(), "a.Awake a.OnDestroy");
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Destruction, OfOneComponentLeavesItsObjectAndAChildCanBeRescued) {
    const auto parent = Probe::Make("p");
    const auto child = Probe::Make("c", parent->GetTransform());
    const auto object = parent->GetGameObject();
    const auto idle = object->AddComponent<Idle>();
    // Half a second is 30 frames, so the component outlives 29 and goes in the next.
    Destroy(idle, 0.5f);
    RunFrames(29);
    EXPECT_TRUE(idle);
    RunFrames();
    EXPECT_FALSE(idle || object->GetComponent<Idle>());

    // The child leaves the hierarchy while its parent is being destroyed, so it must be spared
    // even though the destruction had already begun.
    Probe::On("p.OnDestroy", [&](Probe&) { child->GetTransform()->SetParent(nullptr); });
    DestroyImmediate(object);
    RunFrames();
    EXPECT_TRUE(child->IsActiveAndEnabled());
}

/// Takes a while to free, as a whole scene's objects do together.
class SlowToFree : public Component {
public:
    // Advancing the simulated clock by this much in the destructor makes freeing look slow without
    // any real waiting.
    static inline double s_takes = 0;  // seconds
    static inline std::vector<int> s_freedIn;

    ~SlowToFree() override {
        s_freedIn.push_back(Time::FrameCount());
        Clock::Advance(s_takes);
    }

    REGISTERED(SlowToFree, Component);
};
REGISTER(SlowToFree) {}

// After the frame's picture, freeing goes on while the frame has used less than three quarters of its period, and for
// 2 ms at least; what is left waits for the next frame.
TEST(Destruction, WhatTakesLongerThanTheFrameHasIsFreedInTheFramesAfter) {
    const double period = 1.0 / Application::TargetFrameRate();
    struct Case {
        double eachTakes;  // of a frame's period
        double frameTookBefore;
        std::vector<int> framesAfterTheDestruction;
    };
    // With 0.3 of a period each, freeing starts at 0, 0.3 and 0.6 but not at 0.9, so three go in
    // the first frame and two in the next. With 2 each, one goes per frame. In the last case the
    // frame is already over its period, so only the 2 ms count: at 60 frames a second each takes
    // about 0.83 ms, and a third still starts at 1.67 ms.
    for (const auto& [eachTakes, frameTookBefore, expected] :
         {Case{0, 0, {0, 0, 0, 0, 0}}, Case{0.3, 0, {0, 0, 0, 1, 1}}, Case{2, 0, {0, 1, 2, 3, 4}},
          Case{0.05, 1.5, {0, 0, 0, 1, 1}}}) {
        SCOPED_TRACE(eachTakes);
        std::vector<Handle<GameObject>> objects;
        for (int made = 0; made < 5; ++made) {
            objects.push_back(GameObject::Create("slow"));
            objects.back()->AddComponent<SlowToFree>();
        }
        RunFrames();
        // Counted while the five slow objects live but before late is made, so the end result is
        // five fewer.
        const int before = LiveObjectCount();
        SlowToFree::s_takes = eachTakes * period;
        SlowToFree::s_freedIn.clear();
        const auto late = Probe::Make("late");
        // Lets late get through its first frame before its LateUpdate is made slow.
        RunFrames();
        Probe::On("late.LateUpdate", [&](Probe&) { Clock::Advance(frameTookBefore * period); });
        for (const Handle<GameObject>& object : objects) Destroy(object);
        Destroy(late->GetGameObject());
        // Destruction waits for the end of the coming frame, whose number is one above the current
        // count; offsets are taken from there.
        const int destroyedIn = Time::FrameCount() + 1;
        RunFrames(6);
        for (int& frame : SlowToFree::s_freedIn) frame -= destroyedIn;
        EXPECT_EQ(SlowToFree::s_freedIn, expected);
        EXPECT_EQ(LiveObjectCount(), before - 5);
        Probe::Take();
    }
}

TEST(Destruction, ARefKeepsMemoryButNotLifeAndCallbacksNeedKeep) {
    const auto probe = Probe::Make("a");
    // The Ref keeps the fields readable after destruction, while a Handle made from it is empty
    // and calls needing the live object throw NullError.
    const Ref<Probe> kept = probe.Lock();
    int plain = 0, keeping = 0;
    Event<> event;
    event += {probe, [&] { ++plain; }};
    // An action owned through a plain handle is skipped once its owner is destroyed. Keep holds on
    // to the owner, so this one still runs.
    event += {Keep(probe.Get()), [&] { ++keeping; }};
    DestroyImmediate(probe->GetGameObject());
    RunFrames();
    event();
    EXPECT_EQ(kept->m_number, 0);
    EXPECT_FALSE(Handle<Probe>(kept));
    EXPECT_THROW(kept->GetTransform(), NullError);
    EXPECT_EQ(std::pair(plain, keeping), std::pair(0, 1));
}

TEST(Cloning, CopiesCurrentValuesAndRemapsInnerReferences) {
    const auto outside = Probe::Make("o");
    const auto source = Probe::Make("s");
    const auto child = Probe::Make("c", source->GetTransform());
    source->m_number = 7;
    source->m_friend = child;
    source->m_targets = {child->GetTransform(), outside->GetTransform()};
    Probe::Take();

    // References to objects inside the copied tree point to their copies, while outside stays the
    // same object. Only the root gets the (Clone) suffix. The child sits at its parent's origin,
    // so it lands at the position given for the root.
    const auto copy = Instantiate(source, Vector3(1, 2, 3), kIdentity);
    EXPECT_EQ(Probe::Take(), "s(Clone).Awake s(Clone).OnEnable c.Awake c.OnEnable");
    EXPECT_EQ(copy->m_number, 7);
    EXPECT_EQ(copy->m_friend->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_EQ(copy->m_targets, (std::vector{copy->m_friend->GetTransform(), outside->GetTransform()}));
    EXPECT_EQ(copy->m_friend->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST(Messages, ReachInactiveChildrenAndASubclassReplacesTheHandler) {
    const auto parent = Probe::Make("p");
    const auto child = GameObject::Create("c", parent->GetTransform());
    child->SetActive(false);
    child->AddComponent<LoudProbe>();
    Probe::Take();
    EXPECT_FALSE(parent->BroadcastMessage("Nobody"));
    // The broadcast goes down from p and reaches c although it is inactive; the upward message
    // starts at c itself and ends at p.
    parent->BroadcastMessage("Ping", 3);
    child->SendMessageUpwards("Ping", "4");
    EXPECT_EQ(Probe::Take(), "p.Ping3 c.Shout c.Shout p.Ping4");
    // Searches pass over inactive objects unless told to include them, so only the parent's probe
    // is counted.
    EXPECT_EQ(parent->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_TRUE(parent->GetComponentInChildren<LoudProbe>(Inactive::Include));
    EXPECT_FALSE(GameObject::Find("p/c"));
}

TEST(DelayedCalls, RepeatUntilCancelledOrDestroyed) {
    const auto probe = Probe::Make("a");
    int repeats = 0, late = 0;
    const Action<> count{probe, [&] { ++repeats; }};
    // Within 60 frames, one second, the calls come at 0.5, 0.75 and 1.0 s, which makes three.
    probe->CallRepeating(count, 0.5f, 0.25f);
    probe->CallLater({kNoOwner, [&] { ++late; }}, 3);
    RunFrames(60);
    EXPECT_EQ(repeats, 3);
    probe->CancelCall(count);
    RunFrames(60);
    // The late call has no owner of its own, but it was queued on the probe, so it goes with it at
    // 2 s, before it falls due at 3 s.
    Destroy(probe);
    RunFrames(120);
    EXPECT_EQ(std::pair(repeats, late), std::pair(3, 0));
}

TEST(Transforms, ReparentWithOrWithoutTheWorldPose) {
    const auto parent = GameObject::Create("p")->GetTransform();
    const auto child = GameObject::Create("c")->GetTransform();
    parent->SetPositionAndRotation({10, 0, 0}, Euler(0, 0, 90));
    parent->SetLocalScale(Vector3(2));
    child->SetPosition({10, 4, 0});
    // The child keeps its world pose. Its offset (0, 4, 0) turned back by 90 degrees is (4, 0, 0),
    // and halved for the scale it becomes (2, 0, 0). Its local turn of -90 degrees reads as 270.
    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(2, 0, 0)), 1e-4f);
    EXPECT_NEAR(child->LocalEulerAngles().z, 270, 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vector3(0.5f));
    // Passing false keeps the local values instead, so (2, 0, 0) becomes the world position.
    child->SetParent(nullptr, false);
    EXPECT_LT(Distance(child->Position(), Vector3(2, 0, 0)), 1e-4f);
    EXPECT_THROW(child->SetParent(child), ArgumentError);
}

TEST(Scenes, ExistWholeBeforeTheirHooksAndOwnWhatTheHooksMake) {
    Content::Provide("scenes/One.yaml", "children: {first: {Probe: , children: {inner: {Probe: }}}, last: {Probe: }}");
    Content::Provide("scenes/Two.yaml", "children: {two: {Probe: }}");
    Handle<Probe> made;
    // last can be found although its own Awake comes later, because the whole scene is built
    // before the first hook runs.
    Probe::On("first.Awake", [](Probe&) { EXPECT_TRUE(GameObject::Find("last")); });
    Probe::On("last.Awake", [](Probe& self) { KeepAcrossScenes(&self); });
    // What a hook makes belongs to the scene being loaded, so unloading that scene destroys it
    // too.
    Probe::On("two.Awake", [&](Probe&) { made = Probe::Make("made"); });
    Scenes::Load("one");
    EXPECT_EQ(Probe::Take(), "first.Awake first.OnEnable inner.Awake inner.OnEnable last.Awake last.OnEnable");

    // Asynchronous loads must finish even while scaled time stands still.
    Time::SetScale(0);
    const auto loading = Scenes::LoadAsync("Two", LoadMode::Additive);
    EXPECT_FALSE(loading.IsFinished());
    RunFrames();
    EXPECT_EQ(made->GetGameObject()->GetScene(), loading.Result());
    Scenes::Unload(loading.Result());
    EXPECT_FALSE(made);

    Scenes::Load("Two");
    EXPECT_FALSE(GameObject::Find("first"));
    EXPECT_TRUE(GameObject::Find("last"));
}

TEST(Scenes, MayBeReplacedFromACreationHookAndHoldsEndAfterASecond) {
    Content::Provide("scenes/One.yaml", "children: {first: {Probe: }, second: {Probe: }}");
    Content::Provide("scenes/Two.yaml", "children: {two: {Probe: }}");
    Probe::On("first.Awake", [](Probe&) { Scenes::Load("Two"); });
    // The second function answers true each time, so nothing but the time limit can end the hold:
    // the load is unfinished after 59 frames and done after the 60th, one second.
    Scenes::HoldLoadsWhile([] { return std::uint64_t(0); }, [](std::uint64_t) { return true; });
    const auto loading = Scenes::LoadAsync("One");
    RunFrames(59);
    EXPECT_FALSE(loading.IsFinished());
    RunFrames();
    // Replacing the scene from first.Awake destroys first before its OnEnable, and second never
    // wakes.
    EXPECT_TRUE(Probe::Take().starts_with("first.Awake first.OnDestroy two.Awake two.OnEnable two.Start"));
    EXPECT_EQ(Scenes::Active()->Name(), "Two");
}

/// Reading its fields takes a while, as a large model's or a spawner's may; `read` counts them.
class Weighty : public Component {
public:
    static constexpr double kSecondsToRead = 0.0005;
    static inline int read = 0;

private:
    // Runs once the fields have been filled, also when a scene is built ahead, so the clock and
    // the count show how much reading each frame did.
    void OnFieldsRead() override {
        Clock::Advance(kSecondsToRead);
        ++read;
    }
    REGISTERED(Weighty, Component);
};
REGISTER_AS(Weighty, "WeightyProbe") {}

/// `sprouts: N` adds N children in steps of their own, each of which takes a while and then adds a child of its own
/// in another, as the ground's key places its chunks and what is scattered on it.
void ApplySprouts(GameObject& object, const Data& value) {
    // The steps may run in later frames, after this function has returned, so they hold the object
    // by a Ref and take the index by value.
    const Ref<GameObject> held(&object);
    for (int index = 0; index < value.Int(); ++index) {
        ThenAsAStep([held, index] {
            Clock::Advance(Weighty::kSecondsToRead);
            ++Weighty::read;
            const Handle<GameObject> sprout =
                GameObject::Create("sprout" + std::to_string(index), held->GetTransform());
            ThenAsAStep([sprout] { GameObject::Create("leaf", sprout->GetTransform()); });
        });
    }
}
OBJECT_KEY("sprouts", ApplySprouts);

/// Each object in pre-order with what the scene's file gives it, and where its probes' references point.
std::string Describe(const Transform& root) {
    // The text holds enough to compare two builds of a scene as strings, and a mismatch shows
    // which object differs.
    std::string text;
    const GameObject& object = *root.GetGameObject();
    text += root.Path() + " " + object.Tag() + " " + std::to_string(object.Layer()) +
            (object.ActiveSelf() ? " on" : " off");
    const Vector3 at = root.LocalPosition();
    text += " [" + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z) + "]";
    for (const Ref<Component>& component : object.Components()) {
        text += " " + std::string(component->GetType().name);
        // The cast also matches subclasses of Probe. A missing friend is written as a dash.
        if (const auto* probe = dynamic_cast<const Probe*>(component.Get())) {
            text += "(" + std::to_string(probe->m_number) + " " +
                    (probe->m_friend ? probe->m_friend->GetTransform()->Path() : "-");
            for (const Handle<Transform>& target : probe->m_targets) text += " " + target->Path();
            text += ")";
        }
    }
    text += "\n";
    for (int child = 0; child < root.ChildCount(); ++child) text += Describe(*root.GetChild(child));
    return text;
}

std::string Describe(const std::vector<Handle<GameObject>>& roots) {
    std::string text;
    for (const Handle<GameObject>& root : roots) text += Describe(*root->GetTransform());
    return text;
}

/// A scene with templates, parameters, changes to what they make, references ahead and behind, and objects that take
/// a while to read, so that its build ahead takes several frames.
void ProvideTree() {
    Content::Provide("resources/Sample/Leaf.yaml",
                     "params: {n: 1}\nProbe: {m_number: $n}\nWeightyProbe: {}\nchildren: {Tip: {tag: 'tip${n}'}}");
    Content::Provide("resources/Sample/Base.yaml", R"(
Probe: {m_number: 5, m_friend: Left}
children:
  Left: {extends: Sample/Leaf, with: {n: 2}}
  Spare: {WeightyProbe: {}}
  Right: {extends: Sample/Leaf}
)");
    // Bush points at sprout1/leaf and changes sprout2, both of which exist only once the steps
    // left by its key have run. The key makes sprout0 to sprout2, so sprout3 is a child of the
    // file's own. Crown's friend Twig is named before it is defined.
    Content::Provide("scenes/Tree.yaml", R"(
children:
  Trunk:
    extends: Sample/Base
    Probe: {m_targets: [Right/Tip, .]}
    Probe#2: {m_friend: ".:Probe"}
    children:
      Spare: remove
      Left/Tip: {position: [1, 2], active: false}
      Right#2: {layer: 3}
  Crown: {Probe: {m_friend: Twig}, children: {Bud: {WeightyProbe: {}}, Twig: {extends: Sample/Leaf, with: {n: 7}}}}
  Root: {extends: Sample/Leaf, with: {n: 9}}
  Bush: {sprouts: 3, Probe: {m_targets: [sprout1/leaf]}, children: {sprout2: {tag: changed}, sprout3: {}}}
)");
}

// A scene built ahead in steps over several frames, with a load finishing one begun, is the scene built at once.
TEST(Scenes, BuiltAheadInStepsAsAtOnce) {
    ProvideTree();
    const std::string expected = Describe(Scenes::Load("Tree")->RootObjects());  // built at once
    // These checks make sure that the harder parts are in the text, so that equal texts below mean
    // something.
    ASSERT_NE(expected.find("Trunk/Left/Tip"), std::string::npos);
    ASSERT_NE(expected.find("Bush/sprout2 changed"), std::string::npos);
    ASSERT_NE(expected.find("Probe(0 - Bush/sprout1/leaf)"), std::string::npos);

    Probe::Take();
    Scenes::BuildAhead("Tree");
    EXPECT_TRUE(Scenes::IsBeingBuiltAhead("Tree"));
    int frames = 0;
    // The limit of 100 frames turns a build that never ends into a failure instead of a hang.
    for (; frames < 100 && !Scenes::IsBuiltAhead("Tree"); ++frames) RunFrames();
    EXPECT_GT(frames, 1);
    EXPECT_FALSE(Scenes::IsBeingBuiltAhead("Tree"));
    EXPECT_EQ(Probe::Take().find("Awake"), std::string::npos) << "woken by its load only";
    EXPECT_EQ(Describe(Scenes::Load("Tree")->RootObjects()), expected);

    // The load above used up the finished build, so this begins a new one, and the next load has
    // to complete it from where one frame left it.
    Scenes::BuildAhead("Tree");
    RunFrames();
    EXPECT_FALSE(Scenes::IsBuiltAhead("Tree"));  // begun only
    EXPECT_TRUE(Scenes::IsBeingBuiltAhead("Tree"));
    EXPECT_EQ(Describe(Scenes::Load("Tree")->RootObjects()), expected);
    EXPECT_FALSE(Scenes::IsBeingBuiltAhead("Tree"));
}

// A frame's share of the building ahead holds no more objects, nor steps that keys left, than its time allows, one
// scene after another, and what is built is woken only by its next load.
TEST(Scenes, BuiltAheadAShareOfAFrameAtATimeAndWokenOnlyByTheirNextLoad) {
    std::string many;
    for (int index = 0; index < 20; ++index) many += "o" + std::to_string(index) + ": {WeightyProbe: {}}, ";
    Content::Provide("scenes/One.yaml", "children: {" + many + "first: {Probe: }, bush: {sprouts: 4}}");
    Content::Provide("scenes/Two.yaml", "children: {two: {Probe: }, heavy: {WeightyProbe: {}}}");
    Content::Provide("scenes/Stage.yaml", "children: {stage: {}}");
    Scenes::BuildAhead("One");
    Scenes::Load("Stage");
    Scenes::BuildAhead("Two");
    // One is already queued and is not built a second time, which the total of 25 below confirms.
    // Loading Stage in between does not drop it either.
    Scenes::BuildAhead("One");
    Probe::Take();
    // Rounded up because an object may start while any of the share is left and then run over it.
    const int mostInAFrame =
        static_cast<int>(std::ceil(Scenes::kSecondsBuildingAheadEachFrame / Weighty::kSecondsToRead));
    std::vector<int> readInEachFrame;
    while (!Scenes::IsBuiltAhead("Two") && readInEachFrame.size() < 100) {
        const int before = Weighty::read;
        RunFrames();
        readInEachFrame.push_back(Weighty::read - before);
        // Builds finish in the order they were asked for, so Two cannot be done before One.
        if (!Scenes::IsBuiltAhead("One")) EXPECT_FALSE(Scenes::IsBuiltAhead("Two"));
    }
    EXPECT_TRUE(Scenes::IsBuiltAhead("One"));
    EXPECT_THAT(readInEachFrame, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(mostInAFrame))));
    // 20 weighty objects and 4 sprouts in One, and the heavy object in Two.
    EXPECT_EQ(std::accumulate(readInEachFrame.begin(), readInEachFrame.end(), 0), 25);
    EXPECT_FALSE(GameObject::Find("first"));
    EXPECT_EQ(Probe::Take(), "");

    const Handle<Scene> one = Scenes::Load("One");
    EXPECT_EQ(Probe::Take(), "first.Awake first.OnEnable");
    EXPECT_EQ(GameObject::Find("first")->GetScene(), one.Get());
    EXPECT_FALSE(Scenes::IsBuiltAhead("One"));
    // The next load builds anew.
    Scenes::Load("One", LoadMode::Additive);
    EXPECT_EQ(Probe::Take(), "first.Awake first.OnEnable");
    // 20 weighty objects, first and bush make 22 roots; the additive load added none of its own to
    // this scene.
    EXPECT_EQ(one->RootObjects().size(), 22u);
}

TEST(Scenes, BuildingAheadFirstHandsBackWhatNothingUses) {
    Content::Provide("scenes/One.yaml", "children: {first: {Probe: }}");
    Content::Provide("scenes/Two.yaml", "children: {two: {Probe: }}");
    int releases = 0;
    const Action<> noteRelease{kNoOwner, [&] {
                                   EXPECT_FALSE(Scenes::IsBuiltAhead("One"));
                                   ++releases;
                               }};
    // The action refers to this test's local counter, so it must be removed again before the test
    // ends.
    Memory::Releasing() += noteRelease;
    RunFrames();
    EXPECT_EQ(releases, 0);  // with nothing to build
    Scenes::BuildAhead("One");
    Scenes::BuildAhead("Two");
    RunFrames(3);
    EXPECT_TRUE(Scenes::IsBuiltAhead("Two"));
    EXPECT_EQ(releases, 1);  // before the first of them only
    Scenes::Load("One");
    // With both builds used up, the next request starts a new round of building and raises the
    // event once more.
    Scenes::Load("Two");
    Scenes::BuildAhead("One");
    RunFrames();
    Memory::Releasing() -= noteRelease;
    EXPECT_EQ(releases, 2);
}

TEST(Scenes, ALoadBeforeItsBuildAheadTakesItsPlaceAndAFaultWaitsForTheLoad) {
    Content::Provide("scenes/One.yaml", "children: {first: {Probe: }}");
    Content::Provide("scenes/Faulty.yaml", "children: {first: {NoSuchComponent: }}");
    Scenes::BuildAhead("One");
    Scenes::BuildAhead("Faulty");
    Scenes::BuildAhead("Missing");
    // The load takes over the pending build, so the frames after it must not build One again. The
    // faulty and the missing scene are dropped quietly, and only loading Faulty throws.
    Scenes::Load("One");
    RunFrames(3);
    EXPECT_FALSE(Scenes::IsBuiltAhead("One"));
    EXPECT_FALSE(Scenes::IsBuiltAhead("Faulty"));
    EXPECT_FALSE(Scenes::IsBeingBuiltAhead("Faulty")) << "dropped";
    EXPECT_FALSE(Scenes::IsBeingBuiltAhead("Missing"));
    EXPECT_THROW(Scenes::Load("Faulty"), ContentError);
}

/// Loads a template asynchronously, notes the frame that it came in, and then takes as long as its caller would.
Task<> LoadAndWork(std::string path, double seconds, std::vector<int>* framesLoadedIn) {
    const Handle<GameObject> loaded = co_await Resources::LoadAsync<GameObject>(path);
    EXPECT_TRUE(loaded);
    framesLoadedIn->push_back(Time::FrameCount());
    Clock::Advance(seconds);
}

// Many loads asked for together come over several frames, in the order asked, each frame taking them while its share
// for loads lasts, and at least one.
TEST(Resources, AsynchronousLoadsComeInTurnsWhileTheFrameHasTimeForThem) {
    Content::Provide("resources/Thing.yaml", "Probe: {}");
    // The expected frames hold only within these bounds. At 0.25 of a period each, a second load
    // starts at 0.25 but a third would start at 0.5, past the share, so two come per frame. At 0.5
    // or more, one uses up the share by itself.
    static_assert(Resources::kLoadsShareOfAFrame > 0.25 && Resources::kLoadsShareOfAFrame < 0.5, "as the cases take");
    const double period = 1.0 / Application::TargetFrameRate();
    struct Case {
        double eachTakes;  // of a frame's period
        std::vector<int> framesAfterTheAsking;
    };
    for (const auto& [eachTakes, expected] : {Case{0, {1, 1, 1, 1, 1}}, Case{0.25, {1, 1, 2, 2, 3}},
                                              Case{0.5, {1, 2, 3, 4, 5}}, Case{2, {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(eachTakes);
        std::vector<int> frames;
        std::vector<Task<>> loads;
        // The loads are asked for between frames, so the earliest that one can come in is the next
        // frame, offset 1.
        const int asked = Time::FrameCount();
        for (int load = 0; load < 5; ++load) loads.push_back(LoadAndWork("Thing", eachTakes * period, &frames));
        RunFrames(5);
        for (int& frame : frames) frame -= asked;
        EXPECT_EQ(frames, expected);
        EXPECT_TRUE(std::ranges::all_of(loads, &Task<>::IsFinished));
    }
}

}  // namespace
