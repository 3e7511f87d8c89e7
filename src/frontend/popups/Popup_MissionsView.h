#pragma once

#include "ui/framework/UIPopup.h"

enum class SharkType : int;

/// Lists a shark's missions.
class Popup_MissionsView : public UIPopup {
public:
    void Setup(SharkType /*shark*/, bool /*fromMenu*/) { PENDING(); }

private:
    void Update() override;

    REGISTERED(Popup_MissionsView, UIPopup);
};
