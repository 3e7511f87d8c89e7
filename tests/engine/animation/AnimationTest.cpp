/*
 * Steps keyframe tracks, a clip player and a state machine through known times and compares the
 * resulting poses with values worked out by hand. Apart from the track tests, a test builds an
 * object from YAML text, moves it on with Advance or with whole frames, and reads the pose back
 * from its children. Clip events and state callbacks write into one shared string on the object,
 * so a single comparison checks which fired, how often and in what order. The state machine text
 * borrows the puppet's clips, so changing a clip's keys or events shifts expected numbers in both
 * groups.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Testing.h"

namespace {

using namespace engine;

// Receives clip events by message name. Mark appends digits, so events met backwards read "210";
// Vanish destroys the object at once, while the player is still inside its step.
class ClipListener : public Component {
public:
    void Mark(int number) { heard += std::to_string(number); }
    void Vanish() { DestroyImmediate(GetGameObject()); }

    std::string heard;

    REGISTERED(ClipListener, Component);
};

REGISTER(ClipListener) {
    MESSAGE(Mark);
    MESSAGE(Vanish);
}

// Writes into the string that Mark also fills, which shows where entering and leaving a state fall
// among the clip events. The object must carry a ClipListener beside its Animator.
class NotingState : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.GetComponent<ClipListener>()->heard += "<"; }
    void OnStateExit(Animator& animator) override { animator.GetComponent<ClipListener>()->heard += ">"; }

    REGISTERED(NotingState, AnimatorStateBehaviour);
};

REGISTER(NotingState) {}

// In slide the x of Tail is twice the clip time, while stand holds it at 10. Jaw rests at 10
// degrees, so gape's relative 30 gives 40. Absent matches no child, so gape also covers a track
// with nothing to move.
constexpr const char* kPuppet = R"(
ClipListener: {}
Animation:
  playAutomatically: false
  clips:
    - {name: slide, tracks: [{target: Tail, position: [[0, 0], [2, [4, 0]]]}], events: [[0, Mark, 0], [1, Mark, 1], [2, Mark, 2]]}
    - {name: stand, wrapMode: Loop, length: 1, tracks: [{target: Tail, position: [[0, [10, 0]]]}]}
    - {name: gape, length: 1, tracks: [{target: Jaw, relative: true, rotation: [[0, 30]]}, {target: Absent, scale: [[0, 2]]}]}
    - {name: spin, tracks: [{target: Tail/Jaw, rotation: [[0, 0], [1, 360]]}]}
    - {name: vanish, events: [[0.1, Vanish], [0.2, Mark, 9]]}
children:
  Tail: {children: {Jaw: {rotation: [0, 0, 10]}}}
)";

// The counter gives each text its own path, so no puppet is loaded from the path of an earlier
// one.
Handle<GameObject> Make(const std::string& yaml) {
    static int count = 0;
    const std::string name = "Puppet" + std::to_string(++count);
    Content::Provide("resources/" + name + ".yaml", yaml);
    return Instantiate(Resources::Load<GameObject>(name));
}

struct Puppet {
    explicit Puppet(const std::string& more = "") : object(Make(kPuppet + more)) {}

    float TailX() const { return object->GetTransform()->Find("Tail")->LocalPosition().x; }
    float JawAngle() const { return object->GetTransform()->Find("Tail/Jaw")->LocalEulerAngles().z; }
    const std::string& Heard() const { return object->GetComponent<ClipListener>()->heard; }

    // Must stay ahead of player and animator: their initialisers run in order of declaration and
    // read it.
    Handle<GameObject> object;
    Handle<Animation> player = object->GetComponent<Animation>();
    Handle<Animator> animator = object->GetComponent<Animator>();
};

// Bit patterns are stricter than comparing floats: 0 and -0 differ, and a NaN can match itself.
std::array<uint32_t, 4> Bits(const Vector4& value) {
    return {std::bit_cast<uint32_t>(value.x), std::bit_cast<uint32_t>(value.y), std::bit_cast<uint32_t>(value.z),
            std::bit_cast<uint32_t>(value.w)};
}

// A model's clips are sampled evenly and keep no times; they play as they would with them, to the bit.
TEST(AnimationTrack, EvenKeysForgetTheirTimesAndPlayTheSame) {
    for (const auto& [span, count] : {std::pair{1.0f, 17}, {0.7f, 24}, {2.35f, 9}, {1.0f, 2}, {0.0f, 3}}) {
        for (const AnimatedProperty property : {AnimatedProperty::Rotation, AnimatedProperty::Active}) {
            AnimationTrack keyed{.property = property};
            for (int i = 0; i < count; ++i) {
                keyed.AddKey(span * i / (count - 1), Euler(0, 37.0f * i, 11.0f * static_cast<float>(i * i)));
            }
            AnimationTrack even = keyed;
            even.ForgetEvenTimes();
            ASSERT_TRUE(even.times.empty()) << span << " " << count;
            std::vector<float> times{-1, span + 1, std::nanf("")};
            for (const float key : keyed.times) {
                // The nearest floats on either side of a key show whether a computed key index
                // falls into the wrong interval.
                times.insert(times.end(), {key, std::nextafter(key, -kInfinity), std::nextafter(key, kInfinity)});
            }
            for (int step = 0; step < 8 * count; ++step) times.push_back(span * step / (8 * (count - 1)));
            for (const float time : times) {
                EXPECT_EQ(Bits(even.Evaluate(time)), Bits(keyed.Evaluate(time))) << span << " " << count << " " << time;
            }
            EXPECT_EQ(even.KeyTime(count - 1), span);
        }
    }
}

TEST(AnimationTrack, UnevenKeysKeepTheirTimesAndAKeyAddedLaterBringsThemBack) {
    // Even spacing alone is not enough: the second list starts at 0.5 and the single key stands at
    // 0.25, so their times cannot be worked out from a span that begins at 0.
    for (const std::vector<float>& times : {std::vector<float>{0, 0.3f, 1}, {0.5f, 1, 1.5f}, {0.25f}}) {
        AnimationTrack track;
        for (const float time : times) track.AddKey(time, Vector3(time * 10));
        track.ForgetEvenTimes();
        EXPECT_EQ(track.times, times);
    }
    AnimationTrack track;
    for (const float time : {0.0f, 0.5f, 1.0f}) track.AddKey(time, Vector3(time * 10));
    track.ForgetEvenTimes();
    // A key at 3 breaks the even spacing, so the dropped times have to be rebuilt. Time 2 then
    // lies halfway between 10 at time 1 and 0 at time 3, which gives 5.
    track.AddKey(3, Vector3(0));
    EXPECT_EQ(track.times, (std::vector<float>{0, 0.5f, 1, 3}));
    EXPECT_EQ(track.Evaluate(2).x, 5);
}

TEST(Animation, WrapModesDecideWhatHappensPastTheEnd) {
    struct Case {
        WrapMode mode;
        float x, normalizedTime;
        bool playing;
        const char* events;
    };
    // Seven steps of 0.5 s put 3.5 s on a clip of 2 s, a normalized time of 1.75. Loop is 1.5 s
    // into its second pass, x 3, and has met events 0 and 1 again. PingPong has turned back to 0.5
    // s, x 1, meeting event 1 twice but event 2 once. ClampForever holds the last pose while its
    // time runs on, so it still counts as playing.
    for (const Case& each : {Case{WrapMode::Once, 4, 1, false, "012"},
                             {WrapMode::Loop, 3, 1.75f, true, "01201"},
                             {WrapMode::PingPong, 1, 1.75f, true, "0121"},
                             {WrapMode::ClampForever, 4, 1.75f, true, "012"}}) {
        SCOPED_TRACE(EnumName(each.mode));
        const Puppet puppet;
        puppet.player->State("slide")->wrapMode = each.mode;
        puppet.player->Play("slide");
        for (int i = 0; i < 7; ++i) puppet.player->Advance(0.5f);
        EXPECT_FLOAT_EQ(puppet.TailX(), each.x);
        EXPECT_FLOAT_EQ(puppet.player->State("slide")->NormalizedTime(), each.normalizedTime);
        EXPECT_EQ(puppet.player->IsPlaying("slide"), each.playing);
        EXPECT_EQ(puppet.Heard(), each.events);
    }
}

TEST(Animation, PlayRestartsOnlyAClipThatHasEnded) {
    const Puppet puppet;
    EXPECT_FALSE(puppet.player->Play("absent"));
    puppet.player->Play("slide");
    puppet.player->Advance(1);
    puppet.player->Play("slide");
    EXPECT_EQ(puppet.player->State("slide")->time, 1);
    puppet.player->Advance(5);
    puppet.player->Play("slide");
    puppet.player->Advance(0.5f);
    EXPECT_FLOAT_EQ(puppet.TailX(), 1);
}

TEST(Animation, FreezesAtSpeedZeroAndRunsBackwardsToTheStart) {
    const Puppet puppet;
    const Ref<AnimationState> slide = puppet.player->State("slide");
    puppet.player->Play("slide");
    slide->SetNormalizedTime(1);
    slide->speed = 0;
    puppet.player->Advance(1);
    EXPECT_TRUE(puppet.player->IsPlaying());
    slide->speed = -2;
    // At speed -2 this goes back 1.5 s, from 2 to 0.5, where x is 1. The next 0.25 s reach 0,
    // where a backward run ends.
    puppet.player->Advance(0.75f);
    EXPECT_FLOAT_EQ(puppet.TailX(), 1);
    puppet.player->Advance(0.25f);
    EXPECT_FALSE(puppet.player->IsPlaying());
    EXPECT_EQ(puppet.Heard(), "210");
}

TEST(Animation, CrossFadesFromAPlayingClipAndFromAFinishedOne) {
    const Puppet puppet;
    puppet.player->Play("stand");
    puppet.player->CrossFade("slide", 1);
    puppet.player->Advance(0.25f);
    // A quarter into the fade, stand gives 10 * 0.75 and slide, itself at 0.25 s with x 0.5, gives
    // 0.125.
    EXPECT_FLOAT_EQ(puppet.TailX(), 10 * 0.75f + 0.5f * 0.25f);
    puppet.player->Advance(0.75f);
    EXPECT_FALSE(puppet.player->IsPlaying("stand"));

    // Takes slide past its end, so the next fade starts from the pose left behind: halfway from 4
    // to 10 is 7.
    puppet.player->Advance(2);
    puppet.player->CrossFade("stand", 1);
    puppet.player->Advance(0.5f);
    EXPECT_FLOAT_EQ(puppet.TailX(), 7);
}

TEST(Animation, AHigherLayerCoversTheLowerByItsWeightWhereItHasTracks) {
    const Puppet puppet;
    puppet.player->State("stand")->layer = 1;
    puppet.player->State("gape")->layer = 2;
    for (const char* clip : {"slide", "stand", "gape"}) puppet.player->Play(clip);
    puppet.player->State("slide")->SetWeight(0.75f);
    puppet.player->State("slide")->time = 1;
    puppet.player->State("stand")->SetWeight(0.25f);
    // Applies the pose without moving time, so slide stays at 1 s with x 2, and Tail comes to 1.5
    // + 2.5 = 4. The top layer, gape, has no track for Tail and takes nothing away there.
    puppet.player->Sample();
    EXPECT_FLOAT_EQ(puppet.TailX(), 2 * 0.75f + 10 * 0.25f);
    EXPECT_NEAR(puppet.JawAngle(), 40, 0.01f);
}

TEST(Animation, ABoneThatNoClipDrivesGoesToRestOnceAndIsThenLeftToCode) {
    const Puppet puppet;
    puppet.player->Play("spin");
    puppet.player->Advance(0.75f);
    // The angles themselves are interpolated: as orientations 0 and 360 are the same, and Jaw
    // would not turn at all.
    EXPECT_NEAR(puppet.JawAngle(), 270, 0.1f);
    puppet.player->Play("stand");
    // With spin gone nothing drives Jaw, and one frame returns it to 10. A return repeated in
    // later frames would overwrite the 77 set from code below.
    RunFrames();
    EXPECT_NEAR(puppet.JawAngle(), 10, 0.01f);
    puppet.object->GetTransform()->Find("Tail/Jaw")->SetLocalEulerAngles({0, 0, 77});
    RunFrames();
    EXPECT_NEAR(puppet.JawAngle(), 77, 0.01f);
}

TEST(Animation, FollowsScaledTimeAndSurvivesPoolingAndDestruction) {
    const Puppet puppet;
    puppet.player->playAutomatically = true;
    for (bool active : {false, true, false, true}) puppet.object->SetActive(active);
    Time::SetScale(0.5f);
    RunFrames(60);
    EXPECT_NEAR(puppet.TailX(), 1, 0.02f);

    DestroyImmediate(puppet.object->GetTransform()->Find("Tail")->GetGameObject());
    RunFrames();
    puppet.player->Play("vanish");
    // At speed 100 a frame of 1/120 s scaled time covers about 0.83 s, past both events. Vanish
    // comes first, so the object is already gone when the Mark at 0.2 falls due.
    puppet.player->State("vanish")->speed = 100;
    RunFrames(2);
    EXPECT_FALSE(puppet.object);
}

// Opens with a line break and an outermost key, so that it can be appended to kPuppet. The list
// under when asks for both conditions; next moves on once the clip has ended.
constexpr const char* kMachine = R"(
Animator:
  controller:
    parameters: {Hit: Trigger, Hidden: Bool, Mood: Int}
    states:
      Idle: {modelClip: stand, transitions: [{to: Hiding, when: [Hidden, Mood > 1], fade: 1}]}
      Hiding: {modelClip: slide, behaviours: [NotingState], transitions: [{to: Idle, when: not Hidden, exitTime: 1}]}
      Hurt: {modelClip: gape, next: Idle}
    fromAnyState: [{to: Hurt, when: Hit}]
)";

TEST(Animator, PassesBetweenStatesByConditionsFadesAndExitTimes) {
    const Puppet puppet(kMachine);
    Animator& animator = *puppet.animator;
    animator.SetBool("Hidden", true);
    animator.Advance(0.5f);
    EXPECT_FALSE(animator.IsInTransition());

    animator.SetInteger(Animator::StringToHash("Mood"), 2);
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    // The step that starts the fade also counts towards it: half is done, slide stands at 0.5 s,
    // and 10 * 0.5 + 1 * 0.5 = 5.5. During the fade the current state is still the one being left.
    EXPECT_FLOAT_EQ(puppet.TailX(), 5.5f);

    animator.SetBool("Hidden", false);
    // These steps take slide from 0.5 s to 2 s. Hidden is already false, but exitTime 1 holds the
    // state until the clip is through.
    for (int i = 0; i < 3; ++i) animator.Advance(0.5f);
    EXPECT_TRUE(animator.CurrentState().IsName("Hiding"));
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 1);
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    // Event 2 is absent: slide stood exactly at its end, and the next step left the state before
    // that event fired.
    EXPECT_EQ(puppet.Heard(), "<01>");
}

TEST(Animator, ATriggerIsUsedOnceAndOnlyDeactivationStartsOver) {
    const Puppet puppet(kMachine);
    Animator& animator = *puppet.animator;
    animator.SetTrigger("Hit");
    animator.SetTrigger("Unknown");
    RunFrames(30);
    EXPECT_TRUE(animator.CurrentState().IsName("Hurt"));
    // 65 frames in all outlast the 1 s of gape. Were Hit still set, fromAnyState would lead back
    // to Hurt.
    RunFrames(35);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));

    animator.SetBool("Hidden", true);
    animator.Play("Hiding", 0.5f);
    // Disabling halts the state where it is, at 0.5, whereas the deactivation below returns to
    // Idle and clears Hidden.
    animator.SetEnabled(false);
    RunFrames(10);
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);
    puppet.object->SetActive(false);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("Hidden"));
}

TEST(Animator, OpensAPopupOverThePausedGameAndKeepsItsLastPose) {
    Time::SetScale(0);
    const Handle<GameObject> popup = Make(R"(
CanvasGroup: {}
Animator:
  unscaledTime: true
  controller:
    states:
      Opening: {clip: {tracks: [{alpha: [[0, 0], [0.5, 0.8]]}, {target: Frame, scale: [[0, 0.5], [0.5, 2, OutBack]]}]}, next: Open}
      Open: {}
children: {Frame: {}}
)");
    // 15 frames are 0.25 s, half of the alpha track. After 35 the clip is over, and Open, having
    // no clip, leaves Frame at the scale where OutBack settles after its overshoot.
    RunFrames(15);
    EXPECT_NEAR(popup->GetComponent<CanvasGroup>()->Alpha(), 0.4f, 0.03f);
    RunFrames(20);
    EXPECT_TRUE(popup->GetComponent<Animator>()->CurrentState().IsName("Open"));
    EXPECT_FLOAT_EQ(popup->GetTransform()->Find("Frame")->LocalScale().x, 2);
}

TEST(Animator, FaultyContentIsAnErrorAtItsLine) {
    for (const auto& [state, problem] : {std::pair{"{next: Idel}", "Idle"},
                                         {"{transitions: [{to: Idle, when: Nope}]}", "unknown parameter"},
                                         {"{transitions: [{to: Idle}]}", "needs 'when'"},
                                         {"{clip: {tracks: [{scale: [[1, 1], [0, 2]]}]}}", "order of time"},
                                         {"{clip: {tracks: [{scale: [[0, 1]], alpha: [[0, 1]]}]}}", "exactly one"}}) {
        try {
            // Puts the state on the fourth line of the text, hence ".yaml:4" below.
            Make(std::string("Animator:\n  controller:\n    states:\n      Idle: ") + state);
            ADD_FAILURE() << state;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(".yaml:4"), testing::HasSubstr(problem)));
        }
    }
}

}  // namespace
