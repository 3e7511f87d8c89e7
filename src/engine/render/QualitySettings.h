#pragma once

#include <array>
#include <string_view>

/// The named quality levels, from the cheapest up, and the one in use.
namespace engine::QualitySettings {

inline constexpr std::array<std::string_view, 3> kNames{"SD", "Fastest", "Ultra"};

/// An index into kNames.
inline int level = 1;

}  // namespace engine::QualitySettings
