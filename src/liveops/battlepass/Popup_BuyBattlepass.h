#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class BattlePassEvent;
class ButtonAddOns;
class Popup_BattlePassRewards;

/// Sells the premium pass and the fast pass, for money or, when the season says so, for gems.
class Popup_BuyBattlepass : public UIPopup {
public:
    void Setup(Handle<Popup_BattlePassRewards> rewardsPopup);
    void OnButton_BuyBasePass();
    void OnButton_BuyFastPass();
    void OnButton_BuyBasePassWithGems();
    void OnButton_BuyFastPassWithGems();
    void OnFinnishPurchase(bool isFastPass);

    Handle<Label> m_txtBasePriceInCash, m_txtFastPriceInCash, m_txtBasePriceInGems, m_txtFastPriceInGems;
    Handle<Label> m_fastPassLabel;
    Handle<GameObject> m_btnBuyBasePassInCash, m_btnBuyBasePassInGems;
    Handle<ButtonAddOns> m_btnBuyFastPassInCashAddOns, m_btnBuyFastPassInGemsAddOns;
    Handle<GameObject> m_btnBuyFastPassEffect;

private:
    void BuyBattlePass(int productIndex);
    void BuyWithGems(bool isFastPass);

    Handle<Popup_BattlePassRewards> m_popup_BP;
    Ref<BattlePassEvent> m_event;

    REGISTERED(Popup_BuyBattlepass, UIPopup);
};

/// How the season works: tokens, tiers and the premium track.
class Popup_BattlePassInfo : public UIPopup {
public:
    Handle<Label> m_desc1, m_desc2, m_desc3;
    Handle<engine::Image> m_tokenImage;

private:
    void Awake() override;

    REGISTERED(Popup_BattlePassInfo, UIPopup);
};
