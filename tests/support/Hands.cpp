#include "support/Hands.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr double kPatienceSeconds = 30;
constexpr double kSettleSeconds = 0.6;
constexpr int kMostSteps = 80;
constexpr Vector2 kNearLeftEdge{100, 400};

struct Direction {
    Vector2 way;
    Key key;
    GamepadButton button;
};
const std::array<Direction, 4> kDirections{{{{0, 1}, Key::UpArrow, GamepadButton::DpadUp},
                                            {{0, -1}, Key::DownArrow, GamepadButton::DpadDown},
                                            {{-1, 0}, Key::LeftArrow, GamepadButton::DpadLeft},
                                            {{1, 0}, Key::RightArrow, GamepadButton::DpadRight}}};

Handle<GameObject> Focused() { return GUIRoot::Instance()->GetEventSystem()->Selected(); }

UiInput::With PointerOf(Hands::Device device) {
    return device == Hands::Device::Touch ? UiInput::With::Finger : UiInput::With::Mouse;
}

bool IsReady(std::string_view name) {
    const Handle<GameObject> control = UiInput::Find(name);
    const Handle<Selectable> selectable = control ? control->GetComponent<Selectable>() : nullptr;
    return selectable && selectable->IsInteractable() && UiInput::CanReach(name);
}

}  // namespace

standins::DeviceKind Hands::Hardware() const {
    return m_device == Device::Touch ? standins::DeviceKind::Phone : standins::DeviceKind::Pc;
}

void Hands::Step(Way way) const {
    if (m_device == Device::Keyboard) {
        UiInput::Press(kDirections[way].key);
    } else {
        UiInput::Press(kDirections[way].button);
    }
    RunFrames(2);
}

/// From each control it takes the least tried direction, and of those the one that points most nearly at the goal.
void Hands::MoveFocusTo(std::string_view name) const {
    std::map<Handle<GameObject>, std::array<int, 4>> tries;
    std::string route;
    for (int step = 0; step < kMostSteps; ++step) {
        const Handle<GameObject> goal = UiInput::Find(name), focused = Focused();
        if (!goal) break;
        if (focused == goal) return;
        route += " " + UiInput::SelectedName();
        const Vector2 toGoal =
            focused ? ToVector2(goal->GetTransform()->Position() - focused->GetTransform()->Position()) : kZero2;
        std::array<int, 4>& tried = tries[focused];
        if (UiInput::SelectedName() == "Selector") tried[kLeft] = tried[kRight] = kMostSteps;  // they scroll
        const Way best = std::ranges::min({kUp, kDown, kLeft, kRight}, {}, [&](Way direction) {
            return std::pair(tried[direction], -glm::dot(kDirections[direction].way, toGoal));
        });
        ++tried[best];
        Step(best);
    }
    throw StateError("The focus never got to " + std::string(name) + ", by way of" + route);
}

void Hands::Press(std::string_view name) const {
    if (m_device == Device::Gamepad) UiInput::Gamepad();
    if (!RunUntil([&] { return IsReady(name); }, kPatienceSeconds)) throw StateError(std::string(name) + " never came");
    RunSeconds(kSettleSeconds);
    if (!MovesAFocus()) return UiInput::Tap(name, PointerOf(m_device));
    MoveFocusTo(name);
    Confirm();
}

void Hands::Confirm() const {
    if (!MovesAFocus()) return UiInput::TapAt(kNearLeftEdge, PointerOf(m_device));
    m_device == Device::Keyboard ? UiInput::Press(Key::Enter) : UiInput::Press(GamepadButton::South);
}

void Hands::ClosePopup() const {
    if (!MovesAFocus()) return Press("CloseButton");
    m_device == Device::Keyboard ? UiInput::Press(Key::Escape) : UiInput::Press(GamepadButton::East);
}
