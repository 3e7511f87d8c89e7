/*
 * Fills and drives the message popup, with its text, picture, inserted content and buttons.
 * `Awake` begins with the normal layout and both button groups hidden, and `Start` applies the
 * layout type chosen by then. A press runs the callback stored for that button or, without one,
 * closes the popup with an action that names the button. A small debug popup that remembers the
 * name of the pressed button is registered here too.
 */
#include "ui/framework/Popup_Message.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/framework/Debug_Popup_AskUserToLogin.h"

namespace {

constexpr Vector2 kPageSize{1400, 880};
constexpr Vector2 kRoomAroundContent{112, 290};  // the margins, the title and the buttons

Handle<GameObject> ButtonOf(const Handle<Label>& caption) {
    // Inactive parents are included because captions are also changed while their button or its
    // group is switched off, as both groups are after `Awake`.
    return caption->GetComponentInParent<Button>(Inactive::Include)->GetGameObject();
}

}  // namespace

REGISTER(Popup_Message) {
    FIELD(m_messageGO);
    FIELD(m_messageLabel);
    FIELD(m_oneButtonGO);
    FIELD(m_oneButtonAcceptLabel);
    FIELD(m_twoButtonsGO);
    FIELD(m_twoButtonsAcceptLabel);
    FIELD(m_twoButtonsCancelLabel);
    FIELD(m_image);
    FIELD(m_sharkMessage);
    FIELD(m_sharkLayout);
    FIELD(m_normalLayout);
    MESSAGE(OnAcceptClicked);
    MESSAGE(OnCancelClicked);
}

void Popup_Message::Awake() {
    UIPopup::Awake();
    m_oneButtonGO->SetActive(false);
    m_twoButtonsGO->SetActive(false);
    UseSharkLayout(false);
}

void Popup_Message::Start() {
    UIPopup::Start();
    // A type set before `Start` was stored and is applied again here; if none was set, this
    // applies `Message_Only`.
    SetLayoutType(mLayoutType);
}

// The flag also decides which label `SetMessage` writes to. Text that is already set does not move
// along, so switch the layout before setting the message.
void Popup_Message::UseSharkLayout(bool value) {
    m_useSharkDialog = value;
    m_sharkLayout->SetActive(value);
    m_normalLayout->SetActive(!value);
}

void Popup_Message::SetLayoutType(ELayoutType type) {
    mLayoutType = type;
    // An undefined value is stored, but the buttons and the focus stay as they are.
    if (!IsDefined(type)) return;
    m_oneButtonGO->SetActive(type == ELayoutType::One_Button);
    m_twoButtonsGO->SetActive(type == ELayoutType::Two_Buttons);
    // Both groups are off now, so the close button is the one to select, and only for a gamepad.
    // With buttons the focus goes to accept, on any device that uses focus.
    if (type == ELayoutType::Message_Only) {
        if (HasGamepad()) SetButtonSelectedForJoystick(mCloseButtonGO);
    } else if (UsesFocus()) {
        SetButtonSelectedForJoystick(
            ButtonOf(type == ELayoutType::One_Button ? m_oneButtonAcceptLabel : m_twoButtonsAcceptLabel));
    }
}

void Popup_Message::SetImage(const Ref<Sprite>& sprite) {
    m_image->SetSprite(sprite);
    m_image->GetGameObject()->SetActive(true);
}

void Popup_Message::SetImage(std::string_view path) {
    // If the sprite cannot be loaded, the image keeps its present state.
    if (const Ref<Sprite> sprite = Resources::Load<Sprite>(path)) SetImage(sprite);
}

void Popup_Message::SetMessage(std::string text) {
    (m_useSharkDialog ? m_sharkMessage : m_messageLabel)->SetText(std::move(text));
}

void Popup_Message::SetMessageId(std::string_view key) { SetMessage(Localization::instance()->Get(key)); }

Handle<GameObject> Popup_Message::AddContent(const Handle<GameObject>& source) {
    const Handle<GameObject> content = Instantiate(source, Content()->GetTransform());
    // A new child is added last, which would put it below the buttons. Taking the index of the
    // one-button group moves that group and what follows it down by one.
    content->GetTransform()->SetSiblingIndex(m_oneButtonGO->GetTransform()->SiblingIndex());
    m_normalLayout->SetActive(false);

    const Handle<LayoutElement> element = content->GetOrAddComponent<LayoutElement>();
    // Content that ignores the layout places itself, so neither its height nor the frame is
    // touched.
    if (element->IgnoresLayout()) return content;
    // A preferred height of 0 with a flexible height of 1 makes the content take the height that
    // is left, instead of claiming its own and squeezing the buttons.
    element->SetPreferredSize(kVertical, 0);
    element->SetFlexibleSize(kVertical, 1);
    const Handle<RectTransform> wanted = RectTransform::Require(*source);
    const Handle<RectTransform> frame = RectTransform::Require(*Content()->GetTransform()->Parent());
    const bool stretches = wanted->AnchorMin() != wanted->AnchorMax();
    // With stretching anchors the size delta is relative to the parent and gives no real size,
    // hence the fixed page. Otherwise a template of 600 by 400 asks for 712 by 690, and a frame of
    // 800 by 600 becomes 800 by 690, since each axis only grows.
    frame->SetSizeDelta(glm::max(frame->SizeDelta(), stretches ? kPageSize : wanted->SizeDelta() + kRoomAroundContent));
    return content;
}

void Popup_Message::SetButtonAccept(std::string_view key, Action<> callback) {
    // Both captions are written because the layout may be chosen later, as `showMessage` does.
    for (const Handle<Label>& caption : {m_oneButtonAcceptLabel, m_twoButtonsAcceptLabel}) {
        caption->SetText(Localization::instance()->Get(key));
        ButtonOf(caption)->SetActive(true);
    }
    mButtonAcceptClickedCallback = std::move(callback);
}

void Popup_Message::SetButtonCancel(std::string_view key, Action<> callback) {
    m_twoButtonsCancelLabel->SetText(Localization::instance()->Get(key));
    ButtonOf(m_twoButtonsCancelLabel)->SetActive(!key.empty());
    mButtonCancelClickedCallback = std::move(callback);
}

void Popup_Message::OnAcceptClicked() {
    if (mButtonAcceptClickedCallback) return mButtonAcceptClickedCallback();
    Close(ECloseAction::AcceptButton);
}

void Popup_Message::OnCancelClicked() {
    if (mButtonCancelClickedCallback) return mButtonCancelClickedCallback();
    Close(ECloseAction::CancelButton);
}

REGISTER(Debug_Popup_AskUserToLogin) {
    FIELD(m_buttons);
    OPTIONAL_FIELD(m_currentButton);
    MESSAGE(OnButtonClicked);
}

void Debug_Popup_AskUserToLogin::OnButtonClicked(Handle<GameObject> button) {
    // The name is stored before closing, so that it is there for whoever is told of the close.
    mUserSelected = button->Name();
    Close(ECloseAction::AcceptButton);
}
