#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine
class ShopItem;

namespace QRV {

/// What a daily shark task pays: coins, gems, duel points or a shop item. Coins, gems and points are shared kinds; a
/// shop item has a kind of its own for each task.
class TaskRewardType : public Object {
public:
    enum class Result { Default, Success, Fail, Overflow };
    using ResultCallback = Action<Result>;
    /// Grants elsewhere, as the duel server does for points, and answers through the callback.
    using Claimer = Callback<void(ResultCallback)>;

    static const Ref<TaskRewardType>& Coin();
    static const Ref<TaskRewardType>& Gem();
    static const Ref<TaskRewardType>& Point();
    /// "Coins", "Gems", "Points" or the name of a shop item. Throws RangeError for anything else.
    static Ref<TaskRewardType> createTaskRewardType(const std::string& key);

    virtual Ref<Sprite> Icon() const = 0;
    virtual std::string LocalisedName() const = 0;
    virtual void add(int amount, ResultCallback callback, const Claimer& claimer) = 0;
    virtual std::string CurrencyType() const { return {}; }
    virtual std::string VirtualGood() const { return {}; }
};

class TaskRewardTypeCoin : public TaskRewardType {
public:
    Ref<Sprite> Icon() const override;
    std::string LocalisedName() const override;
    void add(int amount, ResultCallback callback, const Claimer& claimer) override;
    std::string CurrencyType() const override { return "Coins"; }
};

class TaskRewardTypeGem : public TaskRewardType {
public:
    Ref<Sprite> Icon() const override;
    std::string LocalisedName() const override;
    void add(int amount, ResultCallback callback, const Claimer& claimer) override;
    std::string CurrencyType() const override { return "Gems"; }
};

/// Duel points, which only the duel server grants: without a claimer nothing happens and no answer comes.
class TaskRewardTypePoint : public TaskRewardType {
public:
    Ref<Sprite> Icon() const override;
    std::string LocalisedName() const override;
    void add(int amount, ResultCallback callback, const Claimer& claimer) override;
    std::string CurrencyType() const override { return "Points"; }
};

/// A shop item, granted only while the player can still carry that many.
class TaskRewardTypeShopItem : public TaskRewardType {
public:
    explicit TaskRewardTypeShopItem(Ref<ShopItem> item) : si(std::move(item)) {}

    Ref<Sprite> Icon() const override;
    std::string LocalisedName() const override;
    void add(int amount, ResultCallback callback, const Claimer& claimer) override;
    std::string VirtualGood() const override;

    Ref<ShopItem> si;
};

}  // namespace QRV
