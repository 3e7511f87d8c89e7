#pragma once

#include "ui/framework/PopupManager.h"

namespace QRV {

/// A message with a picture, inside the message popup.
class QRVPopupMessage : public Component {
public:
    CLASS_ENUM(ContentIconType, Fault, Interrupt, Insular, Blank);
    CLASS_ENUM(TitleIconType, Warning = 3);

    static void show(std::string_view titleKey, std::string_view messageKey, ContentIconType /*contentIcon*/,
                     TitleIconType /*titleIcon*/, bool alwaysShowCloseButton, UIPopup::CloseCallback onClose) {
        PENDING();
        PopupManager::Instance()->showMessage(titleKey, messageKey, std::move(onClose), alwaysShowCloseButton);
    }
};

}  // namespace QRV
