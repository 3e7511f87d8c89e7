#pragma once

#include "engine/core/Callback.h"

/// Calls that wait for a moment in scaled time, each for as long as its owner exists.
namespace engine::DelayedCalls {

/// An `interval` of 0 means once.
void Add(Handle<Object> owner, Action<> call, float delay, float interval);
/// Without a `call`, these two match every call of the owner.
void Cancel(const Object* owner, const Action<>* call);
bool IsPending(const Object* owner, const Action<>* call);
void RunDue();

}  // namespace engine::DelayedCalls
