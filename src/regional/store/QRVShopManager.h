#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "shop/catalog/ShopItem.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class ShopManager;

namespace QRV {

/// One regional change to an item of the base catalogue.
struct QRVShopItemAction {
    const std::string name;
    std::function<void(ShopItem&)> action;
};

/// What the regional edition does to the shop's catalogue while it is built: it puts its own items in front, and
/// adjusts base items by name. It lives on the template "QRVShopManager".
class QRVShopManager : public Component {
public:
    static constexpr std::string_view SI_QRVFESTOONED_VEHICLE = "QRVFestooned Vehicle";
    static constexpr std::string_view SI_QRVTREASURE_BOWL = "QRVTreasure Bowl";
    static constexpr std::string_view SI_QRVSCREW = "QRVScrew";
    static constexpr std::string_view SI_QRVBATBABY = "QRVBatbaby";

    static const std::vector<QRVShopItemAction>& shopItemAdjust();

    void addShopItemsFromQRV(ShopManager& shop) const;
    /// A name that the catalogue lacks is skipped.
    void modifyOldItems(ShopManager& shop) const;

    static void removeFromSale(ShopItem& item) { item.removeFromSale = true; }
    static void noRemoveFromSale(ShopItem& item) { item.removeFromSale = false; }
    static void liveEventReward(ShopItem& item);
    static void markAsNew(ShopItem& item) { item.markAsNew = true; }
    static void noMarkAsNew(ShopItem& item) { item.markAsNew = false; }
    static void setPriceToSale(ShopItem& item, int gems, int coins);
    static void setPrice(ShopItem& item, int gems, int coins);
    static void setLockLevelSharkID(ShopItem& item, SharkType shark) { item.minSharkToUnlock = shark; }
    /// By the device's local time.
    static void saleWhen(ShopItem& item, DateTime start, DateTime end);
    static void saleBabyPirate();

    std::vector<Ref<ShopItem>> shopItems;

    REGISTERED(QRVShopManager, Component);
};

/// Shows one shop item inside a pack's screen.
class QRVShopItemInfoView : public Component {
public:
    void setup(const Ref<ShopItem>& item);

    Handle<Label> m_name;
    Handle<Label> m_description;  // its parent is hidden for an item without effects
    Handle<Image> m_icon;

    REGISTERED(QRVShopItemInfoView, Component);
};

/// The starter pack's screen. It has no behaviour of its own.
class QRVStarterPackManager : public Component {
public:
    static constexpr float lastTime = 3;

    Handle<Label> m_timer;

    REGISTERED(QRVStarterPackManager, Component);
};

}  // namespace QRV
