#pragma once

#include <string>
#include <string_view>

#include "engine/input/Controls.h"
#include "engine/scene/GameObject.h"

/// Works the screen as a player does, through the real input queue, and runs the frames that this takes. A name is that
/// of an active object on a canvas, or the end of its path, such as "Popup_Pause/BasePopup/CloseButton".
namespace UiInput {

enum class With { Mouse, Finger };

/// Of several objects with that name, one that a pointer can reach; empty when there is none at all.
engine::Handle<engine::GameObject> Find(std::string_view name);
/// Whether a press would get to the object now: it is on screen and nothing covers it.
bool CanReach(std::string_view name);
/// The middle of the object, in screen pixels. Throws when there is no such object.
engine::Vector2 CenterOf(std::string_view name);

/// Scrolls to the object if it is in a list, waits up to two seconds for it to become reachable and interactable, and
/// taps it. Throws, saying what is in the way, when it does not.
void Tap(std::string_view name, With device = With::Mouse);
void Tap(const engine::Handle<engine::GameObject>& object, With device = With::Mouse);
/// Taps whatever is there.
void TapAt(engine::Vector2 point, With device = With::Mouse);
/// Presses, moves evenly over so many frames, and lets go while still moving.
void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, With device = With::Mouse);

void Press(engine::Key key);
/// On a gamepad that is plugged in at the first call.
void Press(engine::GamepadButton button);
int Gamepad();
void Type(std::string text);

/// The name of the selected object; empty when there is none.
std::string SelectedName();

}  // namespace UiInput
