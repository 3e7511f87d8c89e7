/*
 * Works the game with one kind of input device. Mouse and touch act on points of the screen, while
 * keyboard and gamepad move a focus from control to control, and MovesAFocus decides between the
 * two ways. Press waits until a control is ready and lets it settle, then taps it or walks the
 * focus there and confirms. Input is injected between frames, so a press and its release need
 * frames run between them to have an effect. What is waited for in vain ends in a StateError.
 */
#include "support/Hands.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr double kHandsPatienceSeconds = 30;
constexpr double kHandsSettleSeconds = 0.6;
constexpr int kMostSteps = 80;
constexpr Vector2 kNearLeftEdge{100, 400};
constexpr Vector2 kThumbRest{400, 300};
constexpr float kThumbReach = 90;
// It suits headings of length one. At 20 degrees above right the dot products are 0.94 for right
// and 0.34 for up, so only Right is held; at 30 degrees up gives 0.5, and both are.
constexpr float kKeyThreshold = 0.38f;  // splits the circle into eight even headings

struct Direction {
    Vector2 way;
    Key key;
    GamepadButton button;
};
// Indexed by Hands::Way, so the entries must keep the order up, down, left, right.
const std::array<Direction, 4> kDirections{{{{0, 1}, Key::UpArrow, GamepadButton::DpadUp},
                                            {{0, -1}, Key::DownArrow, GamepadButton::DpadDown},
                                            {{-1, 0}, Key::LeftArrow, GamepadButton::DpadLeft},
                                            {{1, 0}, Key::RightArrow, GamepadButton::DpadRight}}};

Handle<GameObject> Focused() { return GUIRoot::Instance()->GetEventSystem()->Selected(); }

UiInput::With PointerOf(Hands::Device device) {
    return device == Hands::Device::Touch ? UiInput::With::Finger : UiInput::With::Mouse;
}

// A missing control, or one without a Selectable, counts as not ready yet, so Press keeps waiting
// for it.
bool IsReady(std::string_view name) {
    const Handle<GameObject> control = UiInput::Find(name);
    const Handle<Selectable> selectable = control ? control->GetComponent<Selectable>() : nullptr;
    return selectable && selectable->IsInteractable() && UiInput::CanReach(name);
}

}  // namespace

standins::DeviceKind Hands::Hardware() const {
    return m_device == Device::Touch ? standins::DeviceKind::Phone : standins::DeviceKind::Pc;
}

// Any device but the keyboard takes the gamepad branch, so this has a meaning only where
// MovesAFocus holds.
void Hands::Step(Way way) const {
    if (m_device == Device::Keyboard) {
        UiInput::Press(kDirections[way].key);
    } else {
        UiInput::Press(kDirections[way].button);
    }
    RunFrames(2);
}

void Hands::StepAsATap(Way way) const {
    constexpr double kTapSeconds = 0.1;
    if (m_device == Device::Keyboard) {
        InjectInput::KeyDown(kDirections[way].key);
        RunSeconds(kTapSeconds);
        InjectInput::KeyUp(kDirections[way].key);
    } else {
        InjectInput::GamepadDown(UiInput::Gamepad(), kDirections[way].button);
        RunSeconds(kTapSeconds);
        InjectInput::GamepadUp(UiInput::Gamepad(), kDirections[way].button);
    }
    RunFrames(2);
}

/// From each control it takes the least tried direction, and of those the one that points most nearly at the goal.
void Hands::MoveFocusTo(std::string_view name) const {
    // How often each direction was taken from each control, in the order of Way. Without this
    // memory the focus could swing between two controls for ever.
    std::map<Handle<GameObject>, std::array<int, 4>> tries;
    std::string route;
    for (int step = 0; step < kMostSteps; ++step) {
        const Handle<GameObject> goal = UiInput::Find(name), focused = Focused();
        // The goal is looked up anew at each step, since a step can change the screen. If it is
        // gone, the search ends in the error below.
        if (!goal) break;
        if (focused == goal) return;
        route += " " + UiInput::SelectedName();
        const Vector2 toGoal =
            focused ? ToVector2(goal->GetTransform()->Position() - focused->GetTransform()->Position()) : kZero2;
        std::array<int, 4>& tried = tries[focused];
        // At most 79 steps come before any choice, so a count of 80 keeps left and right behind up
        // and down here.
        if (UiInput::SelectedName() == "Selector") tried[kLeft] = tried[kRight] = kMostSteps;  // they scroll
        // Pairs compare by tries first, then by the negated dot product. With the goal at (100,
        // 20) from an untried control, right scores -100 and up -20, so right wins; back on the
        // same control, right has one try and up is next. Equal scores fall to the earlier
        // direction.
        const Way best = std::ranges::min({kUp, kDown, kLeft, kRight}, {}, [&](Way direction) {
            return std::pair(tried[direction], -glm::dot(kDirections[direction].way, toGoal));
        });
        ++tried[best];
        Step(best);
    }
    throw StateError("The focus never got to " + std::string(name) + ", by way of" + route);
}

void Hands::Press(std::string_view name) const {
    // Called for its effect alone, before the wait, so that the pad is not first asked for when a
    // button is pressed.
    if (m_device == Device::Gamepad) UiInput::Gamepad();
    if (!RunUntil([&] { return IsReady(name); }, kHandsPatienceSeconds))
        throw StateError(std::string(name) + " never came");
    RunSeconds(kHandsSettleSeconds);
    if (!MovesAFocus()) return UiInput::Tap(name, PointerOf(m_device));
    MoveFocusTo(name);
    Confirm();
}

void Hands::Confirm() const {
    if (!MovesAFocus()) return UiInput::TapAt(kNearLeftEdge, PointerOf(m_device));
    m_device == Device::Keyboard ? UiInput::Press(Key::Enter) : UiInput::Press(GamepadButton::South);
}

// With a pointer this goes through Press and so waits for the button; a key or pad button is sent
// at once.
void Hands::ClosePopup() const {
    // A popup over the whole screen, such as a shark discount's, has a plainer close button of its own.
    if (!MovesAFocus()) return Press(UiInput::CanReach("CloseButtonSimple") ? "CloseButtonSimple" : "CloseButton");
    m_device == Device::Keyboard ? UiInput::Press(Key::Escape) : UiInput::Press(GamepadButton::East);
}

void Hands::Quit() const {
    switch (m_device) {
        case Device::Keyboard: UiInput::Press(Key::Escape); break;
        case Device::Gamepad: UiInput::Press(GamepadButton::East); break;
        case Device::Touch: UiInput::Press(Key::Back); break;  // the phone's own back key
        case Device::Mouse: Application::Quit(); break;        // as the window's close button does; headless has none
    }
    if (!RunUntil(Application::IsQuitRequested, kHandsPatienceSeconds)) throw StateError("The game never quit");
}

void Hands::Swim(Vector2 heading, double seconds) const {
    const Vector2 dragEnd = kThumbRest + heading * kThumbReach;
    // Rounded down: one second at 0.03 seconds a frame makes 33 frames.
    const int frames = static_cast<int>(seconds / Time::UnscaledDelta());
    if (!MovesAFocus()) {
        const bool finger = m_device == Device::Touch;
        const auto moveTo = [finger](Vector2 at) {
            finger ? InjectInput::TouchMove(0, at) : InjectInput::MouseMove(at);
        };
        // MouseDown takes no position, so the pointer has to be at the resting point first. A
        // touch brings its own.
        if (!finger) moveTo(kThumbRest);
        finger ? InjectInput::TouchDown(0, kThumbRest) : InjectInput::MouseDown();
        // The press gets a frame of its own, so that the move after it is a drag away from the
        // resting point. For a heading of (1, 0) that drag ends at (490, 300).
        RunFrames();
        moveTo(dragEnd);
        RunFrames(frames);
        finger ? InjectInput::TouchUp(0, dragEnd) : InjectInput::MouseUp();
    } else if (m_device == Device::Keyboard) {
        for (const Direction& direction : kDirections) {
            if (glm::dot(direction.way, heading) > kKeyThreshold) InjectInput::KeyDown(direction.key);
        }
        RunFrames(frames);
        // Releases all four, so there is no need to remember which were pressed.
        for (const Direction& direction : kDirections) InjectInput::KeyUp(direction.key);
    } else {
        const auto pushStick = [](Vector2 to) {
            InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickX, to.x);
            InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickY, to.y);
        };
        pushStick(heading);
        RunFrames(frames);
        // The stick keeps its tilt until it is moved again, so it has to be centred here.
        pushStick(kZero2);
    }
    RunFrames();
}

Vector2 HeadingToNearestPrey() {
    const Vector3 mouth = GameLogic::player()->mouthPoint()->Position();
    // Stands in until something nearer turns up: with no prey within 1000 units, the heading is
    // straight to the right.
    Vector3 nearest{1000, 0, 0};
    for (const Handle<Edible>& prey : FindComponents<Edible>()) {
        const Vector3 position = prey->GetTransform()->Position();
        const bool onTheMenu = position.y < 0 && prey->CanBeBitten() && prey->CanBeEatenByPlayerSharkType();
        if (onTheMenu && Magnitude(position - mouth) < Magnitude(nearest)) nearest = position - mouth;
    }
    return Normalized(ToVector2(nearest));
}
