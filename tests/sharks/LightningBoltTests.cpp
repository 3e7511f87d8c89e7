/*
 * Checks how lightning bolts lay their points along a line and put out branches. Each test builds
 * a small tree of two end objects and a line, runs two frames so that the bolt is laid, and reads
 * the line's points and the branch count back. Pausing or moving an end is followed by more
 * frames, as the effect is looked for in a later redraw.
 */
#include <fmt/format.h>

#include "app/boot/App.h"
#include "engine/particles/LineRenderer.h"
#include "sharks/effects/Lightning.h"
#include "sharks/effects/LightningRenderer.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

/// A bolt from the origin to (length, 0, 0), with its line on a child.
Tree Bolt(const char* component, float length, float probability) {
    // The two components name the fields for their end objects differently, while the rest of the
    // tree is the same for both.
    const bool older = std::string_view(component) == "Lightning";
    return Tree(
        fmt::format("{{children: {{From: {{}}, To: {{position: [{}, 0, 0]}}, Line: {{LineRenderer: {{}}}}}},"
                    " {}: {{m_line: Line, {}: From, {}: To, m_childProbability: {}}}}}",
                    length, component, older ? "m_startPosition" : "m_startTransform",
                    older ? "m_endPosition" : "m_endTransform", probability));
}

TEST(LightningRenderer, LaysAPointAStepAndBranchesFromInnerPointsWhileItHasRoom) {
    struct Case {
        float length, probability;
        int points, slots, branches;
    };
    // Points come at five to a unit: a length of 1 gives 5 and 3 gives 15, while 0.1 still gives
    // one, which sits at the far end. With probability 1 a bolt of five points branches from the
    // three between its ends.
    for (auto [length, probability, points, slots, branches] :
         {Case{1, 0, 5, 5, 0}, {1, 1, 5, 5, 3}, {0.1f, 1, 1, 1, 0}, {3, 0, 15, 15, 0}}) {
        SCOPED_TRACE(length);
        const Tree bolt = Bolt("LightningRenderer", length, probability);
        RunFrames(2);
        const auto lightning = bolt.Get<LightningRenderer>();
        const auto line = bolt.Get<LineRenderer>("Line");
        EXPECT_EQ(line->PositionCount(), points);
        EXPECT_EQ(lightning->MaxChildren(), slots);
        EXPECT_EQ(lightning->DrawnChildren(), branches);
        EXPECT_NEAR(line->positions.back().x, length, 1e-5f);
        if (points > 1) EXPECT_EQ(line->positions.front(), kZero3);
    }
}

TEST(LightningRenderer, FreezesWhilePausedAndSwitchesOffWhenItsEndsMeet) {
    const Tree bolt = Bolt("LightningRenderer", 2, 0.5f);
    RunFrames(2);
    const auto line = bolt.Get<LineRenderer>("Line");
    App::SetPaused(true);
    // A copy, so that later redraws are compared with the shape at the moment of the pause.
    const auto shape = line->positions;
    RunFrames(20);
    EXPECT_EQ(line->positions, shape);
    App::SetPaused(false);
    EXPECT_TRUE(RunUntil([&] { return line->positions != shape; }, 0.5));

    const auto lightning = bolt.Get<LightningRenderer>();
    lightning->m_endPosition = lightning->m_startPosition;
    RunFrames(10);
    EXPECT_FALSE(lightning->Enabled());
    EXPECT_FALSE(line->Enabled());
}

TEST(Lightning, FollowsItsTransformsInTheWorldAtEachRedraw) {
    const Tree bolt = Bolt("Lightning", 1, 1);
    RunFrames(2);
    const auto line = bolt.Get<LineRenderer>("Line");
    EXPECT_EQ(line->PositionCount(), 5);
    EXPECT_EQ(bolt.Get<Lightning>()->DrawnChildren(), 3);
    // The ends are now 2 apart, so the next redraw lays 10 points, and the one at index 3 lies
    // near y = 2 * 3 / 10 = 0.6, with 0.2 left for the jitter.
    bolt.root->GetTransform()->FindDescendant("To")->SetPosition({0, 2, 0});
    EXPECT_TRUE(RunUntil([&] { return line->PositionCount() == 10; }, 0.5));
    EXPECT_NEAR(line->positions.back().y, 2, 1e-5f);
    EXPECT_NEAR(std::abs(line->positions[3].y - 0.6f), 0, 0.2f);
}

}  // namespace
