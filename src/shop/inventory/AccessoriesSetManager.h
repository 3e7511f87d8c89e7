#pragma once

#include "app/content/GameplayEffects.h"
#include "foundation/Prelude.h"

/// Groups accessories into sets that give a bonus when worn together.
class AccessoriesSetManager : public Object {
public:
    /// Empty when no set is worn whole.
    std::string GetFullEquippedSku() const {
        PENDING();
        return {};
    }
    void Init() { PENDING(); }
    std::vector<Handle<GameObject>> GetAttachablePowers() const {
        PENDING();
        return {};
    }
    GameplayEffects GetGameplayEffects() const {
        PENDING();
        return {};
    }
};
