/*
 * Tests the code that spreads work over time: singletons, tickables, timers, profiling, tasks, job
 * runners and loading. Time moves only when a test runs frames or advances the clock, so each test
 * can stop just before and just after a deadline. Task sources stand for unfinished work and are
 * settled by hand, which fixes the order of events. Errors that the code logs instead of throwing
 * are announced with ExpectError before the step that causes them.
 */
#include "engine/core/Register.h"
#include "engine/resources/Content.h"
#include "foundation/loading/DirectoryExtensions.h"
#include "foundation/loading/ResourcesExtensions.h"
#include "foundation/loading/SceneManagerExtensions.h"
#include "foundation/profiling/Profiling.h"
#include "foundation/singletons/MonoSingleton.h"
#include "foundation/slicing/FrameSlicedTask.h"
#include "foundation/slicing/TimeSlicing.h"
#include "foundation/tasks/AsyncTaskRunner.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "foundation/tasks/DelegateExtensions.h"
#include "foundation/tasks/TryCatchExtensions.h"
#include "foundation/tasks/WaitForActions.h"
#include "foundation/tickables/TickablesService.h"
#include "foundation/timing/Timers.h"
#include "support/Testing.h"

using namespace Tarvo;

namespace {

class SampleSingleton : public Rutabo::MonoSingleton<SampleSingleton> {
    REGISTERED(SampleSingleton, MonoSingleton);
};
REGISTER(SampleSingleton) {}

Ref<ITickable> Ticking(std::function<void()> tick) {
    return New<CallbackTickable>(Action<>(kNoOwner, std::move(tick)));
}

// Makes a job that hands back the given task and counts its starts. It ignores its cancellation
// token, so the job ends only when the test settles the task. The counter is held by pointer and
// must outlive the runner's use of the job.
TaskFunc JobOf(const Task<>& task, int* started) {
    return {kNoOwner, [=](CancellationToken) { return ++*started, task; }};
}

TEST(MonoSingleton, IsMadeFromItsTemplateAndLaterCopiesGo) {
    ExpectError("Unable to load prefab for MonoSingleton<SampleSingleton>");
    // Without a template the access logs the error and then throws. The failure is not remembered:
    // once the template is provided, the same call succeeds.
    EXPECT_THROW(SampleSingleton::Instance(), NullError);
    Content::Provide("resources/Prefabs/Singletons/SampleSingleton.yaml", "SampleSingleton:");
    const auto first = SampleSingleton::Instance();
    // A copy made while an instance exists destroys itself within a frame and leaves the first one
    // in charge.
    const auto second = Instantiate(first);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(SampleSingleton::Instance(), first);
    DestroyImmediate(first->GetGameObject());
    EXPECT_FALSE(SampleSingleton::HasInstance());
}

TEST(Tickables, AdditionsAndRemovalsAreStaged) {
    const auto container = New<TickablesContainerTickable>();
    int ticks = 0;
    const auto item = Ticking([&] { ++ticks; });
    container->Add(item);
    // A repeated request is harmless while the first is still staged. Once the item has been
    // admitted, adding it again throws.
    container->Add(item);
    container->Tick();
    // The first tick only admitted the item. Additions and removals take effect after the items
    // have been ticked.
    EXPECT_EQ(ticks, 0);
    EXPECT_THROW(container->Add(item), Error);
    container->Remove(item);
    // The item is still ticked here, because its removal is applied at the end of this tick. The
    // next tick finds the container empty, so the total stays at 1.
    container->Tick();
    container->Tick();
    EXPECT_EQ(std::pair(ticks, container->TickablesCount()), std::pair(1, 0));
}

TEST(Tickables, SwitchingTwiceInsideATickCancelsTheStagedRequest) {
    const auto container = New<TickablesContainerTickable>();
    int stayed = 0, flickered = 0;
    const auto stays = Ticking([&] { ++stayed; }), flickers = Ticking([&] { ++flickered; });
    container->Add(stays);
    container->Add(Ticking([&] {
        // During a tick even RemoveNow is only staged, so the Add after it withdraws the request.
        // The pair on flickers is the same in reverse, and that item is never admitted.
        container->RemoveNow(stays);
        container->Add(stays);
        container->Add(flickers);
        container->RemoveNow(flickers);
    }));
    for (int i = 0; i < 4; ++i) container->Tick();
    // One of the four ticks goes to admitting the items, which leaves three for stays.
    EXPECT_EQ(std::pair(stayed, flickered), std::pair(3, 0));
}

TEST(Timers, FollowTheirClockAndSkipPauses) {
    const auto scaled = ScaledVantorTimer::FromStarted();
    const auto real = UnscaledVantorTimer::FromStarted();
    // Reaching a limit means going past it, so a timer at zero has not reached zero. For the same
    // reason the one-second timeout below is still open after exactly 60 frames.
    EXPECT_FALSE(real->HasReached({}));
    RunFrames(120);
    Time::SetScale(0);
    real->Pause();
    RunFrames(300);
    real->Resume();
    const auto timedOut = UnscaledVantorTimer::AwaitUntilWithTimeout([] { return false; }, TimeSpan::FromSeconds(1));
    RunFrames(60);
    // The scaled clock stood still after the first 120 frames. The real one counts those 2 seconds
    // plus the 60 frames after Resume, but not the 300 spent in the pause.
    EXPECT_EQ(scaled->Time(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(real->Time(), TimeSpan::FromSeconds(3));
    EXPECT_FALSE(timedOut.IsFinished());
    RunFrames();
    EXPECT_TRUE(timedOut.Result());
}

TEST(Profiling, ListsStepsWithoutTheGapsBetweenThem) {
    ProfilingBuilder builder("Boot");
    builder.Next("A");
    Clock::Advance(0.25);
    builder.Complete();
    Clock::Advance(9);
    builder.Next("B");
    Clock::Advance(1);
    // Build closes step B, which was never completed. The total is the sum of the steps, 250 +
    // 1000 ms, and leaves out the 9 seconds between them.
    EXPECT_EQ(builder.Build().ToString(), "Boot took 1250.0ms (1.25s)(A: 250.0ms) (B: 1000.0ms) ");
    EXPECT_EQ(ProfilingUtils::GetBuilder("x"), NopProfilingBuilder::Instance());
}

TEST(TaskExtensions, AForgottenFailureIsRaisedOnTheDispatcherUnlessHandled) {
    const TaskCompletionSource handled, forgotten;
    std::string seen;
    FireAndForget(handled.GetTask(),
                  Action<std::exception_ptr>(kNoOwner, [&](auto error) { seen = ErrorText(error); }));
    FireAndForget(CompletedTask(3), Action<int>(kNoOwner, [&](int value) { seen = std::to_string(value); }));
    // The task had already completed, so the handler ran inside the call, without waiting for a
    // frame.
    EXPECT_EQ(seen, "3");
    FireAndForget(forgotten.GetTask());
    handled.SetException(std::make_exception_ptr(Error("handled")));
    // No handler was given for this one, so its cancellation surfaces as an error when the
    // dispatcher runs in the next frame.
    forgotten.SetCancelled();
    EXPECT_EQ(seen, "handled");
    ExpectError("canceled. (in the dispatcher)");
    RunFrames();
}

TEST(TaskExtensions, AWaitCompletesNormallyOnATimeOutOrACancellation) {
    const CancellationSource source;
    const Task<> timed = AwaitUntil([] { return false; }, TimeSpan::FromSeconds(1));
    const Task<> cancelled = AwaitUntil([] { return false; }, source.Token());
    RunFrames(50);
    // 50 frames are less than the one-second limit; the 20 that follow pass it.
    EXPECT_FALSE(timed.IsFinished() || cancelled.IsFinished());
    source.Cancel();
    RunFrames(20);
    EXPECT_TRUE(timed.IsCompleted() && cancelled.IsCompleted());
    // The token is already cancelled, so the condition, which would throw, is never asked.
    EXPECT_TRUE(AwaitUntil([]() -> bool { throw Error("asked"); }, source.Token()).IsCompleted());
}

TEST(TaskExtensions, ARaceCancelsTheRest) {
    const TaskCompletionSource winner;
    int started = 0;
    Task<> loser;
    const Task<> race = TaskExtensions::WhenAnyWithCancelRest(
        {{kNoOwner,
          [&](CancellationToken token) {
              // This job ends only when its own token is cancelled, so a finished loser proves
              // that the race cancelled it.
              return loser = CancellationTokenExtensions::AwaitCancellationRequested(token);
          }},
         JobOf(winner.GetTask(), &started)},
        {});
    // The first task to end decides the race, even by failing, and its exception does not make the
    // race itself fail.
    winner.SetException(std::make_exception_ptr(Error("lost, but first")));
    RunFrames();
    EXPECT_TRUE(race.IsCompleted() && loser.IsCompleted());
    EXPECT_THROW(TaskExtensions::WhenAnyWithCancelRest({}, {}).Result(), ArgumentError);
}

TEST(GuardedCalls, TurnOnlyTheAskedKindOfExceptionIntoAValue) {
    using namespace TryCatchExtensions;
    const auto fail = [](int) -> int { throw StateError("bad"); };
    EXPECT_EQ(InvokeGetResultOrCatchError(fail, 1).UnsafeGetSecond().Message(), "bad");
    EXPECT_FALSE(InvokeCatchError([] {}));
    EXPECT_TRUE(InvokeCatchException(fail, 1).HasSecond());
    // A StateError is not an ArgumentError, so it passes through the guard to the caller.
    EXPECT_THROW(InvokeCatchException<ArgumentError>(fail, 1), StateError);

    const CancellationSource source;
    const auto answer = InvokeGetResultOrCatchErrorAsync(
        [](CancellationToken token) { return DelegateExtensions::FromCallbackToTask<int>([](auto) {}, token); },
        source.Token());
    source.Cancel();
    EXPECT_TRUE(answer.Result().HasSecond());
}

TEST(TimeSlicing, YieldsWhenTheBudgetIsReached) {
    const auto slicer = New<TaskSlicer>(TimeSlicingConstants::TargetMsFor60Fps);
    int done = 0;
    // Each job moves the clock by 4 ms, so the slicer sees the same cost on every machine.
    for (int i = 0; i < 5; ++i) slicer->Add({kNoOwner, [&] { ++done, Clock::Advance(0.004); }});
    const Task<> run = slicer->Run();
    // Run does its first slice at once and stops after two jobs, at 8 ms. Two more frames do the
    // remaining three.
    EXPECT_EQ(done, 2);
    RunFrames(2);
    EXPECT_TRUE(run.IsCompleted());
}

TEST(SequenceRunner, AFailedJobIsReportedAndTheQueueGoesOn) {
    ExpectError("first failed");
    const auto runner = New<AsyncSequenceTaskRunner>();
    const TaskCompletionSource first, second;
    int started = 0;
    const Task<> a = runner->RunGetCompleteTask(JobOf(first.GetTask(), &started));
    const Task<> b = runner->RunGetCompleteTask(JobOf(second.GetTask(), &started));
    const Task<> c = runner->RunGetCompleteTask(JobOf(CompletedTask(), &started));
    // Jobs run one at a time; the other two wait for the first to end.
    EXPECT_EQ(started, 1);
    first.SetException(std::make_exception_ptr(Error("first failed")));
    EXPECT_TRUE(a.IsFailed());
    // The failure started the second job at once, without a frame in between.
    EXPECT_EQ(started, 2);

    // Cancelled while the second job is running and the third is waiting. The second still has to
    // be settled before the runner comes to rest, its task counts as cancelled despite the result,
    // and the third never starts.
    runner->Cancel();
    second.SetResult();
    RunFrames();
    EXPECT_TRUE(b.IsCancelled() && c.IsCancelled());
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(runner->IsRunning());
}

TEST(SequenceRunner, AJobThatIsCancelledOrThrowsAtOnceEndsItsOwnTaskOnly) {
    ExpectError("canceled");
    ExpectError("no task");
    const auto runner = New<AsyncSequenceTaskRunner>();
    const TaskCompletionSource first;
    int started = 0;
    const Task<> a = runner->RunGetCompleteTask(JobOf(first.GetTask(), &started));
    // This job throws before there is any task to wait for, and the runner must still move on to
    // the next.
    const Task<> b = runner->RunGetCompleteTask([](CancellationToken) -> Task<> { throw Error("no task"); });
    const Task<> c = runner->RunGetCompleteTask(JobOf(CompletedTask(), &started));
    first.SetCancelled();
    RunFrames();
    EXPECT_TRUE(a.IsCancelled());
    EXPECT_TRUE(b.IsFailed());
    EXPECT_TRUE(c.IsCompleted());
    EXPECT_FALSE(runner->IsRunning());
}

TEST(AsyncTaskRunner, CancelsTheJobsSoFarOrAllToCome) {
    const auto runner = New<AsyncTaskRunner>();
    std::vector<CancellationToken> tokens;
    const TaskFunc job{kNoOwner, [&](CancellationToken token) { return tokens.push_back(token), CompletedTask(); }};
    runner->Run(job);
    runner->CancelCurrent();
    runner->Run(job);
    // Each run gets a token that outlives the job, so it can still be cancelled although the job
    // completed at once. CancelCurrent leaves later runs alone.
    EXPECT_TRUE(tokens.at(0).IsCancellationRequested());
    EXPECT_FALSE(tokens.at(1).IsCancellationRequested());
    runner->CancelForever();
    EXPECT_TRUE(tokens.at(1).IsCancellationRequested());
    EXPECT_TRUE(runner->Run(job).IsCancelled());
    // After CancelForever a run returns a cancelled task without calling the job, so no third
    // token appears.
    EXPECT_EQ(tokens.size(), 2u);
}

TEST(WaitForActions, DeliversResultsInTheOrderOfRegistration) {
    const auto wait = New<WaitForActions<char>>(3);
    std::vector<Action<char>> answers;
    std::string results;
    wait->ActionsFinished += {kNoOwner, [&](const std::vector<char>& all) { results.append(all.begin(), all.end()); }};
    for (int i = 0; i < 3; ++i) wait->WaitFor({kNoOwner, [&](int, Action<char> done) { answers.push_back(done); }});
    wait->Run();
    // Answers arrive out of order and one is repeated. The results still come in the order of
    // registration, and the late repeat does not raise the event again.
    for (const int index : {2, 0, 1, 1}) answers[index](static_cast<char>('a' + index));
    EXPECT_EQ(results, "abc");
}

TEST(Loading, FailuresAreValuesAndDetachedRoutinesSurviveALoad) {
    ExpectError("Nowhere");
    Content::Provide("scenes/Sample.yaml", "children: {a: {children: {b: }}, c: }");
    // The lambda must capture nothing: it is a temporary and is gone before the routine resumes.
    const RoutineHandle routine = CoroutineUtils::StartCoroutine("Carrier", []() -> Routine { co_await Seconds(1); }());
    EXPECT_EQ(SceneManagerExtensions::LoadFromNameWithErrorAsync("Nowhere", LoadMode::Single, true)
                  .Result()
                  .UnsafeGetSecond()
                  .Message(),
              "There was an error loading scene: Nowhere. AsyncOperation was null.");
    const auto scene = SceneManagerExtensions::LoadFromPathAsync("Scenes/Sample.scene", LoadMode::Single, true);
    const auto missing = ResourcesExtensions::UnsafeLoadAsync<GameObject>("Nothing");
    RunFrames(2);
    EXPECT_EQ(scene.Result().UnsafeGet(), Scenes::Active());
    EXPECT_EQ(ErrorText(missing.Exception()), "Resource Nothing could not be loaded");
    // The single-mode load replaced the scene, but the routine lives on its own carrier object and
    // goes on.
    EXPECT_TRUE(routine);

    CalculateSceneGameObjectsFrameSlicedTask counter;
    while (!counter.Completed()) counter.Tick();
    // The scene holds a, b and c; the carrier is not counted among them.
    EXPECT_EQ(std::pair(counter.TickCount(), counter.Result().at(0).second), std::pair(2, 3));
    // The remaining frames let the one-second wait end, after which the carrier object is removed.
    RunFrames(60);
    EXPECT_FALSE(GameObject::Find("Carrier"));
    using namespace DirectoryExtensions;
    EXPECT_EQ(AbsolutePathToAssetsRelativePath(AssetsRelativePathToAbsolutePath("Assets/x/y")), "Assets/x/y");
}

}  // namespace
