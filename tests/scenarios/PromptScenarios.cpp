/*
 * Checks that a best score at a special shark's mark unlocks the shark, announces it once and
 * leads to it in the carousel. One game plays three runs, a point short of the mark, at it and a
 * point beyond, and RunTo carries each from its start to the menu or the announcement.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_GameInterstitial.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "run/state/GameStats.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr SharkType kFirstSpecialShark = SharkType::horror;

bool SpecialSharkPopupShows() {
    return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_GameInterstitial_SpecialSharkUnlocked>());
}

/// Ends a run whose score beat `score`, and leaves its results for the menu, stopping at the special shark's popup.
void RunTo(Game& game, int64_t score) {
    game.ChooseShark(SharkType::reef);
    game.StartRun();
    // Raised while the run is still on, so that the new best score is in place when the run ends.
    Rozu::_Instance->_GameStats->RaiseStat(GameStats::StatsType::highestScore, score);
    game.EndRun();
    game.WaitUntil("the menu or the special shark", [] {
        // Has to come first: the last branch closes popups other than the results, and would close
        // the very one that is awaited.
        if (SpecialSharkPopupShows()) return true;
        const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
        if (popup && popup->mPopupType == EPopupType::ResultsScreen) {
            if (UiInput::Find("SkipArea")) UiInput::Tap("SkipArea");
            UiInput::Tap("BtnNext");
        } else if (popup) {
            popup->Close(ECloseAction::PopupXButton);
        }
        // The popup was read before it was closed, so a poll that closes one still returns false,
        // and a later poll must find none left.
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Main && !popup &&
               Rozu::_FlowManager->State == FlowManager::EState::InFrontEnd;
    });
    // Gives a late popup time to appear, without which the checks for its absence could pass too
    // early.
    RunSeconds(1);
}

TEST(SpecialSharkScenario, ABestScorePastItsMarkUnlocksItOnceAndAcceptingShowsItInTheCarousel) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    BattlePassManager::Instance()->mEnabled = false;  // its rewards would come first after each run
    const Ref<SharkStats::Stats> special = SharkStats::OfRoot()->GetStats(kFirstSpecialShark);
    ASSERT_TRUE(special->m_progress.buyLocked);
    const int mark = special->UnlockSpecialSharkAtScore();

    RunTo(game, mark - 1);
    EXPECT_FALSE(SpecialSharkPopupShows()) << "one point short";
    EXPECT_TRUE(special->m_progress.buyLocked);

    RunTo(game, mark);
    ASSERT_TRUE(SpecialSharkPopupShows());
    game.Screenshot("special-shark-unlocked");
    // The popup's arrival already means unlocked; accepting it only moves the carousel.
    EXPECT_FALSE(special->m_progress.buyLocked);
    UiInput::Tap("AcceptButton");
    game.WaitUntil("the carousel at the special shark", [] {
        const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
        return menu && menu->CurrentShark == kFirstSpecialShark &&
               !SharksCarouselManager::Instance()->SharksAreScrolling();
    });
    game.Screenshot("special-shark-in-carousel");
    // A price in gems above 0 decides for the gem button; otherwise the coin button and the coin
    // price are checked.
    const bool byGems = special->PriceInGems() > 0;
    const std::string button = byGems ? "BtnBuyGems" : "BtnBuyCoins";
    ASSERT_TRUE(UiInput::CanReach(button)) << "buyable now";
    EXPECT_EQ(UiInput::Find(button + "/Body/Face/Text")->GetComponent<Label>()->GetText(),
              MainMenuHelpers::AmountText(byGems ? special->PriceInGems() : special->PriceInCoins()));

    EXPECT_FALSE(special->m_progress.buyLocked);
    EXPECT_TRUE(GameInterstitialManager::Instance()->GetQueue()->Queue().empty());
    // One point more is a new best score again, so the popup would have a reason to return if it
    // were not limited to one showing.
    RunTo(game, mark + 1);
    EXPECT_FALSE(SpecialSharkPopupShows()) << "it never comes back";
}

}  // namespace
