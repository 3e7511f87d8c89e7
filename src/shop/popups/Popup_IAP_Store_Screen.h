#pragma once

#include "ui/framework/UIPopup.h"

class UIIAPInfoView;

/// The store in tabs over the whole screen, with an offers tab. Only a store-layout test opens it.
class Popup_IAP_Store_Screen : public UIPopup {
public:
    void OnButton_IAPClicked(const Handle<UIIAPInfoView>& /*card*/) { PENDING(); }

    REGISTERED(Popup_IAP_Store_Screen, UIPopup);
};

/// The tabbed store in a window.
class Popup_IAP_Store_Window : public UIPopup {
public:
    void OnButton_IAPClicked(const Handle<UIIAPInfoView>& /*card*/) { PENDING(); }

    REGISTERED(Popup_IAP_Store_Window, UIPopup);
};
