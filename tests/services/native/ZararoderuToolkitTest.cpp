/*
 * Tests the toolkit's country-and-time start, which is a routine waiting for a worker thread, and
 * its stored access tokens. Each start test chooses how joining the worker behaves, lets game time
 * pass until the routine ends and compares the time needed. The chosen behaviour has to be set
 * before the routine starts.
 */
#include <thread>

#include "engine/core/Register.h"
#include "services/native/ZararoderuToolkit.h"
#include "standins/device/Device.h"
#include "standins/device/Toolkit.h"
#include "support/Testing.h"

using Environment = ZararoderuToolkit::MorvservicesEnvironment;

namespace {

/// A component to run routines on.
class Host : public Component {
    REGISTERED(Host, Component);
};

REGISTER(Host) {}

/// Starts the country-and-time routine and gives the game seconds that pass until it has ended, at most 40.
double SecondsUntilTheStartEnds() {
    const Handle<Host> host = GameObject::Create("Host")->AddComponent<Host>();
    const RoutineHandle routine = host->StartRoutine(ZararoderuToolkit::instance()->network_countryAndTime_init());
    double seconds = 0;
    // The handle turns false when the routine has ended, and the limit of 40 keeps a routine that
    // never ends from hanging the test. Steps of 0.25 add up without rounding, so the results can
    // be compared with exact bounds.
    for (; routine && seconds < 40; seconds += 0.25) {
        // The worker runs on a thread of its own, so real time passes too.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RunSeconds(0.25);
    }
    return seconds;
}

}  // namespace

TEST(ZararoderuToolkit, AThreadThatFinishesAtOnceEndsTheStartByTheFirstWait) {
    // 1.25 is five steps of a quarter second, so the routine may use one wait of a second and one
    // step more.
    EXPECT_LE(SecondsUntilTheStartEnds(), 1.25);
    EXPECT_TRUE(ZararoderuToolkit::instance()->IsNetworkCountryAndTimeReady());
    EXPECT_EQ(ZararoderuToolkit::instance()->network_country(), "CN");
    EXPECT_GT(ZararoderuToolkit::instance()->network_time(), 1.7e9);
}

TEST(ZararoderuToolkit, AThreadThatNeverEndsIsGivenUpAfterThirtyWaits) {
    standins::SetToolkitJoin(standins::ToolkitJoin::Never);
    const double seconds = SecondsUntilTheStartEnds();
    // Thirty waits of one second take at least 30 s; the upper bound catches a routine that waits
    // longer, and both lie well under the loop's limit of 40.
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 31);
    EXPECT_FALSE(ZararoderuToolkit::instance()->IsNetworkCountryAndTimeReady());
}

TEST(ZararoderuToolkit, AJavaExceptionInTheWorkerStillEndsTheStart) {
    standins::SetToolkitJoin(standins::ToolkitJoin::Throw);
    EXPECT_LE(SecondsUntilTheStartEnds(), 1.25);
    // Unlike a worker that never ends, one that throws still leaves the toolkit marked as ready.
    EXPECT_TRUE(ZararoderuToolkit::instance()->IsNetworkCountryAndTimeReady());
}

TEST(ZararoderuToolkit, TokensAreKeptForEachEnvironmentAcrossStarts) {
    const Ref<ZararoderuToolkit> toolkit = ZararoderuToolkit::instance();
    // A token that was never saved reads as an empty text, not as an error.
    EXPECT_EQ(toolkit->zararoderuAccessToken_get(Environment::UAT), "");
    EXPECT_TRUE(toolkit->zararoderuAccessToken_save(Environment::UAT, "uat-token"));
    EXPECT_TRUE(toolkit->zararoderuAccessToken_save(Environment::PROD, "prod-token"));
    standins::InstallDevice();
    // A new object after a new device install stands for the next start: it has no memory of the
    // first toolkit, so the tokens must come from storage.
    const Ref<ZararoderuToolkit> again = New<ZararoderuToolkit>();
    EXPECT_EQ(again->zararoderuAccessToken_get(Environment::UAT), "uat-token");
    // Deleting one environment's token must leave the other's alone, so both were saved before.
    again->zararoderuAccessToken_delete(Environment::UAT);
    EXPECT_EQ(again->zararoderuAccessToken_get(Environment::UAT), "");
    EXPECT_EQ(again->zararoderuAccessToken_get(Environment::PROD), "prod-token");
    EXPECT_FALSE(again->morvaneDeviceUniqueId().empty());
}
