/*
 * Checks how log text passes through the agent: the table of texts a test listens for, the hub
 * that hands the engine's log to callbacks, and the appender that writes the agent's files. The
 * table and the hub's callback list are static, so the fixture empties the table around each case,
 * and the hub's case deregisters what it registered. The hub's callbacks are plain functions that
 * report through one shared vector, cleared before each round.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "testagent/agent/LogAppender.h"
#include "testagent/agent/LogCallbackHelper.h"
#include "testagent/agent/RunProbex.h"

namespace {

using Probex::RunProbex;
using Probex::Utilities::LogCallbackHelper;

// Compared whole and in order, so a message left from an earlier round would fail the next
// comparison.
std::vector<std::string> heardByHub;

void HearOnce(const std::string& message, const std::string&, engine::Log::LogType) {
    heardByHub.push_back("once:" + message);
}

// Deregisters itself from inside its own call, so the hub's list shrinks while the hub is going
// through it.
void HearAndLeave(const std::string& message, const std::string&, engine::Log::LogType) {
    heardByHub.push_back("leave:" + message);
    LogCallbackHelper::DeregisterLogCallback(&HearAndLeave);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class AgentListeners : public ::testing::Test {
protected:
    // A text left behind by another test would make `AddListener` throw as a duplicate, so the
    // table is emptied on both sides.
    void SetUp() override { RunProbex::registeredLogHandlerValues.clear(); }
    void TearDown() override { RunProbex::registeredLogHandlerValues.clear(); }
};

TEST_F(AgentListeners, AnExpectedTextIsHeardOnceByACaseSensitiveMatch) {
    RunProbex::AddListener("run started", true);
    EXPECT_TRUE(RunProbex::CheckForListener("run started"));
    // The empty text asks whether anything expected is still outstanding.
    EXPECT_TRUE(RunProbex::CheckForListener(""));

    RunProbex::LogCallback("The RUN STARTED in capitals", "", engine::Log::LogType::Log);
    EXPECT_TRUE(RunProbex::CheckForListener("run started"));

    // The text matches as a part of the message, and a warning counts like a plain log. The first
    // match removes the entry.
    RunProbex::LogCallback("[Run] the run started at last", "", engine::Log::LogType::Warning);
    EXPECT_FALSE(RunProbex::CheckForListener("run started"));
    EXPECT_FALSE(RunProbex::CheckForListener("  "));
    RunProbex::LogCallback("the run started again", "", engine::Log::LogType::Log);
    EXPECT_TRUE(RunProbex::registeredLogHandlerValues.empty());
}

TEST_F(AgentListeners, AnEmptyTextIsHeardByTheNextMessageAndAForbiddenOneNeverCountsAsWaiting) {
    // Every message contains the empty text, so whichever comes next satisfies it.
    RunProbex::AddListener("", true);
    RunProbex::LogCallback("anything", "", engine::Log::LogType::Log);
    EXPECT_TRUE(RunProbex::registeredLogHandlerValues.empty());

    // `false` marks a text that must not appear. It stays in the table, yet neither its name nor
    // the empty text reports it as waiting.
    RunProbex::AddListener("crash", false);
    EXPECT_FALSE(RunProbex::CheckForListener("crash"));
    EXPECT_FALSE(RunProbex::CheckForListener(""));
    RunProbex::LogCallback("all quiet", "", engine::Log::LogType::Log);
    EXPECT_TRUE(RunProbex::registeredLogHandlerValues.contains("crash"));
}

TEST_F(AgentListeners, ASecondListenerForTheSameTextIsRefusedAndRemovalForgetsIt) {
    RunProbex::AddListener("coins", true);
    EXPECT_THROW(RunProbex::AddListener("coins", false), engine::ArgumentError);
    // Still waiting, so the refused call did not turn the expected text into a forbidden one.
    EXPECT_TRUE(RunProbex::CheckForListener("coins"));

    RunProbex::RemoveListener("coins");
    RunProbex::RemoveListener("never added");
    EXPECT_FALSE(RunProbex::CheckForListener("coins"));
    RunProbex::AddListener("coins", true);
    EXPECT_TRUE(RunProbex::CheckForListener("coins"));
}

TEST(AgentLogHub, RunsACallbackOncePerRegistrationAndSkipsTheOneThatMovesIntoARemovedPlace) {
    heardByHub.clear();
    LogCallbackHelper::RegisterLogCallback(&HearOnce);
    LogCallbackHelper::RegisterLogCallback(&HearOnce);
    engine::Log::Info("first");
    EXPECT_EQ(heardByHub, (std::vector<std::string>{"once:first", "once:first"}));

    // Takes away one of the two registrations, not both; a null callback changes nothing.
    LogCallbackHelper::DeregisterLogCallback(&HearOnce);
    LogCallbackHelper::DeregisterLogCallback(nullptr);
    heardByHub.clear();
    engine::Log::Info("second");
    EXPECT_EQ(heardByHub, (std::vector<std::string>{"once:second"}));

    // The leaving callback stands before the remaining one, which moves into its place and misses this message.
    LogCallbackHelper::DeregisterLogCallback(&HearOnce);
    LogCallbackHelper::RegisterLogCallback(&HearAndLeave);
    LogCallbackHelper::RegisterLogCallback(&HearOnce);
    heardByHub.clear();
    engine::Log::Info("third");
    engine::Log::Info("fourth");
    EXPECT_EQ(heardByHub, (std::vector<std::string>{"leave:third", "once:fourth"}));
    LogCallbackHelper::DeregisterLogCallback(&HearOnce);
    EXPECT_TRUE(LogCallbackHelper::Callbacks().empty());
}

bool IsForTheOwnerOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    // Mode 0600 masked with 0077 leaves 0 and passes; 0644 leaves 0044 and fails.
    const perms others = perms::group_all | perms::others_all;
    return (std::filesystem::status(path).permissions() & others) == perms::none;
}

TEST(AgentLogAppender, StartsTheFileAfreshEachRunForItsOwnerOnlyAndWritesEachLineThrough) {
    const auto folder = std::filesystem::temp_directory_path() / "gulpy-agent-appender";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "AgentLogs.log";
    // Longer than what is written later, so a file that was not truncated would show its old tail.
    std::ofstream(path) << "an earlier run, much longer than this one\nwith a second line\n";
    std::ofstream(folder / "shot.bin") << "an earlier picture";
    for (const auto& earlier : {path, folder / "shot.bin"}) {
        using std::filesystem::perms;
        // Opening an existing file for writing keeps its mode, so both files start readable by
        // others to show that the appender narrows them itself.
        std::filesystem::permissions(earlier,
                                     perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    }

    Probex::DefaultLogAppender appender;
    ASSERT_TRUE(appender.Initialise(folder.string()));
    EXPECT_TRUE(IsForTheOwnerOnly(path));  // though the earlier one was not
    appender.WriteLine("new");
    // Read while the appender still has the file open, so it holds only if each line is flushed at
    // once.
    EXPECT_EQ(ReadWholeFile(path), "new\n");
    appender.WriteLine("and more");
    EXPECT_EQ(ReadWholeFile(path), "new\nand more\n");
    appender.Uninitialise();
    appender.Uninitialise();

    appender.WriteBytesToFile((folder / "shot.bin").string(), {0, 1, 255});
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    EXPECT_EQ(ReadWholeFile(folder / "shot.bin"), std::string("\x00\x01\xff", 3));
    EXPECT_TRUE(IsForTheOwnerOnly(folder / "shot.bin"));

    EXPECT_THROW(appender.Initialise((folder / "missing" / "deeper").string()), engine::IoError);
    std::filesystem::remove_all(folder);
}

}  // namespace
