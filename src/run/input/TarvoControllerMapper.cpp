/*
 * Polls the names of the attached controllers every two seconds, loads a map to suit them, and
 * answers the queries through that map. Awake starts the polling routine; Recognise picks a map by
 * name, and Load parses its text into the dictionary that Read searches for an axis or a button.
 * Two flags, one for a controller and one for a remote, decide whether a poll still tries to
 * recognise names, and a poll that finds no names steps them down in ForgetController.
 */
#include "run/input/TarvoControllerMapper.h"

#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ImmediateGui.h"
#include "services/device/PlatformUtils.h"

namespace {

constexpr float kPollInterval = 2;
// Must stay in lower case, since the poll compares it with lowered names.
constexpr std::string_view kFingerprintReader = "uinput-fpc";  // some phones list it as a controller

constexpr std::string_view kPadX = "AXIS_DPAD_HORZ";
constexpr std::string_view kPadY = "AXIS_DPAD_VERT";
constexpr std::string_view kStickX = "AXIS_LEFT_STICK_HORZ";
constexpr std::string_view kStickY = "AXIS_LEFT_STICK_VERT";

}  // namespace

REGISTER(TarvoControllerMapper) { FIELD(m_platformMappings); }

void TarvoControllerMapper::Awake() {
    // A second mapper removes its whole object and returns here, so that it starts no routine of
    // its own on the shared name list.
    if (m_instance) return Destroy(GetGameObject());
    m_instance = this;
    StartRoutine(CheckForControllers());
}

Routine TarvoControllerMapper::CheckForControllers() {
    return CheckForControllersTarvo([](std::string_view name) { return name == kFingerprintReader; });
}

Routine TarvoControllerMapper::CheckForControllersTarvo(NameFilter isIgnored) {
    while (true) {
        m_controllerNames = Input::GetJoystickNames();
        if (m_controllerNames.empty()) ForgetController();
        std::erase_if(m_controllerNames,
                      [](const std::string& name) { return Text::ToLower(name) == kFingerprintReader; });
        // Nothing is recognised while either flag is set, so the loaded map stays. Otherwise every
        // name is tried in turn, and the last one that asks for a map wins.
        if (!m_controllerConnected && !m_remoteConnected) {
            for (const std::string& name : m_controllerNames) Recognise(name, isIgnored);
        }
        co_await Seconds(kPollInterval);
    }
}

void TarvoControllerMapper::Recognise(const std::string& name, NameFilter isIgnored) {
    const auto mentions = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    if (mentions("Thunder") || mentions("Amazon Fire Game Controller")) {
        Load(ControllerMaps::AMAZON);
        m_controllerConnected = true;
    } else if (mentions("NVIDIA")) {
        Load(ControllerMaps::SHIELD);
        m_controllerConnected = true;
    } else if (!isIgnored(name)) {
        // A name of no known family counts as a remote and gets the generic map.
        m_remoteConnected = true;
        Load(ControllerMaps::ANDROID_GENERIC);
    }
}

/// When a controller goes, a remote is assumed until the next poll.
void TarvoControllerMapper::ForgetController() {
    // With only the controller flag set, the first empty poll loads the generic map and leaves
    // just the remote flag; a second empty poll clears that too. A lone remote is cleared by the
    // first.
    if (m_controllerConnected && !m_remoteConnected) Load(ControllerMaps::ANDROID_GENERIC);
    m_remoteConnected = std::exchange(m_controllerConnected, false);
}

void TarvoControllerMapper::Load(ControllerMaps map) {
    if (map == m_currentlyLoadedControllerMap) return;
    // The enum value is the index, so the list has to keep the enum's order: ANDROID_GENERIC is
    // entry 3. For a value outside the list, at() throws before anything has changed.
    m_controllerDictionary = MyUtils::TextToDictionary(m_platformMappings.at(static_cast<size_t>(map))->text);
    DpadAsAxis = m_controllerDictionary.contains(kPadX) || m_controllerDictionary.contains(kPadY);
    m_currentlyLoadedControllerMap = map;
}

bool TarvoControllerMapper::HasJoypadConnected() const {
    const PlatformUtils& platform = PlatformUtils::Instance();
    // An Android PC never counts as having a joypad; a console does, even with both flags clear.
    return !platform.IsAndroidPC && (m_remoteConnected || m_controllerConnected || platform.IsConsole);
}

template <class T>
T TarvoControllerMapper::Read(std::string_view name, T (*read)(std::string_view)) const {
    const auto entry = m_controllerDictionary.find(name);
    // T follows from the reader passed in, so a missing control gives 0 for an axis and false for
    // a button.
    return entry == m_controllerDictionary.end() ? T{} : read(entry->second);
}

float TarvoControllerMapper::GetAxis(std::string_view name) const { return Read(name, Input::GetAxis); }
float TarvoControllerMapper::GetAxisRaw(std::string_view name) const { return Read(name, Input::GetAxisRaw); }
bool TarvoControllerMapper::GetButton(std::string_view name) const { return Read(name, Input::GetButton); }
bool TarvoControllerMapper::GetButtonDown(std::string_view name) const { return Read(name, Input::GetButtonDown); }
bool TarvoControllerMapper::GetButtonUp(std::string_view name) const { return Read(name, Input::GetButtonUp); }

Vector2 TarvoControllerMapper::GetDPadAxis() const {
    if (DpadAsAxis) {
        const PlatformUtils& platform = PlatformUtils::Instance();
        const bool upIsNegative = platform.IsAmazonConsole || platform.IsConsole || platform.IsAmazonFireStick;
        return {GetAxis(kPadX), upIsNegative ? GetAxisInverted(kPadY) : GetAxis(kPadY)};
    }
    // Buttons give one direction at a time, the first one held in this order: up together with
    // left yields up, not a diagonal.
    if (GetButton("BUTTON_DPAD_UP")) return kUp2;
    if (GetButton("BUTTON_DPAD_DOWN")) return kDown2;
    if (GetButton("BUTTON_DPAD_LEFT")) return kLeft2;
    return GetButton("BUTTON_DPAD_RIGHT") ? kRight2 : kZero2;
}

bool TarvoControllerMapper::IsPushed(std::string_view padAxis, std::string_view stickAxis, float direction) const {
    // Multiplying by -1 or 1 lets one comparison serve both ways. For left, a stick at -0.8
    // becomes 0.8 and passes 0.5; for right it stays negative and does not. Exactly 0.5 is no
    // push.
    return std::max(GetAxis(padAxis) * direction, GetAxis(stickAxis) * direction) > ControllerStickThreshold;
}

bool TarvoControllerMapper::GetDPadLeft() const {
    return IsPushed(kPadX, kStickX, -1) || Input::GetKeyDown(Key::LeftArrow);
}
bool TarvoControllerMapper::GetDPadRight() const {
    return IsPushed(kPadX, kStickX, 1) || Input::GetKeyDown(Key::RightArrow);
}
bool TarvoControllerMapper::GetDPadDown() const {
    return IsPushed(kPadY, kStickY, -1) || Input::GetKeyDown(Key::DownArrow);
}
bool TarvoControllerMapper::GetDPadUp() const { return IsPushed(kPadY, kStickY, 1) || Input::GetKeyDown(Key::UpArrow); }

void TarvoControllerMapper::DebugOnGUI() const {
    std::string label =
        Concat(" isConsole: ", PlatformUtils::Instance().IsConsole, "\n RemoteConnected: ", m_remoteConnected,
               "\n ControllerConnected: ", m_controllerConnected, "\n GetDPadLeft: ", GetDPadLeft(),
               "\n GetDPadRight: ", GetDPadRight(), "\n ControllerNames: ", m_controllerNames.size(), " - ");
    for (const std::string& name : m_controllerNames) label += name + ", ";
    label += Concat("\n Controller Dict: ", m_controllerDictionary.size(), " - ");
    for (const auto& [control, source] : m_controllerDictionary) label += control + ":" + source + ", ";
    ImmediateGui::Box(Screen::SafeArea(), label);
}
