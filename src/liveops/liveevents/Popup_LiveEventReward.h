#pragma once

#include "liveops/liveevents/LiveEventsManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class LiveEventInfoPrizeView;

/// The end of a live event: the player's score and place, and the prize of the tier that place earned.
class Popup_LiveEventReward : public UIPopup {
public:
    void Setup(const Ref<Tarvo::LiveEvent>& liveEvent, const Tarvo::LiveEventsManager::OutstandingReward& reward);

    Handle<Label> m_messageLabel;
    Handle<LiveEventInfoPrizeView> m_prizeView;
    Handle<Label> m_prizeMessageLabel;

private:
    void ShowPrize(const Tarvo::PrizeTier& prize);

    REGISTERED(Popup_LiveEventReward, UIPopup);
};
