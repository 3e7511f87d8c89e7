#include "engine/platform/Preferences.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/NetProtocol.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPGetUserDataTask.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

namespace Servers = standins::Servers;
using QRV::QRVPVPAPITaskBase;
using QRV::QRVPVPManager;
using standins::Failure;

/// The duel id "q1" on the stand-in servers.
class DuelProtocolTest : public CatalogueTest {
protected:
    DuelProtocolTest() {
        standins::StartServers();
        Preferences::SetString("TarvoID", "q1");
        duel.Init();
    }

    // Starts a task and gives it back once it stops waiting, whatever its outcome. The check here
    // isn't fatal, as a function that returns a value can't use a fatal one, so callers must look
    // at the state themselves.
    template <class T>
    static Ref<T> Finished() {
        Ref<T> task = QRV::StartTask<T>();
        EXPECT_TRUE(RunUntil([task] { return !task->keepWaiting(); }, 70));
        return task;
    }
    // Fetching a user and registering one share the "register" address, so only the POST requests
    // count as registrations.
    static int Registrations() {
        const std::vector<std::string> methods = Servers::MethodsOf("register");
        return static_cast<int>(std::ranges::count(methods, "POST"));
    }

    QRVPVPManager& duel = *QRVPVPManager::Instance();
};

// What one listener has received: how often it was called, and the latest reply.
struct DuelHeard {
    int times = 0;
    Value reply;
};

}  // namespace

TEST_F(DuelProtocolTest, AnUnknownUserIsRegisteredOnceAndTheTaskFailsSoTheNextFetchesAgain) {
    const Ref<QRV::QRVPVPGetUserDataTask> first = Finished<QRV::QRVPVPGetUserDataTask>();
    EXPECT_EQ(first->State, QRVPVPAPITaskBase::EState::Fail);
    EXPECT_TRUE(first->noSuchUser());
    ASSERT_TRUE(duel.hasQRVProfile()) << "filled at once with the generated name";
    EXPECT_EQ(duel.playerVo()->m_UserIconIndex, 1);
    // The registration sent by the first task must finish before the second fetch can find the
    // user.
    ASSERT_TRUE(RunUntil([] { return QRV::QRVSharkCameraManager::Instance()->m_getUserInited; }));

    const Ref<QRV::QRVPVPGetUserDataTask> second = Finished<QRV::QRVPVPGetUserDataTask>();
    EXPECT_EQ(second->State, QRVPVPAPITaskBase::EState::Success);
    EXPECT_EQ(Registrations(), 1);
}

TEST_F(DuelProtocolTest, OnlyANoSuchUserAnswerRegistersOverTheProfile) {
    struct Case {
        const char* reply;
        bool registers;
    };
    // Registering writes over a profile, so it must happen only when the user is truly absent:
    // code 11 without data, an empty reply or the text "no such user". A busy database doesn't
    // qualify, nor does code 11 when a profile comes with it.
    for (const auto& [reply, registers] : {Case{R"({"err": "database busy"})", false},
                                           {R"({"err": "database busy", "errcode": "3"})", false},
                                           {R"({"err": "gone", "errcode": 11})", true},
                                           {R"({"err": "gone", "errcode": 11, "data": {"name": "Kai"}})", false},
                                           {R"({})", true},
                                           {R"({"err": "no such user"})", true}}) {
        SCOPED_TRACE(reply);
        Servers::Answer("register", reply, 1);
        const int before = Registrations();
        const Ref<QRV::QRVPVPGetUserDataTask> task = Finished<QRV::QRVPVPGetUserDataTask>();
        EXPECT_EQ(task->State, QRVPVPAPITaskBase::EState::Fail);
        // The registration follows after the task has failed, so it gets a second to appear, or to
        // prove absent.
        RunSeconds(1);
        EXPECT_EQ(Registrations(), before + (registers ? 1 : 0));
    }
    // Broken transfers fail the task as well, so waiting on it ends here too.
    for (const Failure failure : {Failure::Refuse, Failure::ServerError, Failure::CutOff, Failure::Nonsense}) {
        Servers::Fail("register", failure, 1);
        EXPECT_EQ(Finished<QRV::QRVPVPGetUserDataTask>()->State, QRVPVPAPITaskBase::EState::Fail);
    }
}

TEST_F(DuelProtocolTest, TheConfigurationListsKnownSharksAndNeverLeavesAWaiterWaiting) {
    // Entry "a" gives two sharks, since "unknown" is skipped and "2" is read as a number; "b"
    // lists none and gives nothing; "c" gives one whose missing fee becomes 0. That makes three,
    // and "GreatWhite" matches despite its capital.
    Servers::Answer("static/zqe_pvp_730.txt",
                    R"({"a": {"shark": ["GreatWhite", "unknown", "2"], "fee": [10, 1, 1], "reward": [20, 2, 2],
                        "pvppoint": [3, 4]}, "b": {"fee": [1]}, "c": {"shark": ["mako"]}})",
                    1);
    const Ref<QRV::QRVPVPGetConfigureTask> task = Finished<QRV::QRVPVPGetConfigureTask>();
    ASSERT_EQ(task->State, QRVPVPAPITaskBase::EState::Success);
    ASSERT_EQ(task->PvpConfigures().size(), 3u);
    EXPECT_EQ(task->PvpConfigures()[0]->sharkType, SharkType::greatWhite);
    EXPECT_EQ(task->PvpConfigures()[1]->sharkType, SharkType::hammerhead) << "a number names a shark too";
    EXPECT_EQ(task->PvpConfigures()[2]->sharkClass(), "c");
    EXPECT_EQ(task->PvpConfigures()[2]->coinCost(), 0);

    // Valid JSON of the wrong shape may end in success or failure; what matters is that the task
    // leaves its starting state.
    for (const char* nonsense : {"[1, 2]", R"({"a": 5})"}) {
        SCOPED_TRACE(nonsense);
        Servers::Answer("static/zqe_pvp_730.txt", nonsense, 1);
        EXPECT_NE(Finished<QRV::QRVPVPGetConfigureTask>()->State, QRVPVPAPITaskBase::EState::Start);
    }
    Servers::Fail("static/zqe_pvp_730.txt", Failure::ServerError, 1);
    EXPECT_EQ(Finished<QRV::QRVPVPGetConfigureTask>()->State, QRVPVPAPITaskBase::EState::Fail);
}

TEST_F(DuelProtocolTest, TheMatchmakingMessagesCarryTheirSegmentsAndAReplyReachesEveryWaiter) {
    // The user must be registered before a ticket is asked for in its name.
    Finished<QRV::QRVPVPGetUserDataTask>();
    ASSERT_TRUE(RunUntil([] { return QRV::QRVSharkCameraManager::Instance()->m_getUserInited; }));
    QRV::QRVProtocolManager& protocols = *QRV::QRVProtocolManager::Instance();
    DuelHeard first, second, cancelled;
    const Handle<GameObject> owner = GameObject::Create("Owner");
    // Binds a callback to `owner` and records into `heard` by reference, so each record must
    // outlive its request.
    const auto listener = [&owner](DuelHeard& heard) -> QRV::QRVProtocolBase::ResponseCallBack {
        return {owner, [&heard](const Value&, const Value& reply) {
                    ++heard.times;
                    heard.reply = reply;
                }};
    };
    protocols.queue->request("q1", "0", "shallows", SharkType::mako, "", listener(first), 1, 0, -1);
    ASSERT_TRUE(RunUntil([&] { return first.times == 1; }));
    const int64_t ticket = first.reply["data"]["queue_id"].ToInt64();
    EXPECT_GT(ticket, int64_t{1} << 32);
    EXPECT_EQ(Servers::Requests().back(), "queue");

    // Waits for the server to pair the ticket first, because the match id is read from a single
    // reply here and nothing polls again.
    RunSeconds(5.5);
    protocols.queueInfo->request(std::to_string(ticket), listener(second));
    // Kept in a variable because the same callback must be given to cancelRequest. Both requests
    // carry the same ticket, and cancelling one waiter must not take the reply from the other.
    const auto late = listener(cancelled);
    protocols.queueInfo->request(std::to_string(ticket), late);
    protocols.queueInfo->cancelRequest(late);
    ASSERT_TRUE(RunUntil([&] { return second.times == 1; }));
    // Gives a reply to the cancelled waiter a few more frames to show up before its count is
    // checked.
    RunFrames(3);
    EXPECT_EQ(cancelled.times, 0);
    const int64_t matchId = second.reply["data"]["match_id"].ToInt64();
    ASSERT_GT(matchId, ticket);

    DuelHeard info;
    protocols.matchInfo->request("q1", std::to_string(matchId), listener(info));
    ASSERT_TRUE(RunUntil([&] { return info.times == 1; }));
    // Makes the match current, which the score below needs, as the result is written into the
    // manager's current match.
    duel.SetMatchInfo(info.reply["data"]);
    EXPECT_EQ(duel.currentMatchVo()->matchId, matchId);
    EXPECT_EQ(duel.currentMatchVo()->player()->sharkType, SharkType::mako);

    DuelHeard scored;
    protocols.result->request("q1", matchId, 1234, listener(scored));
    ASSERT_TRUE(RunUntil([&] { return scored.times == 1; }));
    EXPECT_TRUE(QRV::IsDuelReplySuccess(scored.reply)) << "signed as the server checks";
    duel.currentMatchVo()->SetMatchResult(scored.reply["data"]);
    EXPECT_EQ(duel.currentMatchVo()->player()->score, 1234);
}

TEST_F(DuelProtocolTest, TheRecordsTaskRunsAgainAndKeepsItsLastOutcome) {
    standins::DuelServer::SetBotRun(standins::DuelServer::BotRun::AtOnce);
    const Ref<QRV::PVPFetchRecordsTask> records = duel.recordsTask();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->State, QRV::NetProtocol::EState::Init) << "nothing is sent at start-up";
    const Handle<GameObject> runner = GameObject::Create("Runner");
    const Handle<Component> host = runner->AddComponent<Component>();
    // Two routines run the same task object. The second must join the request already under way,
    // so one message is counted.
    host->StartRoutine(records->running());
    host->StartRoutine(records->running());
    ASSERT_TRUE(RunUntil([records] { return !records->keepWaiting(); }));
    EXPECT_EQ(records->State, QRV::NetProtocol::EState::Success);
    EXPECT_EQ(Servers::CountOf("matchlist"), 1) << "only the first of two runners sends";
    EXPECT_TRUE(duel.historyMatchList().empty());

    Servers::Fail("matchlist", Failure::ServerError, 1);
    // A finished task can be run again: the earlier success doesn't stop a new request, and the
    // new failure replaces it.
    host->StartRoutine(records->running());
    ASSERT_TRUE(RunUntil([records] { return !records->keepWaiting(); }));
    EXPECT_EQ(records->State, QRV::NetProtocol::EState::Fail);
}
