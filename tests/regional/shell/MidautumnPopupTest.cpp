#include "engine/ui/controls/Button.h"
#include "regional/shell/MidautumnUIView.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"

namespace {

using standins::Payment;

std::vector<bool> Interactable(const Midautumn& widgets) {
    std::vector<bool> states;
    for (const auto& button :
         {widgets.wuping1price_btn, widgets.wuping2price_btn, widgets.wuping3price_btn, widgets.wuping4price_btn}) {
        states.push_back(button->Interactable());
    }
    return states;
}

/// The small gift box's pack stands in for the first mermaid's, and no other pack bears the mermaids' names.
void SellTheGiftBoxAsTheFirstMermaid() {
    for (const auto& pack : Tarvo::InAppPurchase::packProductLis) {
        // The suffix must come before the next check: the other way round, the gift box would
        // receive its new name and at once lose it again to "_elsewhere".
        if (pack->analyticsName.starts_with("MERMAID")) pack->analyticsName += "_elsewhere";
        if (pack->ProductIdentifier() == "com.tarvo.Gulpy.expand9") pack->analyticsName = "MERMAIDNOERA";
    }
}

Handle<MidautumnUIView> OpenTheMermaids() {
    const auto popup = PopupManager::Instance()->StelwinOpenPopup(EPopupType::Midautumn).As<MidautumnUIView>();
    RunFrames(2);
    return popup;
}

}  // namespace

TEST(MermaidPopup, APackPurchaseLocksTheFourButtonsUntilItEndsAndAPaidOneCloses) {
    // Where the shop lacks the mermaids, the ownership check says so.
    for (const char* item : {"Mermaid Noera", "Mermaid Rhoda", "Mermaid Zombie", "Vampire Squid"}) {
        ExpectError(std::string("物品未找到?? ") + item);
    }
    Game game;
    game.GoToMainMenu();
    SellTheGiftBoxAsTheFirstMermaid();
    const auto popup = OpenTheMermaids();
    ASSERT_TRUE(popup);
    const Midautumn& widgets = *popup->componentObj;
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));

    standins::Payments::Next(Payment::Decline);
    ExpectError("MidautumnUIView 购买失败");
    widgets.wuping1price_btn->onClick();
    // No frame has run since the click, so the lock is set inside the click handler itself and
    // leaves no gap for a second purchase.
    EXPECT_EQ(Interactable(widgets), (std::vector{false, false, false, false}));
    RunSeconds(2);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));

    // A mermaid whose pack the store lacks: one error line, and nothing else changes.
    ExpectError("MidautumnUIView 未找到对应的礼包");
    widgets.wuping2price_btn->onClick();
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));

    standins::Payments::Next(Payment::Approve);
    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.expand9");
    ExpectError("MidautumnUIView 购买完成##");
    widgets.wuping1price_btn->onClick();
    RunSeconds(2);
    // The handle turns false once the popup is gone. The widgets reference points into that popup,
    // so it must not be read from here on.
    EXPECT_FALSE(popup);
    EXPECT_TRUE(FindComponent<InterstitialRewards>());
}
