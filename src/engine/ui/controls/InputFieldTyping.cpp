/*
 * Turns a frame's typed input into edits. `TakeTyping` sends text to `Type` and keys to
 * `PressKey`, which edit `m_editor`; after each input `SetText` carries the result over to
 * `m_text` and raises the change. A key can end the editing, which destroys the editor, so the
 * loop checks for it before and after each input.
 */
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/TextEditor.h"

namespace engine {
namespace {

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

void InputField::TakeTyping() {
    for (const TypedInput& input : Input::Typed()) {
        if (!m_editor) return;
        m_blinkStart = Time::UnscaledNow();
        if (!input.text.empty()) {
            Type(input.text);
        } else if (Input::CompositionString().empty()) {
            // While an input method is composing, keys belong to it: Backspace must not erase the
            // text before the composition.
            PressKey(input);
        }
        if (m_editor) SetText(m_editor->GetText());
    }
}

bool InputField::Accepts(char32_t character) const {
    // `Type` has erased the selection by now, so a full field still lets a selection be replaced.
    if (characterLimit > 0 && m_editor->Length() >= characterLimit) return false;
    if (character == U'\n') return lineType == LineType::MultiLineNewline;
    if (contentType == ContentType::Alphanumeric) return IsDigit(character) || IsLetter(character);
    if (contentType != ContentType::Integer && contentType != ContentType::Decimal) return !IsControl(character);

    const bool atStart = m_editor->Caret() == 0;
    // Nothing goes in front of a minus: in -5 with the caret at 0, typing 3 would give 3-5.
    if (atStart && m_editor->Contains(U'-')) return false;
    if (character == U'-') return atStart;
    if (character == U'.') return contentType == ContentType::Decimal && !m_editor->Contains(U'.');
    return IsDigit(character);
}

/// A refused character leaves the selection as it is.
void InputField::Type(const std::string& text) {
    for (const char32_t character : Text::Decode(text)) {
        // Taken anew for each character, so a paste keeps what is allowed: a1b2 in an integer
        // field types 12.
        const TextEditor before = *m_editor;
        m_editor->EraseSelection();
        if (Accepts(character)) {
            m_editor->Insert(character);
        } else {
            *m_editor = before;
        }
    }
}

void InputField::PressKey(const TypedInput& press) {
    if (press.ctrl) return PressShortcut(press.key);
    switch (press.key) {
        case Key::Backspace: return m_editor->Erase(-1);
        case Key::Delete: return m_editor->Erase(1);
        case Key::LeftArrow: return m_editor->Step(-1, press.shift);
        case Key::RightArrow: return m_editor->Step(1, press.shift);
        case Key::Home: return m_editor->MoveTo(0, press.shift);
        case Key::End: return m_editor->MoveTo(m_editor->Length(), press.shift);
        case Key::UpArrow: return PressVertical(MoveDirection::Up, press.shift);
        case Key::DownArrow: return PressVertical(MoveDirection::Down, press.shift);
        case Key::Enter:
        case Key::NumpadEnter: return lineType == LineType::MultiLineNewline ? Type("\n") : Submit();
        case Key::Escape: return OnCancel();
        default: return;
    }
}

void InputField::PressShortcut(Key key) {
    if (key == Key::A) m_editor->SelectAll();
    if (key == Key::V) Type(Input::ClipboardText());
    // Select all and paste need no selection; copying and cutting do, and for a password they stop
    // here.
    if (!m_editor->HasSelection() || contentType == ContentType::Password) return;
    if (key == Key::C || key == Key::X) Input::SetClipboardText(m_editor->SelectedText());
    if (key == Key::X) m_editor->EraseSelection();
}

}  // namespace engine
