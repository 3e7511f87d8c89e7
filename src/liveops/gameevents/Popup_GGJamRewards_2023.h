#pragma once

#include "ui/framework/UIPopup.h"

class GameEventsManager2023;

/// The rewards popup of a scripted yearly event: its bar of segments with their goals and reward tiles, the time left
/// and the tips waiting to be claimed.
class Popup_GGJamRewards_2023 : public UIPopup {
public:
    void Setup(const Ref<GameEventsManager2023>& /*gameEvent*/) { PENDING(); }
};
