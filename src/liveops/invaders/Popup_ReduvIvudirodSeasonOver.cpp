/*
 * Reports the season's result in one of two layouts, chosen by whether there are coins to pay, and
 * on the paying one also has the manager apply the season's end.
 */
#include "liveops/invaders/Popup_ReduvIvudirodSeasonOver.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "ui/framework/PopupManager.h"

namespace {
constexpr float kNoRewardMessageWidth = 1000;
}

REGISTER(Popup_ReduvIvudirodSeasonOver) {
    FIELD(m_txtMessage);
    FIELD(m_rectTransMessage);
    FIELD(m_txtTierTittle);
    FIELD(m_txtTierMessage);
    FIELD(m_txtRewardAmount);
    FIELD(m_rootReward);
    MESSAGE(OnButton_SeasonInfo);
}

void Popup_ReduvIvudirodSeasonOver::Setup(int kills, int minKills, int coinsToReward, int tier) {
    Localization& texts = *Localization::instance();
    SetTitleId("TID_PVP_SEASON_END_POPUP_TITLE");
    // Zero or negative coins mean no reward: the message is widened, its height kept, and the
    // reward block hidden.
    if (coinsToReward < 1) {
        m_rectTransMessage->SetSizeDelta({kNoRewardMessageWidth, m_rectTransMessage->SizeDelta().y});
        m_txtMessage->SetText(Format(texts.Get("TID_PVP_SEASON_END_POPUP_DESC_NO_REWARD"), kills));
        m_rootReward->SetActive(false);
        return;
    }
    // The tier number completes the text id, so tier 3 reads TID_PVP_RANK_TITLE_3; each tier
    // passed in needs such a text.
    const std::string rank = texts.Get(Concat("TID_PVP_RANK_TITLE_", tier));
    m_txtMessage->SetText(Format(texts.Get("TID_PVP_SEASON_END_POPUP_DESC_REWARD"), kills, tier, rank));
    m_txtTierTittle->SetText(rank);
    m_txtTierMessage->SetText(Format(texts.Get("TID_PVP_SEASON_REWARDS_RANK_DESC"), minKills));
    m_txtRewardAmount->SetText(std::to_string(coinsToReward));
    // Setup does more than fill labels: this call hands over the coins, so Setup should run once
    // for a season.
    ReduvIvudirodManager::Instance()->ApplySeasonEnd(coinsToReward, GetTransform()->Position());
}

void Popup_ReduvIvudirodSeasonOver::OnButton_SeasonInfo() {
    PopupManager::Instance()->OpenPopup(EPopupType::ReduvIvudirodSeasonReward);
}
