/*
 * Supplies limits and a half-filled constant for four-component vectors, and opens the
 * ComponentWise helpers to callers here.
 */
#pragma once

#include "foundation/extensions/ComponentWise.h"

namespace Tarvo::Vector4Extensions {

using namespace ComponentWise;

inline constexpr engine::Vector4 MaxValue(engine::kFloatMax);
inline constexpr engine::Vector4 MinValue(-engine::kFloatMax);
inline constexpr engine::Vector4 HalfOne(0.5f);

}  // namespace Tarvo::Vector4Extensions
