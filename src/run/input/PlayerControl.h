/*
 * Gives typed access to one action set through three views: `Player`, `UI` and `Touch`. Each view
 * binds action names to the callbacks of a matching interface, so users can either read an action
 * directly or implement the interface. All views share the one set, so enabling, disabling and
 * filtering go through it and affect them together.
 */
#pragma once

#include "run/input/ActionMapView.h"

// Each method is paired with an action by a `Bind` line in `PlayerActions`. A new action needs
// both, and every implementer must then add the method, since all are pure virtual.
struct IPlayerActions {
    virtual ~IPlayerActions() = default;
    virtual void OnMove(const InputAction::Context& context) = 0;
    virtual void OnBoost(const InputAction::Context& context) = 0;
    virtual void OnUltraskill(const InputAction::Context& context) = 0;
    virtual void OnCurrency(const InputAction::Context& context) = 0;
    virtual void OnMap(const InputAction::Context& context) = 0;
    virtual void OnMissions(const InputAction::Context& context) = 0;
    virtual void OnLeftShoulder(const InputAction::Context& context) = 0;
    virtual void OnStart(const InputAction::Context& context) = 0;
    virtual void OnSelect(const InputAction::Context& context) = 0;
};

// The callbacks for the "UI" map, paired in `UIActions`.
struct IUIActions {
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const InputAction::Context& context) = 0;
    virtual void OnSubmit(const InputAction::Context& context) = 0;
    virtual void OnCancel(const InputAction::Context& context) = 0;
    virtual void OnPoint(const InputAction::Context& context) = 0;
    virtual void OnClick(const InputAction::Context& context) = 0;
    virtual void OnScrollWheel(const InputAction::Context& context) = 0;
    virtual void OnMiddleClick(const InputAction::Context& context) = 0;
    virtual void OnRightClick(const InputAction::Context& context) = 0;
};

// The callbacks for the "Touch" map, paired in `TouchActions`.
struct ITouchActions {
    virtual ~ITouchActions() = default;
    virtual void OnPrimaryContact(const InputAction::Context& context) = 0;
    virtual void OnPrimaryFingerPosition(const InputAction::Context& context) = 0;
    virtual void OnSecondaryFingerPosition(const InputAction::Context& context) = 0;
    virtual void OnSecondaryTouchContact(const InputAction::Context& context) = 0;
};

/// The game's action set, content/input/actions/PlayerControl.yaml, with each map and action at hand by name.
class PlayerControl final : public Object {
    // Has to stay above the views: members are initialised in the order of declaration, and
    // `Player`, `UI` and `Touch` dereference the set while they are built.
    Ref<InputActionSet> m_set = New<InputActionSet>("PlayerControl");

public:
    struct PlayerActions : ActionMapView<IPlayerActions> {
        // The base is built before the fields below, so `Bind` already has its map when their
        // initialisers run.
        explicit PlayerActions(const InputActionSet& set) : ActionMapView(set, "Player") {}

        // The text is the action's name in the set, so a rename has to be made in both places. The
        // const fields also keep a view from being reassigned.
        const Ref<InputAction> Move = Bind("Move", &IPlayerActions::OnMove);
        const Ref<InputAction> Boost = Bind("Boost", &IPlayerActions::OnBoost);
        const Ref<InputAction> Ultraskill = Bind("Ultraskill", &IPlayerActions::OnUltraskill);
        const Ref<InputAction> Currency = Bind("Currency", &IPlayerActions::OnCurrency);
        const Ref<InputAction> Map = Bind("Map", &IPlayerActions::OnMap);
        const Ref<InputAction> Missions = Bind("Missions", &IPlayerActions::OnMissions);
        const Ref<InputAction> LeftShoulder = Bind("LeftShoulder", &IPlayerActions::OnLeftShoulder);
        const Ref<InputAction> Start = Bind("Start", &IPlayerActions::OnStart);
        const Ref<InputAction> Select = Bind("Select", &IPlayerActions::OnSelect);
    };

    struct UIActions : ActionMapView<IUIActions> {
        explicit UIActions(const InputActionSet& set) : ActionMapView(set, "UI") {}

        const Ref<InputAction> Navigate = Bind("Navigate", &IUIActions::OnNavigate);
        const Ref<InputAction> Submit = Bind("Submit", &IUIActions::OnSubmit);
        const Ref<InputAction> Cancel = Bind("Cancel", &IUIActions::OnCancel);
        const Ref<InputAction> Point = Bind("Point", &IUIActions::OnPoint);
        const Ref<InputAction> Click = Bind("Click", &IUIActions::OnClick);
        const Ref<InputAction> ScrollWheel = Bind("ScrollWheel", &IUIActions::OnScrollWheel);
        const Ref<InputAction> MiddleClick = Bind("MiddleClick", &IUIActions::OnMiddleClick);
        const Ref<InputAction> RightClick = Bind("RightClick", &IUIActions::OnRightClick);
    };

    struct TouchActions : ActionMapView<ITouchActions> {
        explicit TouchActions(const InputActionSet& set) : ActionMapView(set, "Touch") {}

        // `InputManager` subscribes to the start and end of the two contact actions, and reads the
        // two position actions on demand.
        const Ref<InputAction> PrimaryContact = Bind("PrimaryContact", &ITouchActions::OnPrimaryContact);
        const Ref<InputAction> PrimaryFingerPosition =
            Bind("PrimaryFingerPosition", &ITouchActions::OnPrimaryFingerPosition);
        const Ref<InputAction> SecondaryFingerPosition =
            Bind("SecondaryFingerPosition", &ITouchActions::OnSecondaryFingerPosition);
        const Ref<InputAction> SecondaryTouchContact =
            Bind("SecondaryTouchContact", &ITouchActions::OnSecondaryTouchContact);
    };

    PlayerActions Player{*m_set};
    UIActions UI{*m_set};
    TouchActions Touch{*m_set};

    /// Switches everything off and lets the set go; nothing else may be called afterwards.
    void Dispose();
    // Works on the whole set, not on a single map. `InputManager` calls it before it reads any
    // action.
    void Enable() { m_set->Enable(); }
    void Disable() { m_set->Disable(); }

    /// The one scheme, and the kinds of device, whose bindings count; nothing means all.
    std::optional<std::string> bindingMask() const { return m_set->Filter().scheme; }
    // `SetFilter` takes scheme and devices together, so each setter passes on the other's present
    // value. After a mask of "GamePad", a call to `SetDevices` keeps that mask.
    void SetBindingMask(std::optional<std::string> scheme) { m_set->SetFilter({std::move(scheme), devices()}); }
    std::optional<std::vector<DeviceKind>> devices() const { return m_set->Filter().devices; }
    void SetDevices(std::optional<std::vector<DeviceKind>> kinds) {
        m_set->SetFilter({bindingMask(), std::move(kinds)});
    }

    // Returned by reference, unlike the bindings below, which come as a copy; don't keep it beyond
    // `Dispose`.
    const std::vector<InputControlScheme>& controlSchemes() const { return m_set->ControlSchemes(); }
    std::vector<InputBinding> bindings() const { return m_set->Bindings(); }
    bool Contains(const Ref<InputAction>& action) const;
    std::vector<Ref<InputAction>> GetEnumerator() const { return m_set->Actions(); }
    Ref<InputAction> FindAction(std::string_view name, bool throwIfNotFound = false) const {
        return m_set->FindAction(name, throwIfNotFound);
    }
    std::optional<InputActionSet::FoundBinding> FindBinding(std::string_view path) const {
        return m_set->FindBinding(path);
    }

    // These four are not const because the first call stores the index it finds. The names must
    // match those of the schemes in the set.
    const InputControlScheme& GamePadScheme() { return Scheme(m_GamePadSchemeIndex, "GamePad"); }
    const InputControlScheme& KeyboardMouseScheme() { return Scheme(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse"); }
    const InputControlScheme& TouchScreenScheme() { return Scheme(m_TouchScreenSchemeIndex, "TouchScreen"); }
    const InputControlScheme& JoystickScheme() { return Scheme(m_JoystickSchemeIndex, "Joystick"); }

private:
    // Can be const although it caches, as it writes through the reference to the index that the
    // caller passes.
    const InputControlScheme& Scheme(int& cachedIndex, std::string_view name) const;

    // -1 means not looked up yet. A stored index is not checked again, so it relies on the order
    // of the schemes staying the same.
    int m_GamePadSchemeIndex = -1;
    int m_KeyboardMouseSchemeIndex = -1;
    int m_TouchScreenSchemeIndex = -1;
    int m_JoystickSchemeIndex = -1;
};
