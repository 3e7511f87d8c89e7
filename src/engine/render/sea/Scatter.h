#pragma once

#include <cstdint>

namespace engine {

/// A number in [0, 1) that looks random but depends only on its arguments. Scenery is placed by it, so that drawing
/// keeps no state and never disturbs the game's generator.
inline float Scatter(int x, int y, int salt) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9e3779b1u ^ static_cast<uint32_t>(y) * 0x85ebca77u ^
                    static_cast<uint32_t>(salt + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

}  // namespace engine
