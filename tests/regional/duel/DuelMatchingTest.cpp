/*
 * Follows a matchmaking search from its request to its single outcome, either two players found or
 * a failure. A search asks for a queue ticket, polls with it until the server names a match, then
 * fetches that match, which ends up as the manager's current one. The fixture counts both
 * callbacks, so tests can tell a second report from the first. Server answers are bent step by
 * step to show that a fault at any of the three stages ends the search.
 */
#include "engine/platform/Preferences.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

namespace Servers = standins::Servers;
using QRV::QRVPVPManager;
using standins::Failure;

/// A registered duel profile "m1" and a matchmaking component.
class DuelMatchingTest : public CatalogueTest {
protected:
    // The order matters: the servers must run before anything is asked of them, and the id must be
    // stored before Init reads it. The wait lets registration finish, so that a search starts with
    // a known user.
    DuelMatchingTest() {
        standins::StartServers();
        Preferences::SetString("TarvoID", "m1");
        QRVPVPManager::Instance()->Init();
        QRVPVPManager::Instance()->refreshData();
        EXPECT_TRUE(RunUntil([] { return QRV::QRVSharkCameraManager::Instance()->m_getUserInited; }));
        matching = GameObject::Create("Matching")->AddComponent<QRV::QRVPVPMatching>();
    }

    void Start(bool isGem = false) {
        matching->startMatchingRequest(
            isGem, "shallows", SharkType::mako,
            {matching,
             [this](const Ref<QRV::QRVPlayerVO>& player, const Ref<QRV::QRVPlayerVO>& opponent) {
                 ++found;
                 me = player;
                 them = opponent;
             }},
            {matching, [this] { ++failed; }}, 2, 0, -1);
    }
    // Either callback ends the wait, so a test sees the wrong outcome at once instead of timing
    // out.
    bool Over() const { return found + failed > 0; }

    Handle<QRV::QRVPVPMatching> matching;
    int found = 0, failed = 0;
    Ref<QRV::QRVPlayerVO> me, them;
};

}  // namespace

TEST_F(DuelMatchingTest, TheServerNamesAMatchAfterAFewPollsASecondApart) {
    // A gem search, which must show up again as type 1 in the manager and as currency 1 on the
    // player.
    Start(true);
    ASSERT_TRUE(RunUntil([this] { return Over(); }, 20));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(failed, 0);
    const int polls = Servers::CountOf("queueinfo");
    EXPECT_GE(polls, 2) << "pairing takes two seconds at least";
    EXPECT_LE(polls, 6);
    EXPECT_EQ(Servers::CountOf("matchinfo"), 1);
    EXPECT_EQ(QRVPVPManager::Instance()->enterPVPType(), 1);
    // The id lies beyond 32 bits, so holding it in a narrower integer would lose the match.
    EXPECT_GT(QRVPVPManager::Instance()->currentMatchId(), int64_t{1} << 32);
    EXPECT_EQ(QRVPVPManager::Instance()->currentMatchVo()->matchId, QRVPVPManager::Instance()->currentMatchId());
    ASSERT_TRUE(me && them);
    EXPECT_EQ(me->sharkType, SharkType::mako);
    EXPECT_EQ(me->currencyType, 1);
    EXPECT_NE(them->UserName, "");
    // Cancelling after the end stays silent, whereas cancelling a running search reports a
    // failure, as the last test shows.
    matching->cancelMatching();
    EXPECT_EQ(failed, 0) << "a finished search reports nothing more";
}

TEST_F(DuelMatchingTest, AnyFailingStepFailsTheSearchOnce) {
    struct Case {
        const char* message;
        std::optional<Failure> failure;
        const char* body;
    };
    // Covers refusals, broken transfers and well-formed replies with bad contents. A ticket of 0
    // or "x1" is no ticket, and an error beside a valid ticket 7 still wins. A poll reply without
    // a match id is a failure and isn't taken as "still waiting".
    for (const auto& [message, failure, body] : {Case{"queue", Failure::Refuse, ""},
                                                 {"queue", std::nullopt, R"({"data": {"queue_id": 0}})"},
                                                 {"queue", std::nullopt, R"({"data": {"queue_id": "x1"}})"},
                                                 {"queue", std::nullopt, R"({"data": {"queue_id": 7}, "err": "busy"})"},
                                                 {"queueinfo", Failure::ServerError, ""},
                                                 {"queueinfo", std::nullopt, R"({"err": "gone"})"},
                                                 {"queueinfo", std::nullopt, R"({"data": {}})"},
                                                 {"queueinfo", std::nullopt, R"({"data": {"match_id": "soon"}})"},
                                                 {"matchinfo", Failure::CutOff, ""},
                                                 {"matchinfo", std::nullopt, R"({"err": "no such match"})"},
                                                 {"matchinfo", std::nullopt, R"({})"}}) {
        SCOPED_TRACE(testing::Message() << message << " " << body);
        // The fault applies to one message only, so the steps before it succeed and the search
        // fails exactly where the case says.
        if (failure)
            Servers::Fail(message, *failure, 1);
        else
            Servers::Answer(message, body, 1);
        found = failed = 0;
        // The manager outlives each case, so a match left in it could otherwise carry over into
        // the next.
        QRVPVPManager::Instance()->ClearCuurentMatchInfo();
        const int polls = Servers::CountOf("queueinfo");
        Start();
        ASSERT_TRUE(RunUntil([this] { return Over(); }, 20));
        EXPECT_EQ(found, 0);
        EXPECT_EQ(failed, 1);
        if (std::string_view(message) == "queue")
            EXPECT_EQ(Servers::CountOf("queueinfo"), polls) << "no ticket to poll";
        // Two seconds outlast the one-second poll interval, so a search still running would have
        // had time to report again.
        RunSeconds(2);
        EXPECT_EQ(failed, 1);
        Servers::Recover();
    }
}

TEST_F(DuelMatchingTest, ACancelledSearchIgnoresItsLateReplies) {
    // Without a pairing the search is sure to be still polling when it's cancelled.
    standins::DuelServer::NeverPair();
    Start();
    RunSeconds(4);
    matching->cancelMatching();
    EXPECT_EQ(failed, 1);
    const int polls = Servers::CountOf("queueinfo");
    // Pairing is allowed again on purpose: if a poll were still going, it could now find a match
    // and `found` would rise.
    standins::DuelServer::NeverPair(false);
    RunSeconds(8);
    EXPECT_EQ(Servers::CountOf("queueinfo"), polls) << "polling stopped";
    EXPECT_EQ(found, 0);
    EXPECT_EQ(failed, 1);
}
