#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// What customer support will ask for, and a button that contacts it.
class Popup_Support : public UIPopup {
public:
    void OnButton_Contact();

private:
    void Start() override;

    Handle<Label> m_gameVersion;
    Handle<Label> m_userId;
    Handle<Label> m_cloudId;
    Handle<Label> m_customerSupportUrl;

    REGISTERED(Popup_Support, UIPopup);
};
