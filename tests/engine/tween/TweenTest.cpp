/*
 * Drives tweens mostly by hand: a test builds them on the fixture's body, moves their time on with
 * Step, and compares the body's position and a string of callback notes with worked values.
 * RunFrame comes in where the tweens' own clock or the end of their target matters. Body and notes
 * are new for each test but carry over within one, so a later tween starts where an earlier one
 * left the body.
 */
#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    // Linear and along x only, so the expected x is start + (to - start) * time / duration.
    Ref<Tween> MoveX(float to, float duration) {
        return Tweens::Move(body, Vector3(to), duration, TweenAxes::X)->SetEase(Ease::Linear);
    }
    // Appends its word when called, so notes records which callbacks ran and in what order.
    Action<> Note(std::string word) {
        return {kNoOwner, [this, word] { notes += word; }};
    }
    float X() const { return body->Position().x; }

    Handle<Transform> body = GameObject::Create("Body")->GetTransform();
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndDiesAtItsEnd) {
    const auto tween = Tweens::Move(body, {10, 9, 9}, 1, TweenAxes::X)->SetDelay(1);
    tween->OnStart(Note("start "))->OnComplete(Note("complete "))->OnKill(Note("kill"));
    tween->Step(0.75f);
    // Moved during the delay, so the start is read as 2, not 0. Half a second into the move the
    // default ease gives 0.75, hence 2 + 8 * 0.75 = 8; y and z ignore the target's 9s.
    body->SetPosition({2, 5, 0});
    EXPECT_EQ(notes, "");
    tween->Step(0.75f);
    EXPECT_EQ(body->Position(), Vector3(8, 5, 0));
    tween->Step(7);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "start complete kill");
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, Loops) {
    struct Case {
        int loops;
        LoopType type;
        float time, x;
        bool alive;
    };
    // Zero loops plays once. Yoyo runs odd passes backwards, counting from 0: at 1.25 x is 8 *
    // 0.75 = 6, and two passes end back at 0. A float still holds 100001.25 exactly, so the
    // endless case is at the same point of an odd pass.
    for (const auto [loops, type, time, x, alive] : {Case{0, LoopType::Restart, 1.25f, 8, false},
                                                     {3, LoopType::Restart, 2.25f, 2, true},
                                                     {3, LoopType::Yoyo, 1.25f, 6, true},
                                                     {2, LoopType::Yoyo, 9, 0, false},
                                                     {-1, LoopType::Yoyo, 100001.25f, 6, true}}) {
        SCOPED_TRACE(time);
        body->SetPosition(kZero3);
        const auto tween = MoveX(8, 1)->SetLoops(loops, type);
        tween->Step(time);
        EXPECT_FLOAT_EQ(X(), x);
        EXPECT_EQ(tween->IsActive(), alive);
    }
}

TEST_F(TweenTest, PlaysByItselfOnItsOwnClockUnlessPaused) {
    Time::SetScale(0.5f);
    RunFrame();
    const auto scaled = MoveX(1, 10), fast = MoveX(1, 10)->SetTimeScale(3);
    const auto unscaled = MoveX(1, 10)->SetUnscaledTime(), paused = MoveX(1, 10)->Pause();
    RunFrame();
    const float frame = Time::UnscaledDelta();
    EXPECT_FLOAT_EQ(scaled->FullPosition(), frame / 2);
    EXPECT_FLOAT_EQ(fast->FullPosition(), frame * 1.5f);
    EXPECT_FLOAT_EQ(unscaled->FullPosition(), frame);
    EXPECT_EQ(paused->FullPosition(), 0);
}

TEST_F(TweenTest, AKeptTweenRewindsRestartsSeeksAndPlaysBackwards) {
    const auto tween = MoveX(8, 1)->SetAutoKill(false)->SetDelay(1)->OnRewind(Note("r"));
    tween->Complete();
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->Play()->IsPlaying());

    tween->PlayBackwards();
    tween->Step(0.25f);
    EXPECT_EQ(X(), 6);
    tween->Step(5);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(tween->IsActive() && !tween->IsPlaying());

    tween->Restart();
    // Restart brings the delay back: one second of waiting, then half of the move. Seek below
    // counts without the delay, so 0.125 gives x 1.
    tween->Step(1.5f);
    EXPECT_EQ(X(), 4);
    tween->Seek(0.125);
    EXPECT_EQ(X(), 1);
    tween->Rewind();
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween->IsPlaying());
    // One note is from playing backwards to the start, the other from Rewind; Restart adds none.
    EXPECT_EQ(notes, "rr");
}

TEST_F(TweenTest, KillingLeavesTheValueAndIsHarmlessTwice) {
    const auto tween = MoveX(8, 1)->OnComplete(Note("complete"))->OnKill(Note("kill"));
    const auto other = Tweens::Scale(GameObject::Create("Other")->GetTransform(), 2, 1);
    tween->Step(0.5f);
    EXPECT_EQ(Tweens::Kill(body), 1);
    tween->Kill();
    tween->Complete();
    tween->Restart();
    RunFrame();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "kill");
    EXPECT_TRUE(other->IsActive());
}

TEST_F(TweenTest, EndsWithItsTarget) {
    MoveX(8, 1)->Pause();
    Tweens::Float(0, 1, 1, {body, [](float) {}});
    // An endless sequence must go too when all it holds belongs to the dead body, even nested. The
    // finite one below stays, because its callback has no owner and still has to run.
    Tweens::Sequence()->Append(Tweens::Sequence()->Append(MoveX(1, 1))->SetLoops(Tween::kMaxLoops));
    const auto finite = Tweens::Sequence()->Append(MoveX(1, 1))->AppendCallback(Note("still owed"));
    DestroyImmediate(body->GetGameObject());
    RunFrame();
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    finite->Step(1);
    EXPECT_EQ(notes, "still owed");
}

TEST_F(TweenTest, RotatesByItsMode) {
    struct Case {
        RotateMode mode;
        float to, halfway;
    };
    // From 50 degrees, the shortest way to 330 is -80, so halfway is 10. Full goes the whole +280
    // to 190, or -360 to -130, which reads as 230. LocalAxisAdd turns by 400, so halfway is 250.
    for (const auto [mode, to, halfway] : {Case{RotateMode::Shortest, 330, 10},
                                           {RotateMode::Full, 330, 190},
                                           {RotateMode::Full, -310, 230},
                                           {RotateMode::LocalAxisAdd, 400, 250}}) {
        body->SetEulerAngles({0, 0, 50});
        Tweens::Rotate(body, {0, 0, to}, 1, mode)->SetEase(Ease::Linear)->Step(0.5f);
        EXPECT_NEAR(body->EulerAngles().z, halfway, 0.01f) << EnumName(mode);
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndComesHome) {
    body->SetPosition({5, 5, 5});
    const auto shake = Tweens::ShakePosition(body, 1, {.strength = {2, 2, 0}});
    float farthest = 0;
    while (shake->IsActive()) {
        shake->Step(0.02f);
        farthest = std::max(farthest, Distance(body->Position(), Vector3(5)));
        EXPECT_EQ(body->Position().z, 5);
    }
    // The strength bounds the length of the offset, not each axis: 2 on both x and y would be 2.83
    // away.
    EXPECT_NEAR(farthest, 2, 0.01f);
    EXPECT_EQ(body->Position(), Vector3(5));
}

TEST_F(TweenTest, ACountEndsOnItsExactNumber) {
    int shown = 0;
    // A float cannot hold this number; the nearest is 123456792.
    Tweens::Int(0, 123456789, 1, {kNoOwner, [&](int count) { shown = count; }})->Complete();
    EXPECT_EQ(shown, 123456789);
}

TEST_F(TweenTest, AJoinStartsWhereTheLastItemStartsAndDelaysAddUp) {
    EXPECT_EQ(Tweens::Sequence()->AppendInterval(2)->Join(MoveX(1, 1))->Duration(), 2);
    // The callback is now the last item and sits at 2, so the joined move runs from 2 to 3.
    EXPECT_EQ(Tweens::Sequence()->AppendInterval(2)->AppendCallback({})->Join(MoveX(1, 1))->Duration(), 3);
    EXPECT_EQ(Tweens::Sequence()->Insert(4, MoveX(1, 1))->Join(MoveX(1, 2))->Append(MoveX(1, 1))->Duration(), 7);

    const auto staggered = Tweens::Sequence();
    // Each join counts from the previous item's start, its delay included: the last starts at 0.75
    // + 0.75 = 1.5 and ends at 2.
    for (int index = 0; index < 4; ++index) staggered->Join(MoveX(1, 0.5f)->SetDelay(0.25f * index));
    EXPECT_EQ(staggered->Duration(), 2);  // they start at 0, 0.25, 0.75 and 1.5
}

TEST_F(TweenTest, ATinyStepDoesWhatLiesAtTimeZero) {
    const auto sequence = Tweens::Sequence()->AppendInterval(0);
    // The move must read its start after this callback has run, though both lie at time 0.
    sequence->AppendCallback({kNoOwner, [this] { body->SetPosition({-8, 0, 0}); }})->Append(MoveX(0, 1));
    sequence->AppendCallback(Note("end"))->Step(0.0001f);
    EXPECT_NEAR(X(), -8, 0.001f);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CompletingRunsCallbacksInTimeOrderAcrossLevels) {
    for (const bool withCallbacks : {true, false}) {
        notes.clear();
        // The inner sequence spans 0 to 1.5, so the outer note at 1 falls between its two.
        // Finishing the inner one in a single go would give "acbd!".
        const auto inner = Tweens::Sequence()->InsertCallback(0.5f, Note("a"))->InsertCallback(1.5f, Note("c"));
        const auto outer = Tweens::Sequence()->Append(inner)->InsertCallback(1, Note("b"))->Append(MoveX(3, 1));
        outer->AppendCallback(Note("d"))->OnComplete(Note("!"))->Complete(withCallbacks);
        EXPECT_EQ(notes, withCallbacks ? "abcd!" : "!");
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(TweenTest, ASequenceLoopsFromItsFirstStartValues) {
    const auto sequence = Tweens::Sequence()->AppendCallback(Note("x"))->Append(MoveX(4, 1))->Append(MoveX(12, 1));
    // Half a second into the second pass x is halfway from 0 to 4. Reading the start again, at 12,
    // would give 8 instead.
    sequence->SetLoops(3)->Step(2.5f);
    EXPECT_EQ(X(), 2);
    sequence->Step(3);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(notes, "xxx");
    sequence->Rewind();
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, TheLargestLoopCountNestsWithoutOverflow) {
    const auto inner = Tweens::Sequence()->Append(MoveX(8, 1))->AppendInterval(1)->SetLoops(2147483647);
    const auto outer = Tweens::Sequence()->AppendInterval(1)->Append(inner)->SetLoops(2147483647);
    // The inner sequence is at 1000.25, a quarter into a pass of 2 seconds, so x is 8 / 4 = 2.
    outer->Step(1001.25f);
    EXPECT_EQ(X(), 2);
    outer->Complete();
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenTest, ACallbackMayKillOrRestartItsOwnTween) {
    const auto sequence = Tweens::Sequence()->Append(MoveX(4, 1));
    // The kill takes effect within the running Step: nothing after it happens, though 5 seconds
    // would cover it all.
    sequence->AppendCallback({sequence, &Tween::Kill})->AppendCallback(Note("late"))->Append(MoveX(9, 1))->Step(5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "");

    const auto again = MoveX(8, 1);
    // Restarting from OnComplete keeps the tween from dying at its end and puts x back to 4, where
    // the killed sequence had left it.
    again->OnComplete({kNoOwner, [&] { again->Restart(); }})->Step(1);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_EQ(X(), 4);
}

}  // namespace
}  // namespace engine
