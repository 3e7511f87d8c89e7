#pragma once

#include <deque>
#include <string>

/// The engine's developer console: a window of the latest errors that a development build brings with its tools.
/// It is shown only while switched on; the developer panel stays out of its way while it is.
namespace engine::DeveloperConsole {

/// The most error lines that the window keeps; the oldest go first.
inline constexpr std::size_t kMaxLines = 8;

/// Whether a development build's tools placed the console. From its placing on, it keeps the errors that the main
/// thread logs.
bool IsPlaced();
void SetPlaced(bool placed);

/// Whether its window is shown now.
bool IsVisible();
void SetVisible(bool visible);

/// The error lines that the window shows, oldest first.
const std::deque<std::string>& Lines();
/// Draws the window while it is shown; whoever placed the console calls this in each pass of the immediate-mode GUI.
void Draw();

}  // namespace engine::DeveloperConsole
