#pragma once

#include "ui/framework/UIPopup.h"

namespace TarvoAnalytics {
enum class EMultiplyEarnedCoinsResult : int;
}

/// Sums up a run that has ended.
class Popup_ResultsScreen : public UIPopup {
public:
    void Setup();
    void ActivateButtons() { PENDING(); }

    // The flow reads these two in its close callback.
    int m_totalCoinsCollected = 0;
    TarvoAnalytics::EMultiplyEarnedCoinsResult mMultiplyEarnedCoinsResult{};

private:
    void Update() override;

    REGISTERED(Popup_ResultsScreen, UIPopup);
};
