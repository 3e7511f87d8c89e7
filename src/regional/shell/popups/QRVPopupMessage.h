/*
 * Declares the regional message content that sits inside the framework's message popup. The static
 * calls take text keys, icons and optional button actions, and hand back the surrounding popup
 * rather than this component. What belongs to the content itself, the message and the two icons,
 * goes through setup, while title, button keys and close callback appear only in the static calls.
 */
#pragma once

#include "ui/framework/Popup_Message.h"

namespace QRV {

/// A message with a picture, inside the message popup. A button with an action leaves the popup open; one without
/// closes it.
class QRVPopupMessage : public Component {
public:
    // The spelling of a value is also the name of its child under the icon root, so Fault needs a
    // child called Fault; rename both together.
    CLASS_ENUM(ContentIconType, Fault, Interrupt, Insular, Blank);
    CLASS_ENUM(TitleIconType, None, Autonym, NetNotReachable, Warning);

    static Handle<Popup_Message> show(std::string_view titleKey, std::string_view messageKey,
                                      ContentIconType contentIcon, TitleIconType titleIcon, bool alwaysShowCloseButton,
                                      UIPopup::CloseCallback onClose = nullptr);
    static Handle<Popup_Message> show(std::string_view titleKey, std::string_view messageKey,
                                      ContentIconType contentIcon, std::string_view acceptKey, TitleIconType titleIcon,
                                      bool alwaysShowCloseButton, UIPopup::CloseCallback onClose = nullptr);
    // Accepting leaves the popup open here, so a caller that wants it gone has to close it through
    // the returned handle.
    static Handle<Popup_Message> show(std::string_view titleKey, std::string_view messageKey,
                                      ContentIconType contentIcon, std::string_view acceptKey, Action<> onAccept,
                                      TitleIconType titleIcon, bool alwaysShowCloseButton,
                                      UIPopup::CloseCallback onClose = nullptr);
    static Handle<Popup_Message> show(std::string_view titleKey, std::string_view messageKey,
                                      ContentIconType contentIcon, std::string_view acceptKey, Action<> onAccept,
                                      std::string_view cancelKey, Action<> onCancel, TitleIconType titleIcon,
                                      bool alwaysShowCloseButton, UIPopup::CloseCallback onClose = nullptr);
    // Neither button carries an action, so either press closes the popup and onClose is the one
    // callback the caller gets.
    static Handle<Popup_Message> show(std::string_view titleKey, std::string_view messageKey,
                                      ContentIconType contentIcon, std::string_view acceptKey,
                                      std::string_view cancelKey, TitleIconType titleIcon, bool alwaysShowCloseButton,
                                      UIPopup::CloseCallback onClose = nullptr);

    void setup(std::string_view messageKey, ContentIconType contentIcon, TitleIconType titleIcon);

    // Each has one inactive child for every icon, named after it.
    Handle<GameObject> titleIconRoot;
    Handle<GameObject> contentIconRoot;
    Handle<Label> text;

    REGISTERED(QRVPopupMessage, Component);
};

}  // namespace QRV
