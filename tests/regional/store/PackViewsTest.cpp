#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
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
#include "ui/widgets/UIColorFX.h"

namespace {

using QRV::PackLocalStoreProduct;

std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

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

void Price(const Ref<PackLocalStoreProduct>& pack) {
    pack->SetRemoteProductInfo(
        New<Tarvo::IAP::RemoteStoreProductInfo>(pack->productIdentifier, "30元", "30", 30, "CNY"));
}

template <class View>
Handle<View> Shown(std::string_view path, const Ref<PackLocalStoreProduct>& pack) {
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
    EXPECT_EQ(costs, (std::vector<std::string>{"120" + Text("FE_POPUP_IAP_COINS"), "40" + Text("FE_POPUP_IAP_GEMS"),
                                               "25" + Text("FE_POPUP_IAP_GEMS")}));
    EXPECT_EQ(view->description->GetText(), Text("SHOP_ITEM_ANTIDOTE_DESC") + Text("QRV_COMMA") +
                                                Text("QRV_UPGRADE_PAYBACK") + "80" + Text("FE_POPUP_IAP_COINS"));
    EXPECT_EQ(view->price->GetText(), "30元");
}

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
    const auto button = FindComponent<QRV::IAPPackButtonViaShark>(Inactive::Include);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->product);
    EXPECT_EQ(button->product->Goods().Sharks()[0], SharkType::greatWhite);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    SharkStats::OfRoot()->GetStats(SharkType::greatWhite)->m_progress.buyLocked = false;
    RunFrames(2);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

TEST(PackButtons, FillTheirSlotsInOrderAndHideWhatDoesNotFit) {
    const Handle<GameObject> root = GameObject::Create("Buttons");
    const auto controller = root->AddComponent<QRV::QRVPackButtonsController>();
    for (int slot = 0; slot < 3; ++slot) {
        controller->slots.push_back(GameObject::Create("Slot", root->GetTransform())->GetTransform());
        controller->slots.back()->SetLocalPosition({100.0f * slot, 0, 0});
    }
    for (const char* name : {"A", "Hidden", "B", "C", "D"}) {
        controller->buttons.push_back(GameObject::Create(name, root->GetTransform()));
    }
    controller->buttons[1]->SetActive(false);
    RunFrames(2);
    const auto x = [&](int button) { return controller->buttons[button]->GetTransform()->LocalPosition().x; };
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(x(2), 100);
    EXPECT_EQ(x(3), 200);
    EXPECT_FALSE(controller->buttons[1]->ActiveSelf());
    EXPECT_FALSE(controller->buttons[4]->ActiveSelf());
}

}  // namespace
