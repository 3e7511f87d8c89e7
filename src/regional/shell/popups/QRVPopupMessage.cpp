/*
 * Builds message popups with icons from localization keys. The overloads of show differ in their
 * buttons and funnel into the first one, which opens a plain Popup_Message and adds the template's
 * content to it; the callers then add one or two buttons and pick the matching layout. The
 * countdown variant builds on the two-button form, adds content of its own and returns that
 * component, through which its owner can follow the countdown or close the popup.
 */
#include "regional/shell/popups/QRVPopupMessage.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/duel/QRVCountdownRealtime.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/popups/QRVPopupMessageCountdown.h"
#include "ui/framework/PopupManager.h"

namespace QRV {

REGISTER(QRVPopupMessage) {
    FIELD(titleIconRoot);
    FIELD(contentIconRoot);
    FIELD(text);
}

// The base of the other overloads: it sets neither buttons nor a layout. The popup itself gets
// just the title, since the message is written into the added content by setup.
Handle<Popup_Message> QRVPopupMessage::show(std::string_view titleKey, std::string_view messageKey,
                                            ContentIconType contentIcon, TitleIconType titleIcon,
                                            bool alwaysShowCloseButton, UIPopup::CloseCallback onClose) {
    const Handle<Popup_Message> popup =
        PopupManager::Instance()->OpenShowMessage(Localization::instance()->Get(titleKey), "", std::move(onClose));
    popup->SetShowClosePopupButton(alwaysShowCloseButton);
    const Handle<GameObject> content = popup->AddContent(Resources::Load<GameObject>(TemplatePath::popupMessage));
    content->GetComponent<QRVPopupMessage>()->setup(messageKey, contentIcon, titleIcon);
    return popup;
}

// One button without an action of its own: an empty Action goes to the next overload.
Handle<Popup_Message> QRVPopupMessage::show(std::string_view titleKey, std::string_view messageKey,
                                            ContentIconType contentIcon, std::string_view acceptKey,
                                            TitleIconType titleIcon, bool alwaysShowCloseButton,
                                            UIPopup::CloseCallback onClose) {
    return show(titleKey, messageKey, contentIcon, acceptKey, Action<>(), titleIcon, alwaysShowCloseButton, onClose);
}

// One button with an action. The label is passed on as a key, whereas the title and message are
// looked up in this file.
Handle<Popup_Message> QRVPopupMessage::show(std::string_view titleKey, std::string_view messageKey,
                                            ContentIconType contentIcon, std::string_view acceptKey, Action<> onAccept,
                                            TitleIconType titleIcon, bool alwaysShowCloseButton,
                                            UIPopup::CloseCallback onClose) {
    const Handle<Popup_Message> popup =
        show(titleKey, messageKey, contentIcon, titleIcon, alwaysShowCloseButton, onClose);
    popup->SetButtonAccept(acceptKey, std::move(onAccept));
    // The layout has to agree with the buttons set: One_Button here, Two_Buttons where a cancel
    // button is added.
    popup->SetLayoutType(EMessageLayout::One_Button);
    return popup;
}

Handle<Popup_Message> QRVPopupMessage::show(std::string_view titleKey, std::string_view messageKey,
                                            ContentIconType contentIcon, std::string_view acceptKey, Action<> onAccept,
                                            std::string_view cancelKey, Action<> onCancel, TitleIconType titleIcon,
                                            bool alwaysShowCloseButton, UIPopup::CloseCallback onClose) {
    const Handle<Popup_Message> popup =
        show(titleKey, messageKey, contentIcon, titleIcon, alwaysShowCloseButton, onClose);
    popup->SetButtonAccept(acceptKey, std::move(onAccept));
    popup->SetButtonCancel(cancelKey, std::move(onCancel));
    popup->SetLayoutType(EMessageLayout::Two_Buttons);
    return popup;
}

// Two buttons without actions. A caller can still react to the close through onClose.
Handle<Popup_Message> QRVPopupMessage::show(std::string_view titleKey, std::string_view messageKey,
                                            ContentIconType contentIcon, std::string_view acceptKey,
                                            std::string_view cancelKey, TitleIconType titleIcon,
                                            bool alwaysShowCloseButton, UIPopup::CloseCallback onClose) {
    return show(titleKey, messageKey, contentIcon, acceptKey, nullptr, cancelKey, nullptr, titleIcon,
                alwaysShowCloseButton, onClose);
}

// Icons are found by name: each root needs a child called exactly like the enumerator. The chosen
// child is switched on and no other is switched off, so the template must start with its icons
// inactive, and setup is meant to run once on a fresh copy.
void QRVPopupMessage::setup(std::string_view messageKey, ContentIconType contentIcon, TitleIconType titleIcon) {
    text->SetText(Localization::instance()->Get(messageKey));
    contentIconRoot->GetTransform()->Find(EnumName(contentIcon))->GetGameObject()->SetActive(true);
    titleIconRoot->GetTransform()->Find(EnumName(titleIcon))->GetGameObject()->SetActive(true);
}

REGISTER(QRVPopupMessageCountdown) {
    FIELD(text);
    FIELD(countdownRealtime);
}

// The message key is not handed to the inner show; its text goes into the countdown content added
// afterwards. The accept and cancel buttons come from the two-button overload without actions, so
// the popup's outcome is read through onClose or CountdownComplete.
Handle<QRVPopupMessageCountdown> QRVPopupMessageCountdown::show(
    int seconds, std::string_view titleKey, std::string_view messageKey, QRVPopupMessage::ContentIconType contentIcon,
    std::string_view acceptKey, std::string_view cancelKey, QRVPopupMessage::TitleIconType titleIcon,
    bool alwaysShowCloseButton, UIPopup::CloseCallback onClose) {
    const Handle<Popup_Message> popup = QRVPopupMessage::show(titleKey, "", contentIcon, acceptKey, cancelKey,
                                                              titleIcon, alwaysShowCloseButton, std::move(onClose));
    const auto message = popup->AddContent(Resources::Load<GameObject>(TemplatePath::popupMessageCountdown))
                             ->GetComponent<QRVPopupMessageCountdown>();
    // The time is in seconds and is set on the new copy before it is returned, so the caller can
    // subscribe to CountdownComplete straight away.
    message->countdownRealtime->setCountdownTime(seconds);
    message->text->SetText(Localization::instance()->Get(messageKey));
    return message;
}

// Gives out the timer's own event by reference, so handlers added here are added to the timer
// itself.
Event<>& QRVPopupMessageCountdown::CountdownComplete() { return countdownRealtime->CountdownComplete; }

void QRVPopupMessageCountdown::closeNow(ECloseAction closeAction) {
    // The component keeps no handle to its popup, so it looks the popup up from its own transform;
    // it must therefore still be attached to it.
    ZQEAPI::getUIPopup(GetTransform())->CloseNow(closeAction);
}

}  // namespace QRV
