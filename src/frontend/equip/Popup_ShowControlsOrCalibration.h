#pragma once

#include "ui/framework/UIPopup.h"

/// Explains the controls before a run, or calibrates the tilt.
class Popup_ShowControlsOrCalibration : public UIPopup {
public:
    void SetupControls(bool fromOptions = false) { PENDING(); }
    void SetupCalibrate(bool fromOptions = false) { PENDING(); }

private:
    void Update() override;

    REGISTERED(Popup_ShowControlsOrCalibration, UIPopup);
};
