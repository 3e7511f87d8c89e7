#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

/// The result of a finished invaders season: the kills, and the tier's coins, which it pays.
class Popup_ReduvIvudirodSeasonOver : public UIPopup {
public:
    /// `minKills`, `coinsToReward` and `tier` (from 1) describe the best tier reached; all 0 when none was.
    void Setup(int kills, int minKills, int coinsToReward, int tier);
    void OnButton_SeasonInfo();

    Handle<Label> m_txtMessage;
    Handle<RectTransform> m_rectTransMessage;
    Handle<Label> m_txtTierTittle;
    Handle<Label> m_txtTierMessage;
    Handle<Label> m_txtRewardAmount;
    Handle<GameObject> m_rootReward;

    REGISTERED(Popup_ReduvIvudirodSeasonOver, UIPopup);
};
