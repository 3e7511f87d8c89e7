#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "frontend/sharks/Menu_Shark.h"
#include "regional/duel/Menu_PVPProcess.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/QRVPopupMessage.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "ui/framework/MenuManager.h"

namespace {

namespace Servers = standins::Servers;
using QRV::PVPUIManager;
using QRV::QRVPVPManager;

SharkStats& DuelSharks() { return *SharkStats::OfRoot(); }

Handle<Menu_PVPProcess> DuelMatchScreen() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPProcess>() : nullptr;
}

bool DuelMatchFailedShows() {
    const Handle<QRV::QRVPopupMessage> message = FindComponent<QRV::QRVPopupMessage>();
    return message && message->text->GetText() == Localization::instance()->Get("QRV_PVP_MATCH_FAIL_M");
}

/// On the main menu with mako, the duel's profile and configuration in hand, and the match screen opened for a wager.
class DuelMatch : public testing::Test {
protected:
    DuelMatch() {
        game.ChooseShark(SharkType::mako);
        QRVPVPManager& duel = *QRVPVPManager::Instance();
        duel.StartRoutine(duel.PrepareDataThenOpenPVPMenu());
        game.WaitUntil("the duel's data", [&duel] { return duel.IsAllPrepareTaskSuccessed(); });
        DuelSharks().Currency = 1000;
        DuelSharks().PremiumCurrency = 100;
    }
    void Open(bool gems) {
        config = QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
        ASSERT_TRUE(config);
        MenuManager::Instance()->OpenPVPProcess(gems, config);
        ASSERT_TRUE(DuelMatchScreen());
    }
    static bool Found() {
        return DuelMatchScreen() && DuelMatchScreen()->m_matchComplete->ActiveSelf() && PVPUIManager::isPVP;
    }

    Game game;
    Ref<QRV::QRVPvpSharkConfig> config;
};

}  // namespace

TEST_F(DuelMatch, TheScreenSearchesUnderARollingPortraitThenTakesAndSavesTheWager) {
    Open(true);
    const Handle<Menu_PVPProcess> screen = DuelMatchScreen();
    EXPECT_TRUE(screen->m_pvpCenter->ActiveSelf());
    EXPECT_TRUE(screen->m_imageGemsIcon->ActiveSelf());
    EXPECT_FALSE(screen->m_imageCoinsIcon->ActiveSelf());
    EXPECT_EQ(screen->m_textRewardAmount->GetText(), std::to_string(config->gemReward()));
    EXPECT_EQ(screen->m_textPointRewardAmount->GetText(), std::to_string(config->pointGem()));
    EXPECT_EQ(screen->profileOp->userName->GetText(), "???");
    EXPECT_EQ(screen->profileMe->userName->GetText(), QRVPVPManager::Instance()->playerVo()->UserName);
    ASSERT_TRUE(RunUntil([&screen] { return static_cast<bool>(screen->sharkMe->shown()); }, 5));
    RunSeconds(0.5);
    game.Screenshot("duel-searching");

    const int gems = DuelSharks().PremiumCurrency;
    ASSERT_TRUE(RunUntil(Found, 10));
    const int wager = PVPUIManager::priceGems(SharkType::mako);
    EXPECT_GT(wager, 0);
    EXPECT_EQ(DuelSharks().PremiumCurrency, gems - wager);
    EXPECT_EQ(DuelSharks().Currency, 1000) << "a gem duel takes no coins";
    EXPECT_FALSE(screen->m_pvpCenter->ActiveSelf());
    const Ref<QRV::QRVPlayerVO>& opponent = QRVPVPManager::Instance()->currentMatchVo()->opponent();
    EXPECT_EQ(screen->profileOp->userName->GetText(), opponent->UserName);
    ASSERT_TRUE(RunUntil([&screen] { return static_cast<bool>(screen->sharkOp->shown()); }, 5));
    RunSeconds(0.6);
    game.Screenshot("duel-found");
}

TEST_F(DuelMatch, NoOpponentWithinThirtySecondsLeadsBackToTheLobbyAndTakesNothing) {
    standins::DuelServer::NeverPair();
    Open(false);
    RunSeconds(Menu_PVPProcess::MATCHING_TIMEOUT - 2);
    EXPECT_FALSE(DuelMatchFailedShows());
    ASSERT_TRUE(RunUntil(DuelMatchFailedShows, 5));
    game.Screenshot("duel-no-opponent");
    const int polls = Servers::CountOf("queueinfo");
    EXPECT_GE(polls, Menu_PVPProcess::MATCHING_TIMEOUT - 3) << "one poll a second";
    standins::DuelServer::NeverPair(false);
    RunSeconds(5);
    EXPECT_EQ(Servers::CountOf("queueinfo"), polls) << "the search has stopped";
    EXPECT_FALSE(PVPUIManager::isPVP);
    EXPECT_EQ(DuelSharks().Currency, 1000);
}
