#pragma once

#include "ui/framework/UIPopup.h"

/// The jam's rewards popup: its road of garbage with the segment goals, the seeds and the good actions, or in the ocean
/// variant a reward tile at each threshold, and the Play button of an event run.
class Popup_GGJamRewards : public UIPopup {
public:
    void SetupDAZ() { PENDING(); }
    void Setup4Roviz() { PENDING(); }
};
