/*
 * Runs live event sessions on hand-made events and checks which reports change the score. A
 * session takes its rule from the event's type: the shortest time to a kill, the sum of time, or
 * the highest score in a run. Reports count between BeginSession and EndSession, and PostScore
 * then hands the best result to the event.
 */
#include <gtest/gtest.h>

#include "app/content/Content_Enemies.h"
#include "engine/core/Json.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "support/Catalogue.h"
#include "support/Testing.h"

using Tarvo::LiveEvent;
using Tarvo::LiveEventSession;

namespace {

/// A running event of this kind, with a sardine as its target.
Ref<LiveEvent> SessionEvent(const char* type) {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // The definition is written out to JSON text below because the event expects rawData as a
    // string inside its record, not as a nested map.
    const Value definition = ValueMap{{"AndroidPCReady", true},     {"minDeviceType", "low"},
                                      {"minBundleVersion", "1.0"},  {"disableClientUpdateButton", false},
                                      {"remoteConfig", ValueMap{}}, {"nameKey", "赛"},
                                      {"requiredShark", ""},        {"requiredAccessory", ""},
                                      {"requiredArea", ""},         {"type", type},
                                      {"targetEnemy", "sardine"}};
    return LiveEvent::Parse(ValueMap{{"eventID", "run"},
                                     {"start", now - 60},
                                     {"end", now + 3600},
                                     {"rawData", Json::Write(definition)},
                                     {"prizeTiers", ValueList{}}});
}

class LiveEventSessionTest : public CatalogueTest {
protected:
    LiveEventSessionTest() { Rozu::_Instance->m_enemiesList = New<Content_Enemies>(); }
};

/// Lets a sardine live for whole seconds, then kills it.
void KillAfter(LiveEventSession& session, int seconds) {
    // The reset starts the clock for a new sardine, so time from the one before does not carry
    // over. With 0 seconds the loop is skipped and the kill arrives on an untouched clock.
    session.ResetEnemeyMinTimeEnvet("sardine");
    for (int second = 0; second < seconds; ++second) session.AddEnemyTimeMin(1, "sardine");
    session.EndEnemyMinTimeEvent("sardine");
}

}  // namespace

TEST_F(LiveEventSessionTest, TheFastestKillIsKept) {
    const Ref<LiveEvent> event = SessionEvent("ENEMY_TIME_MIN");
    ASSERT_TRUE(event);
    const auto session = New<LiveEventSession>(event);
    session->BeginSession();
    KillAfter(*session, 12);
    EXPECT_EQ(session->BestScore(), 12);
    KillAfter(*session, 15);
    EXPECT_EQ(session->BestScore(), 12);
    // A kill just after another sardine appeared counts nothing, and leaves the best as it was.
    KillAfter(*session, 0);
    // Since the lowest time wins, a counted 0 would beat any real kill from then on.
    EXPECT_EQ(session->BestScore(), 12);
    KillAfter(*session, 9);
    session->EndSession();
    session->PostScore();
    EXPECT_EQ(event->ScoreToPost(), 9);
}

TEST_F(LiveEventSessionTest, CountsWhatTheKindMeasures) {
    const Ref<LiveEvent> time = SessionEvent("TIME_SUM");
    ASSERT_TRUE(time);
    const auto timed = New<LiveEventSession>(time);
    timed->BeginSession();
    timed->AddTime(0.4f);
    timed->AddTime(0.4f);
    // 0.4 + 0.4 = 0.8 is not a whole second yet. The rest is carried over, so the third call
    // reaches 1.2 and scores 1.
    EXPECT_EQ(timed->CurrentScore(), 0);
    timed->AddTime(0.4f);
    EXPECT_EQ(timed->CurrentScore(), 1);
    timed->AddPoints(500);  // not a points event
    EXPECT_EQ(timed->CurrentScore(), 1);

    const Ref<LiveEvent> points = SessionEvent("SCORE_MAX");
    ASSERT_TRUE(points);
    const auto scored = New<LiveEventSession>(points);
    EXPECT_EQ(scored->GetLocalisedHUDScore(), "");
    // Were these points kept, the best score would be 400 instead of 300; were the coins counted
    // too, they would add 7.
    scored->AddPoints(100);  // not begun: nothing counts
    scored->BeginSession();
    scored->AddPoints(300);
    scored->AddCoins(7);
    scored->EndSession();
    EXPECT_EQ(scored->BestScore(), 300);
    EXPECT_FALSE(scored->IsActive());
}
