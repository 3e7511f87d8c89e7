/*
 * Checks a recorder that splits running time into frames and the named parts within them. `Record`
 * installs a receiver, spans add a part for their scope, `BeginFrame` hands over the frame so far,
 * and `Stop` hands over the open one. The recorder is global, so each recording test stops it
 * before reading its frames. Later tests run real frames and look for the engine's own parts, such
 * as "routines" and "dispatcher", with the slow work nested inside them.
 */
#include "engine/core/Timeline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// `sleep_for` may take longer than asked but not less, so the tests can rely on lower bounds.
// Lengths in the timeline are in milliseconds, hence the comparisons with 2.
constexpr auto kWhile = std::chrono::milliseconds(2);

/// Takes long over its update, as a spawner that builds a creature does.
class SlowUpdate : public Component {
    void Update() override { std::this_thread::sleep_for(kWhile); }
    REGISTERED(SlowUpdate, Component);
};
REGISTER(SlowUpdate) {}

TEST(Timeline, GivesEachFrameItsPartsNestedInOrderAndNothingOnceStopped) {
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    {
        // Spans end in reverse order at the closing brace, so the inner one finishes first. The
        // parts are still listed in the order in which they began, with the outer one at index 0.
        const Timeline::Span outer(Timeline::Kind::System, "outer");
        const Timeline::Span inner(Timeline::Kind::Draw, "inner");
        std::this_thread::sleep_for(kWhile);
    }
    // Joined before the frame ends, so the span is certainly over by then. It must not appear,
    // since just the two parts from this thread are expected.
    std::thread([] { const Timeline::Span elsewhere(Timeline::Kind::Tasks, "on a worker"); }).join();
    Timeline::PictureShown();
    // Hands over the first frame. The next picture falls in the second one, and its `sinceShown`
    // spans the sleep across the frame boundary.
    Timeline::BeginFrame();
    std::this_thread::sleep_for(kWhile);
    Timeline::PictureShown();
    Timeline::Stop();
    // Opened after `Stop`, so neither this span nor the `BeginFrame` below may reach the receiver;
    // the count stays at two.
    const Timeline::Span unrecorded(Timeline::Kind::Cap, "after");
    Timeline::BeginFrame();

    ASSERT_EQ(frames.size(), 2u);
    const std::vector<Timeline::Part>& parts = frames[0].parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "outer");
    EXPECT_EQ(parts[0].depth, 0);
    EXPECT_EQ(parts[1].name, "inner");
    EXPECT_EQ(parts[1].kind, Timeline::Kind::Draw);
    EXPECT_EQ(parts[1].depth, 1);
    EXPECT_GE(parts[1].length, 2);
    EXPECT_GE(parts[0].length, parts[1].length);
    EXPECT_GE(parts[1].start, parts[0].start);
    EXPECT_EQ(frames[0].sinceShown, 0) << "no picture came before the first";
    EXPECT_GE(frames[1].sinceShown, 2);
    EXPECT_TRUE(frames[1].parts.empty());
    // The kind is padded to a column of eight characters before the name.
    EXPECT_NE(Timeline::Describe(frames[0]).find("draw    inner"), std::string::npos) << Timeline::Describe(frames[0]);
}

TEST(Timeline, KeepsEveryPictureThatAFrameShowed) {
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    Timeline::PictureShown();
    std::this_thread::sleep_for(kWhile);
    Timeline::PictureShown();
    Timeline::BeginFrame();
    Timeline::Stop();

    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].pictures.size(), 2u);
    EXPECT_GE(frames[0].pictures[1] - frames[0].pictures[0], kWhile);
    // With several pictures in one frame, `shown` is the last of them, and `sinceShown` is
    // measured from the one before it, even within the same frame.
    EXPECT_EQ(frames[0].shown, frames[0].pictures[1]);
    EXPECT_GE(frames[0].sinceShown, 2);
    EXPECT_TRUE(frames[1].pictures.empty());
}

/// Takes long over the step of a routine that it started, after a frame's wait.
class SlowRoutine : public Component {
public:
    void Begin() { StartRoutine(Work()); }

private:
    Routine Work() {
        // Puts the sleep into a later frame's routine step, outside the call to `StartRoutine`.
        co_await NextFrame();
        std::this_thread::sleep_for(kWhile);
    }
    REGISTERED(SlowRoutine, Component);
};
REGISTER(SlowRoutine) {}

TEST(Timeline, NamesARoutinesLongStepByTheClassThatStartedItWithinTheRoutines) {
    // Started before recording, so the frame run below is the one that resumes the routine and
    // holds the sleep.
    GameObject::Create("Starter")->AddComponent<SlowRoutine>()->Begin();
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    RunFrame();
    Timeline::Stop();
    ASSERT_FALSE(frames.empty());
    // Refers into `frames`, which no longer grows once `Stop` has returned; a later frame could
    // move the storage. The last frame is the one that `Stop` handed over.
    const std::vector<Timeline::Part>& parts = frames.back().parts;
    const auto routines =
        std::ranges::find_if(parts, [](const Timeline::Part& part) { return part.name == "routines"; });
    ASSERT_NE(routines, parts.end());
    // Parts are listed by when they began, so the first one nested in "routines" comes directly
    // after it. Both checks must pass before the iterator is read.
    ASSERT_NE(std::next(routines), parts.end());
    EXPECT_EQ(std::next(routines)->name, "SlowRoutine");
    EXPECT_EQ(std::next(routines)->kind, Timeline::Kind::Tasks);
    EXPECT_EQ(std::next(routines)->depth, routines->depth + 1);
}

TEST(Timeline, NamesAComponentsLongHookByItsClassWithinItsPass) {
    GameObject::Create("Spawner")->AddComponent<SlowUpdate>();
    // Runs once unrecorded, so that the frame measured below is not the component's first.
    RunFrame();
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    RunFrame();
    Timeline::Stop();
    ASSERT_FALSE(frames.empty());
    const std::vector<Timeline::Part>& parts = frames.back().parts;
    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(parts, [&](const Timeline::Part& part) { return part.name == name; });
    };
    const auto pass = named("Update");
    const auto hook = named("SlowUpdate");
    ASSERT_NE(pass, parts.end());
    ASSERT_NE(hook, parts.end());
    EXPECT_EQ(hook->kind, Timeline::Kind::Hooks);
    EXPECT_EQ(hook->depth, pass->depth + 1);
    EXPECT_GE(hook->start, pass->start);
    // Start and length are rounded separately, so their sums get a small allowance.
    EXPECT_LE(hook->start + hook->length, pass->start + pass->length + 0.01f);
    EXPECT_NE(named("StepWorld"), parts.end()) << "a frame system is a part";
}

TEST(Timeline, APartWithALeastLengthIsKeptOnlyWhenItLastedAndLeavesWhatItHeldToThePartRoundIt) {
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    {
        const Timeline::Span outer(Timeline::Kind::System, "outer");
        {
            // Must last 1000 ms to be kept, and ends long before that. "held" has no least length
            // and stays, moving up from depth 2 to depth 1 under "outer".
            const Timeline::Span brief(Timeline::Kind::Tasks, "brief", 1000);
            const Timeline::Span held(Timeline::Kind::Upload, "held");
        }
        // Needs 1 ms and gets at least 2 from the sleep, so it is kept.
        const Timeline::Span lasting(Timeline::Kind::Tasks, "lasting", 1);
        std::this_thread::sleep_for(kWhile);
    }
    Timeline::Stop();
    // No `BeginFrame` was called, so the single frame comes from `Stop`.
    ASSERT_EQ(frames.size(), 1u);
    std::vector<std::pair<std::string_view, int>> seen;
    for (const Timeline::Part& part : frames[0].parts) seen.emplace_back(part.name, part.depth);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string_view, int>>{{"outer", 0}, {"held", 1}, {"lasting", 1}}));
}

TEST(Timeline, NamesAFunctionWithoutTheTypeThatItReturns) {
    struct Case {
        std::string_view signature, name;
    };
    // The return type cannot be cut at just the first or last space. Spaces also occur inside
    // template arguments, in "(anonymous namespace)", before a trailing `const` and in the
    // bracketed part. A signature without a return type, such as "main", stays whole.
    for (auto [signature, name] : {
             Case{"void Load()", "Load()"},
             {"engine::Task<void> (anonymous namespace)::Load(int)", "(anonymous namespace)::Load(int)"},
             {"std::pair<int, int> engine::Atlas::Pack(std::vector<int, std::allocator<int>>) const",
              "engine::Atlas::Pack(std::vector<int, std::allocator<int>>) const"},
             {"engine::Task<std::invoke_result_t<Work>> engine::RunOnWorker(Work) [Work = (lambda at a.cpp:6:9)]",
              "engine::RunOnWorker(Work) [Work = (lambda at a.cpp:6:9)]"},
             {"main", "main"},
         }) {
        EXPECT_EQ(Timeline::FunctionName(signature), name);
    }
}

// The sleep comes after the `co_await`, so it runs when the dispatcher resumes the function and
// not within the call that made the task.
Task<> SlowAfterAYield() {
    co_await Yield();
    std::this_thread::sleep_for(kWhile);
}

TEST(Timeline, NamesTheDispatchersLongWorkAfterTheFunctionThatYielded) {
    // Created before recording, so the yielded rest is already waiting when the recorded frame
    // runs.
    const Task<> task = SlowAfterAYield();
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    RunFrame();
    Timeline::Stop();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(frames.empty());
    const std::vector<Timeline::Part>& parts = frames.back().parts;
    const auto dispatcher =
        std::ranges::find_if(parts, [](const Timeline::Part& part) { return part.name == "dispatcher"; });
    ASSERT_NE(dispatcher, parts.end());
    const auto named = std::next(dispatcher);
    ASSERT_NE(named, parts.end());
    EXPECT_EQ(named->kind, Timeline::Kind::Tasks);
    EXPECT_EQ(named->depth, dispatcher->depth + 1);
    // Compared up to the opening parenthesis, because compilers differ in how they write an empty
    // parameter list.
    EXPECT_TRUE(named->name.starts_with("engine::(anonymous namespace)::SlowAfterAYield(")) << named->name;
    EXPECT_GE(named->length, 2);
}

}  // namespace
}  // namespace engine
