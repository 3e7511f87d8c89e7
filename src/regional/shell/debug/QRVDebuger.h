#pragma once

#include <span>

#include "foundation/Prelude.h"

/// The regional layer's debug helpers, which are switched off in this edition.
namespace QRV::QRVDebuger {

using Categories = std::span<const std::string_view>;

inline void log(std::string_view /*message*/, Categories = {}) {}
inline void Assert(bool /*condition*/, std::string_view /*failureMessage*/) {}
inline void runAction(const Action<>& /*action*/, Categories = {}) {}

}  // namespace QRV::QRVDebuger
