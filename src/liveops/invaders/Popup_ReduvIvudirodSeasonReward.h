#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One tier of the season rewards: the kills it needs and the coins it pays.
class SuperSharksPrizeView : public Component {
public:
    Handle<Label> m_topXLabel;
    Handle<Label> m_rewardLabel;
    Handle<Image> m_rewardSprite;

    REGISTERED(SuperSharksPrizeView, Component);
};

/// The table of what an invaders season pays for its net kills.
class Popup_ReduvIvudirodSeasonReward : public UIPopup {
public:
    void Setup();

    Handle<Label> m_messageLabel;
    std::vector<Handle<SuperSharksPrizeView>> m_Prizes;

private:
    void Start() override;

    REGISTERED(Popup_ReduvIvudirodSeasonReward, UIPopup);
};
