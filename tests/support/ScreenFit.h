#pragma once

#include <string>
#include <vector>

/// Reads the screen as it is laid out now for what a player could not read, or would find cut off by its edges.
namespace ScreenFit {

inline constexpr float kSmallestTextPixels = 14;

/// One line for each text drawn smaller than `kSmallestTextPixels` high, for each text, control or picture with a word
/// on it that reaches past the edges of the screen, for each text whose glyphs draw out of its own rectangle, for each
/// text that a fixed mask cuts and each control that shows while its mask hides its name, for each text drawn over
/// another with nothing opaque between them, for each text or control that an opaque picture or control or a
/// translucent panel drawn after it covers in part or whole, for each text or control that lies in part over an opaque
/// picture drawn before it that is not its own background, for each text or control of the main menu that lies over
/// the shark that it shows, for each button of a scrolling column of buttons that the column's end cuts across, with
/// its name or its badge, for each text cut short to fit its box, for each text that starts on a picture of its own
/// and runs off its edge, for each popup's backdrop that stops short of the window's edges, and for each text or
/// control that its scroll view cannot bring into the window that its masks leave. All the canvases on the screen are
/// read as one, in the order in which they are drawn. Texts and controls that a mask hides entirely, but for those that
/// a scroll view holds, or that are transparent, are not seen.
std::vector<std::string> Faults();

}  // namespace ScreenFit
