#pragma once

/// The engine's developer console: a window of the latest errors that a development build brings with its tools.
/// It is shown only while switched on; the developer panel stays out of its way while it is.
namespace engine::DeveloperConsole {

/// Whether a development build's tools placed the console.
bool IsPlaced();
void SetPlaced(bool placed);

/// Whether its window is shown now.
bool IsVisible();
void SetVisible(bool visible);

}  // namespace engine::DeveloperConsole
