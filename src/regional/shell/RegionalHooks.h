#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

struct SharkProgress;
enum class SharkType : int;

// Where this edition changes a method X of the base game, X hands one of these to the base body XTarvo, which asks it
// at the point where the regional rule applies.

using VoidRefStringRefString = engine::Action<std::string& /*res*/, std::string& /*ret*/>;
using BoolVoid = engine::Callback<bool()>;
using BoolString = engine::Callback<bool(const std::string&)>;
using BoolSharkProgress = engine::Callback<bool(const SharkProgress&)>;
using BoolSharkType = engine::Callback<bool(SharkType)>;
using IntIntsInts = engine::Callback<int(const std::vector<int>&, const std::vector<int>&)>;
using IntVoid = engine::Callback<int()>;
using SharkTypeVoid = engine::Callback<SharkType()>;
