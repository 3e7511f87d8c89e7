/*
 * Checks the log window at two levels: its line container alone, and the whole component inside
 * running frames. The container tests add entries, scroll or change the filter, and compare the
 * lines then in view. The component tests write through the engine's log or the window's own Log
 * method, run a frame so that the entries are taken in, and read the result from the dump and the
 * minimized state.
 */
#include "debug/tools/LogWindow.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Screen.h"
#include "support/LogLines.h"
#include "support/Testing.h"

namespace {

using LogType = engine::Log::LogType;
using Entry = LogWindow::LogEntry;

// Builds an entry with numbered lines, so that a test can tell them apart. Lines(1,
// LogType::Error, "mid", 2) has the message line "mid0" and the stack lines "  at mid0" and "  at
// mid1".
std::shared_ptr<Entry> Lines(int count, LogType type = LogType::Log, std::string name = "m", int stack = 0) {
    std::vector<std::string> message;
    std::vector<std::string> trace;
    for (int i = 0; i < count; ++i) message.push_back(name + std::to_string(i));
    for (int i = 0; i < stack; ++i) trace.push_back("  at " + name + std::to_string(i));
    return std::make_shared<Entry>(message, trace, 10, type);
}

// The word "class" is needed in the parameter's type because LogWindow also has a method named
// Log, which hides the nested class of that name.
std::vector<std::string> Texts(class LogWindow::Log& log) {
    std::vector<std::string> texts;
    for (const LogWindow::Line& line : log.GetVisibleLines()) texts.push_back(line.text);
    return texts;
}

TEST(LogWindowLog, TheNewestLinesAreOnTopUntilTheViewIsScrolled) {
    class LogWindow::Log log(3);
    log.Add(Lines(2, LogType::Log, "a"));
    log.Add(Lines(2, LogType::Log, "b"));
    // The newest entry comes first, but the lines inside an entry keep their reading order. The
    // view holds three lines, so "a1" falls off the end.
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"b0", "b1", "a0"}));
    log.Add(Lines(1, LogType::Log, "c"));
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"c0", "b0", "b1"}));

    // Scrolled one line down, a new entry leaves the lines on screen where they were.
    log.SetFirstVisible(1);
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"b0", "b1", "a0"}));
    log.Add(Lines(2, LogType::Log, "d"));
    EXPECT_EQ(log.first(), 3);
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"b0", "b1", "a0"}));
}

TEST(LogWindowLog, HidingStackLinesKeepsTheAnchoredEntryAtTheTop) {
    class LogWindow::Log log(2);
    log.Add(Lines(1, LogType::Error, "old", 2));
    log.Add(Lines(1, LogType::Error, "mid", 2));
    log.Add(Lines(1, LogType::Error, "new", 2));
    log.SetFirstVisible(3);  // the first line of "mid"
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"mid0", "  at mid0"}));
    log.SetFilter(true, true, true, true, false, "");
    // Without stack lines only "new0", "mid0" and "old0" are left, and position 3 would lie past
    // the end. The view therefore has to follow the entry it was on and not the number.
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"mid0", "old0"}));

    // With the anchored entry filtered out, the view goes to the next older one that is still shown.
    log.SetFilter(true, true, true, true, false, "OLD");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"old0"}));
}

TEST(LogWindowLog, FiltersByKindAndByTextInAnyCase) {
    class LogWindow::Log log(10);
    log.Add(Lines(1, LogType::Assert, "assert"));
    log.Add(Lines(1, LogType::Warning, "Careful"));
    log.Add(Lines(1, LogType::Log, "note"));
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"note0", "Careful0"}));  // never an assertion
    log.SetFilter(true, true, true, true, true, "CAREFUL");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"Careful0"}));
    // Only the second flag is off, and the warning is the line that goes.
    log.SetFilter(true, false, true, true, true, "");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"note0"}));
}

TEST(LogWindowLog, TheDumpListsEveryEntryNewestFirstWithItsStackLines) {
    class LogWindow::Log log(10);
    log.Add(Lines(1, LogType::Error, "e", 1));
    log.Add(Lines(2, LogType::Log, "m"));
    log.Add(Lines(1, LogType::Exception, "x"));
    // This filter hides stack lines and matches only "m", yet the dump below still has every entry
    // and the error's stack. The filter shapes the view and not the dump.
    log.SetFilter(true, true, true, true, false, "m");
    EXPECT_EQ(log.GetDump(), "x0\nMessage: m0\nm1\nError: e0\n  at e0\n");
}

class LogWindowTest : public testing::Test {
protected:
    LogWindowTest() {
        engine::Screen::Resize(1280, 800);
        window = engine::GameObject::Create("Log")->AddComponent<LogWindow>();
    }

    // Counts each occurrence in the dump, not each entry, so a text that stands twice in one entry
    // counts 2.
    int EntriesWith(const std::string& text) {
        const std::string dump = window->Contents()->GetDump();
        int count = 0;
        for (size_t at = dump.find(text); at != dump.npos; at = dump.find(text, at + 1)) ++count;
        return count;
    }

    engine::Handle<LogWindow> window;
};

TEST_F(LogWindowTest, AnErrorOpensItAndEachLineIsKeptOnceWhicheverThreadWroteIt) {
    engine::RunFrame();
    EXPECT_TRUE(window->IsMinimized());
    engine::Log::Info("from the main thread");
    // The worker is joined before the next frame, so its line has surely been written when that
    // frame runs.
    std::thread([] { engine::Log::Info("from a worker"); }).join();
    engine::RunFrame();
    EXPECT_TRUE(window->IsMinimized());
    EXPECT_EQ(EntriesWith("from the main thread"), 1);
    EXPECT_EQ(EntriesWith("from a worker"), 1);

    ExpectError("went wrong");
    engine::Log::Error("went wrong");
    engine::RunFrame();
    EXPECT_FALSE(window->IsMinimized());
    EXPECT_EQ(EntriesWith("Error: went wrong"), 1);
}

TEST_F(LogWindowTest, AWarningsStackTraceLosesItsFirstLineAndAnExceptionsKeepsIt) {
    window->Log("careful\nsecond", "Top()\nCaller()\n\n", LogType::Warning);
    window->Log("broke", "Thrower()\nCaller()", LogType::Exception);
    engine::RunFrame();
    // The warning loses "Top()" and keeps "Caller()", while the exception keeps both of its lines.
    // The blank lines at the end of the first trace leave nothing behind, and only the first line
    // of a message gets the kind's prefix.
    EXPECT_EQ(window->Contents()->GetDump(), "broke\n  Thrower()\n  Caller()\nWarning: careful\nsecond\n  Caller()\n");
    EXPECT_FALSE(window->IsMinimized());
}

TEST_F(LogWindowTest, TheDumpIsWrittenInTheDataFolderOrAnErrorSaysWhyNot) {
    engine::RunFrame();
    engine::Log::Info("a line to keep");
    engine::RunFrame();
    LogLines log;
    window->WriteDump();
    // Take also empties the collected lines. The last loop relies on this, as the success line of
    // this first dump would otherwise fail it.
    const std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(lines[0].starts_with("Log dumped to "));
    const std::string path = lines[0].substr(std::string("Log dumped to ").size());
    EXPECT_NE(path.find("Log_dump_"), path.npos);
    EXPECT_EQ(std::filesystem::path(path).parent_path(), engine::Paths::Data());
    EXPECT_TRUE(std::filesystem::exists(path));

    // A data folder that refuses the file, as a read-only one does.
    engine::Files::InjectFailures(
        [](engine::Files::Step step, const engine::Files::Path&) { return step == engine::Files::Step::Create; });
    ExpectError("could not be dumped");
    window->WriteDump();
    // The injected failure is removed as soon as the dump has been tried, or later file creation
    // in the same process would fail too.
    engine::Files::InjectFailures({});
    for (const std::string& line : log.Take()) EXPECT_FALSE(line.starts_with("Log dumped to ")) << line;
}

}  // namespace
