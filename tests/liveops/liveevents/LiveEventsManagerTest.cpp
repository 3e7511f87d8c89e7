/*
 * Checks how LiveEventsManager joins the packaged list of events with the saved ones, picks the
 * current event and answers a request to post scores. A test first writes its list into the
 * GetRunningEvents asset with PackLiveEvents and then calls LaunchLiveEvents, which sets the
 * switch dates, loads the save and runs the two updates that build the list and find the current
 * event. The order matters, since the list has to be in the asset before those updates. Events are
 * matched by id, so the same id in both sources must end as one event.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/store/SettingConfigManager.h"
#include "save/PersistenceUtils.h"
#include "support/Catalogue.h"
#include "support/Testing.h"

using Tarvo::LiveEvent;
using Tarvo::LiveEventsManager;

namespace {

constexpr int64_t kDaySeconds = 86400;

int64_t NowSeconds() { return DateTime::UtcNow().ToUnixSeconds(); }

// The score lies beside `rawData`, not in it, because it belongs to the player and not to the
// definition. Packaged records leave it at 0; saved ones pass the score that has to survive.
Value EventRecord(const char* id, int64_t start, int64_t end, int64_t score = 0) {
    const Value definition = ValueMap{{"AndroidPCReady", true},     {"minDeviceType", "low"},
                                      {"minBundleVersion", "1.0"},  {"disableClientUpdateButton", false},
                                      {"remoteConfig", ValueMap{}}, {"nameKey", id},
                                      {"requiredShark", ""},        {"requiredAccessory", ""},
                                      {"requiredArea", ""},         {"type", "SCORE_MAX"}};
    return ValueMap{{"eventID", id},
                    {"start", start},
                    {"end", end},
                    {"rawData", Json::Write(definition)},
                    {"prizeTiers", ValueList{}},
                    {"ScoreToPost", score}};
}

// Writes into the loaded asset itself, so a later load of the same path sees the new text. Each
// test packs its own list, if need be an empty one, and so never depends on the shipped events.
void PackLiveEvents(ValueList records) {
    Resources::Load<TextAsset>("JsonConfig/GetRunningEvents")->text =
        Json::Write(ValueMap{{"response", ValueMap{{"runningEvents", std::move(records)}}}});
}

/// The manager after a launch with this save and the switch dates given.
LiveEventsManager& LaunchLiveEvents(ValueList saved, int competitionStart, int competitionEnd) {
    // The dates are Unix seconds held in an int, which suffices until 2,147,483,647, in January
    // 2038. Passing 0 for both stands for a switch without dates.
    SettingConfigManager::Instance()->halloweenstart = competitionStart;
    SettingConfigManager::Instance()->halloweenend = competitionEnd;
    TarvoAnalytics::m_GameLoopDone = 1;
    LiveEventsManager& manager = *LiveEventsManager::Instance();
    std::vector<Value> records(saved.begin(), saved.end());
    // The save is loaded before the list is built, so that saved scores are at hand when the
    // packaged records are joined to them. The records are already Values, hence the function that
    // returns its argument.
    manager.Load(ValueMap{{"LiveEvents", PersistenceUtils::SerializeList(records, [](const Value& v) { return v; })}});
    manager.Initialize();
    manager.LogicUpdate();  // builds the list
    manager.LogicUpdate();  // finds the current event
    return manager;
}

/// On the shipped catalogue, so that the player's progress can be read.
class LiveEventsManagerTest : public CatalogueTest {};

}  // namespace

TEST_F(LiveEventsManagerTest, ADownloadedRecordTakesOverTheSavedScore) {
    const int64_t now = NowSeconds();
    PackLiveEvents({EventRecord("cup", now - kDaySeconds, now + 2 * kDaySeconds)});
    // Both records are called `cup`, but the saved one ends a day earlier and holds 420 points,
    // while the packaged one has 0. The joined event must take the end from the package and the
    // score from the save.
    LiveEventsManager& manager =
        LaunchLiveEvents({EventRecord("cup", now - kDaySeconds, now + kDaySeconds, 420)}, 0, 0);
    const Ref<LiveEvent> cup = manager.FindPersistentEvent("cup");
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->ScoreToPost(), 420);
    EXPECT_EQ(cup->EndDate().ToUnixSeconds(), now + 2 * kDaySeconds);  // the downloaded definition
    // Appending the packaged record to the saved one would give 2 here.
    EXPECT_EQ(std::ranges::count_if(manager.LiveEvents(), [](const auto& e) { return e->EventId() == "cup"; }), 1);
    EXPECT_EQ(manager.CurrentLiveEvent(), cup);
}

TEST_F(LiveEventsManagerTest, KeepsEndedEventsForAMonth) {
    const int64_t now = NowSeconds();
    PackLiveEvents({});
    // Both events started 40 days ago, so only the end can tell them apart: 32 days ago is too
    // long, 30 days is still kept. The packed list is empty, so whatever is found comes from the
    // save.
    LiveEventsManager& manager =
        LaunchLiveEvents({EventRecord("old", now - 40 * kDaySeconds, now - 32 * kDaySeconds, 5),
                          EventRecord("recent", now - 40 * kDaySeconds, now - 30 * kDaySeconds, 5)},
                         0, 0);
    EXPECT_FALSE(manager.FindPersistentEvent("old"));
    ASSERT_TRUE(manager.FindPersistentEvent("recent"));
    EXPECT_EQ(manager.FindPersistentEvent("recent")->ScoreToPost(), 5);
    EXPECT_FALSE(manager.CurrentLiveEvent());  // ended events are never current
}

TEST_F(LiveEventsManagerTest, TheEarliestStartingCompetitionIsCurrent) {
    const int64_t now = NowSeconds();
    // Both events are running and end at the same moment, and the later starter is listed first.
    // Neither the order of the list nor the end date can therefore lead to the expected answer.
    PackLiveEvents({EventRecord("later", now - kDaySeconds, now + kDaySeconds),
                    EventRecord("earlier", now - 2 * kDaySeconds, now + kDaySeconds)});
    LiveEventsManager& manager = LaunchLiveEvents({}, 0, 0);
    ASSERT_TRUE(manager.CurrentLiveEvent());
    EXPECT_EQ(manager.CurrentLiveEvent()->EventId(), "earlier");
    EXPECT_EQ(manager.GetState(), LiveEventsManager::EState::EventReady);
}

TEST_F(LiveEventsManagerTest, TheSwitchDatesTheCompetition) {
    const int64_t now = NowSeconds();
    // With start and end at 0 the packaged record alone would be long over; it can only become
    // current by taking its dates from the switch.
    PackLiveEvents({EventRecord("event12402", 0, 0)});
    LiveEventsManager& manager =
        LaunchLiveEvents({}, static_cast<int>(now - kDaySeconds), static_cast<int>(now + 6 * kDaySeconds));
    const Ref<LiveEvent> competition = manager.CurrentLiveEvent();
    ASSERT_TRUE(competition);
    EXPECT_EQ(competition->EventId(), "event12402");
    EXPECT_EQ(competition->EndDate().ToUnixSeconds(), now + 6 * kDaySeconds);
}

TEST_F(LiveEventsManagerTest, WithoutSwitchDatesASavedCompetitionIsKeptWhole) {
    const int64_t now = NowSeconds();
    PackLiveEvents({EventRecord("event12402", 0, 0)});
    // The packaged record has the same id but no dates, and the switch offers none. It must not
    // replace the saved event, whose end stays at yesterday; in the first test the packaged end
    // wins because it is a real date.
    LiveEventsManager& manager =
        LaunchLiveEvents({EventRecord("event12402", now - 8 * kDaySeconds, now - kDaySeconds, 900)}, 0, 0);
    const Ref<LiveEvent> competition = manager.FindPersistentEvent("event12402");
    ASSERT_TRUE(competition);
    EXPECT_EQ(competition->ScoreToPost(), 900);
    EXPECT_EQ(competition->EndDate().ToUnixSeconds(), now - kDaySeconds);
    // The competition is over but its reward is unclaimed, and joining the lists must not change
    // that.
    EXPECT_FALSE(competition->ClaimedReward());
}

TEST_F(LiveEventsManagerTest, PostsNothingWhenSignedOut) {
    PackLiveEvents({});
    LiveEventsManager& manager = LaunchLiveEvents({}, 0, 0);
    // Starts empty, so a callback that is never called fails the check just as one reporting
    // success does. No update follows the call, so the answer has to arrive before it returns.
    std::optional<bool> signedOut;
    manager.PostAllDirtyScores({kNoOwner, [&](bool success) { signedOut = success; }}, false);
    EXPECT_EQ(signedOut, false);
    // The save must carry a display name even though nobody is signed in.
    EXPECT_FALSE(manager.Save()["OfflineDisplayName"].AsString().empty());
}
