#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class Popup_Message;
class UILocalizePro;

namespace QRV {

/// The content of the popups about a minor's play time. It names the daily task that rewards coming back.
class QRVPopupKidTime : public Component {
public:
    static Handle<Popup_Message> show(std::string_view title, std::string_view acceptButton,
                                      UIPopup::CloseCallback onCloseCallback);

private:
    void Awake() override;

    Handle<Label> coins;
    Handle<UILocalizePro> time;

    REGISTERED(QRVPopupKidTime, Component);
};

}  // namespace QRV
