/*
 * Checks the logging entry points by capturing the lines they write, and the differences between
 * build stages. Channels are shared objects, so records and listeners attached to them are visible
 * to all users of the channel. The last test reads the log file back from the cache folder.
 */
#include <gmock/gmock.h>

#include "app/logging/TarvoLogger.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/Prelude.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/FileLog.h"
#include "foundation/logging/ZQ.h"
#include "support/LogLines.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

// The log suffix must show just the bare names Angler and Reel, without the template argument,
// return type or parameter.
template <class Hook>
struct Angler {
    static std::vector<int> Reel(int) {
        Tarvo::TarvoLogger::LogError("snapped");
        return {};
    }
};

// A free function has no class, so its suffix shows a question mark in that place.
void Sink() { Tarvo::TarvoLogger::LogFatal("sunk"); }

}  // namespace

TEST(Logging, EachEntryPointWritesItsOwnForm) {
    AllowError("");
    LogLines log;
    ZQ::Flow.Error("a");
    ZQ::Shop.Warn("b");
    ZQ::Ads.Log(12);
    ZQ::Ads.Log(std::optional<int>());
    // The overload with format arguments writes nothing in this build, unlike the plain values
    // above.
    ZQ::Ads.Log("never {0}", 1);
    Debug::Log("never");
    Debug::LogWarning("never");
    Debug::LogError("c");
    Debug::LogException(Error("d"), GameObject::Create("Buoy"));
    GameAssert::Assert(true, "never");
    GameAssert::Assert(false, "e");
    Tarvo::TarvoLogger::LogWarn("f");
    Angler<std::pair<int, char>>::Reel(0);
    Sink();

    EXPECT_THAT(log.Take(), ElementsAre("[E] [Flow] a", "[W] [Shop] b", "[D] [Ads] 12", "[D] [Ads] null",
                                        "[E] [External] c", "[E] [External] [Buoy] d", "Assert! e", "[W] f",
                                        "[E]snapped {Angler.Reel}", "[F]sunk {?.Sink}"));
}

TEST(Logging, OnlyADevelopmentBuildRecordsLinesAndChecksFormats) {
    int heard = 0;
    ZQ::Flow.OnLogAdded() += {kNoOwner, [&](const GulpySharkLog&) { ++heard; }};
    ZQ::Flow.Warn("in production");
    // The format needs a second argument that is not given. No exception appears because the text
    // is not formatted in this stage.
    EXPECT_NO_THROW(ZQ::Flow.Log("{1}", 0));

    // The stage is consulted at each call, so switching it affects channels that already exist.
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
    ZQ::Flow.Warn("in development");
    // Formatted messages are not recorded and do not notify listeners, so both counts below stay
    // at 1.
    ZQ::Flow.Warn("formatted {0}", 0);
    EXPECT_THROW(ZQ::Flow.Log("{1}", 0), FormatError);

    EXPECT_EQ(heard, 1);
    ASSERT_EQ(ZQ::Flow.Logs().size(), 1u);
    EXPECT_EQ(ZQ::Flow.Logs()[0].Message, "in development");
    EXPECT_EQ(ZQ::Flow.Logs()[0].LogType, GulpySharkLogType::Warn);
}

TEST(Logging, ChannelsAreListedAlphabetically) {
    const auto loggers = ZQ::GetAllLoggers();
    // Adding or removing a channel changes this count, and the names at both ends are checked by
    // their alphabetical place.
    ASSERT_EQ(loggers.size(), 75u);
    EXPECT_EQ(loggers[0], &ZQ::AbTest);
    EXPECT_EQ(loggers[1], &ZQ::Ads);
    EXPECT_EQ(loggers.back(), &ZQ::VideoAdsRewards);
}

TEST(Logging, TheFileLogKeepsOneFileInTheCache) {
    FileLog::Log("one");
    // Time passes between the entries so that a file name taken anew from the clock would show up
    // as a second file.
    RunSeconds(2);
    FileLog::Log("two");
    const auto files = Files::List(Paths::Cache() / "log");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("[0-9]{6}\\.log"));
    EXPECT_EQ(Files::Read(files[0]), "one\ntwo\n");
}
