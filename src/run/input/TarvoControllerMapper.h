#pragma once

#include <map>

#include "foundation/Prelude.h"

namespace engine {
class TextAsset;
}

/// Serves television remotes and game controllers. It recognises a controller's family by its name, loads that
/// family's mapping text, and answers for logical controls such as "BUTTON_A". A control that the loaded map lacks is
/// at rest. The shark's steering does not pass through here.
class TarvoControllerMapper : public Component {
public:
    CLASS_ENUM(ControllerMaps, NONE = -1, AMAZON, X360, IOS, ANDROID_GENERIC, SHIELD, TVOS, MAX);

    static constexpr float ControllerStickThreshold = 0.5f;

    static Handle<TarvoControllerMapper> Instance() { return m_instance; }

    bool ControllerConnected() const { return m_controllerConnected; }
    bool RemoteConnected() const { return m_remoteConnected; }
    bool HasJoypadConnected() const;
    void OnControllerDisconnected() {}
    void Load(ControllerMaps map);
    ControllerMaps LoadedMap() const { return m_currentlyLoadedControllerMap; }

    float GetAxis(std::string_view name) const;
    float GetAxisInverted(std::string_view name) const { return -GetAxis(name); }
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    Vector2 GetDPadAxis() const;
    // A pad or a stick counts for as long as it is held; an arrow key only in the frame of the press.
    bool GetDPadLeft() const;
    bool GetDPadRight() const;
    bool GetDPadDown() const;
    bool GetDPadUp() const;

    void DebugOnGUI() const;

    bool DpadAsAxis = false;

private:
    using NameFilter = bool (*)(std::string_view);

    void Awake() override;
    Routine CheckForControllers();
    Routine CheckForControllersTarvo(NameFilter isIgnored);
    void Recognise(const std::string& name, NameFilter isIgnored);
    void ForgetController();
    template <class T>
    T Read(std::string_view name, T (*read)(std::string_view)) const;
    bool IsPushed(std::string_view padAxis, std::string_view stickAxis, float direction) const;

    static inline Handle<TarvoControllerMapper> m_instance;
    static inline std::vector<std::string> m_controllerNames;

    bool m_controllerConnected = false;
    bool m_remoteConnected = false;
    std::map<std::string, std::string, std::less<>> m_controllerDictionary;
    ControllerMaps m_currentlyLoadedControllerMap = ControllerMaps::NONE;
    std::vector<Ref<TextAsset>> m_platformMappings;  // by ControllerMaps

    REGISTERED(TarvoControllerMapper, Component);
};
