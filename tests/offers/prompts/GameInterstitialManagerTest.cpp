/*
 * Runs the interstitial manager from a booted main menu and reads the outcome from its queue, from
 * shark progress and from the popups on screen. Some tests set game state such as the best score,
 * play counters or money spent, call one of the manager's TryAdd methods and check what was
 * queued. Others put a prompt into the queue by hand and let the queue display it. The state is
 * reached through singletons and statics, so it must be set before the call that depends on it.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Json.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using QueuedPrompt = GameInterstitialQueue::GameInterstitial;

/// The main menu, with the prompt kinds registered as the front end's start does.
class Prompts : public testing::Test {
protected:
    Prompts() { game.GoToMainMenu(); }

    static GameInterstitialQueue& Queue() { return *GameInterstitialManager::Instance()->GetQueue(); }
    static std::vector<std::string> QueuedIDs() {
        std::vector<std::string> ids;
        for (const QueuedPrompt& prompt : Queue().Queue()) ids.push_back(prompt.ID);
        return ids;
    }
    // Returned by reference because tests write through it too, changing the progress that the
    // game itself holds.
    static SharkProgress& Progress(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress; }

    Game game;
};

TEST_F(Prompts, EverySpecialSharkTheBestScoreReachesIsUnlockedWithAPromptOfItsOwn) {
    Rozu::_Instance->_GameStats->RaiseStat(GameStats::StatsType::highestScore, 60'000);
    // Cleared first, so that finding it set afterwards proves the unlocking call raised it.
    GameProgress::BizLogic::SpecialSharkLabAlert = false;
    GameInterstitialManager::Instance()->TryAddInterstitial_SpecialSharkUnlocked();
    EXPECT_EQ(QueuedIDs(), (std::vector<std::string>{"NewSecretSharkUnlocked_horror", "NewSecretSharkUnlocked_ice"}));
    EXPECT_EQ(Queue().Queue().front().Data->At("sharkType").AsString(), "horror");
    EXPECT_FALSE(Progress(SharkType::horror).buyLocked);
    EXPECT_FALSE(Progress(SharkType::ice).buyLocked);
    EXPECT_TRUE(Progress(SharkType::robo).buyLocked) << "100000 points";
    EXPECT_TRUE(GameProgress::BizLogic::SpecialSharkLabAlert);

    Rozu::_Instance->_GameStats->RaiseStat(GameStats::StatsType::highestScore, 10'000'000);
    GameInterstitialManager::Instance()->TryAddInterstitial_SpecialSharkUnlocked();
    // Ten million points still leave box locked. The queue was not emptied in between, so the nine
    // prompts counted below are the two from the first call and seven new ones.
    EXPECT_TRUE(Progress(SharkType::box).buyLocked) << "shielded whatever the score";
    // Each shark once, and the two before not again; vodorivovu, which the point shop sells, has no prompt.
    EXPECT_EQ(Queue().Queue().size(), 9U);
}

TEST_F(Prompts, APromptThatShowsNothingLeavesTheQueueFree) {
    // The name matches no shark, so there is nothing to open. Priority 2000 puts this prompt ahead
    // of the rating one at 0.
    Queue().AddInterstitialToQueue(QueuedPrompt("NewSecretSharkUnlocked", "nobody", 2000, false, false, true,
                                                Json::Parse(R"({"sharkType": "nobody"})")));
    Queue().AddInterstitialToQueue(QueuedPrompt("RateMe", "BizLogic", 0, true));
    GameInterstitialManager::m_alreadyRateMeShown = false;
    for (int shown = 0; shown < 2; ++shown) {
        // True means that a prompt was taken from the queue, even though no popup opened. The
        // queue has to be free again at once, or the second pass could not take the next prompt.
        EXPECT_TRUE(Queue().TryDisplayNextInterstitial(false, {}));
        EXPECT_FALSE(Queue().IsProcessing());
        EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    }
    EXPECT_TRUE(Queue().Queue().empty());
    EXPECT_TRUE(GameInterstitialManager::m_alreadyRateMeShown);
}

TEST_F(Prompts, TheNotificationsQuestionOnceAnsweredNeverReturns) {
    const QueuedPrompt query("NotificationsActivationQuery", "Activation", -1, true, true, true);
    Queue().AddInterstitialToQueue(query);
    ASSERT_TRUE(Queue().TryDisplayNextInterstitial(false, {}));
    RunSeconds(0.5);
    const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(message);
    game.Screenshot("notifications-query");
    UiInput::Tap("AcceptButton");
    RunSeconds(0.5);
    EXPECT_FALSE(Queue().IsProcessing());
    EXPECT_EQ(Queue().PersistentViewedIDs(), std::vector<std::string>{"NotificationsActivationQuery_Activation"});
    // A round trip through the save: the viewed ID comes back with it, so the same prompt is
    // refused when added again.
    Queue().Load(Queue().Save());
    Queue().AddInterstitialToQueue(query);
    EXPECT_TRUE(Queue().Queue().empty());
}

TEST_F(Prompts, CloudSaveIsNeverOfferedWhereThereIsNone) {
    Progress(SharkType::reef).sizeLevel = 20;
    Progress(SharkType::mako).playLocked = false;
    // A precondition: progress is above the threshold, so the empty queue below cannot be put down
    // to a player who has not got far enough.
    ASSERT_GT(TarvoAnalytics::GetMaxSharkProgression(), GameInterstitialManager::kCloudSaveMinSharkProgression);
    GameInterstitialManager::Instance()->TryAddInterstitial_EnableCloudSave();
    GameInterstitialManager::Instance()->TryAddInterstitial_RateMe();
    EXPECT_TRUE(Queue().Queue().empty());

    std::vector<std::string> answers;
    const Action<std::string> answer{kNoOwner, [&answers](const std::string& result) { answers.push_back(result); }};
    const QueuedPrompt invitation("EnableCloudSave", "ProgressionPopUp", 100, true);
    for (const char* button : {"EnableButton", "CloseButton"}) {
        // Opening the popup directly bypasses the queue, so both of its answers can be checked
        // even where the offer is never queued.
        GameInterstitialManager::Instance()->OpenPopup_EnableCloudSave(
            invitation, New<GameInterstitialQueue::CancelToken>(), answer);
        RunSeconds(0.5);
        game.Screenshot("cloud-save-invitation");
        UiInput::Tap(button);
        RunSeconds(0.5);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Enabled", "NoThanks"})) << "where it exists";
}

TEST_F(Prompts, TheKeptRateRuleAsksAPayingRegularOnce) {
    using namespace TarvoAnalytics;
    // The play time, day, loop count and shark level are set up front, so the first refusal comes
    // down to no advert and no purchase. One dollar spent then tips the rule.
    GameLogic::GameTime = 61;
    m_GameDay = 1;
    m_GameLoopCount = 7;
    Progress(SharkType::reef).sizeLevel = 7;
    GameInterstitialManager& prompts = *GameInterstitialManager::Instance();
    prompts.TryAddInterstitial_RateMeTarvo();
    EXPECT_TRUE(Queue().Queue().empty()) << "no advert watched, nothing bought";
    m_TotalDollarsPurchased = 1;
    prompts.TryAddInterstitial_RateMeTarvo();
    EXPECT_EQ(QueuedIDs(), std::vector<std::string>{"RateMe_BizLogic"});
    EXPECT_EQ(GameInterstitialManager::m_gameLoopsAfterRateMeShown, 2);
    GameInterstitialManager::RatedApp();
    prompts.TryAddInterstitial_RateMeTarvo();
    EXPECT_EQ(Queue().Queue().size(), 1U) << "rated";
}

}  // namespace
