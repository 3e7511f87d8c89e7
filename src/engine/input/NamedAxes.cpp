/*
 * Keeps the axes and buttons declared in a content file and works out their values once a frame.
 * The file is read on first use into one map. UpdateNamedAxes refreshes each entry from the
 * controls, and the queries only read what it stored, so queries between two updates agree.
 */
#include "engine/input/NamedAxes.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "input/axes.yaml";
/// Full deflections a second, for keys.
constexpr float kEaseSpeed = 3;

/// An axis made of keys, which are eased, and of analogue controls, which are not. It is also a button.
struct NamedAxis {
    std::vector<InputControl> positive, negative, analog;
    float scale = 1;

    float keys = 0, easedKeys = 0, stick = 0;
    bool held = false, wasHeld = false;

    // The stronger source wins, they are not added, and a tie goes to the keys. With keyValue 0.5,
    // stick -0.8 and scale -1 the result is 0.8.
    float With(float keyValue) const { return (std::abs(stick) > std::abs(keyValue) ? stick : keyValue) * scale; }
};

using Axes = std::map<std::string, NamedAxis, std::less<>>;

Axes ReadAxes() {
    Axes axes;
    const Data file = Content::Load(kFile);
    for (const auto& [name, data] : file.Members()) {
        data.AllowOnly({"positive", "negative", "analog", "invert"});
        axes[name] = {InputControl::FromList(data["positive"]), InputControl::FromList(data["negative"]),
                      InputControl::FromList(data["analog"]), data["invert"] && data["invert"].Bool() ? -1.0f : 1.0f};
    }
    return axes;
}

Axes& AllAxes() {
    static Axes axes = ReadAxes();
    return axes;
}

const NamedAxis& Axis(std::string_view name) {
    const auto found = AllAxes().find(name);
    // An unknown name throws, so a misspelt one can't pass for an axis at rest.
    if (found == AllAxes().end()) throw ArgumentError(fmt::format("There is no input axis or button '{}'", name));
    return found->second;
}

void CheckNamedAxes(ContentCheck& check) { check.Try(ReadAxes); }

}  // namespace

CONTENT_RULE(CheckNamedAxes);

void devices::UpdateNamedAxes() {
    for (auto& [name, axis] : AllAxes()) {
        axis.keys = ReadStrongest(axis.positive) - ReadStrongest(axis.negative);
        axis.stick = ReadStrongest(axis.analog);
        if (axis.keys * axis.easedKeys < 0) axis.easedKeys = 0;  // a reversal starts from rest
        // At 3 a second a key needs a third of a second to reach full deflection: a 0.1 s frame
        // takes it from 0 to 0.3.
        axis.easedKeys = MoveTowards(axis.easedKeys, axis.keys, kEaseSpeed * Time::UnscaledDelta());
        // Tests the raw keys, so a button doesn't wait for the easing. Either direction presses
        // it, and the previous state moves to wasHeld.
        axis.wasHeld = std::exchange(axis.held, std::abs(axis.With(axis.keys)) >= InputAction::kPressPoint);
    }
}

float Input::GetAxis(std::string_view name) { return Axis(name).With(Axis(name).easedKeys); }
float Input::GetAxisRaw(std::string_view name) { return Axis(name).With(Axis(name).keys); }
bool Input::GetButton(std::string_view name) { return Axis(name).held; }
bool Input::GetButtonDown(std::string_view name) { return Axis(name).held && !Axis(name).wasHeld; }
bool Input::GetButtonUp(std::string_view name) { return !Axis(name).held && Axis(name).wasHeld; }

}  // namespace engine
