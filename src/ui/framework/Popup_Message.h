#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}  // namespace engine

/// A title and a text, with no, one or two buttons. `PopupManager::showMessage` opens it.
class Popup_Message : public UIPopup {
public:
    using ELayoutType = EMessageLayout;

    /// Puts the text into a shark's speech bubble.
    void UseSharkLayout(bool value);
    void SetLayoutType(ELayoutType type);
    void SetImage(const Ref<Sprite>& sprite);
    void SetImage(std::string_view path);
    void SetMessage(std::string text);
    void SetMessageId(std::string_view key);
    /// Puts a copy of the template in the place of the text, above the buttons, and returns it. The frame grows to
    /// hold the template's size; one that stretches gets a whole page.
    Handle<GameObject> AddContent(const Handle<GameObject>& source);
    /// A button with a callback leaves the popup open; one without closes it.
    void SetButtonAccept(std::string_view key, Action<> callback = nullptr);
    /// An empty key hides the button.
    void SetButtonCancel(std::string_view key, Action<> callback = nullptr);
    void OnAcceptClicked();
    void OnCancelClicked();

    Handle<GameObject> m_messageGO;
    Handle<Label> m_messageLabel;
    Handle<GameObject> m_oneButtonGO;
    Handle<Label> m_oneButtonAcceptLabel;
    Handle<GameObject> m_twoButtonsGO;
    Handle<Label> m_twoButtonsAcceptLabel;
    Handle<Label> m_twoButtonsCancelLabel;
    Handle<Image> m_image;
    bool m_useSharkDialog = false;
    Handle<Label> m_sharkMessage;
    Handle<GameObject> m_sharkLayout;
    Handle<GameObject> m_normalLayout;
    ELayoutType mLayoutType = ELayoutType::Message_Only;

protected:
    void Awake() override;
    void Start() override;

private:
    Action<> mButtonAcceptClickedCallback;
    Action<> mButtonCancelClickedCallback;

    REGISTERED(Popup_Message, UIPopup);
};
