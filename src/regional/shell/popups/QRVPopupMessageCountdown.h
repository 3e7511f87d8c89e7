/*
 * Declares a two-button message whose remaining seconds are handled by a separate countdown
 * component. A caller shows it, subscribes to the completion event and can close it early with a
 * chosen close action.
 */
#pragma once

#include "regional/shell/popups/QRVPopupMessage.h"

namespace QRV {

class QRVCountdownRealtime;

/// A regional message with two buttons, and seconds that run down in real time.
class QRVPopupMessageCountdown : public Component {
public:
    // Returns this component, unlike the plain message's calls, because the caller needs it to
    // reach CountdownComplete and closeNow.
    static Handle<QRVPopupMessageCountdown> show(int seconds, std::string_view titleKey, std::string_view messageKey,
                                                 QRVPopupMessage::ContentIconType contentIcon,
                                                 std::string_view acceptKey, std::string_view cancelKey,
                                                 QRVPopupMessage::TitleIconType titleIcon, bool alwaysShowCloseButton,
                                                 UIPopup::CloseCallback onClose = nullptr);

    Event<>& CountdownComplete();
    void closeNow(ECloseAction closeAction);

    Handle<Label> text;
    Handle<QRVCountdownRealtime> countdownRealtime;

    REGISTERED(QRVPopupMessageCountdown, Component);
};

}  // namespace QRV
