/*
 * Checks the memory readout as text and as drawn on the screen, then the recorders of the engine's
 * counters directly. The recorder part shows the rules for using one: an unknown name gives a
 * recorder that isn't valid, and a released one reads 0.
 */
#include "debug/tools/MemoryStatsDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace {

TEST(MemoryStatsDisplay, ShowsTheCountersThatTheEngineKeepsInTheirOrder) {
    engine::Screen::Resize(1280, 800);
    const auto display = engine::GameObject::Create("Stats")->AddComponent<Tarvo::Profiling::MemoryStatsDisplay>();
    engine::RunFrame();
    engine::RunFrame();
    const std::string& text = display->StatsText();
    // The engine keeps no count of a collected heap, so that line is left out.
    EXPECT_EQ(text.find("GC Reserved Memory"), std::string::npos);
    const size_t total = text.find("Total Reserved Memory: ");
    const size_t system = text.find("\nSystem Used Memory: ");
    // Position 0 means that this line opens the text, which the parsing below depends on.
    ASSERT_EQ(total, 0u);
    ASSERT_NE(system, std::string::npos);
    // The parse stops at the first character that isn't part of the number, so whatever follows
    // the digits doesn't matter.
    EXPECT_GT(std::stoll(text.substr(std::string("Total Reserved Memory: ").size())), 0);
    EXPECT_TRUE(text.ends_with("\n"));
    const auto shown = engine::ImmediateGui::FindInLastPass("Total Reserved Memory: ", true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rect, engine::Rect(10, 30, 250, 50));

    EXPECT_FALSE(engine::Memory::Recorder::Open("GC Reserved Memory").Valid());
    engine::Memory::Recorder used = engine::Memory::Recorder::Open("System Used Memory");
    EXPECT_GT(used.LastValue(), 0);
    used.Release();
    EXPECT_EQ(used.LastValue(), 0);
}

}  // namespace
