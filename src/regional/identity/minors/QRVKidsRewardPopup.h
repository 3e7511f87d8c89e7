#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class Popup_Message;

namespace QRV {

/// The content of the popups that ask for a real name: two texts round the reward for giving it, and its own buttons.
class QRVKidsRewardPopup : public Component {
public:
    CLASS_ENUM(TitleIconType, Hide, Autonym, NetNotReachable);
    static constexpr const char* X = "X";

    /// The texts are keys. A button without one is not shown.
    struct Options {
        std::string_view title;
        std::string_view messageUp;
        std::string_view acceptButton;
        std::string_view cancelButton;
        std::string_view messageDown;
        TitleIconType titleIconType = TitleIconType::Hide;
        UIPopup::CloseCallback onClose;
        bool alwaysShowCloseButton = false;
        bool showTimeTip = false;
    };

    static Handle<Popup_Message> show(const Options& options);

    void setup(std::string_view messageUpKey, std::string_view messageDownKey, TitleIconType titleIconType,
               bool showTimeTip);
    void setButtonAccept(std::string_view key);
    void setButtonCancel(std::string_view key);
    void onAcceptClicked();
    void onCancelClicked();

private:
    void ShowRewards();

    Handle<Label> tipUp;
    Handle<Label> tipDown;
    Handle<Label> coins;
    Handle<Label> shopItems;
    Handle<GameObject> titleIconRoot;  // has one inactive child for each icon, named after it
    Handle<Label> acceptLabel;
    Handle<Label> cancelLabel;
    Handle<GameObject> timeTip;

    REGISTERED(QRVKidsRewardPopup, Component);
};

}  // namespace QRV
