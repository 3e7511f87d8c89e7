/*
 * Shows either the explanation of the controls or the tilt calibration, depending on which setup
 * method is called. SetupControls picks one layer for keyboard, gamepad or touch. SetupCalibrate
 * prepares a countdown that begins only after OnCalibrate; Update then runs it until the device
 * has been held steady long enough, and closes the popup. Opened from the options, the calibration
 * doesn't count down or close by itself.
 */
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"

#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/options/ControlCalibration.h"
#include "liveops/jam/DAZManager.h"
#include "run/input/InputManager.h"

namespace {

/// The child of a console layer that explains one kind of controller, and its picture.
struct Controller {
    const char* child;
    const char* picture;
};

// A controller that isn't a remote gets the generic gamepad on all platforms. A remote is known
// only on Amazon and Google Play; elsewhere the empty result makes ShowController leave its layer
// as it is.
std::optional<Controller> ConnectedController() {
    if (!InputManager::Instance()->IsRemote) return Controller{"Generic_Controller", "Textures/controller-gamepad"};
    switch (PlatformUtils::Instance().CurrentPlatform()) {
        case PlatformUtils::StoreFlag::Amazon: return Controller{"Generic_Amazon", "Textures/controller-amazon-fire"};
        case PlatformUtils::StoreFlag::GooglePlay: return Controller{"Generic_Android", "Textures/controller-android"};
        default: return std::nullopt;
    }
}

}  // namespace

REGISTER(Popup_ShowControlsOrCalibration) {
    FIELD(m_layerMobile);
    FIELD(m_layerKeyboard);
    FIELD(m_layerCalibration);
    FIELD(m_layerConsole);
    FIELD(m_layerConsoleDevada);
    FIELD(m_layerGreenGameJam);
    FIELD(m_calibrationLabel);
    FIELD(m_touchSwitch);
    FIELD(m_acceptButton);
    MESSAGE(OnAcceptClicked);
    MESSAGE(OnCalibrate);
}

void Popup_ShowControlsOrCalibration::Awake() {
    UIPopup::Awake();
    SetShowClosePopupButton(false);
}

void Popup_ShowControlsOrCalibration::OnDestroy() { m_controllerTexture = nullptr; }

void Popup_ShowControlsOrCalibration::SetupControls(bool fromOptions) {
    SetShowClosePopupButton(fromOptions);
    // Called on all paths, not just for a gamepad, because it also records which controls have
    // been shown.
    const Handle<GameObject> consoleLayer = ChooseConsoleLayer();
    m_acceptButton->SetActive(!fromOptions);

    // An Android PC gets the keyboard layer even with a gamepad connected.
    if (PlatformUtils::Instance().IsAndroidPC) {
        m_layerKeyboard->SetActive(true);
    } else if (HasGamepad()) {
        ShowController(consoleLayer);
        SetButtonSelectedForJoystick(m_acceptButton);
    } else {
        (DAZManager::BeingPlayed() ? m_layerGreenGameJam : m_layerMobile)->SetActive(true);
    }
}

Handle<GameObject> Popup_ShowControlsOrCalibration::ChooseConsoleLayer() const {
    const bool devada = SharkStats::OfRoot()->currentShark == SharkType::devada;
    // The exchange reads the flag and sets it in one step, so the special layer is chosen once.
    // Other sharks stop at the first test and leave the flag alone.
    if (devada && !std::exchange(GameProgress::BizLogic::ControlsDevadaShown, true)) return m_layerConsoleDevada;
    if (DAZManager::BeingPlayed()) GameProgress::BizLogic::ControlsDAZShown = true;
    return m_layerConsole;
}

void Popup_ShowControlsOrCalibration::ShowController(const Handle<GameObject>& layer) {
    const std::optional<Controller> controller = ConnectedController();
    if (!controller) return;
    const Handle<GameObject> explanation = Util::FindSubObject(layer, controller->child);
    layer->SetActive(true);
    explanation->SetActive(true);
    // The picture is optional: without an image to hold it, the explanation is shown as it is and
    // no texture is loaded.
    if (const Handle<RawImage> picture = explanation->GetComponentInChildren<RawImage>()) {
        m_controllerTexture = Resources::Load<Texture>(controller->picture);
        picture->SetTexture(m_controllerTexture);
    }
}

// The label stays hidden until the countdown runs. The accept button is off in both cases, and the
// touch switch is offered only from the options.
void Popup_ShowControlsOrCalibration::SetupCalibrate(bool fromOptions) {
    SetShowClosePopupButton(fromOptions);
    m_calibrateFromOptions = fromOptions;
    m_layerCalibration->SetActive(true);
    m_isCalibrating = true;
    m_calibration = GetComponentInChildren<ControlCalibration>();
    m_calibrationLabel->GetGameObject()->SetActive(false);
    m_calibrateTime = ControlCalibration::COUNTDOWN_DURATION;
    if (HasGamepad()) SetButtonSelectedForJoystick(Util::FindSubObject(m_layerCalibration, "ButtonCalibrate"));
    m_acceptButton->SetActive(false);
    m_touchSwitch->SetActive(fromOptions);
}

void Popup_ShowControlsOrCalibration::OnCalibrate() {
    InputManager::Instance()->Calibrate();
    m_startCounter = true;
}

void Popup_ShowControlsOrCalibration::Update() {
    UIPopup::Update();
    // Checked after the base update, so that a popup already closed by then doesn't count on and
    // close again.
    if (IsDestroyed() || mPopupAlreadyClosed) return;
    if (m_isCalibrating && m_startCounter && m_calibration && !m_calibrateFromOptions) CountDown();
}

// Leaving the green tolerance puts the full time back, so the puck has to stay inside it for the
// whole countdown without a break.
void Popup_ShowControlsOrCalibration::CountDown() {
    m_calibrationLabel->GetGameObject()->SetActive(true);
    if (m_calibration->PuckDistance() >= ControlCalibration::TOLERANCE_GREEN) {
        m_calibrateTime = ControlCalibration::COUNTDOWN_DURATION;
        SetTitleId("FE_POPUP_CALIBRATION_TITLE");
        m_calibrationLabel->SetText("");
        return;
    }
    SetTitleId("FE_POPUP_CALIBRATION_CAPTION_RIGHT");
    // Judged before the subtraction, so the popup closes one update after the time runs out. With
    // 0.01 left and a frame of 0.02, the label shows 0.0 now and the next call closes.
    const bool done = m_calibrateTime < 0;
    m_calibrateTime -= Time::UnscaledDelta();
    m_calibrationLabel->SetText(Format("{0:0.0}", std::max(m_calibrateTime, 0.f)));
    if (done) Close(ECloseAction::AcceptButton);
}
