#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// A condition of the game-event scripts, made by its class name from configuration. This base never holds; the
/// conditions themselves derive from it.
class GameCondition : public Object {
public:
    virtual bool IsConditionCompleted() const { return false; }
    virtual void SetParameters(const std::vector<Value>& /*parameters*/) {}
    /// A condition that listens to the game's messages stops listening here.
    virtual void Destroy() {}
};
