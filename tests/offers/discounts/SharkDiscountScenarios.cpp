/*
 * Plays shark discounts through the real menu: the badge on the navigator slot, the cut price on
 * the buy buttons, and the popup that announces a sale. SharkDiscountsManager holds the discounts,
 * and each one records whether its announcement was shown and accepted. The first scenario takes
 * its discount from the remote configuration, and the other two add theirs by hand. Popups compete
 * for the same moments, so the scenarios answer or switch off others before they count
 * announcements.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/carousel/SharkNavigatorSlot.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "offers/discounts/SharkDiscountView.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/discounts/SharkNavigatorDiscountView.h"
#include "regional/store/SettingConfigManager.h"
#include "shop/buying/BuyingProgress.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/PopupManager.h"

namespace {

Handle<UIMenu_Main> DiscountMenu() { return UIMenu_Main::Current(); }
Ref<SharkRecord> DiscountedRecord(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark); }

// The button and the path below it must both exist, because the label found is dereferenced at
// once.
std::string LabelUnder(std::string_view button, std::string_view path) {
    return Util::FindSubObject<Label>(UiInput::Find(button), path)->GetText();
}

/// Whether the shark's slot in the navigator wears an active discount badge.
bool SlotHasBadge(SharkType shark) {
    // Slots are named by position in the navigator, so the index is looked up for the shark each
    // time.
    const auto slot = UiInput::Find("Slot_" + std::to_string(DiscountMenu()->m_sharkNavigator->GetSharkIndex(shark)));
    for (const auto& badge : slot->GetComponentsInChildren<SharkNavigatorDiscountView>()) {
        // A badge can be present but hidden, by itself or by a parent, so its presence alone is
        // not enough.
        if (badge->GetGameObject()->ActiveInHierarchy()) return true;
    }
    return false;
}

// Gives an empty handle when no popup is open or the current one is of another kind, so callers
// also use it as a yes-or-no test.
Handle<Popup_SharkDiscountInfo_Screen> DiscountPopup() {
    return PopupManager::Instance()->GetCurrentPopup<Popup_SharkDiscountInfo_Screen>();
}

/// The one-time packs that come after a launch's first run would open before the announcement, in its place.
void TakeTheOneTimePacksOffSale() {
    SettingConfigManager& switches = *SettingConfigManager::Instance();
    switches.newFirstchargeAndroid = switches.assistanceGiftAndroid = switches.dragonFishGiftAndroid = false;
}

// Tapping the slot selects the shark, and the wait lets the navigator and the buy buttons catch up
// before they are read.
void ShowMako() {
    UiInput::Tap("Slot_" + std::to_string(DiscountMenu()->m_sharkNavigator->GetSharkIndex(SharkType::mako)));
    RunSeconds(0.7);
}

TEST(SharkDiscountScenario, TheMakoOnSaleIsAnnouncedOnceAVisitAndSoldAtItsCutPrice) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    // Switched off before any run is played, so that the discount popup is not kept waiting behind
    // these rewards.
    BattlePassManager::Instance()->mEnabled = false;  // its rewards would come first after each run
    TakeTheOneTimePacksOffSale();
    SharkDiscountsManager::Instance()->ApplyDiscountsFromRemoteConfig();  // as live events will
    RunSeconds(0.6);
    // The announcement may come now or after the first run, so both places add to one count, and
    // only the total of 1 is checked.
    int announced = 0;
    if (DiscountPopup()) {  // at the start of a session
        ++announced;
        DiscountPopup()->OnButtonClose();
    }
    game.AnswerPopups();

    EXPECT_TRUE(SlotHasBadge(SharkType::mako));
    ShowMako();
    game.Screenshot("discount-mako");
    EXPECT_EQ(LabelUnder("BtnBuyGems", "Percent"), "-25%");
    EXPECT_EQ(LabelUnder("BtnBuyCoins", "Percent"), "-25%");
    EXPECT_FALSE(LabelUnder("BtnBuyGems", "TimeLeft").empty());
    const int catalogueGems = DiscountedRecord(SharkType::mako)->PriceInGems();
    // The cut is worked out in float and the fraction dropped: a price of 99 would give 74.25 and
    // so 74. The label must show this truncated number.
    const int cutGems = static_cast<int>(static_cast<float>(catalogueGems) * 0.75f);
    EXPECT_EQ(LabelUnder("BtnBuyGems", "Text"), std::to_string(cutGems));

    // Seen at the start of this session or after the first run, it is not announced again in this run of the app.
    for (int visit = 0; visit < 2; ++visit) {
        game.ChooseShark(SharkType::reef);
        game.StartRun();
        game.EndRun();
        game.LeaveResults();
        RunSeconds(0.6);
        if (DiscountPopup()) {
            ++announced;
            game.Screenshot("discount-popup");
            DiscountPopup()->OnAcceptClicked();
        }
        game.AnswerPopups();
    }
    EXPECT_EQ(announced, 1);

    // The balance is exactly the cut price, so the purchase can succeed only at the discount, and
    // the 0 left afterwards proves what was charged.
    SharkStats::OfRoot()->PremiumCurrency = cutGems;
    // Without this a confirmation would stand between the single tap and the purchase.
    BuyingProgress::m_dontAskConfirmBuy = true;
    ShowMako();
    game.Tap("BtnBuyGems");
    RunFrames(2);
    EXPECT_FALSE(DiscountedRecord(SharkType::mako)->m_progress.playLocked);
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, 0);
    // Once the shark is bought its discount no longer shows, neither on the slot nor anywhere else
    // in the menu.
    EXPECT_FALSE(SlotHasBadge(SharkType::mako));
    for (const auto& badge : DiscountMenu()->GetComponentsInChildren<SharkDiscountView>()) {
        EXPECT_FALSE(badge->GetGameObject()->ActiveInHierarchy()) << "no badge is left after a frame";
    }
}

TEST(SharkDiscountScenario, EachFrontEndVisitAnnouncesAtMostOneDiscountNotSeenYet) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    BattlePassManager::Instance()->mEnabled = false;  // its rewards would come first after each run
    TakeTheOneTimePacksOffSale();
    // Waiting popups are cleared before the discounts are added, so they cannot hide the first
    // announcement.
    game.AnswerPopups();
    SharkDiscountsManager& manager = *SharkDiscountsManager::Instance();
    // Two discounts with different ids on different sharks, both valid for a day, so neither
    // expires during the four visits.
    for (const auto& [shark, id] : {std::pair(SharkType::mako, "first"), {SharkType::tiger, "second"}}) {
        ASSERT_TRUE(manager.AddSharkDiscount(shark, DateTime::Now() + TimeSpan::FromDays(1), std::string(id), -1, -1, 0,
                                             false, 0.2f, 0.2f, false, false));
    }
    // Counts the valid discounts already announced, read from the flag that the popup sets.
    const auto shown = [&] {
        return std::ranges::count_if(manager.FindValidSharkDiscounts(false),
                                     [](const auto& discount) { return discount->notificationPopupShown; });
    };
    // This visit, then three more after runs: one announcement each while some is left unseen.
    std::vector<long> seen;
    // Visit 0 is the menu as it stands, and each later visit follows a complete run.
    for (int visit = 0; visit < 4; ++visit) {
        if (visit > 0) {
            game.ChooseShark(SharkType::reef);
            game.StartRun();
            game.EndRun();
            game.LeaveResults();
        }
        RunSeconds(1);
        const bool announced = static_cast<bool>(DiscountPopup());
        if (announced) DiscountPopup()->OnButtonClose();
        game.AnswerPopups();
        RunSeconds(1);
        EXPECT_FALSE(DiscountPopup()) << "one a visit";
        seen.push_back(shown());
        // A popup must appear exactly when the count rises. Counts of 1, 2, 2, 2 would mean popups
        // on the first two visits and none after. The first visit has no earlier count, so it is
        // compared with 1.
        EXPECT_EQ(announced, seen.size() == 1 ? seen.back() == 1 : seen.back() > seen[seen.size() - 2]);
    }
    // Both discounts have been announced by the last visit, and at most one of them on the first.
    EXPECT_EQ(seen.back(), 2);
    EXPECT_LE(seen.front(), 1);
}

TEST(SharkDiscountScenario, TheAnnouncementTellsWhichSharkThePlayerWentToSee) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    SharkDiscountsManager& manager = *SharkDiscountsManager::Instance();
    ASSERT_TRUE(manager.AddSharkDiscount(SharkType::mako, DateTime::Now() + TimeSpan::FromDays(1), std::string("told"),
                                         -1, -1, 0, false, 0.3f, 0, false, false));
    const Ref<SharkDiscount> discount = manager.GetSharkDiscountIfExists(SharkType::mako, false);
    // Passed along with the callback as its owner, and held here so that it lives through both
    // popups.
    const Ref<Object> owner = New<Object>();
    std::vector<SharkType> answers;
    // Each call asks for the same discount directly, and the callback adds its answer to one list,
    // which keeps the order of the two popups.
    const auto show = [&] {
        return manager.TryDisplaySharkDiscountInfoPopup(
            discount, TarvoAnalytics::ESharkDiscountPopupPlacement::DEBUG,
            {owner.Get(), [&](SharkType shark) { answers.push_back(shark); }}, false);
    };
    ASSERT_TRUE(show());
    EXPECT_TRUE(discount->notificationPopupShown);
    RunSeconds(0.5);
    DiscountPopup()->OnButtonClose();
    RunSeconds(0.5);
    // The discount is already marked as shown, but a direct request opens the popup again.
    ASSERT_TRUE(show());
    RunSeconds(0.5);
    DiscountPopup()->OnAcceptClicked();
    RunSeconds(0.5);
    // Closing answers none and accepting answers the shark on sale, in that order, with one answer
    // for each popup.
    EXPECT_EQ(answers, (std::vector{SharkType::none, SharkType::mako}));
    EXPECT_TRUE(discount->notificationPopupAccepted);
}

}  // namespace
