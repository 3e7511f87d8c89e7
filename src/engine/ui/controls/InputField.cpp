/*
 * Runs the field's editing sessions and raises its events. `m_editor` exists only during a session
 * and doubles as the editing flag; `m_text` is the text that the game reads, and `Set` writes to
 * both. `BeginEditing` and `EndEditing` open and close a session whichever way it came about, and
 * `LateUpdate` takes the typing and redraws each frame until it ends.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/TextEditor.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {

REGISTER(InputField) {
    FIELD_AS(m_text, "text");
    OPTIONAL_FIELD_AS(m_label, "label");
    OPTIONAL_FIELD_AS(m_placeholder, "placeholder");
    FIELD_AS(m_selectionColor, "selectionColor");
    FIELD(characterLimit);
    FIELD(contentType);
    FIELD(lineType);
    FIELD(onValueChanged);
    FIELD(onSubmit);
    FIELD(onEndEdit);
    FIELD(onSelect);
}

InputField::InputField() = default;

InputField::~InputField() = default;

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

void InputField::SetTextLabel(Handle<Label> label) {
    m_label = std::move(label);
    ShowText();
}

void InputField::SetPlaceholder(Handle<Graphic> placeholder) {
    m_placeholder = std::move(placeholder);
    ShowText();
}

void InputField::Set(const std::string& text, bool notify) {
    const std::string allowed = characterLimit > 0 ? Text::Left(text, characterLimit) : text;
    const bool changed = std::exchange(m_text, allowed) != allowed;
    if (m_editor) m_editor->SetText(allowed);
    ShowText();
    if (changed && notify) onValueChanged(allowed);
}

void InputField::BeginEditing() {
    // The editor is created before `Select` is called: should that lead back here through
    // `OnSelect`, this check ends the nested call.
    if (m_editor || !m_label || !AcceptsInput()) return;
    m_editor = std::make_unique<TextEditor>(m_text);
    m_textBeforeEditing = m_text;
    m_beginFrame = Time::FrameCount();
    m_blinkStart = Time::UnscaledNow();
    Select();
    Input::StartTextInput(ScreenRectOf(*this).Min());
}

void InputField::EndEditing() {
    // The editor goes first, so a nested or second call returns here and `onEndEdit` is raised
    // once for each session.
    if (!std::exchange(m_editor, nullptr)) return;
    Input::StopTextInput();
    ShowText();
    // A copy is passed, since a handler may change `m_text` while the argument is still being
    // read.
    onEndEdit(std::string(m_text));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    onSelect(std::string(m_text));
    BeginEditing();
}

void InputField::OnDeselect() {
    EndEditing();
    Selectable::OnDeselect();
}

void InputField::OnSubmit() {
    if (m_editor) return Submit();
    BeginEditing();
}

void InputField::Submit() {
    onSubmit(std::string(m_text));
    // Does nothing if an `onSubmit` handler has already ended the editing, for instance by
    // disabling the field.
    EndEditing();
}

void InputField::OnCancel() {
    if (!m_editor) return;
    // Restored while still editing, so `onValueChanged` comes first if the text differs, and
    // `onEndEdit` then reports the old text.
    SetText(m_textBeforeEditing);
    EndEditing();
}

bool InputField::CapturesKeyboard() const { return IsEditing(); }

/// The press that starts the editing leaves everything selected; later ones place the caret.
void InputField::OnPointerDown(const PointerEvent& event) {
    const bool wasEditing = IsEditing();
    Selectable::OnPointerDown(event);
    if (wasEditing && TakesDrag(event)) m_editor->MoveTo(CharacterAt(event.position), false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) BeginEditing();
}

bool InputField::TakesDrag(const PointerEvent& event) const { return m_editor && m_label && event.IsPrimary(); }

void InputField::OnDrag(const PointerEvent& event) {
    if (!TakesDrag(event)) return;
    m_editor->MoveTo(CharacterAt(event.pressPosition), false);
    m_editor->MoveTo(CharacterAt(event.position), true);
}

void InputField::LateUpdate() {
    if (m_editor && !IsInteractable()) EndEditing();
    if (!m_editor) return;
    // The key that started the editing is not typed.
    if (Time::FrameCount() != m_beginFrame) TakeTyping();
    // Redrawn even without typing, for the blinking caret and the text being composed.
    ShowText();
}

}  // namespace engine
