#include "liveops/invaders/Popup_ReduvIvudirodSeasonReward.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "ui/framework/Atlas.h"

namespace {
constexpr int kBiggestChest = 5;  // the first tier's picture; each later tier shows the next smaller
}

REGISTER(SuperSharksPrizeView) {
    FIELD(m_topXLabel);
    FIELD(m_rewardLabel);
    FIELD(m_rewardSprite);
}

REGISTER(Popup_ReduvIvudirodSeasonReward) {
    FIELD(m_messageLabel);
    FIELD(m_Prizes);
}

void Popup_ReduvIvudirodSeasonReward::Start() {
    UIPopup::Start();
    Setup();
}

void Popup_ReduvIvudirodSeasonReward::Setup() {
    Localization& texts = *Localization::instance();
    SetTitleId("TID_PVP_SEASON_REWARDS");
    m_messageLabel->SetText(Format(texts.Get("TID_PVP_SEASON_HELP"), "1", texts.Get("TID_PVP_SEASON_WEEK_SINGULAR")));
    const std::vector<SeasonReward>& rewards = ReduvIvudirodManager::Instance()->GetRewards();
    // The table has one view for each tier; a view beyond the tiers is hidden rather than read out of bounds.
    for (size_t index = 0; index < m_Prizes.size(); ++index) {
        SuperSharksPrizeView& view = *m_Prizes[index];
        view.GetGameObject()->SetActive(index < rewards.size());
        if (index >= rewards.size()) continue;
        view.m_topXLabel->SetText(Format(texts.Get("TID_PVP_SEASON_REWARDS_RANK_DESC"), rewards[index].minKills));
        view.m_rewardLabel->SetText(ToText(rewards[index].coinsReward, "N0", texts.CurrentCultureInfo()));
        view.m_rewardSprite->SetSprite(Atlas::GetChestOfCoins(kBiggestChest - static_cast<int>(index)));
    }
}
