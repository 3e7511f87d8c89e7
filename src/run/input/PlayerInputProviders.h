#pragma once

#include "run/input/IPlayerInputProvider.h"
#include "run/input/InputManager.h"

namespace Tarvo::PlayerInput {

/// The person who plays.
class DefaultPlayerInputProvider : public IPlayerInputProvider {
public:
    Vector2 GetMoveDirection() override { return InputManager::Instance()->GetMoveDirection(); }
    bool IsBoosting() override { return InputManager::Instance()->IsBoosting(); }
};

/// Nobody: for a shark that is not set up yet, or is gone.
class NopPlayerInputProvider : public IPlayerInputProvider {
public:
    static Ref<NopPlayerInputProvider> Instance() {
        static const auto instance = New<NopPlayerInputProvider>();
        return instance;
    }

    Vector2 GetMoveDirection() override { return kZero2; }
    bool IsBoosting() override { return false; }
};

}  // namespace Tarvo::PlayerInput
