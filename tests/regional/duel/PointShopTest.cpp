/*
 * Exercises the point shop from the balance and the price list to purchases and the view of a
 * single offer. The shop manager holds the current catalogue, gets keys and prices for it from the
 * duel server, and each offer buys itself with points that the server takes. The tests compare
 * both ends, the server's balance and the local one, along with the inventory or shark progress
 * that a purchase changes. The helpers turn the callbacks into plain return values by running
 * frames until an answer comes.
 */
#include "app/content/Content_ShopItems.h"
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/duel/Menu_PVPPointShop.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "run/input/InputManager.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"

namespace {

namespace DuelServer = standins::DuelServer;
namespace Servers = standins::Servers;
using QRV::PointShopItem;
using QRV::QRVPointShopManager;
using standins::Failure;

// Stored as the user id and also used to set the server's balance, so both sides mean the same
// account.
constexpr const char* kUser = "s1";

/// The point shop of user "s1", whose balance the duel server keeps.
class PointShopTest : public CatalogueTest {
protected:
    PointShopTest() {
        // The item settings are put in place before the ShopManager is made and the inventory is
        // initialised.
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager->Init();
        standins::StartServers();
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        Preferences::SetString("TarvoID", kUser);
        QRV::QRVPVPManager::Instance()->Init();
        QRV::QRVManager::Instance()->pointController = New<QRV::QRVPointController>();
    }

    // Both accessors look their object up on each call. One test destroys the shop manager, so a
    // stored reference to it would dangle.
    static QRV::QRVPointController& Points() { return *QRV::QRVManager::Instance()->pointController; }
    static QRVPointShopManager& Shop() { return *QRVPointShopManager::Instance(); }

    /// What the next answer of a request that calls back a bool said.
    static std::optional<bool> Await(const std::function<void(Action<bool>)>& ask) {
        // Stays empty when no answer comes, and an empty value equals neither true nor false in a
        // comparison.
        std::optional<bool> said;
        ask({kNoOwner, [&said](bool result) { said = result; }});
        EXPECT_TRUE(RunUntil([&said] { return said.has_value(); }));
        return said;
    }
    static bool FetchShop() {
        // A fetch that gets no answer counts as failed.
        return Await([](Action<bool> done) { Shop().requestShopInfo(std::move(done)); }).value_or(false);
    }
    // Searches the catalogue that is current now and gives null when the id is not in it. The
    // returned reference stays usable after the list is sorted again.
    static Ref<PointShopItem> Offer(std::string_view id) {
        for (const Ref<PointShopItem>& item : Shop().currentItems()) {
            if (item->isSameID(id)) return item;
        }
        return nullptr;
    }
    /// Buys and lets the reply come; whether the success action ran.
    static bool Buy(const Ref<PointShopItem>& item) {
        bool bought = false;
        item->buy({kNoOwner, [&bought] { bought = true; }});
        // The end of the spinner is taken as the end of the request; the two frames after it leave
        // room for the success action or a message popup.
        EXPECT_TRUE(RunUntil([] { return !QRV::ZQEAPI::isSpinnerRunning(); }));
        RunFrames(2);
        return bought;
    }
    /// The text of the message popup that is up; empty when none is.
    static std::string Message() {
        const Handle<QRV::QRVPopupMessage> popup = FindComponent<QRV::QRVPopupMessage>();
        return popup ? popup->text->GetText() : std::string();
    }
    static void CloseMessage() {
        if (const Handle<QRV::QRVPopupMessage> popup = FindComponent<QRV::QRVPopupMessage>())
            QRV::ZQEAPI::getUIPopup(popup->GetTransform())->Close(ECloseAction::CancelButton);
        // Gives the popup time to go, so that a later Message() does not read the old text.
        RunSeconds(1);
    }
    static std::string Text(const char* key) { return Localization::instance()->Get(key); }
    int Carried(const char* id) const { return Rozu::_Instance->_InventoryManager->GetItemQuantity(id); }
};

}  // namespace

TEST_F(PointShopTest, TheBalanceComesFromTheServerAndOnlyANumberChangesIt) {
    DuelServer::SetPoints(kUser, 75);
    EXPECT_FALSE(Points().hasPoint());
    EXPECT_EQ(Await([](Action<bool> done) { Points().requestPoint(std::move(done)); }), true);
    EXPECT_EQ(Points().pointAmount(), 75);
    // makeClean tells whether the balance has changed since the last call and clears that mark.
    EXPECT_TRUE(Points().makeClean());
    EXPECT_FALSE(Points().makeClean()) << "read once";

    struct Case {
        const char* reply;
        bool parsed;
        double balance;
        bool dirty;
    };
    // The cases build on each other through one controller. 75 again is parsed but changes
    // nothing, and 40 marks a change. The quoted "12" and the reply without the field are refused,
    // so 40 stays.
    for (const auto& [reply, parsed, balance, dirty] :
         {Case{R"({"pvppoint": 75})", true, 75, false}, Case{R"({"pvppoint": 40})", true, 40, true},
          Case{R"({"pvppoint": "12"})", false, 40, false}, Case{R"({"points": 9})", false, 40, false}}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(Points().parsePoint(Json::Parse(reply), "pvppoint"), parsed);
        EXPECT_EQ(Points().pointAmount(), balance);
        EXPECT_EQ(Points().makeClean(), dirty);
    }
    EXPECT_EQ(Points().Point(), "40");
}

TEST_F(PointShopTest, ABalanceRequestFailsAtOnceWhileOneIsUnderWayAndABadReplyForgetsTheBalance) {
    std::vector<bool> answers;
    const Action<bool> heard{kNoOwner, [&answers](bool ok) { answers.push_back(ok); }};
    Points().requestPoint(heard);
    Points().requestPoint(heard);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the second, at once";
    // The refusal of the second request was heard first, so answers[1] belongs to the first
    // request, the one that was sent.
    ASSERT_TRUE(RunUntil([&answers] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1]);
    EXPECT_EQ(Servers::CountOf("pvppoint"), 1);

    // These are a null balance, an error that comes with a usable number, and, for the empty
    // entry, a refused connection. All three must report false.
    for (const char* reply : {R"({"data": {"pvppoint": null}})", R"({"err": "busy", "data": {"pvppoint": 3}})", ""}) {
        SCOPED_TRACE(reply);
        if (*reply)
            Servers::Answer("pvppoint", reply, 1);
        else
            Servers::Fail("pvppoint", Failure::Refuse, 1);
        EXPECT_EQ(Await([](Action<bool> done) { Points().requestPoint(std::move(done)); }), false);
        // If this stayed set after a failure, the next request would be turned down at once.
        EXPECT_FALSE(Points().isRequesting);
    }
    EXPECT_FALSE(Points().hasPoint()) << "a data node without a number forgets the balance";
}

TEST_F(PointShopTest, TheServerPricesTheCurrentCatalogueWhoseSevenSkinsAreShopItemsForDuelSharks) {
    EXPECT_FALSE(Shop().isReady());
    // isItem goes by the catalogue and works before any prices have been fetched.
    EXPECT_TRUE(Shop().isItem("Skin Magmajira Hero"));
    EXPECT_TRUE(Shop().isItem("vodorivovu"));
    EXPECT_FALSE(Shop().isItem("Punk Wig")) << "the older catalogue is not current";
    ASSERT_TRUE(FetchShop());
    EXPECT_FALSE(Shop().usesOlderCatalogue());
    EXPECT_TRUE(FetchShop());
    EXPECT_EQ(Servers::CountOf("shop"), 1) << "once every offer has its key, the shop is not asked again";

    int skins = 0;
    for (const Ref<PointShopItem>& item : Shop().currentItems()) {
        EXPECT_GT(item->price, 0);
        // The cast below is valid for equipment offers only, so the shark has to be skipped first.
        if (item->isShark()) continue;
        const auto& equipment = static_cast<const QRV::PointShopItemEquipment&>(*item);
        SCOPED_TRACE(equipment.id);
        const Ref<ShopItem> shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(equipment.id);
        ASSERT_TRUE(shopItem);
        EXPECT_EQ(shopItem->itemtype, ShopItem::ItemType::Skin);
        EXPECT_TRUE(ShopManager::GetAccessoryPrefab(shopItem)) << "a look to wear";
        // An offer whose id the item shop does not know gets this text as its name.
        EXPECT_NE(item->nameLocalized(), "no item " + equipment.id);
        skins += 1;
    }
    EXPECT_EQ(skins, 7);
    // The catalogue holds eight offers, seven skins and the shark, so -1 and 8 lie just outside
    // it.
    EXPECT_EQ(Shop().getItemAt(-1), nullptr);
    EXPECT_EQ(Shop().getItemAt(8), nullptr);
}

TEST_F(PointShopTest, AnOfferThatTheCurrentCatalogueLacksSwitchesToTheOlderOne) {
    DuelServer::SetShopOffers(/*olderCatalogue=*/true);
    ASSERT_TRUE(FetchShop());
    EXPECT_TRUE(Shop().usesOlderCatalogue());
    EXPECT_TRUE(Shop().isItem("Punk Wig"));
    EXPECT_FALSE(Shop().isItem("Skin DarkHammer Hero")) << "the skins are not offered then";
    // rfind with position 0 tests the start of the name: a result of 0 would mean the item is
    // unknown.
    for (const Ref<PointShopItem>& item : Shop().currentItems())
        EXPECT_NE(item->nameLocalized().rfind("no item", 0), 0u);
}

TEST_F(PointShopTest, AShopThatLeavesAnOfferUnpricedDoesNotOpen) {
    struct Case {
        bool older;
        int offers;
    };
    // The second number is how many offers the server prices. 7 leaves one of the eight current
    // offers without a price, and 3 falls short of the older catalogue, which is still the one
    // chosen.
    for (const auto& [older, offers] : {Case{false, 7}, Case{true, 3}}) {
        SCOPED_TRACE(offers);
        // The manager keeps its catalogue and keys, so each case needs a new one. It is destroyed
        // at once, and the next Instance() call starts afresh.
        DestroyImmediate(QRVPointShopManager::Instance()->GetGameObject());  // a new start of the app
        DuelServer::SetShopOffers(older, offers);
        EXPECT_FALSE(FetchShop());
        EXPECT_EQ(Shop().usesOlderCatalogue(), older);
    }
    Servers::Fail("shop", Failure::ServerError, 1);
    DestroyImmediate(QRVPointShopManager::Instance()->GetGameObject());
    EXPECT_FALSE(FetchShop());
}

TEST_F(PointShopTest, OfferedGoodsComeFirstThenUnownedThenCheaper) {
    ASSERT_TRUE(FetchShop());
    Own(SharkType::vodorivovu);
    Shop().currentItems()[2]->key.clear();  // as if the server had not named it
    Shop().resortItems();
    // The eight offers now stand in three groups: positions 0 to 5 are unowned and sorted by
    // price, 6 is the owned shark, and 7 is the offer without a key.
    const auto& items = Shop().currentItems();
    EXPECT_FALSE(items.back()->isReady());
    EXPECT_TRUE(items[6]->isShark()) << "owned, after every unowned offer whatever its price";
    for (size_t i = 1; i < 6; ++i) EXPECT_LE(items[i - 1]->price, items[i]->price);
}

TEST_F(PointShopTest, PointsBuyASkinOnceAndTheServerKeepsThePurchase) {
    DuelServer::SetPoints(kUser, 250);
    ASSERT_TRUE(FetchShop());
    const Ref<PointShopItem> skin = Offer("Skin LordSnappy Base");
    ASSERT_TRUE(Buy(skin));
    EXPECT_EQ(Carried("Skin LordSnappy Base"), 1);
    EXPECT_TRUE(skin->isOwned());
    EXPECT_EQ(DuelServer::Points(kUser), 250 - skin->price);
    EXPECT_EQ(Points().pointAmount(), 250 - skin->price) << "the balance of the reply";
    // A purchase marks the balance as changed, just as a balance request does.
    EXPECT_TRUE(Points().makeClean());

    // Bought before: the server names the duplicate, and the item is granted again up to what can be carried.
    ASSERT_TRUE(Buy(skin));
    EXPECT_EQ(Carried("Skin LordSnappy Base"), 1);
    EXPECT_EQ(DuelServer::Points(kUser), 250 - skin->price) << "taken once";
    EXPECT_EQ(Message(), "");
}

TEST_F(PointShopTest, ShortOrUnansweredPurchasesGrantNothing) {
    DuelServer::SetPoints(kUser, 100);
    ASSERT_TRUE(FetchShop());
    const Ref<PointShopItem> shark = Offer("vodorivovu");
    // 100 points do not cover the shark's price, so the attempt ends with the message for too few
    // points and the shark stays locked.
    EXPECT_TRUE(shark->isBroke());
    EXPECT_FALSE(Buy(shark));
    EXPECT_EQ(Message(), Text("QRV_POINT_SHOP_NOT_ENOUGH"));
    EXPECT_TRUE(ProgressOf(SharkType::vodorivovu).playLocked);
    CloseMessage();

    // The failures differ in how the reply breaks, but each has to end with the general message,
    // no item and no points taken.
    for (const Failure failure : {Failure::ServerError, Failure::CutOff, Failure::Nonsense}) {
        SCOPED_TRACE(EnumName(failure));
        Servers::Fail("purchase", failure, 1);
        EXPECT_FALSE(Buy(Offer("Skin Magmajira Base")));
        EXPECT_EQ(Message(), Text("QRV_POINT_SHOP_TIP"));
        EXPECT_EQ(Carried("Skin Magmajira Base"), 0);
        CloseMessage();
    }
    EXPECT_EQ(DuelServer::Points(kUser), 100) << "nothing taken";

    // Carried out and its reply lost: nothing is granted until the next try hears of the purchase.
    DuelServer::LoseReplies("purchase");
    EXPECT_FALSE(Buy(Offer("Skin Magmajira Base")));
    EXPECT_EQ(Carried("Skin Magmajira Base"), 0);
    CloseMessage();
    // The server already knows this purchase, so the second try grants the item without taking
    // points again.
    EXPECT_TRUE(Buy(Offer("Skin Magmajira Base")));
    EXPECT_EQ(Carried("Skin Magmajira Base"), 1);
    // The price is subtracted once although two requests were made.
    EXPECT_EQ(DuelServer::Points(kUser), 100 - Offer("Skin Magmajira Base")->price);
}

TEST_F(PointShopTest, PointsUnlockTheShark) {
    DuelServer::SetPoints(kUser, 1000);
    ASSERT_TRUE(FetchShop());
    const Ref<PointShopItem> shark = Offer("vodorivovu");
    EXPECT_FALSE(shark->isOwned());
    ASSERT_TRUE(Buy(shark));
    // A shark is granted by unlocking it in the progress, not by adding an item to the inventory,
    // and isOwned follows.
    EXPECT_FALSE(ProgressOf(SharkType::vodorivovu).playLocked);
    EXPECT_TRUE(shark->isOwned());
}

TEST_F(PointShopTest, AnOfferViewShowsItsItemOrHidesWithoutAKey) {
    ASSERT_TRUE(FetchShop());
    const Handle<QRV::QRVPVPPointShopView> view =
        Instantiate(Resources::Load<QRV::QRVPVPPointShopView>("UIPrefabs/Menus/PointShop/Offer"),
                    GUIRoot::Instance()->GetLoadingScreenLayerTransform());
    const Handle<RectTransform> icon = RectTransform::Require(*view->icon);

    const Ref<PointShopItem> skin = Offer("Skin Magmajira Pro");
    view->Step(skin);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->m_textName->GetText(), Text("SHOP_ITEM_SKIN_MAGMAJIRA_PRO"));
    EXPECT_EQ(view->m_textAmount->GetText(), skin->priceFormat());
    EXPECT_TRUE(view->itemInfo->ActiveSelf());
    EXPECT_FALSE(view->m_textItemInfo->GetText().empty()) << "what the skin does";
    EXPECT_TRUE(view->m_shop->ActiveSelf());
    EXPECT_FALSE(view->m_owen->ActiveSelf());
    // A skin's icon is 100 by 100 and raised by 10, a shark's is 120 by 120 at 0. One view shows
    // both in turn, so Step has to set size and position each time.
    EXPECT_EQ(icon->SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(icon->AnchoredPosition().y, 10);

    // Once the shark is owned, the view shows m_owen in place of m_shop.
    Own(SharkType::vodorivovu);
    view->Step(Offer("vodorivovu"));
    EXPECT_FALSE(view->itemInfo->ActiveSelf()) << "a shark has no effects line";
    EXPECT_FALSE(view->m_shop->ActiveSelf());
    EXPECT_TRUE(view->m_owen->ActiveSelf());
    EXPECT_EQ(icon->SizeDelta(), Vector2(120, 120));
    EXPECT_EQ(icon->AnchoredPosition().y, 0);

    // The view and the catalogue share this offer object, so clearing its key here is enough to
    // make Step hide the view.
    skin->key.clear();
    view->Step(skin);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "an offer that the server did not name";
    // Switched on again by hand; otherwise the view would still be hidden from the step before,
    // and the null case would prove nothing.
    view->GetGameObject()->SetActive(true);
    view->Step(nullptr);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}
