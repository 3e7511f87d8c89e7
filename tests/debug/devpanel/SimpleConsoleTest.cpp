/*
 * Checks how the in-game console turns logged messages into display lines and channels, and how
 * much room the panel's splitter takes. A logged message first waits in a queue. Drawing the
 * console moves the queue into the list of display lines and notes each line's index under its
 * channel, so the tests log, draw and then look at the lists. The build stage is global and
 * decides whether anything is kept at all, so the fixture sets it and puts it back.
 */
#include "debug/devpanel/SimpleConsole.h"

#include <gtest/gtest.h>

#include "debug/devpanel/CustomGUI.h"
#include "engine/core/Frame.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/build/BuildPlatform.h"

namespace Gui = engine::ImmediateGui;

namespace {

constexpr float kConsoleTop = 100;

class SimpleConsoleTest : public testing::Test {
protected:
    // m_flavour has its initializer at the declaration, so it holds the earlier flavour before
    // this body changes the stage.
    SimpleConsoleTest() {
        engine::Screen::Resize(1280, 800);
        Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
    }
    ~SimpleConsoleTest() override { Tarvo::BuildPlatform::selected = m_flavour; }

    /// Lays out and draws once; the text that the console's box shows.
    std::string Draw() {
        // The box is looked for in the last finished pass, so a frame must run between OnGUI and
        // the search. "(no box)" tells a missing box from one with empty text.
        console.debugActive = true;
        console.OnGUI(kConsoleTop);
        engine::RunFrame();
        for (const Gui::Control& control : Gui::LastPass()) {
            if (control.kind == Gui::Control::Kind::Box) return control.text;
        }
        return "(no box)";
    }

    const Tarvo::BuildPlatform::Flavour m_flavour = Tarvo::BuildPlatform::selected;
    SimpleConsole console;
};

TEST_F(SimpleConsoleTest, AMessageGoesToTheChannelThatItStartsWith) {
    console.Log("[Net] hello");
    console.Log("[] nameless");
    // A bracketed name of 40 characters opens no channel. The line itself is kept, hence four
    // lines but two channels below.
    console.Log("[" + std::string(40, 'x') + "] too long for a channel");
    console.Log("plain");
    Draw();
    EXPECT_TRUE(console.consoleTextNewLines.empty());
    EXPECT_EQ(console.consoleChannelLines.size(), 2u);
    EXPECT_EQ(console.consoleChannelLines["Net"], std::vector<int>{0});
    EXPECT_EQ(console.consoleChannelLines[""], std::vector<int>{1});
    EXPECT_EQ(console.consoleTextLines.size(), 4u);
}

TEST_F(SimpleConsoleTest, AShippedBuildKeepsNoLine) {
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Production;
    for (int i = 0; i < 3; ++i) console.Log("[Net] hello");
    EXPECT_TRUE(console.consoleTextNewLines.empty());
}

TEST_F(SimpleConsoleTest, LineBreaksAndLongLinesMakeDisplayLinesWithoutBreaks) {
    console.Log("first\nsecond\nthird");
    // This message has 30 + 1 + 30 + 1 + 300 = 362 characters and no line break, so it is split by
    // width alone.
    console.Log(std::string(30, 'w') + " " + std::string(30, 'w') + " " + std::string(300, 'z'));
    Draw();
    // Three lines come from the first message and at least two from the second.
    ASSERT_GE(console.consoleTextLines.size(), 5u);
    for (const std::string& line : console.consoleTextLines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(console.consoleTextLines[0], "first");
    EXPECT_EQ(console.consoleTextLines[2], "third");
    std::string rejoined;
    // The pieces are joined with nothing between them, so a space dropped at a wrap would show up
    // as a difference.
    for (size_t i = 3; i < console.consoleTextLines.size(); ++i) rejoined += console.consoleTextLines[i];
    EXPECT_EQ(rejoined, std::string(30, 'w') + " " + std::string(30, 'w') + " " + std::string(300, 'z'));
}

TEST_F(SimpleConsoleTest, SelectedChannelsShowTheirLinesInLogOrder) {
    for (const char* message : {"[A] a1", "[B] b1", "[C] c1", "[A] a2"}) console.Log(message);
    // This draw takes the queued messages in; its text is not looked at.
    Draw();
    console.channelNameSelected = {"B", "A"};
    EXPECT_EQ(Draw(), "[A] a1\n[B] b1\n[A] a2\n");
    // An empty selection filters nothing, so all channels show.
    console.channelNameSelected.clear();
    EXPECT_EQ(Draw(), "[A] a1\n[B] b1\n[C] c1\n[A] a2\n");
}

TEST_F(SimpleConsoleTest, TheOldestLinesGoAndChannelsAreRenumbered) {
    console.Log("[Old] first");
    // Each message makes two lines, so that the lines overflow before the queue does.
    for (size_t i = 0; i < SimpleConsole::kMaxLines / 2 + 100; ++i) console.Log(i % 2 ? "[Odd] x\n[Odd] y" : "a\nb");
    Draw();
    EXPECT_EQ(console.consoleTextLines.size(), SimpleConsole::kMaxLines);
    // The channel outlives its lines: at() would throw if the key had gone too.
    EXPECT_TRUE(console.consoleChannelLines.at("Old").empty());
    const std::vector<int>& odd = console.consoleChannelLines.at("Odd");
    ASSERT_FALSE(odd.empty());
    // Dropping lines from the front shifts the rest down. An index left as it was would hit an "a"
    // or "b" line or lie past the end, where at() throws.
    for (int line : odd) EXPECT_TRUE(console.consoleTextLines.at(static_cast<size_t>(line)).starts_with("[Odd]"));
}

TEST_F(SimpleConsoleTest, WithFewerLinesThanFitItFollowsTheNewestAndShowsNoBottomButton) {
    console.Log("only");
    Draw();
    EXPECT_TRUE(console.consoleScrollAuto);
    EXPECT_FALSE(Gui::FindInLastPass("BOTTOM"));
    EXPECT_FALSE(Gui::FindInLastPass("TOP"));
    EXPECT_TRUE(Gui::FindInLastPass("CHANNELS"));
}

TEST(CustomGUI, ASplitterTakesItsThicknessAndMarginsAndLeavesTheTintAsItWas) {
    engine::Screen::Resize(1280, 800);
    const engine::Color before(0.5f, 0.25f, 1, 1);
    Gui::SetTint(before);
    Gui::Label("Above");
    CustomGUI::Splitter(engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1), 7);
    EXPECT_EQ(Gui::GetTint(), before);
    Gui::Label("Below");
    engine::RunFrame();
    const auto above = Gui::FindInLastPass("Above");
    const auto below = Gui::FindInLastPass("Below");
    ASSERT_TRUE(above && below);
    const Gui::Style& label = Gui::GetSkin().label;
    // Between the labels lie the upper label's bottom margin, 7 above the bar, the bar's own 7, 7
    // below it, and the lower label's top margin. The margins add up and do not overlap.
    EXPECT_FLOAT_EQ(below->rect.y - above->rect.YMax(), label.margin.bottom + 7 + 7 + 7 + label.margin.top);
}

}  // namespace
