#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"
#include "services/server/TarvoUsersLib.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

void SignIn() {
    bool done = false;
    TarvoServer::Instance()->auth("AUTOMATIC", "", "", -1, {kNoOwner, [&](auto) { done = true; }},
                                  {kNoOwner, [&](auto) { ADD_FAILURE() << "not signed in"; }}, true, "", "", "");
    EXPECT_TRUE(RunUntil([&] { return done; }));
}

std::optional<bool> Submit(const std::string& scores) {
    std::optional<bool> answer;
    TarvoServer::Instance()->LiveEvents_SubmitScore(scores, "鲨鱼",
                                                    {kNoOwner, [&](bool success) { answer = success; }});
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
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
    const double expected = TimeZone::UtcOffset(DateTime::UtcNow()).TotalSeconds();
    EXPECT_NEAR(answer->second.TotalSeconds(), expected, 2);

    ExpectError("[GameServer] RefreshServerTime Error: No date time or utcTime");
    standins::Servers::Answer("ZQX/GetServerTime", R"({"response":{"unixTimestamp":5}})", 1);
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
    ExpectError("[GameServer] Submit Scores ERROR: -12:Tarvo.Server.CooldownError");
    EXPECT_EQ(Submit(R"({"e1":150})"), false);
    EXPECT_EQ(standins::Servers::CountOf("ZQX/Submit"), 1);
}

TEST(LiveEventCalls, ASubmissionWithoutASessionFails) {
    standins::StartServers();
    TarvoServer::Instance()->Init();
    AllowError("[Tarvo.Server] ServerInternalError");
    ExpectError("[GameServer] Submit Scores ERROR: -3:Tarvo.Server.ServerInternalError, MSG:No valid session");
    EXPECT_EQ(Submit(R"({"e1":1})"), false);
}

TEST(LiveEventCalls, TheRunningEventsComeFromThePackagedList) {
    std::optional<std::vector<Value>> events;
    TarvoServer::Instance()->LiveEvents_DownloadLiveEvents({kNoOwner, [&](std::vector<Value> list) { events = list; }});
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(TarvoServer::Instance()->ErrorGetRunningEventsCommand());
}
