#pragma once

#include "foundation/Prelude.h"

/// The base of what covers the whole screen until the player taps it, or presses the back key, Space or Enter.
class TapOverlay : public Component {
public:
    virtual void OnTab_Screen() {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Destroys the overlay. False when that was asked for before, as a key can arrive by two ways in one frame.
    bool Dismiss();

private:
    Handle<GameObject> m_coveredSelection;
    bool m_dismissed = false;
    int m_createdInFrame = 0;

    REGISTERED(TapOverlay, Component);
};
