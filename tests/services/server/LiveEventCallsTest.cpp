/*
 * Checks the live event calls of TarvoServer, and the LiveEventsManager built on them, against the
 * servers in the standins namespace. PackEvents writes the list of events, StartWithEvents starts
 * the servers on it and signs in, and Submit, Claim and Board each make one call and run the app
 * until it answers. Time is moved with Clock::Advance, to end an event or to get past a cooldown.
 * Other tests script a single bad reply through Answer or Fail, or check how prize tiers and
 * leaderboard entries are parsed.
 */
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/PrizeTier.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"
#include "services/server/TarvoUsersLib.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

/// Into the account kept in the preferences, or a new one that is kept there.
void SignIn() {
    bool done = false;
    // The ID and password are saved at once, so a later session of the same test signs in as the
    // same player and finds the scores sent before.
    const auto keep = [&](TarvoUsersLib::AuthResponseInternal answer) {
        Preferences::SetString("SocialID", answer.automaticID);
        Preferences::SetString("test.password", answer.automaticPW);
        Preferences::Save();
        done = true;
    };
    TarvoServer::Instance()->auth("AUTOMATIC", Preferences::GetString("SocialID"),
                                  Preferences::GetString("test.password"), -1, {kNoOwner, keep},
                                  {kNoOwner, [&](auto) { ADD_FAILURE() << "not signed in"; }}, true, "", "", "");
    EXPECT_TRUE(RunUntil([&] { return done; }));
}

// Takes a JSON object of event IDs and scores. The result is what the callback was told, or empty
// if no answer came in time.
std::optional<bool> Submit(const std::string& scores) {
    std::optional<bool> answer;
    TarvoServer::Instance()->LiveEvents_SubmitScore(scores, "鲨鱼",
                                                    {kNoOwner, [&](bool success) { answer = success; }});
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
}

// In seconds, one more than the five minutes that must pass between two score posts.
constexpr double kPastCooldown = 301;

// In seconds, one more than the hour after which the event "ended" is over, counted from
// PackEvents.
constexpr double kPastTheFirstEnd = 3601;

/// The packaged list as the servers read it when they start: a best-score event that ends in an hour, and two that run
/// for another day, one of them won by the lowest score.
void PackEvents() {
    // Taken from the app's own clock, the one Clock::Advance moves, so advancing it really ends
    // the events. They began a day earlier and are already running.
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // A tier is JSON text inside the JSON list, not a nested object. Its percentile is a fraction:
    // 0.1 stands for the best tenth.
    const auto tier = [](double percentile, int coins, const char* key) {
        return Json::Write(ValueMap{{"m_percentile", percentile},
                                    {"coinsRewardAmount", coins},
                                    {"gemsRewardAmount", 0},
                                    {"itemRewardId", ""},
                                    {"spriteID", "chest"},
                                    {"m_key", key}});
    };
    // The tiers are listed out of order on purpose. Rewards count them from the best, so Tier1 has
    // index 0 and Tier3 has index 2, whatever their place in this list.
    const auto event = [&](const char* id, const char* type, int64_t end) {
        return ValueMap{
            {"eventID", id},
            {"start", now - 86400},
            {"end", end},
            {"rawData", Json::Write(ValueMap{{"type", type}})},
            {"prizeTiers", ValueList{tier(1.0, 10, "Tier3"), tier(0.1, 500, "Tier1"), tier(0.5, 100, "Tier2")}}};
    };
    const Value list =
        ValueMap{{"response", ValueMap{{"runningEvents", ValueList{event("ended", "SCORE_MAX", now + 3600),
                                                                   event("most", "SCORE_MAX", now + 86400),
                                                                   event("fast", "ENEMY_TIME_MIN", now + 86400)}}}}};
    // Changes the loaded asset in memory, so a later Load has to give the same object for the
    // servers to see it.
    Resources::Load<TextAsset>("JsonConfig/GetRunningEvents")->text = Json::Write(list);
}

void StartWithEvents() {
    // The order matters: the servers read the list when they start, and signing in needs them
    // running and TarvoServer initialised.
    PackEvents();
    standins::StartServers();
    TarvoServer::Instance()->Init();
    SignIn();
}

// The optional tells whether an answer came at all, and the bool in it whether the claim
// succeeded. A failed claim still answers, with false and no rewards.
std::optional<std::pair<bool, TarvoServer::OutstandingRewards>> Claim() {
    std::optional<std::pair<bool, TarvoServer::OutstandingRewards>> answer;
    TarvoServer::Instance()->RequestLiveEventsOutstandingReward(
        R"({"ended":1})", {kNoOwner, [&](bool success, TarvoServer::OutstandingRewards rewards) {
                               answer.emplace(success, std::move(rewards));
                           }});
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
}

// Takes the event itself and not its ID, because the call reads the score to post from it and
// stores the entries it receives on it.
std::optional<std::pair<bool, TarvoServer::LeaderboardEntries>> Board(const Ref<Tarvo::LiveEvent>& liveEvent) {
    std::optional<std::pair<bool, TarvoServer::LeaderboardEntries>> answer;
    TarvoServer::Instance()->LiveEvents_RequestLeaderboardEntries(
        liveEvent, {kNoOwner, [&](bool success, TarvoServer::LeaderboardEntries entries) {
                        answer.emplace(success, std::move(entries));
                    }});
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
}

// A bare event with just what a leaderboard request needs. A score of 0 means that there is none
// to post.
Ref<Tarvo::LiveEvent> EventOf(const char* id, int64_t scoreToPost) {
    const auto liveEvent = New<Tarvo::LiveEvent>();
    liveEvent->m_eventId = id;
    liveEvent->SetScoreToPost(scoreToPost);
    return liveEvent;
}

// Goes by the user ID of the signed-in player, so it needs SignIn first. Null means that the
// player is not on the board.
Ref<Tarvo::Leaderboard::Entry> PlayerOn(const TarvoServer::LeaderboardEntries& entries) {
    for (const Ref<Tarvo::Leaderboard::Entry>& entry : entries) {
        if (entry->TarvoID() == TarvoServer::Instance()->GetUserID()) return entry;
    }
    return nullptr;
}

}  // namespace

TEST(LiveEventCalls, TheServerTimeGivesTheOffsetOfTheDevicesClock) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    std::optional<std::pair<bool, TimeSpan>> answer;
    TarvoServer::Instance()->LiveEvents_GetServerTimeOffset(
        {kNoOwner, [&](bool success, TimeSpan offset) { answer.emplace(success, offset); }});
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->first);
    // The server runs on the same clock as the device, so the offset that remains is that of the
    // local time zone from UTC. The two seconds allowed below cover the time the request takes.
    const double expected = TimeZone::UtcOffset(DateTime::UtcNow()).TotalSeconds();
    EXPECT_NEAR(answer->second.TotalSeconds(), expected, 2);

    ExpectError("[GameServer] RefreshServerTime Error: No date time or utcTime");
    // Valid JSON, but without a member the time is read from, which counts as a failure. The last
    // argument limits the scripted answer to one request.
    standins::Servers::Answer("ZQX/GetServerTime", R"({"response":{"unixTimestamp":5}})", 1);
    // Cleared so that the next RunUntil does not pass on the first answer.
    answer.reset();
    TarvoServer::Instance()->LiveEvents_GetServerTimeOffset(
        {kNoOwner, [&](bool success, TimeSpan offset) { answer.emplace(success, offset); }});
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
}

TEST(LiveEventCalls, ASecondScoreWithinTheCooldownIsNotSent) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    SignIn();
    EXPECT_EQ(Submit(R"({"e1":120})"), true);
    // Code -12 is the command's own refusal. It is made on the device, so the server has still
    // counted one submission below.
    ExpectError("[GameServer] Submit Scores ERROR: -12:Tarvo.Server.CooldownError");
    EXPECT_EQ(Submit(R"({"e1":150})"), false);
    EXPECT_EQ(standins::Servers::CountOf("ZQX/Submit"), 1);
}

TEST(LiveEventCalls, ASubmissionWithoutASessionFails) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    AllowError("[Tarvo.Server] ServerInternalError");
    ExpectError("[GameServer] Submit Scores ERROR: -3:Tarvo.Server.ServerInternalError, MSG:No valid session");
    // Nobody has signed in. The request does reach the server, which turns it down for want of a
    // session.
    EXPECT_EQ(Submit(R"({"e1":1})"), false);
}

TEST(LiveEventCalls, TheRunningEventsComeFromThePackagedList) {
    std::optional<std::vector<Value>> events;
    TarvoServer::Instance()->LiveEvents_DownloadLiveEvents({kNoOwner, [&](std::vector<Value> list) { events = list; }});
    // Checked without starting servers or running the app: the list comes from the packaged asset,
    // and the callback is called before the function returns.
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0]["eventID"].AsString(), "event12402");
    EXPECT_FALSE(TarvoServer::Instance()->ErrorGetRunningEventsCommand());
}

TEST(LiveEventCalls, AnEndedEventPaysTheTierThatHoldsThePlayersPlaceAlikeEachTime) {
    StartWithEvents();
    EXPECT_EQ(Submit(R"({"ended":1000,"most":1000})"), true);
    EXPECT_EQ(Claim()->second.size(), 0u) << "nothing has ended yet";
    Clock::Advance(kPastTheFirstEnd);
    const auto middling = Claim();
    ASSERT_TRUE(middling && middling->first);
    ASSERT_EQ(middling->second.size(), 1u) << "only the ended event pays";
    const auto& reward = middling->second[0];
    EXPECT_EQ(reward.LiveEventID, "ended");
    EXPECT_EQ(reward.Score, 1000);
    // Rivals score a tenth to three times the first score, so about two thirds of them beat it.
    EXPECT_GT(reward.Position, reward.TotalEntries / 2);
    // A place in the lower half is past the limits of 0.1 and 0.5, so the last tier, with 1.0, is
    // the one that holds it. The parsed percentile is in percent, hence 100.
    EXPECT_EQ(reward.RewardTier, 2);
    EXPECT_EQ(reward.Prize->Key(), "Tier3");
    EXPECT_FLOAT_EQ(reward.Prize->Percentile(), 100);

    // A score sent after the end counts for nothing, so the answer stays the same.
    EXPECT_EQ(Submit(R"({"ended":3001})"), true);
    Clock::Advance(kPastCooldown);
    const auto again = Claim();
    ASSERT_TRUE(again && again->first);
    ASSERT_EQ(again->second.size(), 1u);
    // The 3001 sent late would have beaten all rivals; the score still being 1000 shows that it
    // was not counted.
    EXPECT_EQ(again->second[0].Score, 1000);
    EXPECT_EQ(again->second[0].Position, reward.Position);
    EXPECT_EQ(again->second[0].RewardTier, 2);
}

TEST(LiveEventCalls, AScoreBelowOneIsNoScore) {
    StartWithEvents();
    // A forced post sends every event, score 0 included; nothing is kept for it, so nothing is paid.
    EXPECT_EQ(Submit(R"({"ended":0,"most":-5,"fast":0})"), true);
    Clock::Advance(kPastTheFirstEnd);
    const auto none = Claim();
    ASSERT_TRUE(none && none->first);
    EXPECT_TRUE(none->second.empty());

    // Nor does it set the measure of the rivals: a first real score places as it would have alone.
    Clock::Advance(kPastCooldown);
    EXPECT_EQ(Submit(R"({"most":1000})"), true);
    const auto board = Board(EventOf("most", 1000));
    ASSERT_TRUE(board && board->first);
    const auto player = PlayerOn(board->second);
    ASSERT_TRUE(player);
    // If 0 or -5 had set the measure, a score of 1000 would stand near the top. A place in the
    // lower half shows that the rivals were scaled to the 1000 itself.
    EXPECT_GT(player->Rank(), std::ssize(board->second) / 2);
}

TEST(LiveEventCalls, ABetterScoreBeforeTheEndWinsABetterTierAcrossARestart) {
    // The session ends with this block, so what is checked afterwards must have been saved and
    // read back.
    Game::Session([] {
        StartWithEvents();
        EXPECT_EQ(Submit(R"({"ended":1000})"), true);
        Clock::Advance(kPastCooldown);
        // Rivals reach at most three times the first score, 3000 here, so 3001 is the smallest
        // score sure to lead.
        EXPECT_EQ(Submit(R"({"ended":3001})"), true);
    });
    // The rivals are still measured by the first score, so the best one kept beats them all.
    StartWithEvents();
    // StartWithEvents has packed the list anew, with an end one hour after the restart, so the
    // full hour has to pass again.
    Clock::Advance(kPastTheFirstEnd);
    const auto reward = Claim();
    ASSERT_TRUE(reward && reward->first);
    ASSERT_EQ(reward->second.size(), 1u);
    EXPECT_EQ(reward->second[0].Score, 3001);
    EXPECT_EQ(reward->second[0].Position, 1);
    EXPECT_EQ(reward->second[0].RewardTier, 0);
    EXPECT_EQ(reward->second[0].Prize->CoinsRewardAmount(), 500);
}

TEST(LiveEventCalls, ARewardEntryLackingAMemberIsLeftOut) {
    StartWithEvents();
    const std::string tier = R"({"m_percentile":0.1,"coinsRewardAmount":5,"gemsRewardAmount":1,"itemRewardId":"",)"
                             R"("spriteID":"chest","m_key":"Tier1"})";
    // Entry a has no tier index and b no reward data, while c is complete. The two are dropped
    // without failing the claim. The score of c is sent as text, and still reads as 8.
    standins::Servers::Answer("ZQX/ClaimEventRewards",
                              R"({"response":{"rewardData":{)"
                              R"("a":{"DailyEventRewardData":)" +
                                  tier +
                                  R"(,"score":7,"position":2,"totalEntries":9},)"
                                  R"("b":{"score":7,"position":2,"totalEntries":9,"rewardTierIndex":0},)"
                                  R"("c":{"DailyEventRewardData":)" +
                                  tier + R"(,"score":"8","position":3,"totalEntries":9,"rewardTierIndex":1}}}})",
                              1);
    const auto answer = Claim();
    ASSERT_TRUE(answer && answer->first);
    ASSERT_EQ(answer->second.size(), 1u);
    EXPECT_EQ(answer->second[0].LiveEventID, "c");
    EXPECT_EQ(answer->second[0].Score, 8);
    EXPECT_EQ(answer->second[0].RewardTier, 1);
    EXPECT_EQ(answer->second[0].Prize->GemsRewardAmount(), 1);
}

TEST(LiveEventCalls, AFailedClaimGivesNothing) {
    StartWithEvents();
    for (const standins::Failure failure : {standins::Failure::ServerError, standins::Failure::Nonsense}) {
        SCOPED_TRACE(EnumName(failure));
        AllowError("[Tarvo.Server]");
        standins::Servers::Fail("ZQX/ClaimEventRewards", failure, 1);
        const auto answer = Claim();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->first);
        EXPECT_TRUE(answer->second.empty());
        Clock::Advance(kPastCooldown);
    }
    // A well-formed reply without rewardData is a failure too, not a claim with nothing to give.
    standins::Servers::Answer("ZQX/ClaimEventRewards", R"({"response":{}})", 1);
    const auto missing = Claim();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->first);
}

TEST(LiveEventCalls, TheOlderClaimReadsTheTierIndexFromTheNamedMember) {
    StartWithEvents();
    const std::string tier = R"({"m_percentile":0.5,"coinsRewardAmount":5,"gemsRewardAmount":0,"itemRewardId":"",)"
                             R"("spriteID":"chest","m_key":"Tier2"})";
    // Entry a has no position, so it is logged and left out; b is still delivered and the call
    // succeeds.
    standins::Servers::Answer("ZQX/ClaimEventRewards",
                              R"({"response":{"rewardData":{"a":{"DailyEventRewardData":)" + tier +
                                  R"(,"score":7,"totalEntries":9},"b":{"DailyEventRewardData":)" + tier +
                                  R"(,"score":8,"position":3,"totalEntries":4}}}})",
                              1);
    ExpectError(
        "[GameServer] claimEventRewards ERROR: -13:Tarvo.Server.MissingParameterError, MSG:Missing parameters: "
        "position");
    // This older call wraps its rewards in an optional of their own, so success and the presence
    // of a list are checked separately.
    std::optional<std::pair<bool, std::optional<TarvoServer::OutstandingRewards>>> answer;
    TarvoServer::Instance()->LiveEvents_RequestOutstandingReward(
        "{}", {kNoOwner, [&](bool success, std::optional<TarvoServer::OutstandingRewards> rewards) {
                   answer.emplace(success, std::move(rewards));
               }});
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->first && answer->second);
    ASSERT_EQ(answer->second->size(), 1u);
    EXPECT_EQ(answer->second->at(0).LiveEventID, "b");
    EXPECT_EQ(answer->second->at(0).RewardTier, 4);
}

TEST(LiveEventCalls, TheLeaderboardRanksThePlayerAmongRivalsBestFirst) {
    StartWithEvents();
    // Without a score to post the game sends "-1", and the player is not on the board.
    const Ref<Tarvo::LiveEvent> most = EventOf("most", 0);
    const auto before = Board(most);
    ASSERT_TRUE(before && before->first);
    EXPECT_FALSE(PlayerOn(before->second));
    ASSERT_GE(before->second.size(), 190u);
    EXPECT_EQ(before->second.front()->Rank(), 1);
    EXPECT_FLOAT_EQ(before->second.back()->Percentile(), 100);
    EXPECT_EQ(most->CachedLeaderboardEntries().size(), before->second.size());
    EXPECT_FALSE(most->LeaderboardIsDirty());

    EXPECT_EQ(Submit(R"({"most":50,"fast":50})"), true);
    Clock::Advance(kPastCooldown);
    EXPECT_EQ(Submit(R"({"most":90,"fast":90})"), true);
    Clock::Advance(kPastCooldown);
    // The event "most" keeps the highest score, 90, and "fast" the lowest, 50. The closing 0 would
    // win "fast" if it counted, so this also shows that it does not.
    EXPECT_EQ(Submit(R"({"most":0,"fast":0})"), true);
    for (const auto& [id, kept, lowestFirst] :
         {std::tuple{"most", int64_t{90}, false}, std::tuple{"fast", int64_t{50}, true}}) {
        SCOPED_TRACE(id);
        // Both boards are asked for through the same server command, so its cooldown has to pass
        // before each round.
        Clock::Advance(kPastCooldown);
        const auto board = Board(EventOf(id, kept));
        ASSERT_TRUE(board && board->first);
        const auto player = PlayerOn(board->second);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Score(), kept);
        EXPECT_EQ(player->Name(), "鲨鱼");
        for (size_t i = 1; i < board->second.size(); ++i) {
            const int64_t previous = board->second[i - 1]->Score();
            const int64_t next = board->second[i]->Score();
            // Equal scores may stand next to each other, so just a step in the wrong direction
            // fails.
            EXPECT_TRUE(lowestFirst ? previous <= next : previous >= next) << i;
        }
    }
}

TEST(LiveEventCalls, TheLeaderboardFailsWithoutASessionOrAList) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    AllowError("[Tarvo.Server] ServerInternalError");
    const auto unsigned_ = Board(EventOf("most", 3));
    ASSERT_TRUE(unsigned_);
    EXPECT_FALSE(unsigned_->first);
    SignIn();
    // Lets the leaderboard's cooldown pass; otherwise the request could be refused on the device
    // before the scripted reply is used.
    Clock::Advance(11);
    // The reply does not hold the list of entries under the name it is read from. That must be
    // reported as a failure and not as an empty board.
    standins::Servers::Answer("ZQX/GetLeaderboard", R"({"response":{"ranks":[]}})", 1);
    const auto missing = Board(EventOf("most", 3));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->first);
    EXPECT_TRUE(missing->second.empty());
}

TEST(LeaderboardEntry, ReadsTheServersRecordWithThePercentileAsAWholeTopPercentage) {
    struct Case {
        const char* record;
        bool read;
        float percentile;
    };
    // Percentages are rounded up to whole ones: 0.0004 is 0.04 percent and gives 1, and 0.123
    // gives 13. The row with 0.07 guards the rounding itself, since 0.07 times 100 is slightly
    // above 7 in double arithmetic and a plain ceiling would make it 8. A record without a name,
    // or with a score that is not a number, gives no entry.
    for (const auto& [record, read, percentile] : {
             Case{R"({"tarvoID":"T1","name":"鲨","score":7,"position":3,"percentile":0.0004})", true, 1},
             Case{R"({"tarvoID":"T1","name":"鲨","score":7,"position":3,"percentile":0.123})", true, 13},
             Case{R"({"tarvoID":"T1","name":"鲨","score":7,"position":3,"percentile":0.07})", true, 7},
             Case{R"({"tarvoID":"T1","score":7,"position":3,"percentile":0.5})", false, 0},
             Case{R"({"tarvoID":"T1","name":"鲨","score":"x","position":3,"percentile":0.5})", false, 0},
         }) {
        SCOPED_TRACE(record);
        const auto entry = Tarvo::Leaderboard::Entry::Parse(EventOf("e", 0), Json::Parse(record));
        ASSERT_EQ(static_cast<bool>(entry), read);
        if (entry) EXPECT_FLOAT_EQ(entry->Percentile(), percentile);
    }
}

TEST(PrizeTier, ReadsARecordWithThePercentileInPercent) {
    const auto tier = Tarvo::PrizeTier::Parse(Json::Parse(
        R"({"m_percentile":0.25,"coinsRewardAmount":100,"gemsRewardAmount":10,"itemRewardId":"","spriteID":"s","m_key":"Tier2"})"));
    ASSERT_TRUE(tier);
    // The fraction 0.25 becomes 25 percent, unrounded here. The empty itemRewardId is accepted, as
    // the member is there.
    EXPECT_FLOAT_EQ(tier->Percentile(), 25);
    EXPECT_EQ(tier->CoinsRewardAmount(), 100);
    EXPECT_EQ(tier->GemsRewardAmount(), 10);
    // The first record lacks coinsRewardAmount, the second m_key and the last everything; a
    // missing member gives null instead of a tier with a default in its place.
    for (const char* record : {
             R"({"m_percentile":0.25,"gemsRewardAmount":10,"itemRewardId":"","spriteID":"s","m_key":"Tier2"})",
             R"({"m_percentile":0.25,"coinsRewardAmount":100,"gemsRewardAmount":10,"itemRewardId":"","spriteID":"s"})",
             "{}",
         }) {
        SCOPED_TRACE(record);
        EXPECT_FALSE(Tarvo::PrizeTier::Parse(Json::Parse(record)));
    }
}

TEST(LiveEventCalls, AFailingOrStalledLeaderboardAnswersOnceWithNothingWithinHalfAMinute) {
    StartWithEvents();
    Tarvo::LiveEventsManager& manager = *Tarvo::LiveEventsManager::Instance();
    manager.mEnabled = true;
    for (const standins::Failure failure : {standins::Failure::Stall, standins::Failure::ServerError}) {
        SCOPED_TRACE(EnumName(failure));
        AllowError("[Tarvo.Server]");
        AllowError("[GameServer]");
        standins::Servers::Fail("ZQX/GetLeaderboard", failure, 1);
        int answers = 0;
        std::optional<bool> success;
        // Measured on the monotonic clock, since the limit is on how long the caller waits.
        const double asked = Clock::MonotonicSeconds();
        manager.RequestLeaderboardEntries(EventOf("most", 40),
                                          {kNoOwner,
                                           [&](bool ok, const Tarvo::LiveEventsManager::LeaderboardEntries& entries) {
                                               ++answers;
                                               success = ok;
                                               EXPECT_TRUE(entries.empty());
                                           }},
                                          /*force=*/true);
        // A stalled server sends no reply, so here the answer has to come from the caller's side
        // giving up. The wait is a little longer than the limit below, so a slightly late answer
        // fails on its time.
        ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 31));
        EXPECT_LE(Clock::MonotonicSeconds() - asked, 30.5);
        // Leaves time for a second answer, such as one from the request itself after the wait was
        // already given up.
        RunSeconds(5);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(success, false);
        Clock::Advance(11);  // past the board's cooldown
    }
}

TEST(LiveEventCalls, AScoreThatFailsToPostStaysDirtyForTheNextPost) {
    StartWithEvents();
    Tarvo::LiveEventsManager& manager = *Tarvo::LiveEventsManager::Instance();
    manager.mEnabled = true;
    const Ref<Tarvo::LiveEvent> most = EventOf("most", 0);
    // Raising the score marks it dirty, and being in the manager's list is what lets
    // PostAllDirtyScores find the event.
    most->UpdateScore(50);
    manager.m_liveEvents.push_back(most);
    const auto post = [&manager] {
        std::optional<bool> answer;
        manager.PostAllDirtyScores({kNoOwner, [&](bool success) { answer = success; }}, false);
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // Having no answer counts as true, so the checks that expect a failure cannot pass on
        // silence.
        return answer.value_or(true);
    };
    AllowError("[Tarvo.Server]");
    AllowError("[GameServer]");
    // Two kinds of failure follow one another: an error status, then a proper reply that says
    // success is false. Neither may clear the dirty flag, or the score would never be sent again.
    // The third post meets the normal server and clears it.
    standins::Servers::Fail("ZQX/Submit", standins::Failure::ServerError, 1);
    EXPECT_FALSE(post());
    EXPECT_TRUE(most->DirtyScore());
    // A failed post uses up the cooldown as well, so without this step the next one would be
    // refused before it is sent.
    Clock::Advance(kPastCooldown);
    standins::Servers::Answer("ZQX/Submit", R"({"response":{"success":false}})", 1);
    EXPECT_FALSE(post());
    EXPECT_TRUE(most->DirtyScore());
    Clock::Advance(kPastCooldown);
    EXPECT_TRUE(post());
    EXPECT_FALSE(most->DirtyScore());

    // A new score right after a successful post is refused for now but stays dirty, so a later
    // post can still carry it.
    most->UpdateScore(60);
    EXPECT_FALSE(post()) << "within the five minutes after the last post";
    EXPECT_TRUE(most->DirtyScore());
}
