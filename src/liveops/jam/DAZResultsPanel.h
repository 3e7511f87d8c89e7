#pragma once

#include "foundation/Prelude.h"

/// Counts a jam run's good actions onto the event's bar, on the results screen.
class DAZResultsPanel : public Component {
public:
    void Play(Action<> onDone) {
        PENDING();
        onDone();
    }
    void ShowFinal() { PENDING(); }

    REGISTERED(DAZResultsPanel, Component);
};
