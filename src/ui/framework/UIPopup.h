#pragma once

#include "ui/framework/EPopupType.h"
#include "ui/framework/UIJoystickLayer.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Selectable;
class Sprite;
}  // namespace engine

/// The base of every stacked popup. It finds the parts of the frame by name, each of which is optional, shows the
/// title, answers the back key, and closes with an action that its close callback receives. Templates extend
/// "UIPrefabs/Popups/BasePopup" (docs/content/screens.md).
class UIPopup : public UIJoystickLayer {
public:
    CLASS_ENUM(EState, None, Opening, Running, Closing, Over);
    CLASS_ENUM(ETypeIcon, dontShow, information, alert, error);
    using ECloseAction = ::ECloseAction;
    using CloseCallback = Action<ECloseAction>;

    /// On a popup that is already shown, it only replaces the callback.
    void ShowPopup(CloseCallback onCloseCallback = nullptr);
    void Open();
    /// The close for buttons and code. The callback runs in the popup's next frame step.
    virtual void Close(ECloseAction closeAction);
    /// The same, without moving the regional popup queue on.
    virtual void CloseNow(ECloseAction closeAction);
    virtual void OnButtonClose();
    void SetOnCloseCallback(CloseCallback callback) { UseCloseCallback = std::move(callback); }
    bool IsPopupOver() const { return m_state == EState::Over; }

    /// Sets the first "Title" anywhere in the popup.
    void SetTitle(std::string text);
    void SetTitleId(std::string_view key);
    /// Sets the frame's "Title".
    void SetPopupTitle(std::string text);
    bool ShowClosePopupButton() const { return m_showClosePopupButton; }
    void SetShowClosePopupButton(bool show);
    void SetPopupIcon(const Ref<Sprite>& sprite);
    void SetPopupIconType(ETypeIcon type) { m_showPopupTypeIcon = type; }
    void SetBasePopupInvisible();
    /// Shows the frame's spinner in place of the content.
    void SetPopupSpinner(bool enabled);
    void ActivateSelectables(bool value);
    Handle<GameObject> Content() const { return mPopupContent; }
    void showBehindTitle(const Handle<Transform>& transform);

    std::string m_titleTextID = "##TITLE##";
    bool m_showClosePopupButton = false;  // the back key also needs it
    bool m_ignoreDeviceBackButton = false;
    Handle<GameObject> m_showDefaultButtonForConsole;
    ETypeIcon m_showPopupTypeIcon = ETypeIcon::dontShow;
    CloseCallback UseCloseCallback;
    EPopupType mPopupType = EPopupType::Options;
    bool mPopupAlreadyClosed = false;
    EState m_state = EState::None;
    ECloseAction mCloseAction = ECloseAction::PopupXButton;
    Handle<RectTransform> mPopupRoot;
    Handle<GameObject> mPopupContent;
    Handle<GameObject> mPopupSpinner;
    Handle<Image> mPopupIcon;
    Handle<GameObject> mCloseButtonGO;
    Handle<GameObject> mPopupBgWithCloseButton;
    Handle<GameObject> mPopupBgWithoutCloseButton;
    int mTicksCount = 0;
    bool m_hideLastPopup = true;  // false leaves the popup below visible, but frozen
    bool ShowFullScreen = false;

protected:
    void Awake() override;
    void Start() override;
    /// It may destroy this popup: an override tests `IsDestroyed` before it goes on.
    void Update() override;

    Handle<Animator> m_animator;
    bool mButtonCloseClicked = false;

private:
    void UpdateOpening();
    void UpdateRunning();
    void FocusCloseButtonWhenDue();
    Handle<GameObject> FindInFrame(std::string_view name) const;

    std::optional<std::vector<Handle<Selectable>>> m_allSelectables;

    REGISTERED(UIPopup, UIJoystickLayer);
};
