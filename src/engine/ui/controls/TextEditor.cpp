/*
 * Keeps text decoded to char32_t, so that caret and anchor index characters, and encodes it again
 * only when it is read out. Typing and erasing both go through EraseSelection.
 */
#include "engine/ui/controls/TextEditor.h"

#include "engine/core/Text.h"

namespace engine {

TextEditor::TextEditor(std::string_view text) : m_characters(Text::Decode(text)) { SelectAll(); }

std::string TextEditor::GetText() const { return Text::Encode(m_characters); }

void TextEditor::SetText(std::string_view text) {
    m_characters = Text::Decode(text);
    m_caret = std::min(m_caret, Length());
    m_anchor = std::min(m_anchor, Length());
}

std::string TextEditor::SelectedText() const {
    return Text::Encode(m_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::MoveTo(int position, bool selecting) {
    m_caret = std::clamp(position, 0, Length());
    if (!selecting) m_anchor = m_caret;
}

void TextEditor::Step(int direction, bool selecting) {
    // With 2 to 5 selected and no extending, left lands on 2 and right on 5, wherever the caret
    // was.
    if (selecting || !HasSelection()) return MoveTo(m_caret + direction, selecting);
    MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
}

void TextEditor::SelectAll() {
    m_anchor = 0;
    m_caret = Length();
}

void TextEditor::Insert(char32_t character) {
    EraseSelection();
    m_characters.insert(m_caret, 1, character);
    MoveTo(m_caret + 1, false);
}

void TextEditor::EraseSelection() {
    const int start = SelectionStart();
    m_characters.erase(start, SelectionEnd() - start);
    MoveTo(start, false);
}

void TextEditor::Erase(int direction) {
    // Selects the neighbouring character first; at either end of the text the clamp leaves the
    // selection empty, so nothing is erased.
    if (!HasSelection()) Step(direction, true);
    EraseSelection();
}

}  // namespace engine
