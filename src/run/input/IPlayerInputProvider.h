#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Tarvo::PlayerInput {

/// Where the shark gets its steering and its boost from; it never reads a device itself.
class IPlayerInputProvider : public engine::Object {
public:
    /// When it is installed.
    virtual void Init() {}
    /// Once a frame, before the two questions.
    virtual void Tick() {}
    /// x is right and y is up; the shark multiplies it by its speed.
    virtual engine::Vector2 GetMoveDirection() = 0;
    virtual bool IsBoosting() = 0;
    /// When it is replaced.
    virtual void Dispose() {}
};

}  // namespace Tarvo::PlayerInput
