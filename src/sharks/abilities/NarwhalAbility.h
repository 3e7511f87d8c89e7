#pragma once

#include "run/abilities/AbilityControl.h"

class Impaler;

/// Grows and fires the narwhal's tusk.
class NarwhalAbility : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override {
        PENDING();
        return false;
    }
    void OnActivateAbility() override { PENDING(); }
    const Handle<Impaler>& TuskPrefab() const { return m_tuskPrefab; }

private:
    Handle<Impaler> m_tuskPrefab;
};
