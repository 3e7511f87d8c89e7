#pragma once

#include "app/content/Content_PowerUps.h"
#include "foundation/Prelude.h"
#include "ui/framework/UIPopup.h"

/// Lets the player pick power-ups before a run.
class Popup_PowerUps : public UIPopup {
public:
    void Setup(const std::vector<Ref<Content_PowerUps::PowerUpTransactions>>& /*data*/) { PENDING(); }

    REGISTERED(Popup_PowerUps, UIPopup);
};
