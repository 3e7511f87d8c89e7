#pragma once

#include "ui/framework/UIPopup.h"

/// Asks whether the player accepts adverts chosen for them, before the system's own question about tracking.
class Popup_AdsTargeted : public UIPopup {
public:
    void OnButtonAcceptClicked() { Close(ECloseAction::AcceptButton); }
    void OnButtonDeclineClicked() { Close(ECloseAction::CancelButton); }

    REGISTERED(Popup_AdsTargeted, UIPopup);
};
