#pragma once

namespace engine {

enum class Orientation { AutoRotation, Portrait, LandscapeLeft, LandscapeRight };

/// How the device is held, and how the game wants its picture turned. A window never turns, so both are only kept.
namespace ScreenOrientation {
inline Orientation device = Orientation::LandscapeLeft;
inline Orientation wanted = Orientation::AutoRotation;
}  // namespace ScreenOrientation

}  // namespace engine
