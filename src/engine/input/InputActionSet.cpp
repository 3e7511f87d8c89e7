/*
 * Loads a set of actions from one YAML file and then finds, filters and switches them. The
 * constructor does all the reading, going from maps to actions to bindings, and reports bad
 * content by throwing. Lookups afterwards are linear searches, so of two equal names the first
 * wins. Enabling and disabling go from the set through its maps to the actions, which hold the
 * real state; a map keeps no flag of its own.
 */
#include "engine/input/InputActionSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "input/actions";

// A plain text is the path of one control; anything else is read as a composite of four
// directions. A composite leaves `control` empty, which is how the two kinds are told apart, and
// puts its name where the path would be.
InputBinding ReadBinding(const Data& data, const std::string& scheme) {
    if (data.IsScalar()) return {data.Text(), scheme, InputControl::FromData(data), {}};
    data.AllowOnly({"name", "up", "down", "left", "right"});
    const auto part = [&](std::string_view key) {
        std::vector<InputControl> controls = InputControl::FromList(data.Required(key));
        if (controls.empty()) data.Fail("each direction needs a control");
        return controls;
    };
    // The parts are filled in by position, so they must stay in the order of the fields of
    // `Composite`: up, down, left, right.
    return {
        data.Required("name").Text(), scheme, std::nullopt, {part("up"), part("down"), part("left"), part("right")}};
}

/// Bindings are listed under their scheme's name, or under `any`.
Ref<InputAction> ReadAction(const std::string& name, const Data& data, const std::vector<InputControlScheme>& schemes) {
    // The views point into `schemes`, which outlives this call. Allowing only these keys makes a
    // binding list under a misspelt scheme an error instead of a list that no filter ever admits.
    std::vector<std::string_view> keys{"type", "any"};
    for (const InputControlScheme& scheme : schemes) keys.push_back(scheme.name);
    data.AllowOnly(keys);

    // A missing type means Button. A type that is given but not known leaves this empty and fails
    // on the next line.
    const std::optional type =
        data["type"] ? TryParseEnum<InputActionType>(data["type"].Text()) : InputActionType::Button;
    if (!type) data["type"].FailUnknown("action type", data["type"].Text(), {"Button", "Value", "PassThrough"});
    const Ref<InputAction> action = New<InputAction>(name, *type);
    for (const auto& [scheme, bindings] : data.Members()) {
        // The type shares the level of the binding lists, so it has to be stepped over here.
        if (scheme == "type") continue;
        // `any` turns into the empty scheme name, which marks a binding as belonging to all
        // schemes.
        for (const Data& binding : bindings.Items())
            action->AddBinding(ReadBinding(binding, scheme == "any" ? "" : scheme));
    }
    return action;
}

void CheckActionSets(ContentCheck& check) {
    for (const std::string& path : Content::List(kFolder, ".yaml")) {
        // Building the set runs the same reading as the game does, so the check needs no rules of
        // its own. The constructor adds the folder and extension again: `input/actions/menu.yaml`
        // is passed as `menu`.
        check.Try([&] { New<InputActionSet>(std::filesystem::path(path).stem().string()); });
    }
}

}  // namespace

CONTENT_RULE(CheckActionSets);

Ref<InputAction> InputActionMap::FindAction(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &InputAction::Name);
    return found == actions.end() ? nullptr : *found;
}

// A map without actions counts as disabled.
bool InputActionMap::Enabled() const { return std::ranges::any_of(actions, &InputAction::Enabled); }

void InputActionMap::Enable() { std::ranges::for_each(actions, &InputAction::Enable); }

void InputActionMap::Disable() { std::ranges::for_each(actions, &InputAction::Disable); }

InputActionSet::InputActionSet(std::string name) : m_name(std::move(name)) {
    const std::string path = fmt::format("{}/{}.yaml", kFolder, m_name);
    const Data file = Content::Load(path);
    if (!file) throw ContentError(path + ": there is no such action set");
    file.AllowOnly({"schemes", "maps"});
    // Schemes come before maps because ReadAction accepts binding lists only under the names
    // already in `m_schemes`.
    for (const auto& [schemeName, devices] : file["schemes"].Members()) {
        InputControlScheme& scheme = m_schemes.emplace_back(InputControlScheme{schemeName, {}});
        for (const Data& device : devices.Items()) scheme.devices.push_back(device.Text());
    }
    for (const auto& [mapName, actions] : file.Required("maps").Members()) {
        // This refers into `m_maps` and holds only until the next map is added, so it must not be
        // kept beyond this pass of the loop.
        const Ref<InputActionMap>& map = m_maps.emplace_back(New<InputActionMap>(mapName));
        for (const auto& [actionName, data] : actions.Members()) {
            map->actions.push_back(ReadAction(actionName, data, m_schemes));
        }
    }
}

int InputActionSet::FindControlSchemeIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_schemes, name, &InputControlScheme::name);
    return found == m_schemes.end() ? -1 : static_cast<int>(found - m_schemes.begin());
}

Ref<InputActionMap> InputActionSet::GetMap(std::string_view name) const {
    const auto found = std::ranges::find(m_maps, name, &InputActionMap::name);
    if (found == m_maps.end()) throw KeyError(fmt::format("'{}' has no action map '{}'", m_name, name));
    return *found;
}

Ref<InputAction> InputActionSet::FindAction(std::string_view name, bool throwIfNotFound) const {
    // Only the first slash divides: "Player/Jump" looks for "Jump" in the map "Player", and
    // "A/B/C" for "B/C" in "A". Without a slash the maps are tried in order, and the first that
    // has the action wins.
    const size_t slash = name.find('/');
    for (const Ref<InputActionMap>& map : m_maps) {
        if (slash != name.npos && map->name != name.substr(0, slash)) continue;
        if (Ref<InputAction> action = map->FindAction(slash == name.npos ? name : name.substr(slash + 1)))
            return action;
    }
    if (throwIfNotFound) throw KeyError(fmt::format("'{}' has no action '{}'", m_name, name));
    return nullptr;
}

std::vector<Ref<InputAction>> InputActionSet::Actions() const {
    std::vector<Ref<InputAction>> actions;
    for (const Ref<InputActionMap>& map : m_maps) std::ranges::copy(map->actions, std::back_inserter(actions));
    return actions;
}

std::vector<InputBinding> InputActionSet::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const Ref<InputAction>& action : Actions())
        std::ranges::copy(action->Bindings(), std::back_inserter(bindings));
    return bindings;
}

// The index counts within the found action and not within the list that Bindings() gives. If the
// second action has the bindings "Keyboard/E" and "Gamepad/buttonWest", the latter gives index 1
// whatever the first action holds. Paths are compared as they are spelt, and a composite is found
// by its name.
std::optional<InputActionSet::FoundBinding> InputActionSet::FindBinding(std::string_view path) const {
    for (const Ref<InputAction>& action : Actions()) {
        const std::vector<InputBinding>& bindings = action->Bindings();
        const auto found = std::ranges::find(bindings, path, &InputBinding::path);
        if (found != bindings.end()) return FoundBinding{action, static_cast<int>(found - bindings.begin())};
    }
    return std::nullopt;
}

void InputActionSet::SetFilter(InputFilter filter) {
    m_filter = std::move(filter);
    // Each action gets a copy, which replaces its earlier filter as a whole. An action put into a
    // map later does not have it until the next call.
    for (const Ref<InputAction>& action : Actions()) action->SetFilter(m_filter);
}

void InputActionSet::Enable() { std::ranges::for_each(m_maps, &InputActionMap::Enable); }

void InputActionSet::Disable() { std::ranges::for_each(m_maps, &InputActionMap::Disable); }

}  // namespace engine
