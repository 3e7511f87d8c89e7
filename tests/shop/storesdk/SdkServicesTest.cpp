/*
 * Checks the small services beside the store: two main-thread dispatchers, the host object for a
 * routine, the log helper and the tracking permission. Work handed to a dispatcher waits in its
 * queue until it is initialised and a frame runs, so these tests queue first and then run frames.
 * The dispatchers, the debug switch and the permission's event are shared by the whole process.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "shop/storesdk/AppTrackingTransparency.h"
#include "shop/storesdk/Logger.h"
#include "shop/storesdk/VantorDispatcher.h"
#include "shop/storesdk/VantorHelper.h"
#include "support/LogLines.h"
#include "support/Testing.h"

namespace Morvane {

using testing::ElementsAre;

static Routine WaitOneSecond() { co_await Seconds(1); }

TEST(VantorDispatcher, RunsEachActionOnceInOrderAndItsFollowUpAFrameLater) {
    ExpectError("thrown on purpose");
    VantorDispatcher::Initialize();
    // A second call must not lead to actions being run twice.
    VantorDispatcher::Initialize();
    std::string ran;
    VantorDispatcher::RunOnMainThread([&] {
        ran += "a";
        VantorDispatcher::RunOnMainThread([&] { ran += "c"; });
        // Thrown after queueing "c": neither "b" in the same frame nor the follow-up may be lost
        // through it.
        throw Error("thrown on purpose");
    });
    VantorDispatcher::RunOnMainThread([&] { ran += "b"; });
    // This dispatcher has a queue of its own, which keeps the action until `Initialize` below.
    StoreSdk::VantorDispatcher::RunOnMainThread([&] { ran += "s"; });
    EXPECT_EQ(ran, "");
    RunFrames();
    EXPECT_EQ(ran, "ab");
    RunFrames(2);
    EXPECT_EQ(ran, "abc");
    StoreSdk::VantorDispatcher::Initialize();
    RunFrames();
    EXPECT_EQ(ran, "abcs");
}

TEST(VantorDispatcher, PassesPausesToItsSubscribers) {
    VantorDispatcher::Initialize();
    std::vector<bool> heard;
    const Action<bool> listener{kNoOwner, [&](bool paused) { heard.push_back(paused); }};
    VantorDispatcher::SubscribeToOnApplicationPause(listener);
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Removal needs the same listener that was subscribed.
    VantorDispatcher::UnsubscribeFromOnApplicationPause(listener);
    Application::SetPaused(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST(VantorHelper, TheHostLastsAsLongAsItsRoutine) {
    const Handle<GameObject> host = VantorHelper::RunRoutineOnNewHost("Host", WaitOneSecond());
    RunSeconds(0.9);
    EXPECT_TRUE(host);
    // 0.9 and 0.2 seconds add up to 1.1, just past the routine's one second.
    RunSeconds(0.2);
    EXPECT_FALSE(host);
}

TEST(LogHelper, WarningsFollowTheSwitchAsTheLastInfoSawIt) {
    ExpectError("[ERR]");
    LogLines log;
    LogHelper logger("Store.Till");
    logger.Enable = true;
    logger.Info("a");
    LogHelper::IsDebugEnabled = true;
    // Stays silent although the switch is on, because no `Info` has run since it changed; "d" lets
    // "e" through.
    logger.Warn("b");
    logger.Error("c");
    logger.Info("d");
    logger.Warn("e");
    EXPECT_THAT(log.Take(), ElementsAre("[ERR][Store.Till] c", "[INFO][Store.Till] d", "[WARN][Store.Till] e"));
}

TEST(AppTrackingTransparency, AnyInstanceAnswersEverySubscriberAtOnce) {
    auto heard = AppTrackingTransparencyStatus::Empty;
    // Each line uses a new temporary, so the event must be shared by all instances.
    AppTrackingTransparency().RequestFinished() +=
        {kNoOwner, [&](AppTrackingTransparencyStatus status) { heard = status; }};
    AppTrackingTransparency().RequestAuthorization();
    EXPECT_EQ(heard, AppTrackingTransparencyStatus::Authorized);
}

}  // namespace Morvane
