/*
 * Fills the incoming-reward popup and its reward box from one RewardDef. The popup's Setup hands
 * the reward and the given flag to the view's Setup, then uses the same flag to pick the button
 * and the text, so box and popup agree on the state.
 */
#include "liveops/props/Popup_IncomingReward.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Atlas.h"

REGISTER(IncomingRewardView) {
    FIELD(m_txtReward);
    FIELD(m_ImgReward);
    FIELD(m_currencyReward);
    FIELD(m_tick);
}

REGISTER(Popup_IncomingReward) {
    FIELD(m_rewardBox);
    FIELD(m_collectButton);
    FIELD(m_description);
    MESSAGE(OnButton_Collect);
}

void IncomingRewardView::Setup(const IncomingRewardsManager::RewardDef& reward, bool given) {
    // A sku other than these two leaves the picture, text and currency icon as they were; the tick
    // below is still set.
    if (reward.sku == "Coins" || reward.sku == "Gems") {
        const bool gems = reward.sku == "Gems";
        m_ImgReward->SetSprite(Atlas::GetCurrencyIconByAmount(reward.amount, gems ? 1 : 0));
        RectTransform::Require(*m_ImgReward)->SetAnchoredPosition({0, 0});
        // Digits are grouped by the player's culture: 12500 reads "12,500" in English.
        m_txtReward->SetText(Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", reward.amount));
        m_currencyReward->SetSprite(Atlas::GetCurrencySprite(gems));
    }
    m_tick->SetActive(given);
    if (given) GetTransform()->SetLocalScale(Vector3(kGivenScale));
}

void Popup_IncomingReward::Setup(const IncomingRewardsManager::RewardDef& reward, bool alreadyGiven) {
    m_reward = reward;
    m_rewardBox->Setup(reward, alreadyGiven);
    // With nothing left to collect, the popup's own close button takes over as the way out.
    if (alreadyGiven) {
        m_collectButton->SetActive(false);
        SetShowClosePopupButton(true);
    }
    m_description->SetText(Localization::instance()->Get(alreadyGiven ? "FE_POPUP_INCOMINGREWARDS_GRANTED"
                                                                      : "FE_POPUP_INCOMINGREWARDS_SUCCESS"));
}
