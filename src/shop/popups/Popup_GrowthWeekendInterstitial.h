#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// Announces the weekend of double growth, with the time until it starts or ends.
class Popup_GrowthWeekendInterstitial : public UIPopup {
public:
    Handle<Label> m_clockLabel;

protected:
    void Update() override;

    REGISTERED(Popup_GrowthWeekendInterstitial, UIPopup);
};
