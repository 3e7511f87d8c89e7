#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class ButtonAddOns;
class IAPNoAdsPanel;
class Popup_IAP_Store_Screen;

/// The tabbed store's ads-free pack: its offer and price, or, once bought, its daily reward.
class IAPAdsPanel : public Component {
public:
    void Refresh();
    void OnButton_AdsFreeOfferBuy();

    Handle<IAPNoAdsPanel> m_claimRewardsNoAds;
    Handle<GameObject> m_noAdsOffer;
    Handle<GameObject> m_viewAdsFree;
    Handle<Label> m_adsFreeOfferPrice;

protected:
    void OnEnable() override { Refresh(); }

    REGISTERED(IAPAdsPanel, Component);
};

/// The ads-free pack's reward: its coins or gems, and a claim button that counts down to the next one.
class IAPNoAdsPanel : public Component {
public:
    void Refresh();
    void OnButton_ClaimReward();

    Handle<Label> m_amountLabel;
    Handle<Label> m_buttonText;
    Handle<Button> m_claimButton;
    Handle<ButtonAddOns> m_claimButtonAddOns;
    Handle<Image> m_rewardIcon;
    bool wasLastRewardClaimable = false;
    float m_claimTimerUpdate = 0;  // seconds since the countdown was written

protected:
    void Start() override;
    void Update() override;

    REGISTERED(IAPNoAdsPanel, Component);
};
