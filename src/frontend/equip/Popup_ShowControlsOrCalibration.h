#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine
class ControlCalibration;

/// Explains the controls of the player's device before a run, or calibrates the tilt. One of the two set-up calls
/// decides which.
class Popup_ShowControlsOrCalibration : public UIPopup {
public:
    void SetupControls(bool fromOptions = false);
    /// Before a run it closes once the device has been held level for two seconds; from the options it stays.
    void SetupCalibrate(bool fromOptions = false);

    void OnAcceptClicked() { Close(ECloseAction::AcceptButton); }
    void OnCalibrate();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Handle<GameObject> ChooseConsoleLayer() const;
    void ShowController(const Handle<GameObject>& layer);
    void CountDown();

    Handle<GameObject> m_layerMobile;
    Handle<GameObject> m_layerKeyboard;
    Handle<GameObject> m_layerCalibration;
    Handle<GameObject> m_layerConsole;
    Handle<GameObject> m_layerConsoleDevada;
    Handle<GameObject> m_layerGreenGameJam;
    Ref<Texture> m_controllerTexture;
    Handle<ControlCalibration> m_calibration;
    Handle<Label> m_calibrationLabel;
    Handle<GameObject> m_touchSwitch;
    Handle<GameObject> m_acceptButton;
    bool m_isCalibrating = false;
    bool m_startCounter = false;
    bool m_calibrateFromOptions = false;
    float m_calibrateTime = 0;  // seconds left

    REGISTERED(Popup_ShowControlsOrCalibration, UIPopup);
};
