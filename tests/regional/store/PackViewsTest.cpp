/*
 * Opens the pack popups in a running game and checks what they show, then checks how
 * QRVPackButtonsController places the pack buttons. The popup tests build a pack with Pack, give
 * it a price with Price and then put it on screen. The button tests lay out small trees on a
 * canvas of 1920 by 1080 and run frames before reading positions, since the controller does its
 * placing as frames pass. A last test goes through the game's own menu in a small window.
 */
#include <fmt/core.h>
#include <set>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/IAPPack.h"
#include "regional/store/IAPPackSharkCoinGem.h"
#include "regional/store/PackButtons.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/Trees.h"
#include "ui/widgets/UIColorFX.h"

namespace {

using QRV::PackLocalStoreProduct;

// Expected texts are looked up by key, so the tests do not depend on the wording of a language.
std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

// The name and description are text keys borrowed from a shop item; a pack made here has no price
// until Price is called.
Ref<PackLocalStoreProduct> Pack(std::vector<QRV::ShopItemIAP> items, std::vector<SharkType> sharks = {}) {
    const auto pack = New<PackLocalStoreProduct>();
    pack->productIdentifier = "com.tarvo.Gulpy.test";
    pack->analyticsName = "testPack";
    pack->packName = "SHOP_ITEM_ANTIDOTE";
    pack->description = "SHOP_ITEM_ANTIDOTE_DESC";
    pack->goods->shopItemIaps = std::move(items);
    pack->goods->sharks = std::move(sharks);
    return pack;
}

// Gives the pack the remote product data a price comes from. The views show the ready text, 30元,
// and not the number.
void Price(const Ref<PackLocalStoreProduct>& pack) {
    pack->SetRemoteProductInfo(
        New<Tarvo::IAP::RemoteStoreProductInfo>(pack->productIdentifier, "30元", "30", 30, "CNY"));
}

template <class View>
Handle<View> Shown(std::string_view path, const Ref<PackLocalStoreProduct>& pack) {
    // The view must sit on the popup's root object, where GetComponent looks; it is filled by
    // setup after the popup exists.
    const Handle<View> view = QRV::ZQEAPI::showOnPopup(path, pack->packName, nullptr, true)->GetComponent<View>();
    view->setup(pack);
    return view;
}

TEST(PackViews, ListTheItemsInOrderAndWhatTheyPayBack) {
    Game game;
    game.GoToMainMenu();
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Antidote", 9, false);
    // Nine antidotes and three more make two beyond the ten carried, 40 coins each.
    const auto pack = Pack({{"Antidote", 3}, {"Crown", 1}, {"Royal Sash", 1}});
    Price(pack);
    const auto view = Shown<QRV::IAPPackBackItems>("prefabs/IAPPackBackItems", pack);
    RunFrames(2);
    game.Screenshot("pack-back-items");

    std::vector<std::string> rows, costs;
    for (const auto& row : view->GetComponentsInChildren<QRV::UIGoodsItemBack>()) {
        rows.push_back(row->amount->GetText());
        costs.push_back(row->cost->GetText());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{Text("SHOP_ITEM_ANTIDOTE") + "X3", Text("SHOP_ITEM_CROWN"),
                                              Text("SHOP_ITEM_ROYAL_SASH")}));
    // The cost is for the whole row: three antidotes at 40 make 120, although two of them are paid
    // back.
    EXPECT_EQ(costs, (std::vector<std::string>{"120" + Text("FE_POPUP_IAP_COINS"), "40" + Text("FE_POPUP_IAP_GEMS"),
                                               "25" + Text("FE_POPUP_IAP_GEMS")}));
    EXPECT_EQ(view->description->GetText(), Text("SHOP_ITEM_ANTIDOTE_DESC") + Text("QRV_COMMA") +
                                                Text("QRV_UPGRADE_PAYBACK") + "80" + Text("FE_POPUP_IAP_COINS"));
    EXPECT_EQ(view->price->GetText(), "30元");
}

// The gift box row keeps its cost label but switches it off; the crown beside it shows that the
// label is judged row by row.
TEST(PackViews, AnItemThatOnlyPacksSellShowsNoPrice) {
    Game game;
    game.GoToMainMenu();
    const auto pack = Pack({{"GIFT_BOX_10", 1}, {"Crown", 1}});
    Price(pack);
    const auto view = Shown<QRV::IAPPackBackItems>("prefabs/IAPPackBackItems", pack);
    RunFrames(2);
    std::vector<bool> costsShown;
    for (const auto& row : view->GetComponentsInChildren<QRV::UIGoodsItemBack>()) {
        costsShown.push_back(row->cost->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(costsShown, (std::vector<bool>{false, true}));
}

TEST(PackViews, AHolidayPackWithoutAPriceShowsItsTip) {
    Game game;
    game.GoToMainMenu();
    const auto pack = Pack({}, {SharkType::greatWhite});
    // Each call opens a new popup for the same pack, so the two views differ only in the price set
    // between them.
    const auto open = [&] {
        const auto view = QRV::ZQEAPI::showOnPopup("prefabs/IAPPackShark", pack->packName, nullptr, true)
                              ->GetComponent<QRV::Popup_HolidayPack>();
        view->Step(pack);
        return view;
    };
    const auto unpriced = open();
    EXPECT_TRUE(unpriced->noProductTip->ActiveSelf());
    EXPECT_FALSE(unpriced->content->ActiveSelf());

    Price(pack);
    const auto priced = open();
    RunFrames(2);
    game.Screenshot("pack-great-white");
    EXPECT_FALSE(priced->noProductTip->ActiveSelf());
    EXPECT_EQ(priced->price->GetText(), "30元");
    EXPECT_EQ(priced->sharkName->GetText(), SharkStats::OfRoot()->GetStats(SharkType::greatWhite)->LocalisedName());
}

TEST(PackViews, TheGreatWhitesButtonGoesOnceItsSharkCanBeBought) {
    Game game;
    game.GoToMainMenu();
    // Looks among inactive objects too, so a button that is hidden already fails on its state
    // below and not by being missing.
    const auto button = FindComponent<QRV::IAPPackButtonViaShark>(Inactive::Include);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->product);
    EXPECT_EQ(button->product->Goods().Sharks()[0], SharkType::greatWhite);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    // Changes the live progress of the shark without any event; the button has to notice it by
    // itself within two frames.
    SharkStats::OfRoot()->GetStats(SharkType::greatWhite)->m_progress.buyLocked = false;
    RunFrames(2);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

// One column of 200 wide cells down the right edge has x = 960 - 100 = 860. Places start at 540 -
// 180 = 360 and step by 180: 360, 180, 0, -180 and -360. The menu's column covers y from -200 to
// 200, and a 100 high button at 180 would reach down to 130, so only 360 and -360 are free.
TEST(PackButtons, StandDownTheRightEdgeClearOfTheMenusControlsAndWaitForRoomWhenThereIsNone) {
    Screen::Resize(1280, 720);  // a canvas of 1920 by 1080
    const Tree tree(R"(
Canvas: {}
children:
  Overlay:
    RectTransform: {anchor: Fill}
    children:
      Column: {RectTransform: {anchor: Right, position: [-100, 0], size: [120, 400]}, Button: {}}
      Entries:
        RectTransform: {anchor: Fill}
        QRVPackButtonsController: {buttons: [A, Hidden, B, C], cell: [200, 360], inset: [0, 0, 0, 0], columns: 1}
        children:
          A: {RectTransform: {size: [100, 100]}}
          Hidden: {RectTransform: {size: [100, 100]}, active: false}
          B: {RectTransform: {size: [100, 100]}}
          C: {RectTransform: {size: [100, 100]}}
)");
    const Handle<Transform> canvas = tree.Get("");
    const auto at = [&](const char* button) {
        return ToVector2(canvas->InverseTransformPoint(tree.Get(button)->Position()));
    };
    const auto controller = tree.Get("Entries")->GetComponent<QRV::QRVPackButtonsController>();
    const auto isShown = [&](const char* button) { return controller->IsShown(*tree.Get(button)->GetGameObject()); };
    RunFrames(2);
    // Places down the edge half a cell apart; the menu's column takes the three in the middle.
    EXPECT_TRUE(Near(at("A"), {860, 360}));
    EXPECT_TRUE(Near(at("B"), {860, -360}));
    EXPECT_FALSE(tree.Get("Hidden")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(isShown("C")) << "no room is left for it";

    // With the middle free again the buttons close up in list order: A keeps 360, B moves to 180
    // and C takes 0.
    tree.Get("Column")->GetGameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(Near(at("B"), {860, 180}));
    EXPECT_TRUE(isShown("C")) << "it comes back once there is room";
    EXPECT_TRUE(Near(at("C"), {860, 0}));
    EXPECT_FALSE(tree.Get("Hidden")->GetGameObject()->ActiveSelf()) << "what its feature hid stays hidden";
}

// The slot has a HitArea in place of a Button but the same rectangle as the menu's column above,
// so the same two places remain.
TEST(PackButtons, KeepClearOfTapTargetsThatAreNotControls) {
    Screen::Resize(1280, 720);  // a canvas of 1920 by 1080: five places down the edge, half a cell apart
    const Tree tree(R"(
Canvas: {}
children:
  Overlay:
    RectTransform: {anchor: Fill}
    children:
      Slot: {RectTransform: {anchor: Right, position: [-100, 0], size: [120, 400]}, HitArea: {}}
      Entries:
        RectTransform: {anchor: Fill}
        QRVPackButtonsController: {buttons: [A, B], cell: [200, 360], inset: [0, 0, 0, 0], columns: 1}
        children:
          A: {RectTransform: {size: [100, 100]}}
          B: {RectTransform: {size: [100, 100]}}
)");
    RunFrames(2);
    const Vector2 at = ToVector2(tree.Get("")->InverseTransformPoint(tree.Get("B")->Position()));
    EXPECT_TRUE(Near(at, {860, -360})) << "the slot's place is passed over, as a button's would be";
}

// Two places are free for three buttons. The more button takes the top one and the buttons take
// turns in the other, one a page, so three presses come round to A.
TEST(PackButtons, TakeTurnsBesideTheMoreButtonWhereTheyDoNotAllFit) {
    Screen::Resize(1280, 720);  // a canvas of 1920 by 1080: five places down the edge, the middle three the menu's
    const Tree tree(R"(
Canvas: {}
children:
  Overlay:
    RectTransform: {anchor: Fill}
    children:
      Column: {RectTransform: {anchor: Right, position: [-100, 0], size: [120, 400]}, Button: {}}
      Entries:
        RectTransform: {anchor: Fill}
        QRVPackButtonsController: {buttons: [A, B, C], more: More, cell: [200, 360], inset: [0, 0, 0, 0], columns: 1}
        children:
          A: {RectTransform: {size: [100, 100]}}
          B: {RectTransform: {size: [100, 100]}}
          C: {RectTransform: {size: [100, 100]}}
          More: {RectTransform: {size: [100, 100]}, active: false}
)");
    const Handle<Transform> canvas = tree.Get("");
    const auto controller = tree.Get("Entries")->GetComponent<QRV::QRVPackButtonsController>();
    // Goes through the buttons in a fixed order and adds each one's height, so a single string
    // tells both who is shown and where.
    const auto shown = [&] {
        std::string names;
        for (const char* button : {"A", "B", "C", "More"}) {
            const Handle<Transform> it = tree.Get(button);
            if (!controller->IsShown(*it->GetGameObject())) continue;
            const Vector2 at = ToVector2(canvas->InverseTransformPoint(it->Position()));
            names += fmt::format("{}@{} ", button, static_cast<int>(at.y));
        }
        return names;
    };
    const auto press = [&] {
        controller->OnMoreOffersClick();
        RunFrames(2);
    };
    RunFrames(2);
    EXPECT_EQ(shown(), "A@-360 More@360 ");
    press();
    EXPECT_EQ(shown(), "B@-360 More@360 ");
    press();
    EXPECT_EQ(shown(), "C@-360 More@360 ");
    press();
    EXPECT_EQ(shown(), "A@-360 More@360 ") << "after the last page, the first";

    // A feature that hides its button while it waits keeps it hidden, though room comes.
    tree.Get("B")->GetGameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(shown(), "A@360 C@-360 ") << "the two that are left fit, with no more button";
    tree.Get("Column")->GetGameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(shown(), "A@360 C@180 ");
    // B returns between A and C and not at the end: places go by the order of the buttons list.
    tree.Get("B")->GetGameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(shown(), "A@360 B@180 C@0 ");
}

}  // namespace

TEST(PackButtons, EveryOfferOnSaleIsWithinReachOfTheMoreButtonInASmallWindow) {
    Game game;
    game.GoToMainMenu();
    Screen::Resize(640, 480);
    RunSeconds(0.5);
    const auto controller = FindComponent<QRV::QRVPackButtonsController>();
    std::set<std::string> onSale, reached;
    for (const Handle<GameObject>& button : controller->buttons) {
        // An offer waiting for room still counts as active, so this gathers all that are on sale
        // and not only the page in view.
        if (button->ActiveSelf()) onSale.insert(button->Name());
    }
    ASSERT_GT(onSale.size(), 2u) << "more than a small window has room for";
    // As many pages as offers is enough even when a page holds only one. Each page is read before
    // the tap that turns it.
    for (size_t press = 0; press < onSale.size(); ++press) {
        for (const Handle<GameObject>& button : controller->buttons) {
            if (!controller->IsShown(*button)) continue;
            EXPECT_TRUE(UiInput::CanReach(button->Name())) << button->Name();
            reached.insert(button->Name());
        }
        game.Tap("BtnMoreOffers");
        RunSeconds(0.3);
    }
    // Equal sets mean that no offer is missed and none is shown that is not on sale.
    EXPECT_EQ(reached, onSale);
}
