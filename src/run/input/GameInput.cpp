/*
 * Produces a steering vector once a frame and answers polls about taps and touches in between.
 * `Update` picks the source by the control method and stores the result in `m_tiltX` and
 * `m_tiltY`, whether it came from the tilt, the axes or the mouse. The touch polls write their
 * results to the static `m_touchPosition` and `m_touchID`, which all callers share. A caller
 * therefore reads them right after its own poll, before another one overwrites them.
 */
#include "run/input/GameInput.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "run/input/TarvoControllerMapper.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"

namespace {

// On a screen 1000 pixels high, the mouse reaches full speed 90 pixels from the centre.
constexpr float kMouseFullSpeedShare = 0.09f;  // of the screen's height
constexpr float kMouseGain = 90;

bool IsPC() { return PlatformUtils::Instance().IsAndroidPC; }

// `webgl`, which `Update` selects on an Android PC, counts as a button method too.
bool UsesButtons(ControlMethod method) { return method != ControlMethod::tilt && method != ControlMethod::touch; }

bool IsTapButtonHeld() {
    if (IsPC()) return Input::GetButton("Button0");
    const auto mapper = TarvoControllerMapper::Instance();
    return mapper && mapper->GetButton("BUTTON_A");
}

bool IsOverUI(Vector2 position) {
    return GUIRoot::Instance() && GUIRoot::Instance()->RayCastUI(position.x, position.y);
}

// Gives `kIntMax` without touches; the callers below ask only while they loop over a touch.
int LowestFingerId() {
    int lowest = kIntMax;
    for (const Touch& touch : Input::Touches()) lowest = std::min(lowest, touch.fingerId);
    return lowest;
}

Vector2 ReadAxes() {
    if (IsPC()) return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    const auto mapper = TarvoControllerMapper::Instance();
    if (!mapper) return kZero2;
    const Vector2 stick{mapper->GetAxis("AXIS_LEFT_STICK_HORZ"), mapper->GetAxis("AXIS_LEFT_STICK_VERT")};
    if (!PlatformUtils::Instance().IsConsole) return stick;
    // Stick and pad together can exceed 1 on an axis; `Update` clamps the sum to length 1.
    return stick + Vector2(mapper->GetAxis("AXIS_DPAD_HORZ"), mapper->GetAxisInverted("AXIS_DPAD_VERT"));
}

}  // namespace

REGISTER(GameInput) {
    FIELD(m_defaultTiltSensitivity);
    FIELD(touchControlsType);
}

void GameInput::Awake() {
    SetDefaults();
    CalibrateTilt();
}

void GameInput::SetDefaults() {
    m_tiltX = m_tiltY = 0;
    m_tiltSensitivity = m_defaultTiltSensitivity;
    ResetTiltMatrices();
}

void GameInput::SetTiltSensitivity(float value) {
    if (value >= 0 && value <= 1) m_tiltSensitivity = value;
}

void GameInput::Update() {
    if (IsPC()) m_currentControlMethod = ControlMethod::webgl;
    Vector2 steering = ReadTilt(m_tiltSensitivity);
    if (UsesButtons(m_currentControlMethod)) {
        // The mouse gain is so large that the clamp leaves little but the direction: 96 pixels
        // right of a centre at 960 gives 0.1 * 90 = 9, cut to 1. The distance survives in
        // `m_mouseSpeedDampen`.
        steering = ClampMagnitude(m_currentControlMethod == ControlMethod::mouse ? ReadMouse() : ReadAxes(), 1);
    }
    m_tiltX = steering.x;
    m_tiltY = steering.y;
}

Vector2 GameInput::ReadMouse() {
    const Vector2 center(Screen::Width() / 2, Screen::Height() / 2);
    const Vector2 offset = Input::MousePosition() - center;
    m_mouseSpeedDampen = Clamp01(Magnitude(offset) / (kMouseFullSpeedShare * Screen::Height()));
    return offset / center * kMouseGain;
}

TouchState GameInput::CheckTouchState(int index) {
    if (index >= Input::TouchCount()) return TouchState::none;
    const Touch touch = Input::GetTouch(index);
    const bool began = touch.phase == TouchPhase::Began;
    // Only the frame in which a touch begins is tested against the UI, so a finger that slides
    // onto a control later still counts.
    if (touch.phase == TouchPhase::Canceled || (began && IsOverUI(touch.position))) return TouchState::none;
    // `at` throws for an index above 1, as there are two places.
    m_touchPosition.at(index) = touch.position;
    m_touchID = index;
    if (began) return TouchState::pressed;
    return touch.phase == TouchPhase::Ended ? TouchState::released : TouchState::held;
}

bool GameInput::GetTapPosition() {
    bool tapped = false;
    // With buttons, positions are cleared and the button alone decides, except on a PC, where
    // touches are looked at as well.
    if (UsesButtons(m_currentControlMethod)) {
        m_touchPosition = {};
        m_touchID = 0;
        tapped = IsTapButtonHeld();
        if (!IsPC()) return tapped;
    }
    for (const Touch& touch : Input::Touches()) {
        // While tilt steers, a resting finger counts as a tap on every frame.
        const bool keepsTapping =
            m_currentControlMethod == ControlMethod::tilt && touch.phase == TouchPhase::Stationary;
        if ((touch.phase != TouchPhase::Began && !keepsTapping) || IsOverUI(touch.position)) continue;
        m_touchPosition[0] = touch.position;
        // Ids count from the lowest present finger: fingers 3 and 4 become 0 and 1. When several
        // touches qualify, the last one sets both position and id.
        m_touchID = touch.fingerId - LowestFingerId();
        tapped = true;
    }
    return tapped;
}

bool GameInput::GetTouchPositionForID(int id) {
    if (id < 0 || id >= m_maxTouches) return false;
    bool touched = false;
    if (UsesButtons(m_currentControlMethod)) {
        m_touchPosition = {};
        touched = IsTapButtonHeld();
        if (!IsPC()) return touched;
    }
    for (const Touch& touch : Input::Touches()) {
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A lifted finger still counts for the lowest id while it is listed. Once finger 0 has
        // left the list, finger 1 answers to id 0.
        if (lifted || touch.fingerId - LowestFingerId() != id) continue;
        m_touchPosition[id] = touch.position;
        touched = true;
    }
    return touched;
}

void GameInput::UpdateDeviceOrientation() {
    const bool locked = m_currentControlMethod == ControlMethod::tilt && App::instance() && !App::paused();
    if (locked == m_orientationLocked) return;
    m_orientationLocked = locked;
    const Orientation held = ScreenOrientation::device;
    // Portrait or lying flat is ignored, so the lock falls back on the last landscape side noted.
    if (held == Orientation::LandscapeLeft || held == Orientation::LandscapeRight) mCurrentOrientation = held;
    ScreenOrientation::wanted = locked ? mCurrentOrientation : Orientation::AutoRotation;
}
