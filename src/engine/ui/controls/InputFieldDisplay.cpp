/*
 * Draws the field's text, placeholder, caret and selection. `ShowText` is the entry: it hands the
 * shown string to the label, then either places the caret image through `ShowCaret` or hides it
 * and undoes the label's shift. Caret and selection are measured in the label's local space,
 * because the caret image is the label's child and slides with it. `CharacterAt` goes the other
 * way, from the screen to a caret index.
 */
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/TextEditor.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkPeriod = 1;
constexpr const char* kCaretName = "Caret";

/// A copy of a field brings the original's caret along.
Handle<RectTransform> FindOrMakeCaret(const Handle<Transform>& parent) {
    if (const Handle<RectTransform> caret = parent->Find(kCaretName).As<RectTransform>()) return caret;
    const Handle<GameObject> caret = GameObject::Create<RectTransform>(kCaretName, parent);
    caret->SetLayer(parent->GetGameObject()->Layer());
    caret->AddComponent<Image>()->SetRaycastTarget(false);
    return RectTransform::Of(*caret);
}

}  // namespace

/// What an input method is composing stands at the caret without being part of the text.
std::string InputField::ShownText() const {
    if (contentType == ContentType::Password) return std::string(Text::Length(m_text), '*');
    if (!m_editor) return m_text;
    return Text::Left(m_text, m_editor->Caret()) + Input::CompositionString() +
           Text::Substring(m_text, m_editor->Caret());
}

void InputField::ShowText() {
    const std::string shown = ShownText();
    // Tests the shown text, so the placeholder also gives way to a composition in an empty field.
    if (m_placeholder) m_placeholder->SetEnabled(shown.empty());
    if (!m_label) return;
    m_label->SetRichText(false);
    m_label->SetWrap(lineType != LineType::SingleLine);
    m_label->SetText(shown);
    if (m_editor) return ShowCaret();
    if (m_caret) m_caret->GetGameObject()->SetActive(false);
    ShiftLabel(0);
}

/// One image is the caret, or covers the selection while there is one.
void InputField::ShowCaret() {
    if (!m_caret) m_caret = FindOrMakeCaret(m_label->GetTransform());
    const TextLayout& layout = m_label->Shaped();
    // The label holds the composition too, so the difference in length is what is being composed.
    // With 5 characters, 3 composed and the editor's caret at 2, the label has 8 and the caret is
    // drawn at 5.
    const int composed = Text::Length(m_label->GetText()) - m_editor->Length();
    const Rect caret = layout.CaretBox(m_editor->Caret() + composed);
    const bool showsSelection = m_editor->HasSelection() && composed == 0;

    Rect box(caret.x - kCaretWidth / 2, caret.y, kCaretWidth, caret.height);
    if (showsSelection) {
        const Rect first = layout.CaretBox(m_editor->SelectionStart());
        const Rect last = layout.CaretBox(m_editor->SelectionEnd());
        const Rect whole = m_label->GetRectTransform()->LocalRect();
        // Across lines one rectangle spans the label's full width, from the bottom of the last
        // line to the top of the first.
        const bool oneLine = first.y == last.y;
        box = Rect::FromMinMax({oneLine ? first.x : whole.XMin(), last.y},
                               {oneLine ? last.x : whole.XMax(), first.YMax()});
    }
    // On for the first half of each period; typing resets `m_blinkStart`, which keeps the caret
    // visible meanwhile.
    const bool blinkedOn = Repeat(Time::UnscaledNow() - m_blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    m_caret->GetGameObject()->SetActive(showsSelection || blinkedOn);
    m_caret->GetComponent<Image>()->SetColor(showsSelection ? m_selectionColor : m_label->GetColor());
    m_caret->SetSize(box.Size());
    m_caret->SetLocalPosition(ToVector3(box.Center()));
    KeepInView(caret.x);
}

/// A line that is too long slides behind the field's mask.
void InputField::KeepInView(float caretX) {
    const Rect room = m_label->GetRectTransform()->LocalRect();
    const float overhang = std::max(m_label->RenderedSize().x - room.width, 0.0f);
    // Starts from the present shift, so the text moves only when the caret would leave the view.
    // In a room from -100 to 100 with the caret at 130, shift 0 becomes -30.
    const float shift = Clamp(m_labelShift, room.XMin() - caretX, room.XMax() - caretX);
    ShiftLabel(Clamp(shift, -overhang, overhang));
}

void InputField::ShiftLabel(float shift) {
    if (shift == m_labelShift) return;
    const Handle<RectTransform> rectangle = m_label->GetRectTransform();
    // Only the change is added, which keeps the label's own position: from 20, a shift of -30
    // gives -10, and back to 0 gives 20 again.
    rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + Vector2(shift - m_labelShift, 0));
    m_labelShift = shift;
}

// Needs an editor and a label, which the callers establish through `TakesDrag`. A point that
// cannot be converted leaves the caret where it is.
int InputField::CharacterAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(*m_label->GetRectTransform(), screenPoint);
    return point ? m_label->Shaped().CaretAt(*point) : m_editor->Caret();
}

/// In a single line, up and down leave the field.
void InputField::PressVertical(MoveDirection direction, bool selecting) {
    if (lineType == LineType::SingleLine || !m_label) return OnMove(direction);
    const Rect caret = m_label->Shaped().CaretBox(m_editor->Caret());
    m_editor->MoveTo(m_label->Shaped().CaretAt(caret.Center() + ToVector(direction) * caret.height), selecting);
}

}  // namespace engine
