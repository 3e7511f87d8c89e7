#pragma once

#include <memory>
#include <string>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Label;
class RectTransform;
class TextEditor;
struct TypedInput;

/// A line of text that the player edits, with selection, the clipboard and input methods. Editing starts when the field
/// is clicked, submitted or selected, and ends with Enter, with Escape (which puts the old text back) or on
/// deselection.
class InputField : public Selectable, public ClickHandler, public DragHandler {
public:
    /// Which characters may be typed. A password shows as stars and cannot be copied.
    CLASS_ENUM(ContentType, Standard, Integer, Decimal, Alphanumeric, Password);
    /// Only in the last does Enter start a new line.
    CLASS_ENUM(LineType, SingleLine, MultiLineSubmit, MultiLineNewline);

    InputField();
    ~InputField() override;

    const std::string& GetText() const { return m_text; }
    /// Cuts to the character limit, then raises `onValueChanged` at once if the text has changed.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextSilently(const std::string& text) { Set(text, false); }

    /// Without a label the field cannot be edited.
    Handle<Label> TextLabel() const { return m_label; }
    void SetTextLabel(Handle<Label> label);
    /// Shown while the text is empty.
    Handle<Graphic> Placeholder() const { return m_placeholder; }
    void SetPlaceholder(Handle<Graphic> placeholder);

    bool IsEditing() const { return m_editor != nullptr; }
    /// Selects the field and all its text.
    void BeginEditing();
    void EndEditing();

    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnCancel() override;
    bool CapturesKeyboard() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    int characterLimit = 0;  // none
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    BoundEvent<const std::string&> onValueChanged;
    /// Enter was pressed; `onEndEdit` follows.
    BoundEvent<const std::string&> onSubmit;
    BoundEvent<const std::string&> onEndEdit;
    BoundEvent<const std::string&> onSelect;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Set(const std::string& text, bool notify);
    void TakeTyping();
    void Type(const std::string& text);
    bool Accepts(char32_t character) const;
    void PressKey(const TypedInput& press);
    void PressShortcut(Key key);
    void PressVertical(MoveDirection direction, bool selecting);
    void Submit();

    std::string ShownText() const;
    void ShowText();
    void ShowCaret();
    void KeepInView(float caretX);
    void ShiftLabel(float shift);
    int CharacterAt(Vector2 screenPoint) const;

    std::string m_text;
    Handle<Label> m_label;
    Handle<Graphic> m_placeholder;
    Color m_selectionColor{0.4f, 0.75f, 1, 0.45f};

    std::unique_ptr<TextEditor> m_editor;  // only while editing
    std::string m_textBeforeEditing;
    Handle<RectTransform> m_caret;
    float m_labelShift = 0;
    float m_blinkStart = 0;
    int m_beginFrame = -1;

    REGISTERED(InputField, Selectable);
};

}  // namespace engine
