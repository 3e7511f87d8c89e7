#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/popups/QRVPopupMessageCountdown.h"
#include "run/input/InputManager.h"
#include "run/state/GameLogic.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"

namespace {

namespace Servers = standins::Servers;
using QRV::PVPUIManager;
using QRV::QRVPVPManager;
using standins::Failure;

/// A match found for "r1" against a bot that ends at once with 300, and a run that scored 500.
class DuelUploadTest : public CatalogueTest {
protected:
    // The order matters: the servers and the bot's run are set up first, the user id is stored
    // before the manager's Init, and matching starts after the wait for m_getUserInited.
    DuelUploadTest() {
        standins::StartServers();
        standins::DuelServer::SetBotRun(standins::DuelServer::BotRun::AtSetScore, 300);
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        Preferences::SetString("TarvoID", "r1");
        QRVPVPManager::Instance()->Init();
        QRVPVPManager::Instance()->refreshData();
        EXPECT_TRUE(RunUntil([] { return QRV::QRVSharkCameraManager::Instance()->m_getUserInited; }));
        const Handle<QRV::QRVPVPMatching> matching =
            GameObject::Create("Matching")->AddComponent<QRV::QRVPVPMatching>();
        bool found = false;
        // The callback writes to a local variable, so the constructor waits for the match before
        // it goes on.
        matching->startMatchingRequest(false, "shallows", SharkType::mako,
                                       {matching, [&found](const auto&, const auto&) { found = true; }}, {}, 0, 0, -1);
        EXPECT_TRUE(RunUntil([&found] { return found; }, 20));
        GameLogic::SetPlayerScore(500);
    }

    void Upload() {
        // Starting from zero lets a test upload twice and expect closed to be 1 after each.
        closed = 0;
        PVPUIManager::Instance()->checkResultPopup({&ui, [this] { ++closed; }});
    }
    static Handle<QRV::QRVPopupMessageCountdown> FailurePopup() {
        return FindComponent<QRV::QRVPopupMessageCountdown>();
    }
    // Asks the manager on each call, so a test reads the record that is current after a refresh.
    // It needs a match to exist, which the constructor sees to.
    static const QRV::QRVMatchVO& Match() { return *QRVPVPManager::Instance()->currentMatchVo(); }

    // Initialised before the constructor's body runs, hence before the servers are started.
    PVPUIManager& ui = *PVPUIManager::Instance();
    int closed = 0;
};

}  // namespace

TEST_F(DuelUploadTest, TheScoreGoesUpThenTheMatchIsRefreshedASecondLater) {
    Upload();
    ASSERT_TRUE(RunUntil([this] { return closed == 1; }));
    EXPECT_TRUE(ui.showResultUI);
    EXPECT_EQ(Servers::CountOf("scorev2"), 1);
    EXPECT_EQ(Match().player()->score, 500);
    EXPECT_EQ(Match().opponent()->score, 300);
    EXPECT_EQ(Match().status, QRV::MatchStatus::end) << "refilled by the refresh";
    EXPECT_EQ(Match().isWinner(), 1);
}

TEST_F(DuelUploadTest, AFailedRefreshKeepsTheMatchAsUploaded) {
    // The empty entry stands for a server error and the other for a reply that carries an error.
    // Each spoils one request, and the second round uploads the same match again.
    for (const char* reply : {R"({"err": "busy"})", ""}) {
        SCOPED_TRACE(reply);
        if (*reply)
            Servers::Answer("matchinfo", reply, 1);
        else
            Servers::Fail("matchinfo", Failure::ServerError, 1);
        Upload();
        ASSERT_TRUE(RunUntil([this] { return closed == 1; }));
        EXPECT_TRUE(ui.showResultUI);
        EXPECT_EQ(Match().matchId, QRVPVPManager::Instance()->currentMatchId());
        EXPECT_EQ(Match().player()->score, 500);
        EXPECT_EQ(Match().opponent()->score, 300);
    }
}

TEST_F(DuelUploadTest, AFailedUploadOffersARetryAndGivingUpLeavesForTheLobby) {
    // One request fails, so the retry reaches the server and brings the count of uploads to 2.
    Servers::Fail("scorev2", Failure::ServerError, 1);
    Upload();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FailurePopup()); }));
    EXPECT_EQ(closed, 0);
    // In this popup the cancel button means retry, and the accept button further down means giving
    // up.
    FailurePopup()->closeNow(ECloseAction::CancelButton);
    ASSERT_TRUE(RunUntil([this] { return closed == 1; }));
    EXPECT_TRUE(ui.showResultUI) << "the retry went through";
    EXPECT_EQ(Servers::CountOf("scorev2"), 2);

    Servers::Answer("scorev2", R"({"err": "bad auth"})", 1);
    Upload();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FailurePopup()); }));
    FailurePopup()->closeNow(ECloseAction::AcceptButton);
    RunFrames(2);
    // The callback runs after giving up as well, so closed alone does not tell the outcomes apart;
    // showResultUI does.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ui.showResultUI) << "given up: back to the lobby";
}

TEST_F(DuelUploadTest, TheFailureLeftAloneForTwoMinutesOpensTheResult) {
    Servers::Fail("scorev2", Failure::Refuse, 1);
    Upload();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FailurePopup()); }));
    // At 110 seconds the popup must still be waiting. The 15 more allowed below reach 125, just
    // past the two minutes.
    RunSeconds(110);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(RunUntil([this] { return closed == 1; }, 15));
    EXPECT_TRUE(ui.showResultUI);
}
