#pragma once

#include "foundation/Prelude.h"

/// Keeps keys, buttons and touches from the game while its object is shown, as a spinner that says "wait" must: a
/// press that reached a focused button or a shortcut under it would start what the spinner waits for a second time.
class HoldsInput : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    REGISTERED(HoldsInput, Component);
};
