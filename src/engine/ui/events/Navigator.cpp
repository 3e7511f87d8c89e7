/*
 * Turns the state of keys and gamepads into at most one navigation message per call. `Process`
 * asks whether the selected object captures the keyboard, works out a move with its repeat timing,
 * then sends a submit, a cancel or the move, in that order of precedence. The timing advances even
 * when a submit or cancel wins, so that move is dropped and not put off.
 */
#include "engine/ui/events/Navigator.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
namespace {

constexpr float kFirstRepeatDelay = 0.45f;
constexpr float kRepeatInterval = 0.1f;
constexpr float kStickThreshold = 0.5f;

struct DirectionControls {
    MoveDirection direction;
    Key key;
    GamepadButton button;
};

// The order settles ties: when two directions go down in the same frame, the earlier entry is
// returned.
constexpr std::array kDirections{
    DirectionControls{MoveDirection::Left, Key::LeftArrow, GamepadButton::DpadLeft},
    DirectionControls{MoveDirection::Up, Key::UpArrow, GamepadButton::DpadUp},
    DirectionControls{MoveDirection::Right, Key::RightArrow, GamepadButton::DpadRight},
    DirectionControls{MoveDirection::Down, Key::DownArrow, GamepadButton::DpadDown},
};

/// A direction that has just gone down wins, then the one held before, then the stick.
std::optional<MoveDirection> HeldDirection(bool withKeyboard, std::optional<MoveDirection> before) {
    std::optional<MoveDirection> held;
    for (const auto& [direction, key, button] : kDirections) {
        if ((withKeyboard && Input::GetKeyDown(key)) || Input::GetGamepadButtonDown(button)) return direction;
        const bool isHeld = (withKeyboard && Input::GetKey(key)) || Input::GetGamepadButton(button);
        // With Left held and Up newly pressed, Up is returned above; in the next frame both are
        // held, and comparing with the direction before keeps it Up.
        if (isHeld && direction == before) held = direction;
    }
    if (held) return held;

    const Vector2 stick(Input::GetGamepadAxis(GamepadAxis::LeftStickX), Input::GetGamepadAxis(GamepadAxis::LeftStickY));
    if (Magnitude(stick) < kStickThreshold) return std::nullopt;
    // The stick gives one direction, that of its longer axis; an exact diagonal counts as
    // vertical.
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

bool SubmitPressed(bool withKeyboard) {
    if (Input::GetGamepadButtonDown(GamepadButton::South)) return true;
    return withKeyboard &&
           (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::NumpadEnter) || Input::GetKeyDown(Key::Space));
}

bool CancelPressed(bool withKeyboard) {
    // Back is read even when the keyboard is captured, unlike Escape.
    if (Input::GetGamepadButtonDown(GamepadButton::East) || Input::GetKeyDown(Key::Back)) return true;
    return withKeyboard && Input::GetKeyDown(Key::Escape);
}

}  // namespace

std::optional<MoveDirection> Navigator::NextMove(bool withKeyboard) {
    const std::optional<MoveDirection> held = HeldDirection(withKeyboard, m_held);
    // The exchange stores the new direction while comparing the old one. Two empty values also
    // count as a repeat, which the test for `held` below catches.
    const bool isRepeat = std::exchange(m_held, held) == held;
    if (!held || (isRepeat && Time::UnscaledNow() < m_nextRepeat)) return std::nullopt;
    // A direction held from second 2.0 moves at once, then at the first calls from 2.45 on, and
    // about every 0.1 seconds after that.
    m_nextRepeat = Time::UnscaledNow() + (isRepeat ? kRepeatInterval : kFirstRepeatDelay);
    return held;
}

void Navigator::Process(const Handle<GameObject>& selected) {
    const bool withKeyboard = !Dispatch::Has<NavigationHandler>(selected, &NavigationHandler::CapturesKeyboard);
    const std::optional<MoveDirection> move = NextMove(withKeyboard);
    if (SubmitPressed(withKeyboard)) {
        Dispatch::Send<NavigationHandler>(selected, [](NavigationHandler& handler) { handler.OnSubmit(); });
    } else if (CancelPressed(withKeyboard)) {
        Dispatch::Send<NavigationHandler>(selected, [](NavigationHandler& handler) { handler.OnCancel(); });
    } else if (move) {
        Dispatch::Send<NavigationHandler>(selected, [&](NavigationHandler& handler) { handler.OnMove(*move); });
    }
}

}  // namespace engine
