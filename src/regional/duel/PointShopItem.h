#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace QRV {

/// One offer of the point shop. Its key and price come from the server's shop reply; until the reply names it, it has
/// no key and is not offered. Buying goes through the server, which takes the points.
class PointShopItem : public Object {
public:
    virtual bool isSameID(std::string_view id) const = 0;
    virtual bool isOwned() const = 0;
    virtual std::string nameLocalized() const = 0;
    virtual std::string attributeLocalized() const = 0;
    virtual Ref<Sprite> iconSprite() const = 0;
    virtual void showItemInfo() = 0;
    virtual bool isShark() const { return false; }
    virtual void beforeBuy() = 0;
    virtual void doBuySuccess() = 0;

    bool isReady() const { return !key.empty(); }
    /// The balance held is below the price.
    bool isBroke() const;
    std::string priceFormat() const;
    /// Whether a shop entry {"name", "price"} names this item.
    bool checkKey(const Value& entry) const;
    /// Takes the entry's key and price when it names this item.
    bool parseItem(const std::string& offerKey, const Value& entry);
    /// Negative when this item is shown before `other`: offered before unoffered, unowned before owned, then cheaper.
    int isShownBefore(const PointShopItem& other) const;
    /// Asks the server to sell it; `onSuccess` runs once the item is granted and saved.
    void buy(Action<> onSuccess);
    void buySuccess(const Action<>& callback);

    std::string key;
    int price = 0;

private:
    void OnBuyAnswered(const Value& request, const Value& response, const Action<>& onSuccess);
    /// The server's text for an offer that this user has bought before.
    std::string DuplicateEntryError() const;
};

/// A shop item: a skin, an accessory or a baby companion.
class PointShopItemEquipment : public PointShopItem {
public:
    explicit PointShopItemEquipment(std::string shopItemId) : id(std::move(shopItemId)) {}

    bool isSameID(std::string_view text) const override { return text == id; }
    bool isOwned() const override;
    std::string nameLocalized() const override;
    std::string attributeLocalized() const override;
    Ref<Sprite> iconSprite() const override;
    void showItemInfo() override;
    void beforeBuy() override;
    void doBuySuccess() override;

    std::string id;
};

/// A shark, unlocked for good.
class PointShopItemShark : public PointShopItem {
public:
    explicit PointShopItemShark(SharkType shark) : id(shark) {}

    bool isSameID(std::string_view text) const override;
    bool isOwned() const override;
    std::string nameLocalized() const override;
    std::string attributeLocalized() const override { return {}; }
    Ref<Sprite> iconSprite() const override;
    void showItemInfo() override;
    bool isShark() const override { return true; }
    void beforeBuy() override;
    void doBuySuccess() override;

    SharkType id;
};

}  // namespace QRV
