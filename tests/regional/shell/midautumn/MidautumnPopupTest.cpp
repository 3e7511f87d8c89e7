#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/QRVCheckHaveItemManager.h"
#include "regional/shell/midautumn/MidautumnUIView.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"

namespace {

using standins::Payment;

// Gives the states in the order of the four buttons, so a whole row can be compared at once.
std::vector<bool> Interactable(const Midautumn& widgets) {
    std::vector<bool> states;
    for (const auto& button :
         {widgets.wuping1price_btn, widgets.wuping2price_btn, widgets.wuping3price_btn, widgets.wuping4price_btn}) {
        states.push_back(button->Interactable());
    }
    return states;
}

/// Takes a mermaid's pack out of the store's pack list, as a store that does not sell it would.
void HideThePack(std::string_view analyticsName) {
    for (const auto& pack : Tarvo::InAppPurchase::packProductLis) {
        // The pack stays in the list under another name, so a search by the old name finds nothing
        // while the list keeps its length.
        if (pack->analyticsName == analyticsName) pack->analyticsName += "_elsewhere";
    }
}

// Returns an empty handle if the popup is not of this type. The two frames let it set up its
// widgets before they are read.
Handle<MidautumnUIView> OpenTheMermaids() {
    const auto popup = PopupManager::Instance()->StelwinOpenPopup(EPopupType::Midautumn).As<MidautumnUIView>();
    RunFrames(2);
    return popup;
}

}  // namespace

TEST(MermaidPopup, APackPurchaseLocksTheFourButtonsUntilItEndsAndAPaidOneClosesWithTheMermaidGiven) {
    Game game;
    game.GoToMainMenu();
    // Rhoda's is the pack behind the second button, which is clicked further down.
    HideThePack("MERMAIDRHODA");
    const auto popup = OpenTheMermaids();
    ASSERT_TRUE(popup);
    const Midautumn& widgets = *popup->componentObj;
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));
    EXPECT_TRUE(widgets.wuping1pricebg->ActiveSelf());
    EXPECT_FALSE(widgets.havebuy1_img->ActiveSelf());

    standins::Payments::Next(Payment::Decline);
    ExpectError("MidautumnUIView 购买失败");
    widgets.wuping1price_btn->onClick();
    // Checked before any frame runs: the lock must be in place when onClick returns, or a second
    // click could start another purchase.
    EXPECT_EQ(Interactable(widgets), (std::vector{false, false, false, false}));
    RunSeconds(2);
    // After the refusal the popup is still open and nothing has been given.
    ASSERT_TRUE(popup);
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));
    EXPECT_FALSE(QRVCheckHaveItemManager::Instance()->haveItem("Mermaid Noera"));

    // A mermaid whose pack the store lacks: one error line, and nothing else changes.
    ExpectError("MidautumnUIView 未找到对应的礼包");
    widgets.wuping2price_btn->onClick();
    EXPECT_EQ(Interactable(widgets), (std::vector{true, true, true, true}));

    standins::Payments::Next(Payment::Approve);
    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.mermaidnoera");
    ExpectError("MidautumnUIView 购买完成##");
    widgets.wuping1price_btn->onClick();
    RunSeconds(2);
    // The handle turns false once the popup is destroyed, so this shows that the paid purchase
    // closed it.
    EXPECT_FALSE(popup);
    EXPECT_TRUE(FindComponent<InterstitialRewards>());
    EXPECT_TRUE(QRVCheckHaveItemManager::Instance()->haveItem("Mermaid Noera"));

    // Opened again, the first mermaid shows its bought mark in place of its price.
    game.AnswerPopups();
    // A new popup is needed, as the bought mark is read from what the player owns when it opens.
    // The second mermaid, not bought, keeps its price.
    const auto again = OpenTheMermaids();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->componentObj->wuping1pricebg->ActiveSelf());
    EXPECT_TRUE(again->componentObj->havebuy1_img->ActiveSelf());
    EXPECT_TRUE(again->componentObj->wuping2pricebg->ActiveSelf());
}

TEST(MermaidPopup, ItsButtonsAreInReachOverTheMainMenuAndItsCloseButtonClosesIt) {
    Game game;
    game.GoToMainMenu();
    const auto popup = OpenTheMermaids();
    ASSERT_TRUE(popup);
    RunSeconds(0.5);
    // Its corner is the coins and gems bar's: the frame stands below it.
    for (const char* button : {"Items/Item1/PriceBg/BtnBuy", "Items/Item4/PriceBg/BtnBuy", "CloseButton"}) {
        EXPECT_TRUE(UiInput::CanReach(std::string("Midautumn(Clone)/Frame/") + button)) << button;
    }
    game.Tap("Midautumn(Clone)/Frame/CloseButton");
    RunSeconds(0.5);
    EXPECT_FALSE(popup);
}

TEST(MermaidPopup, TheSquidForCoinsShowsTheCoinAndItsPriceAndTheMermaidsTheirMoneyPrices) {
    Game game;
    game.GoToMainMenu();
    const auto popup = OpenTheMermaids();
    ASSERT_TRUE(popup);
    const Midautumn& widgets = *popup->componentObj;
    const auto priceOf = [](const Handle<Button>& button) {
        // Inactive labels are included, so a price is found even when its object is switched off.
        return button->GetGameObject()->GetComponentInChildren<Label>(Inactive::Include)->GetText();
    };
    const auto iconOf = [](const Handle<Button>& button) {
        return button->GetTransform()->FindDescendant("Icon")->GetComponent<Image>()->GetSprite();
    };
    RunSeconds(0.5);
    game.Screenshot("mermaids");
    // The fourth item costs coins, shown with a thousands separator and the coin icon; the mermaid
    // on the first button has a money price and the cart icon.
    EXPECT_EQ(priceOf(widgets.wuping4price_btn), "12,000");
    EXPECT_EQ(iconOf(widgets.wuping4price_btn), Resources::Load<Sprite>("UI/Icons/coin"));
    EXPECT_EQ(priceOf(widgets.wuping1price_btn), "30元");
    EXPECT_EQ(iconOf(widgets.wuping1price_btn), Resources::Load<Sprite>("UI/Icons/cart"));
}
