#pragma once

#include "ui/framework/TapOverlay.h"

/// Waits for a tap, then removes itself.
class TapToContinue : public TapOverlay {
public:
    void SetCallback(Action<> callback) { m_callBack = std::move(callback); }
    void OnTab_Screen() override;

private:
    Action<> m_callBack;

    REGISTERED(TapToContinue, TapOverlay);
};
