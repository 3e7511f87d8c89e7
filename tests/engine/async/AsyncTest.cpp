/*
 * Checks when coroutine tasks and routines run, resume, fail and end. Tasks are finished by hand
 * through completion sources or resumed by the dispatcher once a frame, while routines wait for
 * frames, seconds or physics steps and belong to an object or run detached. The coroutines at the
 * top leave traces in g_steps or in a counter, and the tests compare these after an exact number
 * of frames. The remaining tests follow errors, cancellation and object lifetime across a wait.
 */
#include <thread>

#include "engine/async/Cancellation.h"
#include "engine/core/Callback.h"
#include "engine/core/ReportedError.h"
#include "support/ErrorLines.h"
#include "support/Probe.h"
#include "support/Testing.h"

namespace {

std::string g_steps;

Task<int> Doubled(Task<int> input) {
    g_steps += "start ";
    const int value = co_await input;
    g_steps += "resumed ";
    co_return 2 * value;
}

Task<> CountFrames(int frames) {
    while (frames-- > 0) co_await Yield();
}

class Worker : public Probe {
public:
    // Reads the field after the wait, so the object has to live until the gate opens, even when
    // the caller has dropped its reference.
    Task<int> ReadLater(Task<> gate) {
        co_await gate;
        co_return m_number;
    }
};

Routine Inner() {
    g_steps += "inner ";
    co_await Seconds(0.5f);
}

Routine Outer() {
    g_steps += "outer ";
    co_await Inner();
    g_steps += "waited ";
    co_await EndOfFrame();
    g_steps += "end ";
    co_await PhysicsStep();
    g_steps += Time::InPhysicsStep() ? "physics " : "elsewhere ";
}

// The first pass runs as soon as the routine starts, so after n further frames the counter stands
// at n + 1. The counter must outlive the routine.
Routine Count(int* frames, std::function<void()> each = [] {}) {
    for (;; co_await NextFrame()) {
        each();
        ++*frames;
    }
}

TEST(Tasks, StartAtOnceAndResumeInsideTheFinishingCall) {
    EXPECT_EQ(Doubled(CompletedTask(4)).Result(), 8);
    // Drops the steps left by the finished Doubled call above.
    g_steps.clear();
    const CompletionSource<int> source;
    const Task<int> task = Doubled(source.GetTask());
    EXPECT_EQ(g_steps, "start ");
    source.SetResult(5);
    EXPECT_EQ(task.Result(), 10);
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_THROW(source.SetResult(6), StateError);
}

TEST(Tasks, TheDispatcherRunsOnceAFrameEvenAtTimeScaleZero) {
    Time::SetScale(0);
    const Task<> task = CountFrames(3);
    bool posted = false;
    // Joining first makes sure the callback is queued before the frames run.
    std::thread([&] { Dispatcher::Post([&] { posted = true; }); }).join();
    RunFrames(2);
    EXPECT_TRUE(posted);
    EXPECT_FALSE(task.IsFinished());
    RunFrames();
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Tasks, FailuresTravelToWaitersAndAreLoggedWhenNobodyLooks) {
    ExpectError("unseen");
    const CompletionSource<int> failing, cancelled, unseen;
    const Task<int> first = Doubled(failing.GetTask()), second = Doubled(cancelled.GetTask());
    // The cancelled task is listed first, yet the exception of the other one is what Result throws
    // below. WhenAll waits for both, whereas WhenAny gives the index of the first to finish, here
    // 1, even though that one was cancelled.
    const Task<> all = WhenAll({second, first});
    const Task<int> any = WhenAny({first, second});
    cancelled.SetCancelled();
    EXPECT_EQ(any.Result(), 1);
    EXPECT_TRUE(second.IsCancelled());
    EXPECT_FALSE(all.IsFinished());
    failing.SetException(std::make_exception_ptr(IoError("disk")));
    EXPECT_THROW(all.Result(), IoError);

    Doubled(unseen.GetTask());
    unseen.SetException(std::make_exception_ptr(Error("unseen")));
}

void FailAs(bool reported) {
    if (reported) throw ReportedError("reported");
    throw StateError("plain");
}

Task<> FailingTask(bool reported) {
    FailAs(reported);
    // Makes this function a coroutine, so that the exception ends up in the task instead of
    // reaching the caller directly.
    co_return;
}

Routine FailingRoutine(bool reported) {
    FailAs(reported);
    co_return;
}

TEST(Failures, OneAlreadyReportedLogsNothingMoreWhereItEnds) {
    ExpectError("plain");
    ErrorLines errors;
    // The round with false yields the four lines expected below, one from each place where an
    // error can end; the round with true must add none.
    for (const bool reported : {false, true}) {
        Event<> event;
        // A listener takes no captures.
        event += reported ? Event<>::Listener([] { FailAs(true); }) : Event<>::Listener([] { FailAs(false); });
        event();
        Guarded("a step", [reported] { FailAs(reported); });
        FailingTask(reported);
        StartDetachedRoutine(FailingRoutine(reported));
    }
    EXPECT_EQ(errors.Take(), (std::vector<std::string>{"plain (in an event listener)", "plain (in a step)",
                                                       "plain (in a task)", "plain (in a routine)"}));
}

TEST(Tasks, AMemberTaskKeepsItsObjectAndAnEndlessOneIsDroppedAtShutdown) {
    const CompletionSource<> gate, never;
    Ref<Worker> worker = New<Worker>();
    worker->m_number = 9;
    const Task<int> task = worker->ReadLater(gate.GetTask());
    New<Worker>()->ReadLater(never.GetTask());
    // Gives up the last reference held here. The handle stays valid because the waiting task keeps
    // the worker, and expires once the task has finished, although the task object itself still
    // exists.
    const Handle<Worker> watch = std::exchange(worker, nullptr);
    EXPECT_TRUE(watch);
    gate.SetResult();
    EXPECT_EQ(task.Result(), 9);
    EXPECT_FALSE(watch);
}

TEST(Tasks, OneThatOutlivesItsSceneFindsItsHandlesExpired) {
    const auto probe = Probe::Make("a");
    // The handle is a parameter because parameters are copied into the coroutine, while captures
    // would go with the temporary lambda before the first resumption.
    const Task<> task = [](Handle<Probe> target) -> Task<> {
        co_await CountFrames(3);
        target->m_number = 1;
    }(probe);
    Destroy(probe->GetGameObject());
    RunFrames(3);
    EXPECT_THROW(task.Result(), NullError);
}

TEST(Cancellation, ReachesLinkedTokensAndCallbacksOnce) {
    const CancellationSource parent;
    const CancellationSource child = CancellationSource::Linked({parent.Token(), {}});
    int calls = 0;
    child.Token().Register({kNoOwner, [&] { ++calls; }});
    child.Token().Unregister(child.Token().Register({kNoOwner, [&] { calls += 100; }}));
    const Task<> delay = Delay(5, child.Token());
    parent.Cancel();
    parent.Cancel();
    // Registering after the cancellation still runs the callback. Together with the first one,
    // called once despite two Cancel calls, that makes 1 + 10; the unregistered 100 stays out.
    child.Token().Register({kNoOwner, [&] { calls += 10; }});
    RunFrames();
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(delay.IsCancelled());
}

TEST(Routines, RunToTheirFirstWaitAndResumeAtTheRightPoints) {
    const RoutineHandle routine = Probe::Make("a")->StartRoutine(Outer());
    // Half a second is 30 frames, so one is still missing. The next frame ends the wait and also
    // reaches its own end, which adds both "waited " and "end ".
    RunFrames(29);
    EXPECT_EQ(g_steps, "outer inner ");
    RunFrames();
    EXPECT_EQ(g_steps, "outer inner waited end ");
    RunFrames(2);
    EXPECT_EQ(g_steps, "outer inner waited end physics ");
    EXPECT_FALSE(routine);
}

TEST(Routines, SurviveDisablingButEndWithDeactivation) {
    const auto probe = Probe::Make("a");
    int frames = 0;
    probe->StartRoutine(Count(&frames));
    probe->SetEnabled(false);
    RunFrames(2);
    probe->GetGameObject()->SetActive(false);
    probe->GetGameObject()->SetActive(true);
    RunFrames(2);
    // One pass at the start and two while disabled make 3. Activating the object again does not
    // bring the routine back, so the last two frames add nothing.
    EXPECT_EQ(frames, 3);
}

TEST(Routines, FinishTheStepInWhichTheyDestroyTheirObject) {
    const auto probe = Probe::Make("a");
    int frames = 0;
    probe->StartRoutine(Count(&frames, [&] {
        // True in the second pass. The increment after this call still runs, which gives 2, and no
        // third pass follows.
        if (frames == 1) DestroyImmediate(probe->GetGameObject());
    }));
    RunFrames(4);
    EXPECT_EQ(frames, 2);
}

TEST(Routines, OnlyRealWaitsEndAtTimeScaleZero) {
    Time::SetScale(0);
    const auto wait = [](Wait what) -> Routine { co_await what; };
    const RoutineHandle scaled = StartDetachedRoutine(wait(Seconds(0.1f)));
    const RoutineHandle real = StartDetachedRoutine(wait(RealSeconds(0.1f)));
    // Polls the handle of the routine above and has to end within the same six frames, 0.1 s of
    // real time.
    const RoutineHandle follower = StartDetachedRoutine(wait(While([real] { return static_cast<bool>(real); })));
    RunFrames(6);
    EXPECT_TRUE(scaled);
    EXPECT_FALSE(real || follower);
}

}  // namespace
