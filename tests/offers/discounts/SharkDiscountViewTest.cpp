/*
 * Checks the discount badge and the shop's discount panel by loading their prefabs, giving them
 * one shared discount and reading back label text and active state. A test places the view under a
 * fresh canvas, calls its setup, and runs frames wherever the view has to notice a change by
 * itself, such as a new end date or a purchase. The view keeps the discount it was given, so
 * editing the fixture's object afterwards reaches badges already set up.
 */
#include "app/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountIAPShop.h"
#include "offers/discounts/SharkDiscountView.h"
#include "support/Catalogue.h"
#include "ui/framework/PopupManager.h"

namespace {

using namespace engine;

class DiscountBadges : public CatalogueTest {
protected:
    Handle<SharkDiscountView> Place() {
        const Handle<GameObject> screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        return Instantiate(Resources::Load<SharkDiscountView>("UIPrefabs/Popups/Parts/DiscountBadge"),
                           screen->GetTransform());
    }
    static std::string TextOf(const Handle<SharkDiscountView>& view, std::string_view name) {
        return Util::FindSubObject<Label>(view->GetGameObject(), name)->GetText();
    }

    // The two cuts differ on purpose: a badge reading the wrong currency would show -10% where
    // -25% is due.
    Ref<SharkDiscount> discount = [] {
        const auto made = New<SharkDiscount>();
        made->sharkType = SharkType::mako;
        made->coinsDiscount = 0.25f;
        made->gemsDiscount = 0.1f;
        made->localEndDate = DateTime::Now() + TimeSpan::FromHours(5);
        return made;
    }();
};

TEST_F(DiscountBadges, ReadTheirOwnCurrencysCutAndTheTimeLeft) {
    Screen::Resize(1920, 1080);
    const Handle<SharkDiscountView> coins = Place(), gems = Place();
    coins->Setup(discount, /*showGems=*/false);
    gems->Setup(discount, /*showGems=*/true);
    EXPECT_EQ(TextOf(coins, "Percent"), "-25%");
    EXPECT_EQ(TextOf(gems, "Percent"), "-10%");
    EXPECT_TRUE(coins->GetGameObject()->ActiveSelf());
    // Just under five hours remain by now; whether that reads as 5 hours or as 4 hours 59, there
    // is a 5 to find.
    EXPECT_NE(TextOf(coins, "TimeLeft").find("5"), std::string::npos);

    // Less than a whole second left counts as none: the last words, and the badge goes.
    discount->localEndDate = DateTime::Now() + TimeSpan::FromSeconds(0.4);
    // Setup is not called again, so only a frame lets the badges see the new end.
    RunFrames();
    EXPECT_EQ(TextOf(coins, "TimeLeft"), Localization::instance()->Get("FE_SHARKDISCOUNT_LAST_CHANCE"));
    EXPECT_FALSE(coins->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(coins->HasDiscount());
    EXPECT_FALSE(gems->HasDiscount());
}

TEST_F(DiscountBadges, HideForNoDiscountAndOnceTheSharkIsBought) {
    const Handle<SharkDiscountView> view = Place();
    view->Setup(nullptr, true);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    view->Setup(discount, true);
    RunFrames();
    EXPECT_TRUE(view->HasDiscount());
    // Changes only the catalogue, not the discount, so the view has to ask about ownership itself
    // on a later frame.
    Own(SharkType::mako);
    RunFrames();
    EXPECT_FALSE(view->HasDiscount());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

TEST_F(DiscountBadges, ATapWithNoMenuToAnswerItDoesNothing) {
    const Handle<SharkDiscountView> view = Place();
    view->Setup(discount, true);
    view->OnButton_SharkDiscount();
    // Gives a popup that opens on a later frame the chance to appear before the check.
    RunFrames();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
}

}  // namespace

namespace {

TEST_F(DiscountBadges, TheShopPanelShowsTheCutOfTheCurrencyThatBuysTheShark) {
    struct Case {
        bool buyLocked, owned;
        int percent;
    };
    // While buying is locked, gems buy the shark and 0.1 reads as 10; once it is open, coins do
    // and 0.25 reads as 25; when it is owned no currency is left, and the label is expected to say
    // "-0%".
    for (const auto [buyLocked, owned, percent] : {Case{true, false, 10}, {false, false, 25}, {false, true, 0}}) {
        SCOPED_TRACE(percent);
        ProgressOf(SharkType::mako).buyLocked = buyLocked;
        ProgressOf(SharkType::mako).playLocked = !owned;
        const Handle<GameObject> screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        const auto panel =
            Instantiate(Resources::Load<SharkDiscountIAPShop>("UIPrefabs/Popups/Parts/SharkDiscountShopPanel"),
                        screen->GetTransform());
        panel->Setup(discount, nullptr);
        EXPECT_EQ(panel->m_percentage->GetText(), Concat("-", percent, "%"));
        EXPECT_EQ(panel->m_sharkName->GetText(), sharks->GetStats(SharkType::mako)->LocalisedShortName());
    }
}

}  // namespace
