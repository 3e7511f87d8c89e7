/*
 * Checks the profiler from the layout of its graphs down to single samples: where the graphs
 * stand, when the sample slot moves on, how sample times become quads, and how begin and end calls
 * pair up. The current slot is static and shared, so the tests read it first and never assume that
 * it starts at 0.
 */
#include "debug/tools/PerformanceProfiler.h"

#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/render/Screen.h"
#include "support/Testing.h"

namespace {

using Profiler = PerformanceProfiler;

TEST(PerformanceProfiler, GraphsStandInARowAlongTheBottomFromTheLeft) {
    engine::Screen::Resize(1000, 500);
    const auto profiler = engine::GameObject::Create("Profiler")->AddComponent<Profiler>();
    const Rect other = profiler->GetPerformanceGraph("Other").Bounds();
    const Rect render = profiler->GetPerformanceGraph("Render").Bounds();
    // Bounds are fractions of the screen, scaled back to pixels here. On a screen 1000 wide, an x
    // of 0.12 is 120 pixels.
    EXPECT_FLOAT_EQ(other.x * 1000, 10);
    EXPECT_FLOAT_EQ(render.x * 1000, 120);
    EXPECT_FLOAT_EQ(other.y * 500, 10);
    EXPECT_FLOAT_EQ(other.height * 500, 100);
    // Comparing addresses shows that asking for the same name again returns the same graph and
    // doesn't make a second one.
    EXPECT_EQ(&profiler->GetPerformanceGraph("Other").Bounds(), &profiler->GetPerformanceGraph("Other").Bounds());

    // Disabled, it commits and draws nothing, and the slot stays.
    const int slot = Profiler::CurrentSampleBufferIndex();
    engine::RunFrame();
    EXPECT_EQ(Profiler::CurrentSampleBufferIndex(), slot);
    profiler->Enabled = true;
    engine::RunFrame();
    // The slots form a ring, so after the last one, SampleBufferLength - 1, the index returns to
    // 0.
    EXPECT_EQ(Profiler::CurrentSampleBufferIndex(), (slot + 1) % Profiler::SampleBufferLength);
}

TEST(PerformanceProfiler, AThirtiethOfASecondFillsTheGraphAndALongerSampleDrawsPastIt) {
    Profiler::PerformanceGraph graph(Rect(0, 0, 1, 1));
    Profiler::SampleBuffer& buffer = graph.AddSampleBuffer(Color(1, 0, 0, 1));
    const auto newest = static_cast<size_t>(Profiler::CurrentSampleBufferIndex());
    buffer.SampleTimes()[newest] = Profiler::MaxTime;
    // The slot after the newest is drawn as the second column, and the modulo keeps it in range
    // when the newest is the last slot.
    buffer.SampleTimes()[(newest + 1) % Profiler::SampleBufferLength] = Profiler::MaxTime * 2;
    std::vector<engine::FlatVertex> quads;
    graph.RenderGraph(quads);
    // Four vertices come before the samples and each sample adds four, so column n starts at 4 +
    // 4n: the first at 4, the second at 8.
    ASSERT_EQ(quads.size(), 4u + 4u * Profiler::SampleBufferLength);
    // The first column is the newest sample; its upper left corner is the graph's top.
    EXPECT_FLOAT_EQ(quads[4 + 1].position.y, 1);
    // Twice the full time gives twice the height, so a long sample is not cut off at the graph's
    // top.
    EXPECT_FLOAT_EQ(quads[8 + 1].position.y, 2);
    EXPECT_FLOAT_EQ(quads[8].position.x, 0.01f);
    EXPECT_DOUBLE_EQ(graph.CurrentSampleTime(), Profiler::MaxTime);
}

TEST(PerformanceProfiler, ACommitWithSamplesStillOpenSaysSoAndClosesThem) {
    Profiler::SampleBuffer buffer(Color(1, 1, 1, 1));
    buffer.BeginSample();
    buffer.BeginSample();
    // Two begins and one end leave one sample open, so the buffer is still active. The commit has
    // to report that and close it, or the next sample would start with the count off by one.
    buffer.EndSample();
    EXPECT_TRUE(buffer.IsActive());
    ExpectError("Got a non-zero callStack when committing a sample.");
    buffer.CommitSample();
    EXPECT_FALSE(buffer.IsActive());
}

TEST(PerformanceProfiler, TheScriptStageAndRenderTimersRemoveThemselves) {
    const auto object = engine::GameObject::Create("Timers");
    object->AddComponent<ScriptEventProfilerPre>();
    object->AddComponent<ScriptEventProfilerPost>();
    object->AddComponent<RenderProfiler>();
    engine::RunFrame();
    EXPECT_FALSE(object->GetComponent<ScriptEventProfiler>());
    EXPECT_FALSE(object->GetComponent<RenderProfiler>());
}

}  // namespace
