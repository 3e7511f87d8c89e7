#pragma once

#include <set>

#include "engine/core/Color.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class ChurnReward;
class ShopItem;
enum class SharkType : int;

/// A currency among the small rewards of the welcome back.
class ChurnCurrencyRewardView : public Component {
public:
    Handle<Image> m_backgroundImage;
    Handle<Label> m_titleLabel;
    Handle<Image> m_iconImage;
    Handle<Label> m_amountLabel;

    REGISTERED(ChurnCurrencyRewardView, Component);
};

/// A shop item among the small rewards of the welcome back; tapped, it tells about the item.
class ChurnItemRewardView : public Component {
public:
    Handle<Image> m_backgroundImage;
    Handle<Button> m_contentButton;
    Handle<Label> m_titleLabel;
    Handle<Label> m_typeLabel;
    Handle<Image> m_iconImage;
    Handle<Label> m_statsLabel;

    REGISTERED(ChurnItemRewardView, Component);
};

/// The welcome-back gift: a big reward, a shark or an item, with its picture and a button that tells about it, and up
/// to two small ones. Its one button closes it; the gift is given however it closes.
class Popup_ChurnReward : public UIPopup {
public:
    void Setup(const std::vector<Ref<ChurnReward>>& rewards, bool useAlternativePopupVisuals);
    void OnButton_Claim();
    void OnButton_BigRewardInfo();
    /// Where the gift flies from.
    std::optional<Vector3> ClaimButtonPosition() const;

    Handle<GameObject> m_backgroundVisualsA, m_backgroundVisualsB;
    Handle<GameObject> m_bigRewardTitleBackgroundA, m_bigRewardTitleBackgroundB;
    Handle<GameObject> m_bigRewardContent;
    Handle<Label> m_bigRewardTitleLabel;
    Handle<Label> m_bigRewardTypeLabel;
    Handle<Image> m_bigRewardSharkIconImage;
    Handle<Image> m_bigRewardItemIconImage;
    Handle<Button> m_bigRewardInfoButton;
    Handle<RectTransform> m_smallRewardsContent;
    Handle<RectTransform> m_smallRewardViewsParent;
    Handle<Button> m_claimButton;
    Handle<ChurnCurrencyRewardView> m_currencyRewardViewPrefab;
    Handle<ChurnItemRewardView> m_itemRewardViewPrefab;
    Color m_smallRewardBackgroundColorA = Color::kMagenta;
    Color m_smallRewardBackgroundColorB = Color::kMagenta;
    std::string m_coinsLocalizationKey = "FE_POPUP_IAP_COINS";
    std::string m_gemsLocalizationKey = "FE_POPUP_IAP_GEMS";

private:
    void Awake() override;
    void SetupBigReward(const std::vector<Ref<ChurnReward>>& rewards);
    void SetupSmallRewards(const std::vector<Ref<ChurnReward>>& rewards, bool useAlternativePopupVisuals);
    void AddCurrencyView(const ChurnReward& reward, Color background);
    void AddItemView(const Ref<ShopItem>& item, Color background);

    std::optional<SharkType> m_optionalSharkBigReward;
    Ref<ShopItem> m_optionalItemBigReward;
    std::set<std::string> m_alreadySetupRewards;

    REGISTERED(Popup_ChurnReward, UIPopup);
};
