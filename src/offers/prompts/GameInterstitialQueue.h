#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// The prompts that wait for a quiet moment in the front end.
class GameInterstitialQueue : public Object {
public:
    bool TryDisplayNextInterstitial(bool /*force*/, Action<> /*completeCallback*/) {
        PENDING();
        return false;
    }

    Value Save() const {
        PENDING();
        return {};
    }
    void Load(const Value& saved) { PENDING(); }
};
