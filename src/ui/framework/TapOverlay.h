#pragma once

#include "foundation/Prelude.h"

/// The base of what covers the whole screen until the player taps it, or presses the back key, Space or Enter.
class TapOverlay : public Component {
public:
    virtual void OnTab_Screen() {}

protected:
    void Awake() override;
    void Update() override;

private:
    int m_createdInFrame = 0;

    REGISTERED(TapOverlay, Component);
};
