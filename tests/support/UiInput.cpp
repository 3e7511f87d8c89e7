/*
 * Turns names and points into injected input and runs the frames that carry it. Both Tap overloads
 * poll in TapWhenReady until the object is clear and still, then pass its centre to TapAt. TapAt
 * is a drag without moves, so taps and drags share one press and release.
 */
#include "support/UiInput.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiReach.h"
#include "support/Testing.h"

using namespace engine;

namespace UiInput {
namespace {

constexpr float kPatience = 2;  // seconds
constexpr int kFinger = 0;

using UiReach::Center;
using UiReach::IsReachable;
using UiReach::Obstacle;
using UiReach::ScrollIntoView;

// Compares the centre across one frame, so asking moves the game on by a frame, except outside a
// scroll view. A handle that is empty after that frame counts as gliding, which makes the caller
// look again.
bool IsGliding(const Handle<GameObject>& object) {
    if (!object->GetComponentInParent<ScrollView>()) return false;
    const Vector2 before = Center(object);
    RunFrame();
    return !object || Distance(before, Center(object)) > 1;
}

template <class Finder>
void TapWhenReady(std::string_view name, Finder find, With device) {
    // Unscaled time keeps the deadline running while the game stands at time scale 0.
    const float deadline = Time::UnscaledNow() + kPatience;
    for (;;) {
        const Handle<GameObject> object = find();
        const std::string obstacle = Obstacle(object);
        const bool outOfTime = Time::UnscaledNow() > deadline;
        // Past the deadline an object that is clear but still gliding is tapped anyway; only an
        // obstacle makes the wait fail.
        if (obstacle.empty() && (outOfTime || !IsGliding(object))) return TapAt(Center(object), device);
        if (outOfTime) throw StateError("Cannot tap " + std::string(name) + ": " + obstacle);
        if (!obstacle.empty()) ScrollIntoView(object);
        RunFrame();
    }
}

void Down(Vector2 point, With device) {
    if (device == With::Finger) return InjectInput::TouchDown(kFinger, point);
    // MouseDown takes no position, so the pointer has to be moved there first. A finger's press
    // carries its own point.
    InjectInput::MouseMove(point);
    InjectInput::MouseDown();
}

void Move(Vector2 point, With device) {
    device == With::Finger ? InjectInput::TouchMove(kFinger, point) : InjectInput::MouseMove(point);
}

void Up(Vector2 point, With device) {
    device == With::Finger ? InjectInput::TouchUp(kFinger, point) : InjectInput::MouseUp();
}

}  // namespace

Handle<GameObject> Find(std::string_view name) { return UiReach::Find(name); }

bool CanReach(std::string_view name) {
    const Handle<GameObject> object = Find(name);
    return object && IsReachable(object);
}

Vector2 CenterOf(std::string_view name) {
    const Handle<GameObject> object = Find(name);
    if (!object) throw StateError("Nothing on screen is named " + std::string(name));
    return Center(object);
}

void Tap(std::string_view name, With device) {
    // The name is looked up again on each round, so an object that appears or is replaced during
    // the wait is found.
    TapWhenReady(name, [name] { return Find(name); }, device);
}

void Tap(const Handle<GameObject>& object, With device) {
    TapWhenReady(std::string(object->Name()), [object] { return object; }, device);
}

void TapAt(Vector2 point, With device) { Drag(point, point, 0, device); }

void Drag(Vector2 from, Vector2 to, int frames, With device) {
    Down(from, device);
    RunFrame();
    // From x 0 to 200 over 10 frames the pointer stands at 20, 40 and so on to 200, and with the
    // press and the release the drag takes 12 frames. With 0 frames the loop, and its division, is
    // skipped.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / frames), device);
        RunFrame();
    }
    Up(to, device);
    RunFrame();
}

void Press(Key key) {
    InjectInput::KeyPress(key);
    RunFrames(2);
}

int Gamepad() {
    // Being static, the gamepad is added once and then shared by all later presses.
    static const int device = InjectInput::AddGamepad();
    return device;
}

void Press(GamepadButton button) {
    InjectInput::GamepadPress(Gamepad(), button);
    RunFrames(2);
}

void Type(std::string text) {
    InjectInput::Text(std::move(text));
    RunFrame();
}

std::string SelectedName() {
    const Handle<EventSystem> system = EventSystem::Current();
    return system && system->Selected() ? system->Selected()->Name() : "";
}

}  // namespace UiInput
