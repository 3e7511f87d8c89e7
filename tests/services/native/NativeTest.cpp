/*
 * Drives the native binding and its receiver the way the platform does, by sending text messages
 * to the receiver object and running frames. It covers the version and memory readings, the HDMI
 * plug, message boxes and permission requests, where the concern is that each request is answered
 * once. The last test covers TaskRun, which works on another thread but hands over its result
 * during a frame.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Format.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/BuildInfo.h"
#include "foundation/build/BuildPlatform.h"
#include "services/native/MorvaneVantorDispatcherExtensions.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/native/TarvoNativeReceiver.h"
#include "shop/storesdk/VantorDispatcher.h"
#include "support/Testing.h"
#include "ui/hud/UIHudManager.h"

using testing::ElementsAre;

namespace {

void Answer(const char* message, std::string text) {
    Bridge::SendMessage("TarvoNativeReceiver", message, std::move(text));
    RunFrames();
}

}  // namespace

TEST(TarvoNative, GivesTheVersionAndMemoryOnEveryPlatform) {
    using enum Tarvo::BuildPlatform::Target;
    for (const auto target : {Standalone, Ios, Android}) {
        // The selected target is global, so each turn of the loop replaces the one before.
        Tarvo::BuildPlatform::selected.target = target;
        EXPECT_EQ(TarvoNativeBinding::GetBundleVersion(), "9.13.10");
        EXPECT_EQ(TarvoNativeBinding::GetBundleVersion(), engine::BuildInfo::Version()) << "what --version prints";
        EXPECT_EQ(TarvoNativeBinding::GetMemoryUsage(), 0);
    }
}

TEST(TarvoNative, UnpluggingTheTelevisionPausesTheRun) {
    TarvoNativeBinding::AddHdmiPlugReceiver();
    Answer("OnHdmiPlug", "1");
    // Only the exact text "0" counts as unplugged; "1" and "off" both leave the game running.
    Answer("OnHdmiPlug", "off");
    EXPECT_FALSE(UIHudManager::AppWasPaused);
    Answer("OnHdmiPlug", "0");
    EXPECT_TRUE(UIHudManager::AppWasPaused);
}

TEST(TarvoNative, AMessageBoxIsAnsweredOnce) {
    std::vector<bool> answers;
    for (const char* button : {"OK", "Cancel"}) {
        TarvoNativeReceiver::Instance()->ShowMessageBoxWithCallback(
            "", "", {kNoOwner, [&](bool ok) { answers.push_back(ok); }});
        // The test does not know the number of the box, so it tries each from 0 to 1000. The
        // second round sends the first box's number again as well, so a box that could be answered
        // twice would add an extra entry.
        for (int id = 0; id <= 1000; ++id) Answer("MessageBoxClick", Concat(id, ":", button));
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    ExpectError("names no button");
    // Without a colon and a button name after the number, the message is reported as an error.
    Answer("MessageBoxClick", "7");
}

TEST(TarvoNative, APermissionRequestNeedsEveryGrant) {
    std::vector<bool> answers;
    const auto ask = [&] {
        TarvoNativeReceiver::Instance()->TryShowPermissionExplanation(
            {"camera", "storage"}, "", "", {kNoOwner, [&](bool granted, bool) { answers.push_back(granted); }});
    };
    ask();
    ask();  // fails the first
    Answer("PermissionReceivedSuccess", "camera");
    // One grant of two is not yet an answer; the single false here comes from the first request,
    // which the second one displaced.
    EXPECT_THAT(answers, ElementsAre(false));
    Answer("PermissionReceivedSuccess", "storage");
    ask();
    Answer("PermissionReceivedSuccess", "camera");
    // The refusal settles the request at once, so the grant for storage that follows must not add
    // a fourth answer.
    Answer("PermissionReceivedFailed", "storage");
    Answer("PermissionReceivedSuccess", "storage");
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST(TaskRun, WorksOnAnotherThreadAndEndsInTheNextFrame) {
    using Tarvo::MorvaneVantorDispatcherExtensions::TaskRun;
    Morvane::VantorDispatcher::Initialize();
    const Task<std::thread::id> worker = TaskRun([] { return std::this_thread::get_id(); });
    const Task<> failing = TaskRun([] { throw FormatError("damaged"); });
    // Even if the threads are already done, neither task may count as finished before a frame has
    // run.
    EXPECT_FALSE(worker.IsFinished() || failing.IsFinished());
    RunFrames();
    EXPECT_NE(worker.Result(), std::this_thread::get_id());
    // An exception thrown on the other thread is kept in the task and rethrown where the result is
    // asked for.
    EXPECT_THROW(failing.Result(), FormatError);
}
