/*
 * Turns an ordinary message popup into a shark-home popup: it loads a template into the popup's
 * body, hides the message's own parts and makes the frame taller if the template needs it.
 * Removing the content undoes these steps, which works because the message parts are only hidden
 * and the old height is remembered. The remaining helpers let subclasses find and fill parts of
 * the template, and they pass over missing objects quietly, whereas a missing template or body
 * throws.
 */
#include "regional/sharkhome/Popup_Additive_Base_SharkRadio.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace QRV {

REGISTER(Popup_Additive_Base_SharkRadio) {}

namespace {

/// The message popup's own text and button, which a home popup's body stands in for.
constexpr const char* kMessageParts[] = {"AnimRoot/PopupContent/NormalLayout", "AnimRoot/PopupContent/OneButton"};

void ShowMessageParts(const Transform& popup, bool shown) {
    for (const char* path : kMessageParts) {
        if (const Handle<Transform> part = popup.Find(path)) part->GetGameObject()->SetActive(shown);
    }
}

/// The message popup's frame, which its body fills within the frame's margins.
Handle<RectTransform> FrameOf(const Transform& popup) {
    const Handle<Transform> frame = popup.Find("AnimRoot");
    return frame ? RectTransform::Of(*frame) : nullptr;
}

}  // namespace

// Gives the popup back as a message popup. A second call, or one before Start, finds no content
// and changes nothing.
void Popup_Additive_Base_SharkRadio::DestroyAdditive() {
    if (!popupGO) return;
    Destroy(popupGO);
    popupGO = nullptr;
    ShowMessageParts(*GetTransform(), true);
    // The height is above 0 only if Start made the frame taller; otherwise the frame was left
    // alone and needs no reset.
    if (const Handle<RectTransform> frame = FrameOf(*GetTransform()); frame && m_messageHeight > 0) {
        frame->SetSize(kVertical, m_messageHeight);
    }
    m_messageHeight = 0;
}

// Subclasses call this first in their own Start, since Part finds nothing until `popupGO` exists.
void Popup_Additive_Base_SharkRadio::Start() {
    const Handle<GameObject> content = Resources::Load<GameObject>(templatePath);
    if (!content) throw ContentError("the shark home's popup has no template \"" + templatePath + "\"");
    // The message popup's body, below its title ribbon.
    const Handle<Transform> body = GetTransform()->Find("AnimRoot/PopupContent");
    if (!body) throw ContentError("the message popup has no body for the shark home's \"" + templatePath + "\"");
    popupGO = Instantiate(content, body);
    ShowMessageParts(*GetTransform(), false);
    // A body taller than the message's own makes the frame taller, so that its last rows lie on the popup; in a window
    // too low for it, the popup is then drawn smaller as a whole.
    const Handle<RectTransform> frame = FrameOf(*GetTransform());
    const Handle<LayoutElement> wanted = popupGO->GetComponent<LayoutElement>();
    if (!frame || !wanted) return;
    // The frame's height less the body's is the margin round the body. With a frame of 600 and a
    // body of 450 the margin is 150: a template asking for 500 gives 650 and the frame grows, one
    // asking for 400 gives 550 and it stays.
    const float height = wanted->MinSize().y + frame->Height() - RectTransform::Require(*body)->Height();
    if (height <= frame->Height()) return;
    // Kept before the resize, after which Height would no longer give the message's own height.
    m_messageHeight = frame->Height();
    frame->SetSize(kVertical, height);
}

Handle<GameObject> Popup_Additive_Base_SharkRadio::Part(std::string_view path) const {
    if (!popupGO) return nullptr;
    const Handle<Transform> found = popupGO->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

void Popup_Additive_Base_SharkRadio::SetTitle(const std::string& text) const {
    // The ribbon belongs to the hosting popup, so the search starts at this component's object and
    // not at `popupGO`.
    if (const Handle<Label> title = LabelAt(GetGameObject(), "AnimRoot/BasePopup/Ribbon/Title")) title->SetText(text);
}

Handle<Label> Popup_Additive_Base_SharkRadio::LabelAt(const Handle<GameObject>& root, std::string_view path) {
    const Handle<Transform> found = root ? root->GetTransform()->Find(path) : nullptr;
    return found ? found->GetComponent<Label>() : nullptr;
}

void Popup_Additive_Base_SharkRadio::FillTierRows(const Handle<GameObject>& rows,
                                                  const std::function<std::string(int)>& text) {
    if (!rows) return;
    const Handle<Transform> parent = rows->GetTransform();
    for (int row = 0; row < parent->ChildCount(); ++row) {
        const Handle<Transform> line = parent->GetChild(row);
        // A skipped line still uses up its index: after a heading at place 0, the next row is
        // numbered 2 and asks for tier 1.
        if (line->ChildCount() < 3) continue;
        if (const auto number = line->GetChild(0)->GetComponent<Label>()) number->SetText(std::to_string(row + 1));
        if (const auto value = line->GetChild(2)->GetComponent<Label>()) value->SetText(text(row));
    }
}

// Can be called again after each change of the setting; with `first` false it only moves the tick.
void Popup_Additive_Base_SharkRadio::InitRefreshRows(const Handle<GameObject>& rows, int setting, bool first,
                                                     std::string_view firstKey, std::string_view otherKey) {
    if (!rows) return;
    const Handle<Transform> parent = rows->GetTransform();
    for (int row = 0; row < parent->ChildCount(); ++row) {
        const Handle<Transform> line = parent->GetChild(row);
        if (const Handle<Transform> chosen = line->Find("Img_Choose"))
            chosen->GetGameObject()->SetActive(setting == row + 1);
        if (!first) continue;
        if (line->ChildCount() > 0)
            if (const auto label = line->GetChild(0)->GetComponent<Label>())
                label->SetText(Localization::instance()->Get(row == 0 ? firstKey : otherKey, row + 1));
        // Names count from 0 and settings from 1: the row named "2" is ticked by setting 3, and a
        // handler that is given the name has to add one.
        line->GetGameObject()->SetName(std::to_string(row));
    }
}

}  // namespace QRV
